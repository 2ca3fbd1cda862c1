// A sheet is drawn as a bag of its make-ups, a make-up as its view under a matrix, and a view as a bag of its content.
// Each bag shares the representations of its members, so a change to one of them rebuilds that one alone.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/VYRRegistration.h"

namespace {

std::shared_ptr<VYR2DBagRep> BagOf(const VYRListValVYRISpecObject_var& members) {
  auto bag = std::make_shared<VYR2DBagRep>();
  for (const VYRI2DGeoVisu_var& member : VYRQueryAll<VYRI2DGeoVisu>(members)) bag->AddChild(member->GetRep());
  return bag;
}

// Scaled and turned about the view's origin, which then goes to its position.
VYRMathTransformation2D PlacementOf(VYRIDftViewPositioning& makeUp) {
  VYRMathVector2D position;
  double scale = 1;
  double angle = 0;
  makeUp.GetPosition(position.x, position.y);
  makeUp.GetScale(scale);
  makeUp.GetAngle(angle);

  using Map = VYRMathTransformation2D;
  return Map::Translation(position) * Map::Rotation(angle) * Map::Scaling(scale);
}

class SheetVisu final : public VYRExtIVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    return BagOf(VYRISpecAttrAccess_var(this)->GetSpecObjects("ViewMU"));
  }
};

class MakeUpVisu final : public VYRExtIVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    const VYRIDftViewMakeUp_var makeUp(this);
    VYRIView_var view;
    makeUp->GetView(view);
    const std::shared_ptr<VYR2DBagRep> bag = BagOf({view});
    bag->SetMatrix(VYR3x3Matrix(PlacementOf(*makeUp)));
    return bag;
  }
};

class ViewVisu final : public VYRExtIVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    VYRListValVYRISpecObject_var content = VYRISpecObject_var(this)->ListChildren();
    content.RemoveValue(VYRISketch_var(this)->GetAbsoluteAxis());
    return BagOf(content);
  }
};

const VYRRegistration<SheetVisu, VYRI2DGeoVisu> sheets{VYRClassKind::kDataExtension, {DfSheet, DfSheetPVQ}};
const VYRRegistration<MakeUpVisu, VYRI2DGeoVisu> makeUps{VYRClassKind::kDataExtension, {DfViewMakeUp, DfViewMakeUpPVQ}};
const VYRRegistration<ViewVisu, VYRI2DGeoVisu> views{VYRClassKind::kDataExtension, {DfView, DfViewPVQ}};

}  // namespace
