/*
 * Checks what can be read from a turned face shown in a generated view: its circle when seen end
 * on, its axis when seen from the side, and the status when neither applies. The solids are small
 * and have round dimensions, so that the expected places can be followed by hand through
 * projection, instance placement, broken layout and unfolded section. Some results depend on
 * drawing tolerances or on the generation version, and these are tried on both sides of their
 * limits. The last suite drives the wireframe classes directly, without the analyzer.
 */
#include <cmath>
#include <utility>

#include "host/math/VYRTolerances.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"
#include "orvane/brep/VYRAnnWire2D.h"
#include "tests/orvane/brep/FaceTest.h"

namespace {

constexpr auto kUntested = AxisVisibilityTest::kNone;
constexpr auto kCrossing = AxisVisibilityTest::kCrossesBox;
constexpr auto kOffTheSides = AxisVisibilityTest::kCrossesBoxOffItsSides;

class FaceAnalyzer : public FaceTest {
 protected:
  // The face is taken by value so that a temporary can be passed. The angle is that of the part of
  // the circle which the face covers, a full turn unless stated, and is compared less strictly
  // than the radius.
  static void ExpectCircle(VYRDrwFaceAnalyzer face, const VYRMathPoint2D& center, double radius,
                           double angle = VYR2PI) {
    VYRMathPoint2D foundCenter;
    double found = 0;
    EXPECT_EQ(face.GetCenter(foundCenter), S_OK);
    EXPECT_THAT(foundCenter, IsNear(center.x, center.y));
    EXPECT_EQ(face.GetRadius(found), S_OK);
    EXPECT_NEAR(found, radius, 1e-9);
    EXPECT_EQ(face.GetAngle(found), S_OK);
    EXPECT_NEAR(found, angle, 1e-7);
  }

  // The axis goes into the fixture's member, so an expectation on it must directly follow the call
  // it belongs to.
  HRESULT FindAxis(VYRDrwFaceAnalyzer face, AxisVisibilityTest test = kCrossing, int version = kCurrentGenVersion) {
    return face.GetRelimitedAxis2D(axis, test, version);
  }

  // The cutting line comes in along x and leaves the origin at 60 degrees.
  void CutAligned(const GeneratedView& seen, bool unfold = true) {
    const VYRIView_var profile = AddView();
    // The last corner is 70 away from the origin, because 35 and 35 times the root of 3 are the
    // legs at 60 degrees. Both arms of the cut are therefore equally long.
    const std::vector<VYRMathPoint2D> corners{{-70, 0}, {0, 0}, {35, 35 * std::sqrt(3.0)}};
    VYRI2DWFFactory_var(profile)->CreateChain(corners, false);
    seen.view->GetGenerativeSpec()->AddSection(profile, unfold, 0, VYRMathJ, AddView(), 0, nullptr, nullptr);
    // The section has no effect on the items until the view is updated.
    seen.Update();
  }

  // A quarter of a bar of radius 3 and length 20 along z, in the first quadrant.
  static VYRBodyBuilder QuarterRound(VYRSurfaceMark mark) {
    // The mark applies to the side drawn just before it, the wall. The same shape can so be
    // offered as a plain cylinder or as a fillet.
    VYRRevolveProfile profile({0, 0});
    profile.LineTo("Base", {3, 0}).LineTo("Wall", {3, 20}).Mark(mark).LineTo("Top", {0, 20}).Close("Axis");
    return VYRBodyBuilder::Revolve(profile, {.sweepDegrees = 90});
  }

