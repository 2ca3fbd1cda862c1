/*
 * Checks the three operators that can be applied to a generated view: details that may clip it,
 * breaks that shorten it, and break-outs that cut into it. Each test adds an operator through the
 * shared fixture and reads its geometry back through the view's specification, the feature or a
 * toolbox. Many tests then remove an attribute or a link to reach the fallback or the failure.
 * Broken lines are put in order when they are read, so some tests read them just for that effect.
 */
#include "host/projection/connectors/VYRDrwConnectorFactory.h"
#include "orvane/brep/BrokenView.h"
#include "orvane/views/items/VYRDrwHRVToolbox.h"
#include "orvane/views/profiles/VYRDftGenModelToolbox.h"
#include "tests/orvane/views/OperatorFixture.h"

namespace {

using Toolbox = VYRDftGenModelToolbox;
using Detail = OperatorFixture;

TEST_F(Detail, BecomesAClippingOnlyWhenTold) {
  // The sketch lies in the plane of y and z with its origin at z = 4. The circle's centre (30, 10)
  // therefore becomes the point (0, 30, 14) in space further down.
  parent->GetSketch()->SetAxisData({0, 0, 4}, VYRMathJ, VYRMathK);
  const VYRIDetail_var detail = AddDetail(CircleProfile({30, 10}, 5));
  EXPECT_EQ(spec->GetClippingNumber(), 0);
  EXPECT_FALSE(Toolbox::FindDetailBE(spec));
  // Removing a clipping that was never set succeeds, and does not create the attribute.
  EXPECT_EQ(detail->RemoveClipping(), S_OK);
  EXPECT_FALSE(Attributes(detail)->HasAttribute("Clipping"));

  EXPECT_EQ(detail->SetClipping(), S_OK);
  EXPECT_EQ(spec->GetClippingNumber(), 1);
  EXPECT_EQ(Toolbox::FindDetailBE(spec), VYRMathBox2D(25, 35, 5, 15));
  EXPECT_EQ(Toolbox::IsInsideClipping(view, {33, 13}), S_OK);
  // The offset from the centre is (3, 4), a distance of exactly 5, so a point on the circle counts
  // as outside. It lies within the bounding box, which shows that the circle itself is tested. The
  // point before has an offset of (3, 3), about 4.24.
  EXPECT_EQ(Toolbox::IsInsideClipping(view, {33, 14}), S_FALSE);

  VYRMathPoint center;
  double radius = 0;
  VYRMathVector normal;
  spec->GetClipping(center, radius, normal);
  EXPECT_THAT(center, IsNear3D(0, 30, 14));
  EXPECT_EQ(radius, 5);

  detail->RemoveClipping();
  EXPECT_EQ(detail->IsClipping(), S_FALSE);
  // The attribute stays once it has been created; only its value changes.
  EXPECT_TRUE(Attributes(detail)->HasAttribute("Clipping"));
  detail->SetCalloutView(nullptr);
  spec->GetClipping(center, radius, normal);
  // The radius still held 5 from the earlier call, so the 0 was written by this one.
  EXPECT_EQ(radius, 0);

  // A deleted detail has no attribute to store the flag in.
  VYRDeleteFeature(detail);
  EXPECT_EQ(detail->SetClipping(), E_FAIL);
}

TEST_F(Detail, OfAnApproximateViewIsQuickAndMayBeAPolygon) {
  spec->SetRepresentationMode(RepresentationMode::kApproximate);
  const VYRIDetail_var detail = AddDetail(Profile({{0, 0}, {8, 0}, {0, 6}}, true));
  EXPECT_EQ(detail->IsA().Text(), "QuickDetail");
  EXPECT_EQ(Toolbox::FindDetailBE(spec), VYRMathBox2D(0, 8, 0, 6));
  EXPECT_EQ(Toolbox::IsInsideClipping(view, {3, 3}), S_OK);
  // On the slanted edge x/8 + y/6 is 1. The point (3, 3) gives 0.875 and is inside, while (4, 3)
  // gives exactly 1 and counts as outside.
  EXPECT_EQ(Toolbox::IsInsideClipping(view, {4, 3}), S_FALSE);

  // A line imported into the sketch is not part of the profile, so the corners below are still the
  // three of the triangle.
  ImportLine(detail->GetSketch(), {7, 7}, {9, 9});
  bool isCircle = true;
  Corners corners;
  double radius = 0;
  EXPECT_EQ(spec->GetDetailProfile(isCircle, corners, radius), S_OK);
  EXPECT_FALSE(isCircle);
  EXPECT_THAT(corners, ElementsAre(IsNear(0, 0), IsNear(8, 0), IsNear(0, 6)));
}

TEST_F(Detail, IsTheFirstOfItsViewAndReadsACircleAsItsCentre) {
  const VYRIDetail_var clipping = AddDetail(CircleProfile({4, 2}, 3));
  clipping->SetClipping();
  AddDetail(Profile({{0, 0}, {8, 0}, {0, 6}}, true));
  // The order of creation decides, so the triangle added later is not considered. The clipping
  // number is 1 because only the first detail was told to clip.
  EXPECT_EQ(spec->GetDetailFeature(), clipping);
  EXPECT_EQ(spec->GetClippingNumber(), 1);

  bool isCircle = false;
  Corners points;
  double radius = 0;
  EXPECT_EQ(spec->GetDetailProfile(isCircle, points, radius), S_OK);
  EXPECT_TRUE(isCircle);
  EXPECT_THAT(points, ElementsAre(IsNear(4, 2)));
  EXPECT_EQ(radius, 3);
}

TEST_F(Detail, AnswersWithoutAUsableProfile) {
  EXPECT_EQ(Toolbox::IsInsideClipping(view, {}), E_UNEXPECTED);
  const VYRIDetail_var detail = AddDetail(nullptr);
  // Starts with a real sketch, so the null found below must have been written by the call.
  VYRISketch_var profile = parent;
  VYRMathVector normal;
  spec->GetClipping(profile, normal);
  EXPECT_EQ(profile, nullptr);
  EXPECT_EQ(normal, VYRMathI);

  detail->DefineDetail(Profile({{0, 0}, {8, 0}, {0, 6}}));
  // The profile has the same three points as before but is not closed, so it has no inside.
  EXPECT_EQ(Toolbox::IsInsideClipping(view, {}), E_UNEXPECTED);
  EXPECT_EQ(detail->GetProfileNormal(), VYRMathK);
  // With a zero second axis the two axes span no plane, and the normal falls back to the x
  // direction.
  detail->GetSketch()->SetAxisData({}, VYRMathI, {});
  EXPECT_EQ(detail->GetProfileNormal(), VYRMathI);
}

class BrokenView : public OperatorFixture {
 protected:
  VYRIDrwBreakView_var BreakView() const { return spec->GetBreakViewFeature(); }

