// Circles and canonic curves from items whose curves no simple solid would give.

#include <memory>

#include "host/drawing/document/VYRDrwSession.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/view/GeneratedItem.h"
#include "host/solid/geometry/VYRGeoFactory.h"
#include "orvane/brep/CanonicCurve.h"
#include "orvane/brep/FaceCircle.h"
#include "tests/orvane/brep/FaceTest.h"

namespace {

// Items are made directly from a curve, so that arcs can overlap, differ slightly in radius or
// consist of chords. The view of a small shaft is there only to lend them a real face and product.
class ItemCurves : public FaceTest {
 protected:
  // Away from the origin, so that its parameters are not the coordinates in space.
  const VYRPlane_var support = VYRMake<VYRPlane>(VYRMathPlane({100, 200, 0}, VYRMathI, VYRMathJ));
  const GeneratedView seen{view, Shaft(1, 1), kTopView};

  VYRIDrawItem_var Item(const VYRCurve2D& curve) const {
    GeneratedItem::Definition definition{
        std::make_shared<ItemOrigin>(ItemOrigin{seen.product, seen.Body(), {}, support}), {}, ItemKind::kVisible, {}};
    definition.piece.curve = curve;
    // Every item claims to come from the wall of the shaft, whatever its curve is. The curve
    // itself is read in the parameters of the support plane.
    definition.piece.source.cell = seen.Face("Wall");
    return GeneratedItem::Create(seen.hlr, std::move(definition));
  }

  VYRIDrawItem_var ArcItem(double radius, double from, double to, const VYRMathPoint2D& center = VYRMathO2D) const {
    return Item(VYRCurve2D::Arc(center, radius, VYRToRadians(from), VYRToRadians(to)));
  }

  // Of radius 10 about (3, 4), in chords that stray from it by less than 0.0004.
  VYRIDrawItem_var ChordsItem(int degrees) const {
    std::vector<VYRMathPoint2D> points;
    for (int step = 0; step <= degrees; ++step) {
      // There is a point at each degree, and every seventh is pushed out by 0.0001, so the points
      // are not exactly on one circle. A chord over one degree sags by about 0.00038 at radius 10.
      points.push_back(VYRMathPoint2D(3, 4) + VYRMathVector2D::FromDegrees(step) * (step % 7 == 0 ? 10.0001 : 10));
    }
    return Item(VYRCurve2D::Polyline(points));
  }

  static VYRGeometry_var Canonic(const VYRIDrawItem_var& item, int version = kCurrentGenVersion) {
    return GetCanonicCurveFromDrawEdge(item, CanonicCurveMode::kOnSupport, version);
  }

  static VYRGeometry_var CanonicInSpace(const VYRIDrawItem_var& item) {
    return GetCanonicCurveFromDrawEdge(item, CanonicCurveMode::kInSpace, kCurrentGenVersion);
  }

