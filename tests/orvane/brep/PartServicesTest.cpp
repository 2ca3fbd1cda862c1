/*
 * Checks the services that read the geometry behind a drawing: the axis of a surface, the base
 * beneath a wrapped one, the orientation of a face in a view, and the feature or faces behind a
 * drawn item. The fixture's ReadAxis writes into shared members that start at -1 or empty, so a
 * test can also see what a refused call leaves there. Faces are looked up by name on small solids,
 * and the later tests depend on which view and drawing are current.
 */
#include <tuple>

#include "host/drawing/document/VYRDrwSession.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "orvane/brep/FilletSurface.h"
#include "orvane/brep/VYRDftBRepToolBox.h"
#include "orvane/brep/VYRPrtServices.h"
#include "tests/orvane/brep/FaceTest.h"

namespace {

class PartServices : public FaceTest {
 protected:
  // The results go into the fixture's members and stay from one call to the next; a test that
  // wants to see them cleared has to fill them first.
  HRESULT ReadAxis(const VYRGeometry_var& geometry) { return GetAxis(geometry, axis, radius, sweep, &kind); }

  std::optional<VYRMathAxis> axis;
  double radius = -1;
  double sweep = -1;
  AxisSurfaceKind kind = AxisSurfaceKind::kNone;
};

TEST_F(PartServices, ReadsTheAxisOfEachKindOfSurface) {
  struct Case {
    VYRBody_var body;
    const char* face;
    AxisSurfaceKind kind;
    VYRMathPoint origin;
    double radius;
  };
  // The origin of a cylinder is the middle of its length: a shaft of length 50 standing at z = 0
  // gives z = 25. The surface of revolution has no single radius and gives 0.
  for (const Case& expected :
       {Case{Shaft(10, 50, {30, 20, 0}).Build(), "Wall", AxisSurfaceKind::kCylinder, {30, 20, 25}, 10},
        Case{Cone().Build(), "Wall", AxisSurfaceKind::kCone, {0, 0, 10}, 8},
        Case{Ball(12, {5, 6, 7}).Build(), "Ball", AxisSurfaceKind::kSphere, {5, 6, 7}, 12},
        Case{Flange().Build(), "Fillet", AxisSurfaceKind::kTorus, {0, 0, 16}, 29},
        Case{Cone(VYRSurfaceMark::kRevolution).Build(), "Wall", AxisSurfaceKind::kRevolution, {0, 0, 0}, 0}}) {
    SCOPED_TRACE(static_cast<int>(expected.kind));
    const VYRFace_var face = expected.body->FindCell(expected.face);
    // The kind is left out here, as it is an optional output; the second overload below is the one
    // that reports it.
    EXPECT_EQ(GetAxis(face, axis, radius, sweep), S_OK);
    EXPECT_NEAR(radius, expected.radius, 1e-9);
    EXPECT_NEAR(sweep, VYR2PI, 1e-9);

    // Starts empty, so that value() throws if the call does not fill it.
    std::optional<VYRMathPoint> origin;
    std::optional<VYRMathVector> direction;
    GetAxis(face, origin, direction, &kind);
    EXPECT_EQ(kind, expected.kind);
    EXPECT_THAT(origin.value(), IsNear3D(expected.origin.x, expected.origin.y, expected.origin.z));
    EXPECT_THAT(direction.value(), IsNear3D(0, 0, 1));
  }
}

TEST_F(PartServices, TheOriginMovesByHalfTheLengthWhereverTheLimitsLie) {
  // The limits 100 to 110 give a length of 10, so the origin moves to z = 5. It does not go to
  // 105, the middle of the limits themselves.
  EXPECT_EQ(ReadAxis(VYRMake<VYRCylinder>(VYRMathAxis(), 3, VYRParameterRange{100, 110})), S_OK);
  EXPECT_THAT(axis->GetOrigin(), IsNear3D(0, 0, 5));
  EXPECT_EQ(ReadAxis(VYRMake<VYRCone>(VYRMathAxis(), 8, -0.1, VYRParameterRange{0, 20})), S_OK);
  EXPECT_EQ(radius, 8) << "a cone that narrows is widest at its origin";
}

TEST_F(PartServices, ASurfaceWithoutAnAxisLeavesNothingHalfBuilt) {
  // Filled beforehand, so that the check tells an untouched axis from a cleared one.
  axis.emplace();
  EXPECT_EQ(ReadAxis(nullptr), E_FAIL);
  EXPECT_TRUE(axis);

  // One case each for no length, no radius and no sweep.
  for (const VYRCylinder_var& degenerate :
       {VYRMake<VYRCylinder>(VYRMathAxis(), 3, VYRParameterRange{5, 5}),
        VYRMake<VYRCylinder>(VYRMathAxis(), 0, VYRParameterRange{0, 5}),
        VYRMake<VYRCylinder>(VYRMathAxis(), 3, VYRParameterRange{0, 5}, VYRParameterRange{1, 1})}) {
    axis.emplace();
    // Unlike a null geometry, which leaves the axis alone and fails, a degenerate one answers
    // S_FALSE, still reports its kind, and clears axis, radius and sweep together.
    EXPECT_EQ(ReadAxis(degenerate), S_FALSE);
    EXPECT_EQ(kind, AxisSurfaceKind::kCylinder);
    EXPECT_FALSE(axis);
    EXPECT_EQ(radius, 0);
    EXPECT_EQ(sweep, 0);
  }
  EXPECT_EQ(ReadAxis(VYRMake<VYRCone>(VYRMathAxis(), 0, 0.1, VYRParameterRange{0, 20})), S_OK) << "a cone's tip";

  const VYRGeometry_var plane = VYRMake<VYRPlane>(kTopView);
  VYRMathPoint origin;
  VYRMathVector direction;
  // A plane is a valid surface without an axis, hence S_FALSE here, but the projection has nothing
  // to work with and fails.
  EXPECT_EQ(ReadAxis(plane), S_FALSE);
  EXPECT_EQ(kind, AxisSurfaceKind::kNone);
  EXPECT_EQ(GetAxisForProjection(plane, origin, direction), E_FAIL);
}

TEST_F(PartServices, LooksThroughFilletsAndBaseSurfaces) {
  const VYRSurface_var cylinder = VYRMake<VYRCylinder>(VYRMathAxis(), 3, VYRParameterRange{0, 5});
  const VYRSurface_var fillet = VYRMake<VYRFilletSurface>(cylinder);
  const VYRSurface_var onFillet = VYRMake<VYRSurfaceOnBase>(fillet);
  // The search has to pass two levels of base surface, one of them of the variant class, before it
  // meets the fillet. A plain cylinder under a base surface must not count.
  EXPECT_TRUE(IsAFilletSurface(VYRMake<VYRSurfaceOnBase>(onFillet, GeometryClass::kOnBaseSurfaceVariant)));
  EXPECT_FALSE(IsAFilletSurface(VYRMake<VYRSurfaceOnBase>(cylinder)));

  const VYRFace_var face = VYRMake<VYRFace>("Round", fillet, VYRMathBox2D(0, 1, 0, 5), false);
  // The very surface given to the fillet comes back, not a copy.
  EXPECT_EQ(GetCylinder(face), cylinder);
  EXPECT_FALSE(GetPlane(face));
  EXPECT_TRUE(GetPlane(Cone().Build()->FindCell("Top")));
}

TEST_F(PartServices, OrientsPlanesAndAxesAgainstTheView) {
  using enum DrwOrientation;
  const GeneratedView top = Generate(Flange(), kTopView);
  // Shares the part of the top view, so the same faces can be asked about in both views.
  const GeneratedView front(AddView(), top.part, kFrontView);
  // A cylinder is judged by its axis and a plane by the plane itself. Seen from the top, the axis
  // points along the sight and is perpendicular while the flat top is parallel; from the front the
  // two answers swap.
  EXPECT_EQ(GetOrientationInView(top.view, top.Face("Rim"), nullptr), kPerpendicular);
  EXPECT_EQ(GetOrientationInView(front.view, top.Face("Chamfer"), nullptr), kParallel);
  EXPECT_EQ(GetOrientationInView(top.view, top.Face("Top"), nullptr), kParallel);
  EXPECT_EQ(GetOrientationInView(front.view, top.Face("Top"), nullptr), kPerpendicular);
  EXPECT_EQ(GetOrientationInView(top.view, top.Face("Fillet"), nullptr), kOblique) << "a torus is not classified";

  const GeneratedView shaftOnTop = Generate(Shaft(10, 50, {30, 20, 0}), kTopView);
  const GeneratedView shaftInFront(AddView(), shaftOnTop.part, kFrontView);
  for (const auto& [face, onTop, inFront] :
       {std::tuple("Wall", kPerpendicular, kParallel), std::tuple("Top", kParallel, kPerpendicular)}) {
    EXPECT_EQ(GetOrientationInView(shaftOnTop.view, shaftOnTop.Face(face), nullptr), onTop) << face;
    EXPECT_EQ(GetOrientationInView(shaftInFront.view, shaftOnTop.Face(face), nullptr), inFront) << face;
  }

  // Turns the part by 45 degrees about I, so that neither the plane nor the axis lines up with the
  // view any more.
  const VYRMathTransformation tilted(VYRMathLine(VYRMathO, VYRMathI), 45.0);
  EXPECT_EQ(GetOrientationInView(top.view, top.Face("Top"), &tilted), kOblique);
  EXPECT_EQ(GetOrientationInView(top.view, top.Face("Rim"), &tilted), kOblique);
}

TEST_F(PartServices, TheActiveViewGivesTheProjectedCentreAndThePart) {
  const VYRBody_var foreign = Cone().Build();
  EXPECT_FALSE(GetFeatureFromFace(foreign->FindCell("Wall"))) << "a view of drawn geometry";

  const GeneratedView front(view, Shaft(10, 50, {30, 20, 4}), kFrontView);
  const VYRMathTransformation moved(VYRMathVector(100, 0, 0));
  std::optional<VYRMathPoint2D> center;
  std::optional<VYRMathVector2D> direction;
  GetProjectedCenter(front.Face("Wall"), center, direction, &moved);
  // The move adds 100 to x = 30. The second coordinate is the height of the shaft's foot, 4, and
  // not that of its middle, 29, which an axis origin would give.
  EXPECT_THAT(center.value(), IsNear(130, 4));
  EXPECT_THAT(direction.value(), IsNear(0, 1));
  EXPECT_EQ(GetFeatureFromFace(front.Face("Wall"))->GetCell(), front.Face("Wall"));
  // The face must belong to the part shown in the active view; one from another body has no
  // feature there.
  EXPECT_FALSE(GetFeatureFromFace(foreign->FindCell("Wall")));

  VYRDrwSession::GetSession()->SetCurrentDrawing(nullptr);
  EXPECT_FALSE(GetFeatureFromFace(front.Face("Wall")));
  // Both optionals still hold the values of the earlier call, so this also proves that the failure
  // empties them.
  GetProjectedCenter(front.Face("Wall"), center, direction, nullptr);
  ExpectAssertion(">> FATAL ERROR in GetProjectedCenter");
  EXPECT_FALSE(center || direction);
}

TEST_F(PartServices, ChoosesTheFacesOfAnItemThatAreSeenAsAsked) {
  const GeneratedView front = Generate(Shaft(10, 50), kFrontView);
  // The edge between wall and top borders two faces, which gives the choice below something to
  // narrow down.
  const VYRIDrawItem_var rim = front.ItemOf("Wall|Top");
  VYRIUnknownList_var faces;
  // Every call shares the same list, so the last one shows that a failure drops the faces found
  // before.
  const auto choose = [&](VYRAnnViewing viewing, VYRAnnSurfType type) {
    return VYRDftBRepToolBox::ChooseFace(rim, nullptr, viewing, type, faces);
  };
  EXPECT_EQ(choose(VYRAnnViewing::kNoAxis, VYRAnnSurfType::kNone), S_OK);
  EXPECT_EQ(faces->Count(), 2);
  EXPECT_EQ(choose(VYRAnnViewing::kAxisAsLine, VYRAnnSurfType::kCylinder), S_OK);
  EXPECT_THAT(faces->Items(), testing::ElementsAre(front.Face("Wall")));
  // Seen from the front the axis of the shaft lies in the view, so no face fits an axis along the
  // sight.
  EXPECT_EQ(choose(VYRAnnViewing::kAxisAlongView, VYRAnnSurfType::kNone), E_FAIL);
  EXPECT_FALSE(faces);

  // Both values are wrong on purpose: the call overwrites them with what it finds, an axis seen as
  // a line and a cylinder.
  VYRAnnViewing viewing = VYRAnnViewing::kAxisAlongView;
  VYRAnnSurfType type = VYRAnnSurfType::kTorus;
  std::optional<VYRAnn2DGeometry> geometry;
  EXPECT_EQ(VYRDftBRepToolBox::CheckOrientation(front.Face("Wall"), rim, viewing, type, geometry), S_OK);
  EXPECT_EQ(viewing, VYRAnnViewing::kAxisAsLine);
  EXPECT_EQ(type, VYRAnnSurfType::kCylinder);
}

}  // namespace