  // Reading the lines also sorts them and turns reversed ones round. An empty result can mean a
  // failed call as well as no lines.
  std::vector<VYRBaseUnknown_var> Sorted() const {
    VYRIUnknownList_var lines;
    return SUCCEEDED(BreakView()->GetBrokenLines(lines)) ? lines->Items() : std::vector<VYRBaseUnknown_var>();
  }

  std::optional<bool> ReachesIntoBreak(const VYRISketch_var& profile, bool toUnbroken) const {
    // Starts with a value so that an empty result shows that the toolbox cleared it.
    std::optional<bool> intersects = true;
    Toolbox::DetailProfileIntersectsBroken(view, profile, intersects, toUnbroken);
    return intersects;
  }

  VYRListValVYRISpecObject_var first;
  VYRListValVYRISpecObject_var second;
};

TEST_F(BrokenView, SortsAndOrientsItsBrokenLines) {
  VYRMathVector2D direction(7, 7);
  spec->GetBreakView(direction);
  // Without a break the caller's direction is left untouched.
  EXPECT_THAT(direction, IsNear(7, 7));

  // Added in the wrong order, and the second break also runs backwards from 20 to 10. Sorting must
  // yield 10 to 20 with shifts 0 and -8, then 60 to 80 with shifts -8 and -26.
  AddBreak(60, 80, -8, -26);
  AddBreak(20, 10, 0, -8);
  VYRRawColldouble before;
  VYRRawColldouble after;
  EXPECT_EQ(spec->GetBreakViewInfo(direction, first, second, before, after), S_OK);
  EXPECT_EQ(spec->GetOperatorList().Size(), 1);
  EXPECT_THAT(before.Items(), ElementsAre(0, -8));
  EXPECT_THAT(after.Items(), ElementsAre(-8, -26));
  EXPECT_THAT(*VYRGetPoint2D(VYRI2DCurve_var(first[1])->GetStartPoint()), IsNear(10, 0));

  VYRMathPoint2D broken;
  GetPointInBrokenView(view, {90, 3}, broken);
  // The point lies behind both breaks and takes the last shift: 90 - 26 = 64. The other coordinate
  // is not changed.
  EXPECT_THAT(broken, IsNear(64, 3));
}

TEST_F(BrokenView, KeepsItsShiftsAgainstARealThatIsNotFinite) {
  const VYRIDrwBrokenLines_var brokenLine = AddBreak(10, 20, -2, -5);
  // Each pair has one value that is not finite, in either place. The whole pair is refused, so the
  // good value is not stored either.
  for (const auto& [before, after] : {std::pair{NAN, 0.0}, {0.0, INFINITY}, {-INFINITY, 1.0}}) {
    EXPECT_EQ(brokenLine->SetTranslation(before, after), E_INVALIDARG);
  }
  double before = 0;
  double after = 0;
  EXPECT_EQ(brokenLine->GetTranslation(before, after), S_OK);
  EXPECT_EQ(before, -2);
  EXPECT_EQ(after, -5);
}

TEST_F(BrokenView, ExchangesEqualPositionsAcrossAnEarlierOne) {
  const VYRIDrwBrokenLines_var older = AddBreak(5, 6, 0, 0);
  const VYRIDrwBrokenLines_var newer = AddBreak(5, 7, 0, 0);
  const VYRIDrwBrokenLines_var earliest = AddBreak(3, 4, 0, 0);
  // The sort exchanges entries and does not keep equal ones in order. The line at 3 changes places
  // with the older line at 5 across the newer one, which leaves the newer before the older.
  EXPECT_THAT(Sorted(), ElementsAre(earliest, newer, older));
}

TEST_F(BrokenView, ReversesCurvesOfSeveralElementsWhole) {
  const VYRIDrwBrokenLines_var brokenLine = AddBreak(20, 10, 0, 0);
  brokenLine->GetElements(first, second);
  first.Append(Line({20, 9}, {21, 18}, BreakView()->GetSketchSupport()));
  brokenLine->SetElements(first, second);
  // Called for its effect: the break runs from 20 to 10, so reading it exchanges its two sides.
  // The side with two curves has to move as a whole.
  Sorted();

  VYRListValVYRISpecObject_var newFirst;
  VYRListValVYRISpecObject_var newSecond;
  brokenLine->GetElements(newFirst, newSecond);
  EXPECT_EQ(newFirst, second);
  EXPECT_EQ(newSecond, first);

  // A break that has lost one of its curves makes the reading fail, and no line is returned.
  VYRDeleteFeature(first[1]);
  EXPECT_THAT(Sorted(), IsEmpty());
}

TEST_F(BrokenView, RemovesABrokenLineWithItsCurvesOrNothing) {
  const VYRIDrwBrokenLines_var kept = AddBreak(10, 20, 0, 0);
  const VYRIDrwBrokenLines_var removed = AddBreak(30, 40, 0, 0);
  int remaining = -1;
  EXPECT_EQ(BreakView()->RemoveBrokenLine(removed, remaining), S_OK);
  EXPECT_EQ(remaining, 1);
  EXPECT_THAT(Sorted(), ElementsAre(kept));

  // A detached line cannot be removed. Both of its curves must then stay in the sketch, so the two
  // lines counted below belong to it.
  VYRISpecObject_var(kept)->Detach();
  EXPECT_EQ(BreakView()->RemoveBrokenLine(kept, remaining), E_FAIL);
  EXPECT_EQ(BreakView()->GetSketchSupport()->GetComponents<VYRI2DLine>().Size(), 2);

  VYRISpecObject_var(kept)->RemoveAttribute("IndexElem");
  EXPECT_EQ(kept->SetElements({}, {}), E_FAIL);
  // The elements could not be replaced completely, so the old list is kept with both curves.
  EXPECT_EQ(Attributes(kept)->GetListSize("SketchElem"), 2);
}

TEST_F(BrokenView, WithoutBrokenLinesListsNothingAndWithoutDirectionKeepsIt) {
  const VYRIDrwBrokenLines_var only = AddBreak(10, 20, 0, 0);
  int remaining = -1;
  EXPECT_EQ(BreakView()->RemoveBrokenLine(only, remaining), S_OK);
  // The break view outlives its last line, but reading its lines now fails and leaves the output
  // null.
  EXPECT_EQ(remaining, 0);
  VYRIUnknownList_var lines;
  EXPECT_EQ(BreakView()->GetBrokenLines(lines), E_FAIL);
  EXPECT_EQ(lines, nullptr);

  BreakView()->SetDirection({NAN, 1});
  BreakView()->SetDirection({0, INFINITY});
  // Directions with a value that is not finite are ignored, so (1, 0) is kept.
  EXPECT_THAT(BreakView()->GetDirection(), IsNear(1, 0));

  VYRISpecObject_var(BreakView())->RemoveAttribute("H_Direction");
  BreakView()->SetDirection({0, 1});
  // With the attribute gone the new direction cannot be stored, and reading gives (1, 0) again.
  EXPECT_THAT(BreakView()->GetDirection(), IsNear(1, 0));
}

TEST_F(BrokenView, IgnoresABreakWithoutACurveOnEachSide) {
  const VYRIDrwBrokenLines_var kept = AddBreak(10, 20, 0, 0);
  const VYRISketch_var profile = BreakView()->GetSketchSupport();
  // A break needs curves on both sides. The first of these lacks the one side and the second the
  // other, and neither is added to the lines.
  spec->AddBreakView(profile, VYRMathI2D, {}, {Line({30, 0}, {30, 9}, profile)});
  spec->AddBreakView(profile, VYRMathI2D, {Line({40, 0}, {40, 9}, profile)}, {});
  EXPECT_THAT(Sorted(), ElementsAre(kept));
  VYRMathVector2D direction;
  VYRRawColldouble before;
  VYRRawColldouble after;
  EXPECT_EQ(spec->GetBreakViewInfo(direction, first, second, before, after), S_OK);
}

TEST_F(BrokenView, TellsWhetherADetailProfileReachesIntoABreak) {
  EXPECT_EQ(ReachesIntoBreak(CircleProfile({50, 0}, 5), false), std::nullopt);
  const VYRIDrwBrokenLines_var brokenLine = AddBreak(40, 60, 0, -15);
  EXPECT_EQ(ReachesIntoBreak(CircleProfile({55, 0}, 5), false), true);
  // In the broken layout the far edge moves from 60 to 60 - 15 = 45, so the break covers 40 to 45.
  // The circle spans 50 to 60 and is clear of it, though it reaches into the unbroken range 40 to
  // 60.
  EXPECT_EQ(ReachesIntoBreak(CircleProfile({55, 0}, 5), true), false);
  EXPECT_EQ(ReachesIntoBreak(Profile({{0, 0}, {39, 0}, {0, 50}}, true), false), false);
  // Touching the edge at 40 is enough, and the profile need not be closed. The triangle above ends
  // at 39 and stays clear.
  EXPECT_EQ(ReachesIntoBreak(Profile({{0, 0}, {40, 0}}), false), true);

  Attributes(brokenLine)->Unset("Translation");
  // Without shifts the break keeps its range of 40 to 60 in both layouts, so the circle meets it
  // again.
  EXPECT_EQ(ReachesIntoBreak(CircleProfile({55, 0}, 5), true), true);
}

TEST_F(BrokenView, ShiftsADetailProfileBetweenItsLayouts) {
  std::optional<VYRMathTransformation2D> shift;
  const auto check = [&](double x, bool toBroken) {
    return Toolbox::CheckDetailProfileBesidesBroken(view, CircleProfile({x, 0}, 1), shift, toBroken);
  };
  EXPECT_EQ(check(70, true), E_FAIL);
  AddBreak(40, 60, 0, -15);
  EXPECT_EQ(check(50, true), S_FALSE);
  EXPECT_EQ(check(10, true), S_OK);
  // A profile in front of the break does not move, and this is reported as success with no shift.
  EXPECT_FALSE(shift);
  EXPECT_EQ(check(50, false), S_OK);
  // Here 50 is a position in the broken layout, behind the break that ends at 45. Going back to
  // the unbroken layout adds the 15 that the break took away.
  EXPECT_THAT(shift.value().GetVector(), IsNear(15, 0));
  // The shift still holds the vector of the call before, and an output that is not empty is
  // refused.
  EXPECT_EQ(check(70, true), E_INVALIDARG);
}

class Breakout : public OperatorFixture {
 protected:
  // The axis of the shaft runs along x from (0, 5, 40).
  Breakout() { VYRIMovable_var(instance)->SetPosition(VYRMathTransformation({0, 5, 40}) * kOntoX); }

