#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwPrintable.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/graphics/VYR2DRep.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/graphics/visu/VYRVisuNotifications.h"
#include "host/system/VYRRegistration.h"
#include "host/system/VYRScope.h"

namespace {

enum class RepMode { kDisplay = 0, kPrint = 1 };

std::shared_ptr<VYR2DRep> GetElementRep(RepMode mode, const VYRISpecObject_var& element) {
  if (mode == RepMode::kPrint) {
    if (const VYRIDrwPrintable_var printable = element) return printable->BuildPrintRep();
  }
  const VYRI2DGeoVisu_var visu(element);
  return visu ? visu->GetRep() : nullptr;
}

// Draws a dress-up as one bag of the representations of its elements. It hears the model's events itself, shown or
// not: its elements keep representations of their own, which outlive a bag that is dropped and are gathered as they
// stand into the next one, so a new placement of the view must reach them even while no bag is there.
class VYRDrwDressUpVisu : public VYRExtIVisu, public VYRIDrwPrintable {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override { return BuildDressUpRep(RepMode::kDisplay); }
  std::shared_ptr<VYR2DRep> BuildPrintRep() override { return BuildDressUpRep(RepMode::kPrint); }

  bool ModifyRep(const VYRNotification& notification) override {
    if (notification.IsAKindOf<VYRModifyPositionMatrix>()) {
      FollowView();
      return true;
    }
    if (!GiveRep() || VYRDbuVYRCreateToolbox::HandleEvent(*GiveRep(), notification)) return true;
    return VYRExtIVisu::ModifyRep(notification);
  }

 private:
  std::shared_ptr<VYR2DRep> BuildDressUpRep(RepMode mode) const {
    auto bag = std::make_shared<VYR2DBagRep>();
    const VYRISpecAttrAccess_var dressUp(this);
    if (!dressUp) return bag;

    for (const VYRAttrInfo& attribute : dressUp->ListAttributes()) {
      if (!attribute.IsList() || attribute.itemKind != TCKind::kOwnedFeature) continue;
      for (const VYRISpecObject_var& element : dressUp->GetSpecObjects(attribute.key)) {
        if (auto rep = GetElementRep(mode, element)) bag->AddChild(std::move(rep));
      }
    }
    return bag;
  }

  // Redraws what keeps its size on paper when the view moves. Axis and center lines are not told.
  void FollowView() const {
    const VYRIDrwDressUp_var dressUp(this);
    VYRListValVYRISpecObject_var elements = dressUp->GetTexts();
    VYRListValVYRISpecObject_var dimensions;
    dressUp->GetDimensions(dimensions);
    elements.AppendAll(dimensions);
    elements.AppendAll(dressUp->GetAreaFills());
    elements.AppendAll(dressUp->GetArrows());

    VYRDftVisuToolbox::BeginTransaction();
    const VYRScopeExit endTransaction([] { VYRDftVisuToolbox::EndTransaction(); });
    for (const VYRISpecObject_var& element : elements) VYRDfsVisuEventsToolbox::DispatchModify(element);
  }
};

// Lets the creation toolbox put another event in the place of one that the dress-up sends.
class VYRDrwDressUpME : public VYRExtIModelEvents {
 public:
  void Dispatch(const VYRNotification& notification) override {
    const auto replacement = VYRDbuVYRCreateToolbox::ReplaceEvent(this, notification);
    VYRExtIModelEvents::Dispatch(replacement ? *replacement : notification);
  }
};

const VYRRegistration<VYRDrwDressUpVisu, VYRI2DGeoVisu, VYRIDrwPrintable, VYRIModelDisplay> visuRegistration{
    VYRClassKind::kDataExtension, DfDrwDressUp};
const VYRRegistration<VYRDrwDressUpME, VYRIModelEvents> eventsRegistration{VYRClassKind::kDataExtension, DfDrwDressUp};

}  // namespace