  static VYRAnnCircle2D CircleOf(const VYRListValVYRIDrawItem& items, int version = kCurrentGenVersion) {
    VYRAnnCircle2D circle;
    // No centre is given, so the circle may be found about any. A test that expects a failure
    // cannot use this helper.
    EXPECT_EQ(ComputeFaceCircleFromItems(circle, items, nullptr, version), S_OK);
    return circle;
  }
};

TEST_F(ItemCurves, ArcsUniteIntoTheAngleThatTheyCover) {
  struct Case {
    std::vector<std::pair<double, double>> arcs;
    double start;
    double swept;
  };
  // Gaps are not counted, so two quarters that lie apart give 180 degrees. Overlaps are counted
  // once: 20 to 100, 60 to 140 and 60 to 80 together cover 120.
  for (const Case& expected : std::vector<Case>{{{{30, 120}}, 30, 90},
                                                {{{300, 420}}, 300, 120},
                                                {{{0, 90}, {180, 270}}, 0, 180},
                                                {{{350, 370}, {10, 30}}, 10, 40},
                                                {{{20, 100}, {60, 140}, {60, 80}}, 20, 120},
                                                {{{0, 360}, {0, 360}}, 0, 360}}) {
    // The list begins with an empty entry, which has to be passed over.
    VYRListValVYRIDrawItem items{nullptr};
    for (const auto& [from, to] : expected.arcs) items.Append(ArcItem(5, from, to));
    EXPECT_NEAR(VYRToDegrees(CircleOf(items).GetStartAngle()), expected.start, 1e-9);
    EXPECT_NEAR(VYRToDegrees(CircleOf(items).GetSweptAngle()), expected.swept, 1e-9);
  }
}

TEST_F(ItemCurves, FullCirclesStayFullWhereverTheyStart) {
  for (int start = 1; start < 360; start += 7) {
    // The same circle is given twice, so that uniting the arcs is really exercised. Wherever the
    // seam lies, the sum must neither drop to zero nor exceed a full turn.
    const VYRIDrawItem_var circle = ArcItem(5, start, start + 360);
    EXPECT_NEAR(CircleOf({circle, circle}).GetSweptAngle(), VYR2PI, 1e-9) << start;
  }
}

TEST_F(ItemCurves, TheLargestRadiusOverHalfATurnWinsElseTheWidestArc) {
  EXPECT_NEAR(CircleOf({ArcItem(5, 0, 200), ArcItem(8, 0, 100)}).GetRadius(), 5, 1e-9);
  EXPECT_NEAR(CircleOf({ArcItem(8, 0, 100), ArcItem(5, 0, 200)}).GetRadius(), 5, 1e-9);
  EXPECT_NEAR(CircleOf({ArcItem(5, 0, 200), ArcItem(8, 0, 190)}).GetRadius(), 8, 1e-9);
  // Radius 9 is the largest but covers only 20 degrees. Of the two over half a turn, 8 beats 5
  // although its arc is the shorter one.
  EXPECT_NEAR(CircleOf({ArcItem(8, 0, 190), ArcItem(9, 0, 20), ArcItem(5, 0, 300)}).GetRadius(), 8, 1e-9);
  // No arc reaches half a turn here, so the widest counts. Between the two of 100 degrees the
  // first in the list wins, not the larger.
  EXPECT_NEAR(CircleOf({ArcItem(8, 0, 90), ArcItem(5, 0, 100), ArcItem(9, 0, 100)}).GetRadius(), 5, 1e-9);
}

TEST_F(ItemCurves, ArcsOfOneRadiusAreGroupedByCentre) {
  const VYRMathPoint2D aside(20, 0);
  // The arcs about the origin add up to 120 degrees and beat the single one of 100. When two
  // centres are equal, as below, the later one is taken.
  EXPECT_THAT(CircleOf({ArcItem(5, 0, 60), ArcItem(5, 0, 100, aside), ArcItem(5, 60, 120)}).GetCenter(), IsNear(0, 0));
  EXPECT_THAT(CircleOf({ArcItem(5, 0, 60), ArcItem(5, 0, 60, aside)}).GetCenter(), IsNear(20, 0));

  VYRAnnCircle2D circle;
  const VYRListValVYRIDrawItem items{ArcItem(7, 0, 90, aside), ArcItem(6, 90, 180, aside), ArcItem(9, 0, 360)};
  // With a centre given, the full circle about the origin is ignored despite its size. The two
  // quarters about the given centre unite into half a turn even though their radii differ.
  EXPECT_EQ(ComputeFaceCircleFromItems(circle, items, &aside, 0), S_OK);
  EXPECT_NEAR(circle.GetRadius(), 6, 1e-9);
  EXPECT_NEAR(circle.GetSweptAngle(), VYRPI, 1e-9);
}

TEST_F(ItemCurves, OlderVersionsTellNearlyEqualRadiiApart) {
  // The radii differ by 0.0004. Version 5020000 still keeps the arcs apart and reports 100
  // degrees, while 5020001 joins them to 200.
  const VYRListValVYRIDrawItem items{ArcItem(10, 0, 100), ArcItem(10.0004, 100, 200)};
  EXPECT_NEAR(VYRToDegrees(CircleOf(items, 5020000).GetSweptAngle()), 100, 1e-9);
  EXPECT_NEAR(VYRToDegrees(CircleOf(items, 5020001).GetSweptAngle()), 200, 1e-9);
}

TEST_F(ItemCurves, LinesAndCirclesAreCanonicAlreadyAndEllipsesNever) {
  const VYRIDrawItem_var arc = ArcItem(5, 0, 90);
  EXPECT_EQ(Canonic(arc), arc->GetCurve());
  EXPECT_EQ(CanonicInSpace(arc), arc->GetCurve());

  const VYRIDrawItem_var ellipse = Item(VYRCurve2D::Ellipse({0, 0}, {10, 0}, 0.5, 0, VYRPI));
  EXPECT_FALSE(Canonic(ellipse));
  // An ellipse has no canonic form on its support, but in space its own curve is handed back
  // instead of nothing.
  EXPECT_EQ(CanonicInSpace(ellipse), ellipse->GetCurve());
  EXPECT_FALSE(Canonic(nullptr));
}

TEST_F(ItemCurves, ChordsAreFittedWithAnArcInTheParametersOfTheirPlane) {
  const VYRPCircle_var arc = Canonic(ChordsItem(180));
  EXPECT_LT(arc->GetCenter().DistanceTo({3, 4}), 0.001);
  EXPECT_NEAR(arc->GetEndAngle() - arc->GetStartAngle(), VYRPI, 0.001);
  EXPECT_NEAR(CircleOf({ChordsItem(180)}).GetRadius(), 10, 0.001);

  const VYRCircle_var inSpace = CanonicInSpace(ChordsItem(180));
  // In space the half turn becomes a whole circle, so the ends of the arc are lost. Its centre is
  // (3, 4) moved by the origin of the support plane.
  EXPECT_TRUE(inSpace->IsClosed());
  EXPECT_LT(inSpace->GetMathCircle().GetCenter().DistanceTo({103, 204, 0}), 0.001);
  EXPECT_FALSE(FitCanonicCurveThroughSamples(inSpace, CanonicCurveMode::kOnSupport, 0)) << "it has no plane";
  EXPECT_FALSE(FitCanonicCurveThroughSamples(ArcItem(5, 0, 360)->GetCurve(), CanonicCurveMode::kOnSupport, 0));
}

TEST_F(ItemCurves, OlderVersionsFitWithinTheDraftingTolerance) {
  // The tolerance is set far below the 0.0004 by which the chords stray. Version 5016005 obeys it
  // and is left with a spline, while 5016006 still finds the circle.
  VYRDrawingTolerances::SetTolerance(DrwToleranceType::kFit, 1e-7);
  EXPECT_TRUE(Canonic(ChordsItem(180), 5016005).Answers<VYRPSpline>());
  EXPECT_TRUE(Canonic(ChordsItem(180), 5016006).Answers<VYRPCircle>());
}

TEST_F(ItemCurves, StraightPolylinesBecomeLinesWhileThereIsASession) {
  // The first is converted exactly, the second fitted.
  for (const double sag : {0.0, 0.0002}) {
    const VYRIDrawItem_var item = Item(VYRCurve2D::Polyline(std::vector<VYRMathPoint2D>{{1, 2}, {5, 2 + sag}, {9, 2}}));
    const VYRPLine_var line = Canonic(item);
    EXPECT_THAT(line->GetCurve2D().StartPoint(), IsNear(1, 2));
    EXPECT_THAT(line->GetCurve2D().EndPoint(), IsNear(9, 2));
    // The end point (9, 2) appears in space at (109, 202, 0), again moved by the origin of the
    // plane.
    EXPECT_THAT(VYRLine_var(CanonicInSpace(item))->GetEndPoint(), IsNear3D(109, 202, 0));
  }
  // Fitting needs a running session. Once it has ended, the call returns nothing even for chords
  // that were fitted before.
  VYRDrwSession::End();
  EXPECT_FALSE(Canonic(ChordsItem(180)));
}

}  // namespace