  VYRMathLine2D axis;
  VYRMathPoint2D center;
  double value = -1;
};

TEST_F(FaceAnalyzer, AShaftGivesItsCircleEndOnAndItsAxisFromTheSide) {
  const GeneratedView top = Generate(Shaft(10, 50, {30, 20, 0}), kTopView);
  ExpectCircle(Analyse(top, "Wall"), {30, 20}, 10);
  EXPECT_EQ(FindAxis(Analyse(top, "Wall")), kWrongFaceOrientation);

  // The front view shows x and z, so the shaft standing at x = 30 has its axis from (30, 0) to
  // (30, 50). All three visibility tests must accept it.
  const GeneratedView front(AddView(), top.part, kFrontView);
  EXPECT_EQ(Analyse(front, "Wall").GetCenter(center), kWrongFaceOrientation);
  for (const AxisVisibilityTest test : {kUntested, kCrossing, kOffTheSides}) {
    EXPECT_EQ(FindAxis(Analyse(front, "Wall"), test), S_OK);
    EXPECT_THAT(axis, RunsFromTo(30, 0, 30, 50));
  }

  const GeneratedView oblique(AddView(), top.part, kIsometricView);
  EXPECT_EQ(Analyse(oblique, "Wall").GetRadius(value), kWrongFaceOrientation);
  EXPECT_EQ(FindAxis(Analyse(oblique, "Wall")), kWrongFaceOrientation);
}

TEST_F(FaceAnalyzer, ConesAndSurfacesOfRevolutionGiveTheirLargestCircle) {
  // The same cone is offered once as a canonical surface and once as a general surface of
  // revolution. The wall goes from radius 5 to 8, and the larger one is reported.
  for (const VYRSurfaceMark mark : {VYRSurfaceMark::kCanonical, VYRSurfaceMark::kRevolution}) {
    ExpectCircle(Analyse(Generate(Cone(mark), kTopView), "Wall"), {0, 0}, 8);
    EXPECT_EQ(FindAxis(Analyse(Generate(Cone(mark), kFrontView), "Wall")), S_OK);
    EXPECT_THAT(axis, RunsFromTo(0, 0, 0, 20));
    EXPECT_EQ(FindAxis(Analyse(Generate(Cone(mark), kIsometricView), "Wall")), kWrongFaceOrientation);
  }
}

TEST_F(FaceAnalyzer, ABallHasACircleFromEverySideAndNoAxis) {
  const GeneratedView front = Generate(Ball(12, {5, 6, 7}), kFrontView);
  ExpectCircle(Analyse(front, "Ball"), {5, 7}, 12);
  ExpectCircle(Analyse(GeneratedView(AddView(), front.part, kIsometricView), "Ball"),
               kIsometricView.Project(VYRMathPoint(5, 6, 7)), 12);

  VYRMathLine axis3D;
  EXPECT_EQ(FindAxis(Analyse(front, "Ball")), kWrongFaceOrientation);
  // In the view the ball has merely the wrong orientation for an axis, but in space there is none
  // to be had, and the status differs accordingly.
  EXPECT_EQ(Analyse(front, "Ball").GetAxis3D(axis3D), E_FAIL);
}

TEST_F(FaceAnalyzer, OnlyATorusMayBeAFilletAndStillHaveAnAxis) {
  ExpectCircle(Analyse(Generate(Flange(), kTopView), "Fillet"), {0, 0}, 29);
  const GeneratedView flange = Generate(Flange(), kFrontView);
  // The two versions lie directly on either side of the limit from which a torus that is a fillet
  // gets its axis.
  EXPECT_EQ(FindAxis(Analyse(flange, "Fillet"), kCrossing, 5019003), E_FAIL);
  EXPECT_EQ(FindAxis(Analyse(flange, "Fillet"), kCrossing, 5019004), S_OK);
  EXPECT_THAT(axis, RunsFromTo(0, 12, 0, 16));

  const VYRBodyBuilder round = QuarterRound(VYRSurfaceMark::kFillet);
  ExpectCircle(Analyse(Generate(round, kTopView), "Wall"), {0, 0}, 3, VYRPIBY2);
  // A cylinder marked as a fillet still has its circle, here a quarter of one, but no axis, even
  // at the current version.
  EXPECT_EQ(FindAxis(Analyse(Generate(round, kFrontView), "Wall")), E_FAIL);
}

TEST_F(FaceAnalyzer, AnAxisAlongTheSideOfItsItemsFailsTheStrictestTest) {
  // The margin of the items' box, 0.015, is then within the tolerance.
  VYRDrawingTolerances::SetTolerance(DrwToleranceType::kFit, 0.02);
  const GeneratedView front = Generate(QuarterRound(VYRSurfaceMark::kCanonical), kFrontView);
  // A quarter round lies wholly on one side of its axis, so the axis runs along the edge of the
  // box around its items.
  EXPECT_EQ(FindAxis(Analyse(front, "Wall"), kOffTheSides), S_FALSE);

  VYRDrwFaceAnalyzer wall = Analyse(front, "Wall");
  // The order is essential: once the milder test has found the axis, the analyzer keeps it, and
  // the strict test is not applied again. Asked first, the strict test would fail as it does
  // above.
  EXPECT_EQ(wall.GetRelimitedAxis2D(axis, kCrossing, kCurrentGenVersion), S_OK);
  EXPECT_EQ(FindAxis(wall, kOffTheSides), S_OK) << "a copy shares the axis that was found";
}

TEST_F(FaceAnalyzer, FollowsTheInstance) {
  const VYRIPrtPart_var part = VYRCreatePart(Shaft(10, 50, {30, 20, 0}).Build());
  const VYRMathTransformation moved(VYRMathVector(100, 0, 0));
  // A quarter turn about the y axis carries the z direction of the shaft into x. Its axis then
  // runs along x from 0 to 50 at y = 20, and the top view sees it from the side.
  const VYRMathTransformation laidDown(VYRMathLine(VYRMathO, VYRMathJ), 90.0);
  const VYRIProduct_var assembly = VYRCreateAssembly();
  const VYRIProduct_var first = assembly->AddInstance("First", part);
  const VYRIProduct_var second = assembly->AddInstance("Second", part, moved);
  const VYRIProduct_var third = assembly->AddInstance("Third", part, laidDown);
  const GeneratedView top(view, assembly, kTopView);

  // One face of the part serves all three instances, so the placement has to be handed in with the
  // instance. The first one is not moved and needs none.
  ExpectCircle({top.Face("Wall"), kTopView, view, first, nullptr}, {30, 20}, 10);
  VYRDrwFaceAnalyzer wall(top.Face("Wall"), kTopView, view, second, &moved);
  ExpectCircle(wall, {130, 20}, 10);
  VYRMathLine axis3D;
  EXPECT_EQ(wall.GetAxis3D(axis3D), S_OK);
  // The axis in space is given in the assembly as well, at 30 + 100 = 130.
  EXPECT_NEAR(axis3D.DistanceTo({130, 20, 0}), 0, 1e-9);

  EXPECT_EQ(FindAxis({top.Face("Wall"), kTopView, view, third, &laidDown}), S_OK);
  EXPECT_THAT(axis, RunsFromTo(0, 20, 50, 20));
}

TEST_F(FaceAnalyzer, ShowModeSucceedsForAFaceThatIsWhollyHidden) {
  const GeneratedView top =
      Generate(VYRBodyBuilder::Block(VYRMathO, {80, 60, 10}).Drill({"Hole", "Bottom", {20, 15, 0}, 4, 5}), kTopView);
  ExpectCircle(Analyse(top, "Hole"), {20, 15}, 4);
  // Success means hidden here: the hole goes 5 deep from the bottom into a block 10 thick, so
  // nothing of it is seen from above. From below it is visible and the same call fails.
  EXPECT_EQ(Analyse(top, "Hole").GetShowMode(), S_OK);
  EXPECT_EQ(Analyse(GeneratedView(AddView(), top.part, kBottomView), "Hole").GetShowMode(), E_FAIL);
}

TEST_F(FaceAnalyzer, ARecomputedAngleTakesInTheOtherHalfOfACylinder) {
  // The last argument splits the wall into two halves, and the analyzed face is only one of them.
  const GeneratedView top = Generate(Shaft(10, 50, VYRMathO, true), kTopView);
  for (const auto& [version, angle] : {std::pair(5020000, VYRPI), std::pair(5020001, VYR2PI)}) {
    SetVersion(top, version);
    VYRDrwFaceAnalyzer half = Analyse(top, "Wall.1");
    ExpectCircle(half, {0, 0}, 10, VYRPI);
    // Recomputing replaces the angle the analyzer keeps, so the plain question asked after it gets
    // the new value. Up to version 5020000 that is still half a turn, and from 5020001 the full
    // one.
    EXPECT_EQ(half.GetAngle(value, true), S_OK);
    ExpectCircle(half, {0, 0}, 10, angle);
  }
}

TEST_F(FaceAnalyzer, ValuesBelowTheTolerancesAreZero) {
  const GeneratedView top = Generate(QuarterRound(VYRSurfaceMark::kCanonical), kTopView);
  VYRDrwFaceAnalyzer wall = Analyse(top, "Wall");
  EXPECT_EQ(wall.GetRadius(value), S_OK);
  // The quarter round covers 90 degrees, so a tolerance of 89 lets the angle pass and 91
  // suppresses it. The analyzer stays the same throughout, which shows that the tolerance is
  // applied at each question and not when the circle is found.
  VYRDrawingTolerances::SetTolerance(DrwToleranceType::kAngle, 89);
  EXPECT_EQ(wall.GetAngle(value), S_OK) << "the tolerance is in degrees";

  VYRDrawingTolerances::SetTolerance(DrwToleranceType::kAngle, 91);
  VYRDrawingTolerances::SetTolerance(DrwToleranceType::kLength, 4);
  EXPECT_EQ(wall.GetAngle(value), S_FALSE);
  // Setting the value to 1 in between makes sure that the next zero was written by GetRadius and
  // is not left over from the angle.
  EXPECT_EQ(std::exchange(value, 1), 0);
  EXPECT_EQ(wall.GetRadius(value), S_FALSE);
  EXPECT_EQ(value, 0);
}

TEST_F(FaceAnalyzer, AnAxisShorterThanTheToleranceIsWrittenButNotDrawn) {
  const GeneratedView front = Generate(Shaft(10, 50, {30, 20, 0}), kFrontView);
  VYRDrawingTolerances::SetTolerance(DrwToleranceType::kLength, 60);
  // The axis is 50 long and the tolerance 60, so even without a visibility test the answer is
  // S_FALSE.
  EXPECT_EQ(FindAxis(Analyse(front, "Wall"), kUntested), S_FALSE);
  // While the extent found is shorter than the tolerance, each item starts it afresh.
  EXPECT_NEAR(axis.GetScale(), 50, 1e-9);
  EXPECT_NEAR(axis.GetOrigin().x, 30, 1e-9);
}

TEST_F(FaceAnalyzer, AnAxisLiesInTheBrokenLayout) {
  VYRBodyBuilder bar = VYRBodyBuilder::Block(VYRMathO, {200, 20, 10});
  // Both holes have radius 4. The one at x = 78 reaches from 74 to 82 and so sticks out of the
  // band that ends at 80, but its axis lies within it.
  bar.Drill({"Kept", "Top", {100, 10, 10}, 4}).Drill({"Cut", "Top", {78, 10, 10}, 4});
  const GeneratedView front(view, bar, kFrontView);
  Break({{40, 80, 0, -35}, {120, 170, -35, -80}});
  front.Update();

  EXPECT_EQ(FindAxis(Analyse(front, "Kept")), S_OK);
  // The piece behind the band is shifted by -35, which takes the axis from x = 100 to 65.
  EXPECT_THAT(axis, RunsFromTo(65, 10, 65, 0));
  EXPECT_EQ(FindAxis(Analyse(front, "Cut"), kUntested), S_FALSE) << "its axis is in the band";
}

TEST_F(FaceAnalyzer, AnAxisIsUnfoldedWithItsItemsOnRequest) {
  const GeneratedView cut = Generate(Flange(), kFrontView);
  CutAligned(cut);
  EXPECT_EQ(FindAxis(Analyse(cut, "Bolt2", true)), S_OK);
  EXPECT_THAT(axis, RunsFromTo(45, 12, 45, 0));
  // The items of the view are unfolded in either case. If the axis is not unfolded with them, it
  // stays in its old place and misses their box.
  EXPECT_EQ(FindAxis(Analyse(cut, "Bolt2", false)), S_FALSE);
}

TEST_F(FaceAnalyzer, AnObliqueAxisInTheCutOfAnAlignedSectionDependsOnTheVersion) {
  const auto pinAt = [](double degrees) {
    // The pin lies flat in the plane of the top view, with radius 3, and reaches from 10 to 40
    // along the given direction.
    const VYRMathVector along = kTopView.EvalVector(VYRMathVector2D::FromDegrees(degrees));
    VYRRevolveProfile profile({0, 10});
    profile.LineTo("Base", {3, 10}).LineTo("Wall", {3, 40}).LineTo("Top", {0, 40}).Close("Axis");
    return VYRBodyBuilder::Revolve(profile, {.axis = VYRMathAxis::Along(VYRMathO, along)});
  };
  const GeneratedView cut = Generate(pinAt(60), kFrontView);
  CutAligned(cut);
  // The version is not compared with one limit: each block of a thousand has its own, at 5022007,
  // 5023005 and 5024002, and 5022004 is accepted by itself. The values that fail below lie around
  // these.
  for (const int version : {5022004, 5022007, 5022999, 5023005, 5023999, 5024002}) {
    EXPECT_EQ(FindAxis(Analyse(cut, "Wall", true), kCrossing, version), S_OK) << version;
    // Turned back by 60 degrees, the pin lies along x and keeps its distances of 10 and 40 from
    // the corner of the cut.
    EXPECT_THAT(axis, RunsFromTo(10, 0, 40, 0));
  }
  for (const int version : {5022003, 5022005, 5022006, 5023000, 5023004, 5024000, 5024001}) {
    EXPECT_EQ(FindAxis(Analyse(cut, "Wall", true), kCrossing, version), kWrongFaceOrientation) << version;
  }

  // Square to the second cut, the axis has no shadow on it to be parallel to.
  cut.Rebuild(pinAt(150));
  EXPECT_EQ(FindAxis(Analyse(cut, "Wall", true)), kWrongFaceOrientation);

  const GeneratedView folded = Generate(pinAt(60), kFrontView);
  // The section is cut in the same way but not unfolded, so the pin stays oblique to the view even
  // though the analyzer is asked to unfold.
  CutAligned(folded, false);
  EXPECT_EQ(FindAxis(Analyse(folded, "Wall", true)), kWrongFaceOrientation);
}

TEST_F(FaceAnalyzer, HasNoResultWithoutATurnedFaceInAGeneratedView) {
  const GeneratedView top = Generate(Shaft(10, 50), kTopView);
  VYRDrwFaceAnalyzer inPlainView(top.Face("Wall"), kTopView, view, nullptr, nullptr);
  // Each of the two constructions raises its own assertion, which has to be collected before the
  // next one is made.
  ExpectAssertion("NULL handler");
  VYRDrwFaceAnalyzer withoutView(top.Face("Wall"), kTopView, nullptr, nullptr, nullptr);
  ExpectAssertion("NULL handler");

  VYRMathLine axis3D;
  for (VYRDrwFaceAnalyzer face : {VYRDrwFaceAnalyzer(), withoutView, inPlainView, Analyse(top, "Top")}) {
    EXPECT_EQ(face.GetCenter(center), E_FAIL);
    EXPECT_EQ(face.GetAxis3D(axis3D), E_FAIL);
    EXPECT_EQ(face.GetShowMode(), E_FAIL);
    // An analyzer that has a face reports a wrong orientation even if it has no view to judge it
    // by. Only the empty one, without a face, fails outright.
    EXPECT_EQ(FindAxis(face), face.GetFace() ? kWrongFaceOrientation : E_FAIL);
  }
}

TEST_F(FaceAnalyzer, ModellerLevelsDropTheSecondDigit) {
  for (auto [version, level] :
       {std::pair(501900, 51900), {502099, 52099}, {502100, 62115}, {502499, 62115}, {502500, 62180}, {0, 0}}) {
    // The version is converted in place. Below 502100 only the second digit goes, so 501900
    // becomes 51900, while from there on whole ranges map to one level: 502100 and 502499 are the
    // two ends of the first.
    VYRDrwFaceAnalyzer::GetDraftInfraGenVersion(version);
    EXPECT_EQ(version, level);
  }
}

// One body with a face of each axial kind, one above the other, under a cap that is part of a sphere.
class EveryKindOfFace : public FaceAnalyzer {
 protected:
  // Radius is the largest one of the face, which is not always at an end of its profile. The last
  // two values are the heights between which its axis runs.
  struct Kind {
    const char* face;
    double radius;
    double from;
    double to;
  };
  static constexpr Kind kKinds[] = {
      {"Cylinder", 5, 0, 5}, {"Cone", 8, 5, 10}, {"Turned", 8, 10, 15}, {"Torus", 7, 15, 17}};

