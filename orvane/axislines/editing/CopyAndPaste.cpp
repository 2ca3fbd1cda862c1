// How a line travels in a paste. Its copy stays associative when its view came along, or everything that it rests on.

#include <algorithm>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/paste/VYRICutAndPastable.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/VYRRegistration.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/support/VYRAssert.h"
#include "orvane/support/VYRDrwElementCCP.h"

namespace {

// Null for a null list and for an empty one, so callers need to test only the result.
VYRBaseUnknown_var LastListElement(const VYRIUnknownList_var& list) {
  VYR_REQUIRE_POINTER(list, nullptr);
  VYR_REQUIRE(list->Count() > 0, "", nullptr);
  return list->Item(list->Count() - 1);
}

// The element of the drawing that a reference stands for. A connector to 3D has none.
VYRBaseUnknown_var ResolvePointedObject(const VYRISpecObject_var& reference) {
  // A reference that is no connector is itself the element. A connector is followed in two steps:
  // its last pointed element is a path, and the last object of that path is the element.
  const VYRIDrwConnector_var connector(reference);
  if (!connector) return reference;
  VYR_REQUIRE_POINTER(connector->GetSubtype() == ConnectorSubtype::kPointedElements, nullptr);

  VYRIUnknownList_var pointed;
  connector->GetPointedElements(pointed);
  if (!pointed) return nullptr;
  const VYRIPathObject_var path = LastListElement(pointed);
  VYR_REQUIRE_HANDLE(path, nullptr);
  VYRIUnknownList_var objects;
  path->GetObjects(objects);
  return LastListElement(objects);
}

// Widens a copy to the elements that the line points at, then decides after the paste whether the
// copy keeps its references or is isolated.
class VYREDrwAxlCtrlThdCutAndPastable final : public VYRDrwElementCCP {
 public:
  bool BoundaryExtract(VYRListValVYRBaseUnknown_var& toCopy, const VYRListValVYRBaseUnknown_var& selection,
                       const VYRFormat* format) override {
    if (!VYRDrwElementCCP::BoundaryExtract(toCopy, selection, format)) return false;
    // From a layout to a drawing, Update isolates the copy in any case, so what it points at need
    // not come along.
    if (*format == VYRFormat::LayoutToDrawing()) return true;

    VYRListValVYRBaseUnknown_var positional;
    VYRListValVYRBaseUnknown_var directional;
    VYRIDrwElement_var(this)->GetPointedElements(positional, directional);
    toCopy.AppendAll(positional);
    toCopy.AppendAll(directional);
    return true;
  }

  // The inherited update runs first, and its failure ends the paste step. Without a format, or
  // with a plain native one, the references are left as they are.
  bool Update(VYRBaseUnknown_Associations& associations, const VYRFormat* format,
              const VYRListValVYRBaseUnknown_var* pasted) override {
    VYR_REQUIRE(ObjectCCP_SPEC::Update(associations, format, pasted), "", false);
    if (format == nullptr || format->IsPlainNative()) return true;
    if (*format == VYRFormat::LayoutToDrawing() || !StaysAssociative(associations)) VYRIIsolate_var(this)->Isolate();
    return true;
  }

 private:
  // Looks at the source side first: if the view of the original was copied too, the references
  // need no check. An original that has no view counts as associative.
  bool StaysAssociative(const VYRBaseUnknown_Associations& associations) {
    const VYRIView_var sourceView = GetViewOf(associations.WasAssociatedTo(this));
    VYR_REQUIRE_HANDLE(sourceView, true);
    if (associations.LocateIndexFromWas(sourceView) != 0) return true;

    const VYRISpecAttrAccess_var attributes(this);
    const VYRAttrKey key = VYRKeySetDraftCatalog::GetKeyDrwAxisLineEltList();
    // List positions start at 1, so the size itself is the last valid one.
    for (int position = 1; position <= attributes->GetListSize(key); ++position) {
      const VYRISpecObject_var reference = attributes->GetSpecObject(key, position);
      // A reference that is no longer valid does not count against the line.
      if (!VYRCheckHandle(reference)) continue;
      // A copied connector may not have been redirected yet, so either side of the paste will do.
      const VYRBaseUnknown_var pointed = ResolvePointedObject(reference);
      // An index of 0 means not found. One reference is enough to decide: if two of three were
      // copied and the third is on neither side, the line is isolated. A connector that leads to
      // no element decides it as well.
      if (!pointed || (associations.LocateIndexFromIs(pointed) == 0 && associations.LocateIndexFromWas(pointed) == 0)) {
        return false;
      }
    }
    return true;
  }
};

// Makes a pasted line visible and lets it follow its references again.
class VYREDrwAxlCtrlThdMmiCCPPostProcess final : public VYRDrwElementPostProcess {
  void PostProcessAdd(const VYRFormat& /*format*/) override {
    const VYRISpecObject_var father = VYRISpecObject_var(this)->GetFather();
    // A line that is not yet in a view has no father to announce it under, so neither step is
    // taken.
    if (!father) return;
    VYRDfsVisuEventsToolbox::Announce(this, father);
    VYRIDrwSubscriber_var(this)->Subscribe();
  }
};

// Both registrations cover axis lines and center lines, so the code above must hold for either
// kind.
const VYRRegistration<VYREDrwAxlCtrlThdCutAndPastable, VYRICutAndPastable> copying{VYRClassKind::kCodeExtension,
                                                                                   {DfDrwAxisLine, DfDrwCenterLine}};
const VYRRegistration<VYREDrwAxlCtrlThdMmiCCPPostProcess, VYRIMmiCCPPostProcess> postProcessing{
    VYRClassKind::kCodeExtension, {DfDrwAxisLine, DfDrwCenterLine}};

}  // namespace
