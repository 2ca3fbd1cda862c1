// How pictures and embedded objects are shown, and their visual properties.
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/embedded/VYRIInsertedObject.h"
#include "host/drawing/interfaces/elements/VYRIDrwImageBase.h"
#include "host/drawing/interfaces/elements/VYRIDrwPicture.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRExtIVisProperties.h"
#include "host/system/VYRRecord.h"
#include "host/system/VYRRegistration.h"
#include "host/system/session/VYREnvironment.h"
#include "orvane/pictures/VYRDrwOleSiteController.h"
#include "orvane/pictures/VYRDrwPictureVisuBase.h"
#include "orvane/support/VYRAssert.h"

namespace {
// A record that defines the variable waits for it before it goes on.
void TellRecordOfRebuild() {
  const VYRRecord* record = VYRRecord::GetMain();
  if (record == nullptr || !(record->IsCapturing() || record->IsReplaying())) return;
  // The variable is changed only if it is already defined, so a record that does not wait for it
  // finds its environment unaltered.
  if (VYRIsEnvSet("VYRDrwRecOLEVisuUpdate_OLEVisuUpdated")) VYRPutEnv("VYRDrwRecOLEVisuUpdate_OLEVisuUpdated=1");
}

// Shows pictures and embedded objects in their own view, which is why the calls to the base class
// pass a null display matrix.
class VYRDrwPictureVisu2D : public VYRDrwPictureVisuBase {
 public:
  ~VYRDrwPictureVisu2D() override {
    // Ends the subscription, so that the controller does not go on serving an object that is gone.
    // An ordinary picture never subscribed and has nothing to undo.
    if (controller_) controller_->UnsubscribeOleSite(this);
  }

  std::shared_ptr<VYR2DRep> BuildRep() override {
    TellRecordOfRebuild();
    // Subscribes at the first build and, as the handle is then set, not again at later ones.
    // Ordinary pictures do not answer the interface and stay without a controller.
    if (!controller_ && Answers<VYRIOleInsertedObject>()) {
      controller_ = VYRDrwOleSiteController::GetOleSiteController();
      controller_->SubscribeOleSite(this);
    }
    const auto bag = MyBuildRep(nullptr);
    // When nothing could be built the caller still gets an empty bag, not null.
    return bag ? bag : std::make_shared<VYR2DBagRep>();
  }

  bool ModifyRep(const VYRNotification& notification) override {
    const auto bag = std::dynamic_pointer_cast<VYR2DBagRep>(GiveRep());
    const auto* placement = notification.As<VYRModifyPositionMatrix>();
    // Only a change of placement can be applied to the existing bag. Other notifications, or a
    // missing bag, go to the base class.
    if (!VYRCheckPointer(bag) || placement == nullptr) return VYRExtIVisu::ModifyRep(notification);
    if (placement->GetModificationKind() == VYRModifyPositionMatrix::Kind::kMove) {
      ModifyRepOnMove(*bag, nullptr);
    } else {
      // Every kind of placement change other than kMove is handled as a scaling.
      ModifyRepOnScale(*bag, nullptr);
    }
    return true;
  }

 private:
  // Null until the feature, an embedded object, is subscribed.
  VYRHandle<VYRDrwOleSiteController> controller_;
};

// An image has no lines or points that could take properties.
class VYRDrwPictureVisProperties : public VYRExtIVisProperties {
 public:
  HRESULT AcceptsGeometryType(VisGeometryType geometry) override {
    // Properties can be set on the picture as a whole, and a request for any other geometry is
    // refused.
    return geometry == VisGeometryType::kWhole ? S_OK : E_FAIL;
  }
};

class VYRDrwPictureProperties : public VYRIDrwProperties {
 public:
  // A changed property is reported as a modification of the picture, sent through its
  // VYRIDrwPicture interface.
  HRESULT OnPropertiesChanged() override { return VYRDfsVisuEventsToolbox::DispatchModify(this, kIid<VYRIDrwPicture>); }
};

const VYRRegistration<VYRDrwPictureVisu2D, VYRI2DGeoVisu, VYRIDftDittoVisu> visu{VYRClassKind::kDataExtension,
                                                                                 {DfPicture, DfOleSite}};
const VYRRegistration<VYRDrwPictureVisProperties, VYRIVisProperties> visProperties{VYRClassKind::kDataExtension,
                                                                                   {DfPicture, DfOleSite}};
// Registered for pictures alone, whereas the two registrations above also cover embedded objects.
const VYRRegistration<VYRDrwPictureProperties, VYRIDrwProperties> properties{VYRClassKind::kCodeExtension, DfPicture};
}  // namespace