  static VYRBodyBuilder Knob(const VYRMathPoint& foot) {
    VYRRevolveProfile profile({0, 0});
    profile.LineTo("Base", {5, 0}).LineTo("Cylinder", {5, 5}).LineTo("Cone", {8, 10});
    profile.LineTo("Turned", {6, 15}).Mark(VYRSurfaceMark::kRevolution);
    // The torus bulges from radius 6 to 7 halfway up. The cap has its centre on the axis at height
    // 17 and radius 6: its middle point is 3.6 out and 4.8 up, and 3.6 squared plus 4.8 squared is
    // 36.
    profile.ArcTo("Torus", {7, 16}, {6, 17}).ArcTo("Cap", {3.6, 21.8}, {0, 23}).Close("Axis");
    return VYRBodyBuilder::Revolve(profile, {.axis = VYRMathAxis::Along(foot, VYRMathK)});
  }
};

TEST_F(EveryKindOfFace, FollowsItsInstance) {
  const VYRMathTransformation moved(VYRMathVector(100, 0, 40));
  const VYRIProduct_var assembly = VYRCreateAssembly();
  const VYRIProduct_var instance = assembly->AddInstance("Knob", VYRCreatePart(Knob({30, 20, 0}).Build()), moved);
  // The faces come from the part, so the placement of the instance is passed along each time. The
  // plane is taken from the view, which lets one helper serve all three.
  const auto analyse = [&](const GeneratedView& seen, const char* face) {
    return VYRDrwFaceAnalyzer(seen.Face(face), GetViewPlane(seen.view), seen.view, instance, &moved);
  };
  const GeneratedView top(AddView(), assembly, kTopView);
  const GeneratedView front(AddView(), assembly, kFrontView);
  const GeneratedView oblique(AddView(), assembly, kIsometricView);

  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.face);
    ExpectCircle(analyse(top, kind.face), {130, 20}, kind.radius);
    EXPECT_EQ(FindAxis(analyse(front, kind.face)), S_OK);
    // The instance is raised by 40, and the front view shows that as its second coordinate.
    EXPECT_THAT(axis, RunsFromTo(130, 40 + kind.from, 130, 40 + kind.to));
    EXPECT_EQ(analyse(oblique, kind.face).GetCenter(center), kWrongFaceOrientation);
    EXPECT_EQ(FindAxis(analyse(oblique, kind.face)), kWrongFaceOrientation);
  }
  ExpectCircle(analyse(top, "Cap"), {130, 20}, 6);
  // The cap is the upper half of its sphere, so from the front its outline covers only half a
  // turn, about the height 40 + 17 = 57.
  ExpectCircle(analyse(front, "Cap"), {130, 57}, 6, VYRPI);
}

