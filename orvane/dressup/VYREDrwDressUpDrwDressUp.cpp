/*
 * Keeps the dress-up of a view in six list attributes and controls how an element leaves it.
 * Adding and reading choose the attribute through AttributeOf, and dimensions are also gathered
 * from the dimension systems. The base class removes an element by calling Remove on the owning
 * feature. When that is the dress-up, VYRDrwDressUpSpecObject takes the call, announces the
 * deletion, ends the subscription and then lets the element go.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/system/VYRRegistration.h"
#include "orvane/dressup/VYREDrwDressUpBase.h"

namespace {

VYRAttrKey AttributeOf(DressUpList kind) {
  // The names must stay in the order of DressUpList: kCenterAxisLines is 4 and reads entry 3,
  // "CenterAxisLine".
  static const VYRAttrKey kAttributes[] = {"DimensionList",  "DrwArrowList", "DrwTextList",
                                           "CenterAxisLine", "AreaFillList", "DimSystemList"};
  return kAttributes[static_cast<int>(kind) - 1];
}

// The dress-up of a view: one list attribute for each kind of element.
class VYREDrwDressUpDrwDressUp : public VYREDrwDressUpBase {
 public:
  HRESULT ListDressUpElements(IID iid, VYRListValVYRISpecObject_var& elements) override {
    if (!elements.IsEmpty()) return E_INVALIDARG;
    const VYRISpecAttrAccess_var lists(this);
    if (!lists) return E_FAIL;

    for (const DressUpList kind : {DressUpList::kDimensions, DressUpList::kCenterAxisLines, DressUpList::kArrows,
                                   DressUpList::kTexts, DressUpList::kAreaFills, DressUpList::kDimSystems}) {
      AppendAnswering(lists->GetSpecObjects(AttributeOf(kind)), iid, elements);
    }
    // Gathered apart from the result so that the caller's interface filters them too; written
    // straight into the result, they would all be let in.
    VYRListValVYRISpecObject_var dimensionsOfSystems;
    AppendDimensionsOfSystems(lists, dimensionsOfSystems);
    AppendAnswering(dimensionsOfSystems, iid, elements);
    return S_OK;
  }

 private:
  HRESULT AddToDressUpList(DressUpList kind, const VYRISpecObject_var& element) override {
    return AppendToAttribute(AttributeOf(kind), element);
  }

  HRESULT GetDressUpList(DressUpList kind, VYRListValVYRISpecObject_var& elements) override {
    const VYRISpecAttrAccess_var lists(this);
    if (!lists) return E_FAIL;
    // Asks for no more than the feature interface, and so leaves out null entries.
    AppendAnswering(lists->GetSpecObjects(AttributeOf(kind)), kIid<VYRISpecObject>, elements);
    // The call on the right also appends the dimensions, and the order of the operands keeps it
    // from running for other kinds.
    const bool hasSystem = kind == DressUpList::kDimensions && AppendDimensionsOfSystems(lists, elements);
    // An attribute that is present but empty is a success. For dimensions, one system that gave
    // its own is enough even when "DimensionList" is missing.
    return hasSystem || lists->HasAttribute(AttributeOf(kind)) ? S_OK : E_FAIL;
  }

  // Answers whether any system gave its dimensions.
  static bool AppendDimensionsOfSystems(const VYRISpecAttrAccess_var& lists, VYRListValVYRISpecObject_var& dimensions) {
    bool hasSystem = false;
    for (const VYRISpecObject_var& system : lists->GetSpecObjects(AttributeOf(DressUpList::kDimSystems))) {
      // A system that fails does not stop the others from being read.
      if (SUCCEEDED(AppendDimensionsOfSystem(system, dimensions))) hasSystem = true;
    }
    return hasSystem;
  }
};

// Takes an element off the screen and off its references before it goes.
class VYRDrwDressUpSpecObject : public VYRSpecObjectExt {
 public:
  // Accepts only direct children. A dimension whose father is a dimension system is refused here,
  // which is why RemoveFromDressUpList turns to the system for it.
  HRESULT Remove(const VYRISpecObject_var& element, int mode) override {
    // An element of another dress-up stays alive, so it must neither be announced as deleted nor stop listening.
    if (!element || !IsEqual(element->GetFather().get())) return E_FAIL;

    // Must come before the base class removes the element, since the announcement and the
    // subscription both need it alive.
    VYRDfsVisuEventsToolbox::DispatchDelete(element);
    const VYRIDrwSubscriber_var subscriber(element);
    if (subscriber && subscriber->IsSubscribed() != 0) subscriber->Unsubscribe();
    return VYRSpecObjectExt::Remove(element, mode);
  }
};

const VYRRegistration<VYREDrwDressUpDrwDressUp, VYRIDrwDressUp> listsRegistration{VYRClassKind::kCodeExtension,
                                                                                  DfDrwDressUp};
const VYRRegistration<VYRDrwDressUpSpecObject, VYRISpecObject, LifeCycleObject> featureRegistration{
    VYRClassKind::kDataExtension, DfDrwDressUp};

}  // namespace
