// A symbol that is drawn once and placed several times: the head of a bolt, in each hole of the gasket. One of them
// is exploded to be drawn otherwise than the rest.

#include "examples/flange/Flange.h"
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/components/VYRDfsDetailServices.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"

namespace {

constexpr int kCorners = 6;
constexpr double kCornerRadius = 7.5;
// The fitted bolt sits in the hole on the left, and its head is chamfered.
constexpr int kFittedBolt = 3;
const double kChamferRadius = kCornerRadius * std::cos(VYRPI / kCorners);

VYRI2DDetail_var DrawBoltHead(const FlangeDrawing& flange) {
  VYRI2DDetail_var head;
  Check(flange.factory->Create2DComponent(head, 0));
  VYRIAlias_var(head)->SetAlias("Bolt head");

  // A component is drawn in like a view.
  std::vector<VYRMathPoint2D> corners;
  for (int corner = 0; corner < kCorners; ++corner) {
    corners.push_back(VYRMathO2D + VYRMathVector2D::FromRadians(VYR2PI * (corner + 0.5) / kCorners) * kCornerRadius);
  }
  VYRI2DWFFactory_var(head)->CreateChain(corners, /*closed=*/true);

  // It is kept on a sheet of its own, which is not written out.
  VYRIDftSheet_var library;
  Check(VYRIDftDrawing_var(VYRISheet_var(flange.sheet)->GetDrawing())->AddSheet(library, u"Components"));
  Check(VYRISheet_var(library)->AddView(head));
  Check(VYRISheet_var(flange.sheet)->MakeCurrent());
  return head;
}

}  // namespace

void PlaceBoltHeads(FlangeDrawing& flange) {
  using Map = VYRMathTransformation2D;
  const VYRI2DDetail_var head = DrawBoltHead(flange);
  for (const IDMCircle2D_var hole : flange.gasketHoles) {
    VYRMathPoint2D center;
    double radius = 0;
    Check(hole->GetCircleData(center, radius));

    // Each is turned so that a flat faces the rim.
    const Map placement = Map::Translation(center.AsVector()) * Map::Rotation(center.AsVector().GetPolarAngle());
    VYRI2DDitto_var ditto;
    Check(head->PlaceDitto(flange.gasketView, placement, ditto));
    flange.boltHeads.push_back(ditto);
  }
}

// Its ditto becomes a hexagon of the gasket's view, to which the circle of the chamfer is added.
void DrawFittedBolt(const FlangeDrawing& flange) {
  VYRListValVYRBaseUnknown_var copies;
  Check(VYRDfsDittoServices::Explode(flange.boltHeads[kFittedBolt], copies));
  VYRMathPoint2D center;
  double radius = 0;
  Check(flange.gasketHoles[kFittedBolt]->GetCircleData(center, radius));
  VYRI2DWFFactory_var(flange.gasketView)->CreateCircle(center, kChamferRadius);
  // Outside the rim, from the lower corner of the head that faces it.
  const VYRMathPoint2D tip = center + VYRMathVector2D::FromDegrees(210) * kCornerRadius;
  VYRIDrwAnnotationFactory_var(flange.gasketView)
      ->CreateText(TextAnchorPoint::kCenter, &tip, center.x - 29, center.y - 14, "Fitted bolt");
}