  VYRISpecObject_var ConnectorTo(const char* face) const {
    return VYRDrwConnectorFactory::CreateDrwConnector(container, instance, top.Cell(face), nullptr, view);
  }

  // Reads the planes anew on every call, so a test can move the instance or change a link and see
  // where the plane goes.
  static VYRMathPoint FirstOrigin(const VYRIDftGenBreakOut_var& breakOut) {
    VYRMathPlane first;
    VYRMathPlane second;
    EXPECT_EQ(breakOut->GetPlanes(first, second), S_OK);
    return first.GetOrigin();
  }

  // Turns the shaft's axis from z to x. The constructor body moves the instance only after all
  // members exist, so the view is made before the move.
  const VYRMathTransformation kOntoX{VYRMathLine(VYRMathO, VYRMathJ), 90.0};
  VYRIProduct_var assembly = VYRCreateAssembly();
  VYRIProduct_var instance = assembly->AddInstance("Shaft.1", VYRCreatePart(Shaft(3, 20).Build()));
  GeneratedView top{view, assembly, kTopView};
};

TEST_F(Breakout, PlacesItsFirstPlaneAtADepthFromAnAxis) {
  // The direction has length 2 on purpose of the check below: a depth of 10 must still move the
  // plane by 10, from z = 40 to 30, and not by 20.
  const VYRIDftGenBreakOut_var breakOut = AddBreakOut({0, 0, 2});
  SetLink(breakOut, "ConnectOrigin", ConnectorTo("Wall"));
  // As long as there is no depth, the stored plane is returned even though an origin is linked.
  EXPECT_THAT(FirstOrigin(breakOut), IsNear3D(1, 2, 3));
  Attributes(breakOut)->SetDouble(VYRISpecObject_var(breakOut)->AddAttribute("Depth", TCKind::kReal), 10);
  EXPECT_THAT(FirstOrigin(breakOut), IsNear3D(0, 5, 30));
  VYRIMovable_var(instance)->SetPosition(VYRMathTransformation({0, 5, 47}) * kOntoX);
  // The plane is worked out when it is read, so it follows the moved axis: 47 - 10 = 37.
  EXPECT_THAT(FirstOrigin(breakOut), IsNear3D(0, 5, 37));

  // A direction along the axis and one of zero length give no usable plane, so the stored one is
  // returned.
  for (const VYRMathVector& unusable : {VYRMathI, VYRMathVector()}) {
    breakOut->SetDirection(unusable);
    EXPECT_THAT(FirstOrigin(breakOut), IsNear3D(1, 2, 3));
  }
  breakOut->SetDirection(VYRMathK);
  // Origin and depth are still set, yet an empty face link is enough to return to the stored
  // plane.
  SetLink(breakOut, "ConnectFace", nullptr);
  EXPECT_THAT(FirstOrigin(breakOut), IsNear3D(1, 2, 3));
}

TEST_F(Breakout, RefusesADirectionOrAPlaneThatIsNotFinite) {
  const VYRIDftGenBreakOut_var breakOut = AddBreakOut(VYRMathK);
  EXPECT_EQ(breakOut->SetDirection({0, NAN, 1}), E_INVALIDARG);
  VYRMathVector direction;
  EXPECT_EQ(breakOut->GetDirection(direction), S_OK);
  EXPECT_EQ(direction, VYRMathK);

  const VYRMathPlane plane;
  const VYRMathPlane lost({INFINITY, 0, 0}, VYRMathI, VYRMathJ);
  EXPECT_EQ(spec->AddBreakOut(CircleProfile({0, 0}, 5), {0, 0, INFINITY}, plane, plane), E_INVALIDARG);
  EXPECT_EQ(spec->AddBreakOut(CircleProfile({0, 0}, 5), VYRMathK, plane, lost), E_INVALIDARG);
  // Neither refused call left a feature behind, so only the first break-out exists.
  EXPECT_EQ(spec->GetBreakOutFeatureList().Size(), 1);
}

TEST_F(Breakout, PlacesItsFirstPlaneOnAFaceThatIsSquareToIt) {
  const VYRIDftGenBreakOut_var breakOut = AddBreakOut(VYRMathK);
  SetLink(breakOut, "ConnectFace", ConnectorTo("Top"));
  EXPECT_THAT(FirstOrigin(breakOut), IsNear3D(1, 2, 3));
  breakOut->SetDirection(VYRMathI);
  // The top face is square to the x axis, at the end of a shaft 20 long that starts at x = 0. With
  // the direction along z, the face was not square to it and the stored plane was used.
  EXPECT_THAT(FirstOrigin(breakOut), IsNear3D(20, 5, 40));
  EXPECT_EQ(VYRISpecObject_var(breakOut)->Update(), S_OK);

  VYRISpecObject_var(breakOut)->RemoveAttribute("Plane1");
  EXPECT_EQ(breakOut->SetPlanes({}, {}), E_FAIL);
}

TEST_F(Breakout, StopsAtTheFirstAttributeThatItLacks) {
  const VYRIDftGenBreakOut_var breakOut = AddBreakOut(VYRMathK);
  VYRISketch_var profile;
  EXPECT_EQ(breakOut->GetSketch(profile), S_OK);
  EXPECT_TRUE(profile);

  const VYRISpecObject_var feature(breakOut);
  feature->RemoveAttribute("Y_Direction");
  // The components are written one after another and not undone. x is already 4 when y fails, and
  // z keeps its old value of 1.
  EXPECT_EQ(breakOut->SetDirection({4, 5, 6}), E_FAIL);
  EXPECT_EQ(Attributes(breakOut)->GetDouble("X_Direction"), 4);
  EXPECT_EQ(Attributes(breakOut)->GetDouble("Z_Direction"), 1);
  VYRMathVector direction = VYRMathI;
  EXPECT_EQ(breakOut->GetDirection(direction), E_FAIL);
  // Reading fails as a whole: the caller's direction is not partly overwritten.
  EXPECT_EQ(direction, VYRMathI);

  // The second plane is read only after the first.
  Attributes(breakOut)->SetSpecObject("Plane1", nullptr);
  VYRMathPlane first;
  VYRMathPlane second{{7, 7, 7}, VYRMathJ, VYRMathK};
  EXPECT_EQ(breakOut->GetPlanes(first, second), E_FAIL);
  EXPECT_EQ(second.GetOrigin(), VYRMathPoint(7, 7, 7));
  feature->RemoveAttribute("SketchSupport");
  EXPECT_EQ(breakOut->GetSketch(profile), E_FAIL);
}

TEST_F(Breakout, SuitsAViewOfGraphicsOnlyWhenItCutsTowardsTheViewer) {
  const VYRIDftGenBreakOut_var breakOut = AddBreakOut(VYRMathK);
  EXPECT_EQ(VYRDrwHRVToolbox::IsBreakoutViewCompatibleWithHRV(view), S_OK);
  // The view is the same as in the line above. Passing the parent sketch in the list is what makes
  // it unsuitable.
  EXPECT_EQ(VYRDrwHRVToolbox::IsBreakoutViewCompatibleWithHRV(view, {parent}), E_FAIL);
  breakOut->SetPlanes(kFrontView, kTopView);
  EXPECT_EQ(VYRDrwHRVToolbox::IsBreakoutViewCompatibleWithHRV(view), E_FAIL);
  breakOut->SetPlanes(kBottomView, kTopView);
  // Plane and direction are both changed here, so a cut that is unsuitable by its sense is covered
  // as well as one through an unsuitable plane.
  breakOut->SetDirection(-VYRMathK);
  EXPECT_EQ(VYRDrwHRVToolbox::IsBreakoutViewCompatibleWithHRV(view), E_FAIL);
}

}  // namespace