TEST_F(EveryKindOfFace, HasItsAxisInTheBrokenLayout) {
  const GeneratedView front(view, Knob({100, 20, 0}), kFrontView);
  // The knob reaches down to x = 92 and so stands clear of the band. It moves as a whole from 100
  // to 65.
  Break({{40, 80, 0, -35}});
  front.Update();
  for (const Kind& kind : kKinds) {
    EXPECT_EQ(FindAxis(Analyse(front, kind.face)), S_OK) << kind.face;
    EXPECT_THAT(axis, RunsFromTo(65, kind.from, 65, kind.to));
  }
  EXPECT_EQ(Analyse(front, "Cap").GetCenter(center), E_FAIL) << "the centre of a sphere stays in the unbroken layout";
}

TEST_F(EveryKindOfFace, HasItsCircleInTheBrokenLayout) {
  const GeneratedView top(view, Knob({100, 20, 0}), kTopView);
  Break({{40, 80, 0, -35}});
  top.Update();
  for (const Kind& kind : kKinds) ExpectCircle(Analyse(top, kind.face), {65, 20}, kind.radius);
}

TEST_F(EveryKindOfFace, IsUnfoldedByAnAlignedSection) {
  const GeneratedView cut =
      Generate(Knob(kTopView.EvalPoint(VYRMathO2D + VYRMathVector2D::FromDegrees(60) * 45)), kFrontView);
  CutAligned(cut);
  for (const Kind& kind : kKinds) {
    EXPECT_EQ(FindAxis(Analyse(cut, kind.face, true)), S_OK) << kind.face;
    EXPECT_THAT(axis, RunsFromTo(45, kind.from, 45, kind.to));
  }
}

