// A detail takes its dittos along. One in the mirror container also goes with its last ditto.

#include "host/drawing/components/VYRDfsDetailServices.h"
#include "host/drawing/components/VYRDftMirrorContToolbox.h"
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/system/VYRScope.h"
#include "orvane/components/VYRDrwDetailForView.h"
#include "orvane/support/VYRAssert.h"

namespace {

VYRListValVYRISpecObject_var ListDittosOfDetail(const VYRI2DDetail_var& detail) {
  VYR_REQUIRE_HANDLE(detail, {});
  VYRListValVYRISpecObject_var dittos;
  VYRCheck(SUCCEEDED(VYRDfsDetailServices::GetTrueDittoList(detail, dittos)));
  return dittos;
}

int CountDittosOfDetail(const VYRI2DDetail_var& detail) { return ListDittosOfDetail(detail).Size(); }

void DeleteDittosOfDetail(const VYRI2DDetail_var& detail) {
  // A ditto that was made from another goes ahead of it, while it can still find its detail.
  const VYRListValVYRISpecObject_var dittos = ListDittosOfDetail(detail);
  // Positions in this list start at 1. The first pass takes the dittos whose reference is
  // something other than the detail; those that refer to the detail directly wait for the second
  // loop.
  for (int position = dittos.Size(); position >= 1; --position) {
    if (dittos[position]->GetReference() != detail) VYRDftModelToolbox::DeleteSpec(dittos[position]);
  }
  for (const VYRISpecObject_var& ditto : dittos) VYRDftModelToolbox::DeleteSpec(ditto);
}

void DeleteInstances(const VYRISpecObject_var& element) {
  for (const VYRISpecObject_var& instance : VYRSpecObjServices::ListInstances(element)) {
    VYRDftModelToolbox::DeleteSpec(instance);
  }
}

// Acts just on a mirror container whose check answers exactly S_FALSE; S_OK and a failure code
// both leave the container as it is. The association is taken off before the structure is created
// and put back after it. Without relatives the structure is still created, and the association
// steps are skipped.
void RepairMirrorContainer(const VYRIContainer_var& container) {
  VYR_REQUIRE(container, "no Feat container for DrwDetail");
  if (!container->IsAKindOf(kMirrorContainerType)) return;
  if (VYRDftMirrorContToolbox::CheckInternalStructure(container) != S_FALSE) return;

  const VYRITriContRelatives_var relatives(container);
  VYRCheck(relatives, "no VYRITriContRelatives on mirror");
  if (relatives) VYRCheck(SUCCEEDED(relatives->RemoveAssociation()), "Could not remove association");
  VYRCheck(SUCCEEDED(VYRDftMirrorContToolbox::CreateInternalStructure(container)), "Could not create mirror struct");
  if (relatives) VYRCheck(SUCCEEDED(relatives->AddAssociation()), "Could not add association");
}

// Null for a ditto whose detail lies anywhere else.
VYRHandle<VYRDrwDetailForView> FindMirroredDetail(const VYRI2DDitto_var& ditto) {
  VYRHandle<VYRDrwDetailForView> detail = ditto->GetDetail();
  VYR_REQUIRE(detail, "ditto without detail", nullptr);
  const VYRIContainer_var container = detail->GetFeatContainer();
  VYR_REQUIRE(container, "GetContainer FAILED", nullptr);
  return container->IsAKindOf(kMirrorContainerType) ? detail : nullptr;
}

}  // namespace

// The extra work is done for a real child in delete mode that is not a start-up. Whatever the
// case, the base class then decides on the removal and its result is returned.
HRESULT VYRDrwDetailForView::RemoveDetailElement(const VYRISpecObject_var& element, int mode) {
  // An element of another father is refused below and stays, so it must keep its instances and its display.
  if (element && mode == kDeleteChild && IsEqual(element->GetFather().get()) && FAILED(VYRSpecIsAStartUp(element))) {
    bool modifiable = false;
    // Instances go while their source still exists. An element that is not modifiable, or that
    // cannot be asked, keeps its instances.
    if (SUCCEEDED(VYRDfsDittoServices::IsModifiable(element, modifiable)) && modifiable) DeleteInstances(element);

    const VYRI2DGeoVisu_var visu(element);
    if (visu && visu->GiveRep()) VYRDfsVisuEventsToolbox::DispatchDelete(element);
  }
  return VYRSketchExtISpecObject::Remove(element, mode);
}

void VYRDrwDetailForView::RemoveDetailOrDitto(bool documentIsClosing) {
  // On closing, the base removal is enough: no mirror repair, no unsubscription and no cascade
  // between detail and dittos.
  if (documentIsClosing || IsNull()) return VYRSketchExtISpecObject::remove(documentIsClosing);

  // The object must outlive its own removal: RemoveDetail still resets isRemovingDittos_ after the
  // base class has removed the feature.
  const VYRBaseUnknown_var keepAlive(this);
  RepairMirrorContainer(GetFeatContainer());
  if (Answers<VYRI2DDitto>()) {
    RemoveDitto();
  } else {
    RemoveDetail();
  }
}

void VYRDrwDetailForView::RemoveDetail() {
  // Stops the last ditto from removing this detail a second time. With two dittos, the count falls
  // to 1 and then to 0; at 0 RemoveDitto would call remove on the detail, but finds the flag set,
  // and the detail is removed once, below.
  const VYRScopedValue removing(isRemovingDittos_, true);
  DeleteDittosOfDetail(this);
  VYRSketchExtISpecObject::remove(false);
}

void VYRDrwDetailForView::RemoveDitto() {
  const VYRIDrwSubscriber_var subscriber(this);
  // Must come before the removal, since unsubscribing asks the ditto for its detail.
  if (VYRCheck(subscriber, "ditto not a VYRIDrwSubscriber")) subscriber->Unsubscribe();

  // The detail is looked up while the ditto can still name it, but its dittos are counted after
  // the removal, so that this one is no longer among them. With two dittos in a mirror container
  // the count is then 1 and the detail stays; with one it is 0 and the detail goes too.
  const VYRHandle<VYRDrwDetailForView> mirrored = FindMirroredDetail(this);
  VYRSketchExtISpecObject::remove(false);
  if (mirrored && !mirrored->isRemovingDittos_ && CountDittosOfDetail(mirrored) < 1) mirrored->remove(false);
}
