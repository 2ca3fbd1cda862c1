// How a picture is copied, and how the copy finds its place.
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/editing/VYRDrwElement.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/paste/VYRICutAndPastable.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/system/VYRRegistration.h"
#include "orvane/pictures/VYRDrwPictureServicesPrivate.h"
#include "orvane/pictures/VYRIDrwPictureModel.h"
#include "orvane/support/VYRAssert.h"

namespace {
void Announce(const VYRBaseUnknown_var& picture, const VYRBaseUnknown_var& father) {
  VYRDfsVisuEventsToolbox::Connect(father, picture);
  VYRDfsVisuEventsToolbox::DispatchCreate(picture, father);
}

class VYRDrwPictureCCP : public VYRDrwElement {
 public:
  void AdjustForPaste(const VYRBaseUnknown_var& target) override {
    VYRDrwElement::AdjustForPaste(target);
    const VYRIView_var view = VYRGetPasteView(target);
    if (!view) {
      VYRDftModelToolbox::DeleteSpec(this);
      VYRReportAssertion("No view to paste picture");
      return;
    }
    VYRDrwPictureServicesPrivate::Aggregate(this, view);
    Announce(this, view);
  }
};

// In the plain native format the platform's own copy handles the picture.
class VYREDrwPictureCutAndPastable : public ObjectCCP_SPEC {
 public:
  bool BoundaryExtract(VYRListValVYRBaseUnknown_var& toCopy, const VYRListValVYRBaseUnknown_var& selection,
                       const VYRFormat* format) override {
    VYR_REQUIRE_POINTER(format, false);
    return !format->IsPlainNative() && ObjectCCP_SPEC::BoundaryExtract(toCopy, selection, format);
  }

  bool Create(VYRBaseUnknown_Associations& associations, const VYRFormat* format) override {
    VYR_REQUIRE_POINTER(format, false);
    if (!format->IsPlainNative()) return ObjectCCP_SPEC::Create(associations, format);
    associations.AddAssociation(this, nullptr);
    return true;
  }
};

class VYREDrwPictureMmiCCPPostProcess : public VYRIMmiCCPPostProcess {
 public:
  HRESULT PostProcessPaste(const VYRListValVYRBaseUnknown_var& /*pasted*/, const VYRFormat* format,
                           VYRPasteContext context, VYRPasteMode mode) override {
    const bool cameWithFather = context == VYRPasteContext::kWithFather && mode != VYRPasteMode::kIntoClipboard;
    return cameWithFather ? PostProcessAdd(format) : S_OK;
  }

 private:
  HRESULT PostProcessAdd(const VYRFormat* format) {
    VYR_REQUIRE_POINTER(format, E_UNEXPECTED);
    if (format->IsPlainNative()) return S_OK;
    if (const VYRIDrwPictureModel_var model(this); model && *format == VYRFormat::DrawingToLayout())
      model->SetCurrentVersion();
    const VYRISpecObject_var picture(this);
    VYR_REQUIRE_HANDLE(picture, E_UNEXPECTED);
    if (const VYRISpecObject_var father = picture->GetFather()) Announce(picture, father);
    return S_OK;
  }
};

const VYRRegistration<VYRDrwPictureCCP, VYRIDrwElement> element{VYRClassKind::kCodeExtension, DfPicture};
const VYRRegistration<VYREDrwPictureCutAndPastable, VYRICutAndPastable> copy{VYRClassKind::kCodeExtension, DfPicture};
const VYRRegistration<VYREDrwPictureMmiCCPPostProcess, VYRIMmiCCPPostProcess> postProcess{VYRClassKind::kCodeExtension,
                                                                                          DfPicture};
}  // namespace