using FaceWireframe = FaceTest;

TEST_F(FaceWireframe, AnAxisThatMissesItsItemsIsTriedAgainstTheFace) {
  // `count` times the same silhouette, which the axis never crosses.
  const auto axisOver = []<class Wire>(const GeneratedView& seen, int count, std::type_identity<Wire>) {
    const VYRAnnAnnotable face(seen.view, seen.Face("Wall"));
    const VYRListValVYRIDrawItem items(std::vector(static_cast<std::size_t>(count), seen.ItemOf("Wall")));
    Wire wire(kFrontView, &face);
    wire.SetView(seen.view);
    wire.Set2DItems(&items);
    VYRAnnLine2D line;
    return wire.GetAxisLine2D(line, kOffTheSides, false);
  };
  const GeneratedView cone = Generate(Cone(), kFrontView);
  EXPECT_EQ(axisOver(cone, 1, std::type_identity<VYRAnnWCone2D>()), S_OK);
  // Falling back on the face is open to the cone only with a single item. The surface of
  // revolution has it with two as well, from version 5015000 on, and below that not even with one.
  EXPECT_EQ(axisOver(cone, 2, std::type_identity<VYRAnnWCone2D>()), S_FALSE);

  const GeneratedView turned = Generate(Cone(VYRSurfaceMark::kRevolution), kFrontView);
  SetVersion(turned, 5015000);
  EXPECT_EQ(axisOver(turned, 2, std::type_identity<VYRAnnWRevol2D>()), S_OK);
  SetVersion(turned, 5014999);
  EXPECT_EQ(axisOver(turned, 1, std::type_identity<VYRAnnWRevol2D>()), S_FALSE);
}

