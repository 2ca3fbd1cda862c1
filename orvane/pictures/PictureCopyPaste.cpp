// How a picture is copied, and how the copy finds its place.
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/editing/VYRDrwElement.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/system/VYRRegistration.h"
#include "orvane/pictures/VYRDrwPictureServicesPrivate.h"
#include "orvane/pictures/VYRIDrwPictureModel.h"
#include "orvane/support/VYRAssert.h"
#include "orvane/support/VYRDrwElementCCP.h"

namespace {

class VYRDrwPictureCCP : public VYRDrwElement {
 public:
  void AdjustForPaste(const VYRBaseUnknown_var& target) override {
    VYRDrwElement::AdjustForPaste(target);
    const VYRIView_var view = VYRGetPasteView(target);
    if (!view) {
      // A pasted picture without a view has no place, so it deletes itself. The return keeps the
      // lines below from working on a deleted element.
      VYRDftModelToolbox::DeleteSpec(this);
      VYRReportAssertion("No view to paste picture");
      return;
    }
    VYRDrwPictureServicesPrivate::Aggregate(this, view);
    VYRDfsVisuEventsToolbox::Announce(this, view);
  }
};

// Adds nothing to its base; it gives the registration below a class of its own for pictures.
class VYREDrwPictureCutAndPastable : public VYRDrwElementCCP {};

class VYREDrwPictureMmiCCPPostProcess : public VYRDrwElementPostProcess {
  void PostProcessAdd(const VYRFormat& format) override {
    const VYRIDrwPictureModel_var model(this);
    // Only a paste from a drawing to a layout changes the version. TransformForExplode reads it,
    // so this can decide whether an exploded ditto places the picture. The announcement below is
    // made for every format.
    if (model && format == VYRFormat::DrawingToLayout()) model->SetCurrentVersion();
    VYRDfsVisuEventsToolbox::Announce(this, VYRISpecObject_var(this)->GetFather());
  }
};

// Nothing else names these three classes, which are local to this file: the registrations are the
// only way to reach them, although the objects look unused.
const VYRRegistration<VYRDrwPictureCCP, VYRIDrwElement> element{VYRClassKind::kCodeExtension, DfPicture};
const VYRRegistration<VYREDrwPictureCutAndPastable, VYRICutAndPastable> copy{VYRClassKind::kCodeExtension, DfPicture};
const VYRRegistration<VYREDrwPictureMmiCCPPostProcess, VYRIMmiCCPPostProcess> postProcess{VYRClassKind::kCodeExtension,
                                                                                          DfPicture};
}  // namespace
