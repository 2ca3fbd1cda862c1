/*
 * Sorts the elements of a 2D component into dress-up kinds each time they are asked for, because
 * they are stored together whatever their kind. CollectDetailComponents gathers the two feature
 * lists and the dimensions held by dimension systems. GetDressUpList then picks out those that
 * answer the interfaces of one kind, and ListDressUpElements repeats this for the six kinds and
 * keeps what answers the caller's interface. The typed operations inherited from the base class
 * reach the component through the same two private overrides.
 */
#include <algorithm>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/system/VYRRegistration.h"
#include "orvane/dressup/VYREDrwDressUpBase.h"
#include "orvane/support/VYRAssert.h"

namespace {

// An element belongs to the first of these that it answers.
std::vector<IID> InterfacesOf(DressUpList kind) {
  switch (kind) {
    case DressUpList::kDimensions: return {kIid<VYRIDrwDimDimension>};
    case DressUpList::kArrows: return {kIid<VYRIDrwLeader>, kIid<VYRIDrwArrow>};
    case DressUpList::kTexts:
      return {kIid<VYRIDrwText>,  kIid<VYRIDrwSimpleText>, kIid<VYRIDrwGDT>,      kIid<VYRIDftWelding>,
              kIid<VYRIDftTable>, kIid<VYRIDftRough>,      kIid<VYRIDrwAnnBroken>};
    case DressUpList::kCenterAxisLines: return {kIid<VYRIDrwCenterLine>, kIid<VYRIDrwAxisLine>};
    case DressUpList::kAreaFills: return {kIid<VYRIDrwAreaFill>};
    case DressUpList::kDimSystems: return {kIid<VYRIDrwDimSystem>};
  }
  // Reached only for a value outside the enumeration. GetDressUpList then finds no elements and
  // still returns S_OK.
  return {};
}

// Moves the elements that answer the interface to the head of the destination, in their order.
void FilterByInterface(std::vector<VYRISpecObject_var>& source, const IID& iid,
                       std::vector<VYRISpecObject_var>& destination) {
  // The test is inverted, so the matches end up at the tail and the result points to the first of
  // them. For example, with T for a match, {T1, L1, null, T2} becomes {L1, null, T1, T2} and the
  // result points to T1.
  const auto matches = std::stable_partition(source.begin(), source.end(), [&iid](const VYRISpecObject_var& element) {
    return !element || !element->Answers(iid);
  });
  // Inserting at the head puts the matches of a later interface before those of an earlier one:
  // for kArrows, the elements that answer VYRIDrwArrow come before the leaders.
  destination.insert(destination.begin(), matches, source.end());
  // Taking the matches out of the source keeps an element that answers two interfaces of a kind
  // from being listed twice.
  source.erase(matches, source.end());
}

// The dress-up of a 2D component. Its elements lie among its geometry, and are told apart by their interfaces.
class VYREDrwDetailDrwDressUp : public VYREDrwDressUpBase {
 public:
  HRESULT ListDressUpElements(IID iid, VYRListValVYRISpecObject_var& elements) override {
    if (!elements.IsEmpty()) return E_FAIL;
    // The order of the kinds here is the order of the result. Each turn collects the component's
    // features anew.
    for (const DressUpList kind : {DressUpList::kTexts, DressUpList::kDimensions, DressUpList::kCenterAxisLines,
                                   DressUpList::kAreaFills, DressUpList::kArrows, DressUpList::kDimSystems}) {
      VYRListValVYRISpecObject_var ofKind;
      VYR_RETURN_IF_FAILED(GetDressUpList(kind, ofKind));
      AppendAnswering(ofKind, iid, elements);
    }
    return S_OK;
  }

 private:
  HRESULT AddToDressUpList(DressUpList /*kind*/, const VYRISpecObject_var& element) override {
    // The kind is dropped here and recovered from the interfaces on reading. New elements go to
    // the first list; the second is only read.
    return AppendToAttribute("_FtrList", element);
  }

  HRESULT GetDressUpList(DressUpList kind, VYRListValVYRISpecObject_var& elements) override {
    const VYRISpecAttrAccess_var component(this);
    if (!component) return E_FAIL;
    std::vector<VYRISpecObject_var> remaining = CollectDetailComponents(component).Items();
    std::vector<VYRISpecObject_var> matches;
    for (const IID& iid : InterfacesOf(kind)) FilterByInterface(remaining, iid, matches);
    // Replaces what the list held, and null entries never get this far.
    elements = std::move(matches);
    return S_OK;
  }

  static VYRListValVYRISpecObject_var CollectDetailComponents(const VYRISpecAttrAccess_var& component) {
    // One of the two lists is enough.
    VYR_REQUIRE_PLAIN(component->HasAttribute("_FtrList") || component->HasAttribute("_FtrList2"),
                      "this detail is a ditto", {});
    VYRListValVYRISpecObject_var elements = component->GetSpecObjects("_FtrList");
    elements.AppendAll(component->GetSpecObjects("_FtrList2"));
    // Positions count from 1, and the walk goes down from the size at the start, so dimensions
    // added at the end are not visited. With three elements and a system at position 2 that adds
    // two dimensions, positions 3, 2 and 1 are visited and the dimensions land at 4 and 5.
    for (int position = elements.Size(); position >= 1; --position) {
      // A handle of its own, so that it does not depend on the list, which may grow during the
      // next call.
      const VYRISpecObject_var element = elements[position];
      // The status is ignored because failure is the normal answer for an element that is no
      // dimension system.
      AppendDimensionsOfSystem(element, elements);
    }
    return elements;
  }
};

const VYRRegistration<VYREDrwDetailDrwDressUp, VYRIDrwDressUp> registration{VYRClassKind::kCodeExtension, DfDrwDetail};

}  // namespace