TEST_F(FaceWireframe, FetchesItsOwnItemsAfterTheCallersHaveFailed) {
  const GeneratedView top = Generate(BlockWithHoles(), kTopView);
  const VYRAnnAnnotable face(top.view, top.Face("Through"));
  VYRAnnWCyl2D wire(kTopView, &face);
  VYRAnnCircle2D circle;
  EXPECT_EQ(wire.GetCircle2D(circle), E_FAIL) << "no view yet";

  const VYRListValVYRIDrawItem none;
  const VYRListValVYRIDrawItem straight = top.ItemsOf("Front|Top");
  wire.SetView(top.view);
  // A refused view does not displace the one set before, otherwise the circle could not be found
  // at the end.
  EXPECT_EQ(wire.SetView(nullptr), E_FAIL);
  EXPECT_EQ(wire.Set2DItems(&none), E_FAIL);
  // A straight edge is accepted as an item but yields no circle. The first question uses it up and
  // fails, and only the second one looks up the items of the face itself.
  EXPECT_EQ(wire.Set2DItems(&straight), S_OK);
  EXPECT_EQ(wire.GetCircle2D(circle), E_FAIL);
  EXPECT_EQ(wire.GetCircle2D(circle), S_OK);
  EXPECT_THAT(circle.GetCenter(), IsNear(25, 30));
}

TEST_F(FaceWireframe, FailsSoftlyOnAFaceThatTheViewDoesNotShow) {
  const GeneratedView top = Generate(BlockWithHoles(), kTopView);
  // The cell belongs to another body, so the view has no items for it.
  const VYRAnnAnnotable foreign(top.view, Shaft(5, 5).Build()->FindCell("Wall"));
  VYRAnnWCyl2D wire(kTopView, &foreign);
  wire.SetView(top.view);
  VYRAnnCircle2D circle;
  VYRAnnLine2D line;
  EXPECT_EQ(wire.GetCircle2D(circle, true), E_FAIL);
  EXPECT_EQ(wire.GetAxisLine2D(line, kUntested, false), E_FAIL);
  EXPECT_EQ(VYRAnnWRevol2D(kTopView, &foreign).GetOrientation(), VYRAnnViewing::kNoAxis);
  // Without any face the sphere answers S_FALSE rather than a failure, since a sphere has no axis
  // to look for.
  EXPECT_EQ(VYRAnnWSphere2D(kTopView, nullptr).GetAxisLine2D(line, kUntested, false), S_FALSE);

  VYRMathTransformation unfolding;
  // Neither a sheet nor a line in a plain view has a section to be unfolded.
  EXPECT_EQ(GetDepliTransfo(VYRISpecObject_var(sheet), unfolding), E_FAIL);
  EXPECT_EQ(GetDepliTransfo(Line({0, 0}, {1, 1}), unfolding), E_FAIL);
}

}  // namespace
