/*
 * Checks how texts and directions anchor to the parts of a dimension: its dimension line,
 * extension lines, funnel legs, ends and value. The fixture builds one distance dimension on a
 * measured line. Some tests move the end of that line and compare text positions, while others
 * turn a point into reference data and back, or ask a mode for its foot and direction. The
 * reference functions for segments and arcs are also called directly, at their ends and at huge
 * coordinates. Expected numbers follow from the fixture's coordinates, so changing those shifts
 * most tables here.
 */
#include <numbers>

#include "orvane/associativity/markup/DimensionParts.h"
#include "orvane/associativity/references/VYRIDrwAssociativeListener.h"
#include "tests/orvane/associativity/AssociativityTest.h"

namespace {

using std::numbers::pi;
using testing::ElementsAre;

// Its extension lines rise from (0, -10) and (50, -10) to the dimension line on y = 0.
class OnDimension : public AssociativityTest {
 protected:
  // The legs stand 3 outside, from y = -2 to 0.
  void SetFunnel(std::optional<FunnelSide> side) const {
    // With no side the funnel is taken off by passing null, and kBoth merely fills the struct.
    // Build follows because the tests read the rebuilt strokes straight afterwards.
    const VYRDimFunnel funnel{2, 3, false, side.value_or(FunnelSide::kBoth)};
    VYRIDrwDimExtensionLineLinear_var(dimension->GetExtensionLines())->SetFunnel(side ? &funnel : nullptr);
    Build(dimension);
  }

  // A quarter turn of radius 20, from +x to +y.
  VYRIDrwDimDimension_var AddAngle() const {
    // The value point sets the radius: (12, 16) lies 20 from the corner, since 144 + 256 = 400.
    // The measured lines end at 10, so the extension lines run from 10 to 20 on each axis.
    return AddDimension(view, DimensionType::kAngle, {Line({0, 0}, {10, 0}), Line({0, 0}, {0, 10})}, {12, 16});
  }

  // Must be declared before the dimension, whose initializer uses it. Tests move its end point to
  // stretch the dimension.
  const VYRI2DLine_var measured = Line({0, -10}, {50, -10});
  const VYRIDrwDimDimension_var dimension = AddDimension(view, DimensionType::kDistance, {measured}, {25, 0});
};

TEST_F(OnDimension, ATextFollowsThePartThatItsModeNames) {
  const auto onLine = TextOn(dimension, {10, 4}, {.mode = Mode::kDimensionLine});
  const auto onExtension = TextOn(dimension, {52, -5});
  const auto onEnd = TextOn(dimension, {47, 0}, {.mode = Mode::kDimensionLineEnd});
  const auto onValue = TextOn(dimension, {25, 20}, {.mode = Mode::kValueBox});
  const auto slanting = TextOn(dimension, {44, 4}, {.mode = Mode::kAlongDirection, .direction = {1, 1}});
  EXPECT_THAT(LocalPointOf(onLine), IsNear(0.2, 0));

  // The length grows from 50 to 90. The text on the line keeps its share, 0.2 * 90 = 18, and the
  // one at the value moves by half the growth, from 25 to 45. The others move by the full 40 with
  // the end. The slanting text does too: its direction meets y = 0 at x = 40, but keeping that
  // share of 0.8 would put it at 76, not 84.
  measured->GetEndPoint()->SetPointData({90, -10});
  EXPECT_THAT(onLine->GetPosition(), IsNear(18, 4));
  EXPECT_THAT(onExtension->GetPosition(), IsNear(92, -5));
  EXPECT_THAT(onEnd->GetPosition(), IsNear(87, 0));
  EXPECT_THAT(onValue->GetPosition(), IsNear(45, 20));
  EXPECT_THAT(slanting->GetPosition(), IsNear(84, 4));
}

TEST_F(OnDimension, ATextOnItsLineKeepsItsShareAndTakesItsDirection) {
  const auto text = TextOn(dimension, {10, 4}, {.mode = Mode::kDimensionLine});
  EXPECT_EQ(text->AttachOrientation(dimension, Mode::kDimensionLine), S_OK);
  EXPECT_THAT(LocalPointOf(text), IsNear(0.2, 0));
  EXPECT_EQ(text->GetAssociativePosition()->GetRelativeShift(), 4);
  Points points;
  std::vector<VYRMathDirection2D> directions;
  EXPECT_EQ(text->GetAssociativeOrientation()->PreviewDirections2D(points, directions), S_OK);
  EXPECT_THAT(points, ElementsAre(IsNear(10, 0)));
  EXPECT_THAT(directions, ElementsAre(IsNear(1, 0)));

  // At length 100 the share of 0.2 gives x = 20, while the shift of 4 is a distance and does not
  // grow.
  measured->GetEndPoint()->SetPointData({100, -10});
  EXPECT_THAT(text->GetPosition(), IsNear(20, 4));
}

TEST_F(OnDimension, AnchorsComeBackFromTheirReferenceData) {
  SetFunnel(FunnelSide::kBoth);
  const auto angle = AddAngle();
  // The second local coordinate tells the strokes apart: 1 and 2 are the extension lines, 3 and 4
  // the funnel legs, and 0 the dimension line. The first is a share of the stroke when
  // proportional: y = -4 on a line from -10 to 0 gives 0.6. When absolute it is a length, or on an
  // arc an angle in radians, and it may lie outside the stroke, as -7 and pi do. The sign of the
  // offset depends on the stroke: 3 left of the first extension line is +3, yet 1 left of the
  // first leg is -1.
  const struct {
    VYRBaseUnknown_var element;
    Mode mode;
    Behavior behavior;
    VYRMathPoint2D anchor;
    VYRMathPoint2D local;
    double offset;
  } cases[] = {
      {dimension, Mode::kExtensionLine, Behavior::kProportional, {-3, -4}, {0.6, 1}, 3},
      {dimension, Mode::kExtensionLine, Behavior::kProportional, {52, -5}, {0.5, 2}, 2},
      {dimension, Mode::kExtensionLine, Behavior::kProportional, {-4, -1}, {0.5, 3}, -1},
      {dimension, Mode::kExtensionLine, Behavior::kAbsolute, {54, -1}, {1, 4}, 1},
      {dimension, Mode::kDimensionLine, Behavior::kAbsolute, {-7, -1}, {-7, 0}, -1},
      {angle, Mode::kDimensionLine, Behavior::kProportional, {0, 23}, {1, 0}, 3},
      {angle, Mode::kDimensionLine, Behavior::kAbsolute, {-15, 0}, {pi, 0}, -5},
      {angle, Mode::kDimensionLineEnd, Behavior::kProportional, {-2, 20}, {2, 0}, 2},
      {angle, Mode::kExtensionLine, Behavior::kProportional, {15, 1}, {0.5, 1}, 1},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(testing::PrintToString(expected.anchor));
    const RoundTrip trip = Hang(expected.element, expected.anchor, expected.mode, 15, expected.behavior);
    EXPECT_THAT(trip.local, IsNear(expected.local.x, expected.local.y));
    EXPECT_NEAR(trip.offset, expected.offset, kNearTolerance);
    EXPECT_THAT(trip.back, IsNear(expected.anchor.x, expected.anchor.y));
  }
  // For the value line the round trip alone is checked, even for a point 30 before the start. A
  // hot point has no reference data on a dimension and is refused.
  EXPECT_THAT(Hang(dimension, {-30, 2}, Mode::kValueLine, 15, Behavior::kAbsolute).back, IsNear(-30, 2));
  EXPECT_THAT(Hang(angle, {9, 20}, Mode::kValueLine).back, IsNear(9, 20));
  EXPECT_EQ(Hang(dimension, {0, 0}, Mode::kHotPoint).status, E_FAIL);
  Points hotPoints;
  EXPECT_EQ(VYRIDrwMarkupable_var(dimension)->ComputeHotPoints(15, hotPoints), E_FAIL);
  EXPECT_THAT(hotPoints, testing::IsEmpty());
}

TEST_F(OnDimension, ATextStaysWhenItsFunnelLegGoes) {
  SetFunnel(FunnelSide::kBoth);
  // It hangs on the second leg, at x = 53, with a shift of 1. When that leg goes, the extension
  // line at x = 50 remains, but the text must not be carried over to it, which would pull it to x
  // = 51.
  const auto text = TextOn(dimension, {54, -1});
  SetFunnel(FunnelSide::kFirst);
  EXPECT_THAT(text->GetPosition(), IsNear(54, -1));
}

// The ends of a diameter are half a turn apart, and rounding must not choose which way round that is.
TEST_F(OnDimension, ATextKeepsToItsSideOfADiameter) {
  const auto circle = Circle({100, 0}, 10);
  const auto diameter = AddDimension(view, DimensionType::kDiameter, {circle}, {107, 3});
  const auto text = TextOn(diameter, {97, 12});
  // Fifty shifts by steps that binary fractions cannot hold exactly give rounding many chances to
  // tip the choice of side. Taking the shift off again lets one expected point serve for them all.
  for (int step = 1; step <= 50; ++step) {
    const VYRMathVector2D shift(1.37 * step, -0.91 * step);
    circle->SetCircleData(VYRMathPoint2D(100, 0) + shift, 10);
    ASSERT_THAT(text->GetPosition() - shift, IsNear(97, 12)) << step;
  }
}

TEST_F(OnDimension, AnAnchorIsKeptWithinTheEndsOfItsStroke) {
  const DimensionSegment segment{{0, 0}, {10, 0}};
  const DimensionArc arc{{10, 0}, {0, 10}, {0, 0}};
  // The last argument is a position held within the stroke. With 5, inside 0 to 10, an anchor at x
  // = 14 stops at the end, 10. A share of 1.5 or -0.5 is itself outside 0 to 1, so there is no
  // result, even for an anchor that projects well inside the stroke.
  EXPECT_EQ(ComputeSegmentReference(Behavior::kAbsolute, segment, {14, 0}, 5.0).value().position, 10);
  EXPECT_FALSE(ComputeSegmentReference(Behavior::kProportional, segment, {4, 0}, 1.5));
  // (-5, 5) stands at 135 degrees, past the arc's end at 90, so its share stops at 1.
  EXPECT_DOUBLE_EQ(ComputeArcReference(Behavior::kProportional, arc, {-5, 5}, 0.5).value().position, 1);
  EXPECT_FALSE(ComputeArcReference(Behavior::kProportional, arc, {5, 5}, -0.5));
  // Ends on one ray from the centre leave no angle to take a share of.
  EXPECT_FALSE(ComputeArcReference(Behavior::kProportional, {{10, 0}, {20, 0}, {0, 0}}, {5, 5}));
}

// A stroke between finite ends whose length is beyond the reals has no share to take, nor a place to give.
TEST_F(OnDimension, AStrokeLongerThanTheRealsGivesNoAnchor) {
  // Each coordinate is finite, but the square of 2e299 would be 4e598, far beyond the largest
  // double of about 1.8e308.
  const DimensionSegment far{{-4, 8}, {-1.2e299, 2e299}};
  for (const Behavior behavior : {Behavior::kProportional, Behavior::kAbsolute}) {
    EXPECT_FALSE(ComputeSegmentReference(behavior, far, {32, -5}, std::nullopt));
    VYRMathPoint2D place;
    // S_FALSE reports that there is no place to give, and the output must still hold finite
    // numbers for a caller that reads it anyway.
    EXPECT_EQ(ComputeSegmentViewPoint(behavior, far, {0.5, 1}, place), S_FALSE);
    EXPECT_TRUE(place.IsFinite());
  }

  // A text put by an extension line that runs that far keeps a finite anchor.
  const auto high = AddDimension(view, DimensionType::kDistance, {measured}, {25, 2e299});
  const auto text = TextOn(high, {-1, 100});
  text->GetAssociativePosition()->SetViewPoint({-2, 50}, /*updateShift=*/false);
  EXPECT_TRUE(LocalPointOf(text).IsFinite());
}

// However far off its value stands, a text put near it keeps reference data that are real: those that it had.
TEST_F(OnDimension, ATextByAValueFarOffKeepsRealReferenceData) {
  const auto far =
      AddDimension(view, DimensionType::kAngle, {Line({0, 0}, {10, 0}), Line({0, 0}, {0, 10})}, {1e150, 1e150});
  // An attachment that fails must not leave a half-made associative position on the text.
  const auto elsewhere = AddText(view, {30, -5});
  EXPECT_EQ(elsewhere->AttachPosition(far, {.mode = Mode::kValueBox}), E_FAIL);
  EXPECT_FALSE(elsewhere->GetAssociativePosition());

  // Tied to the value and then moved, as an arrow end is.
  const auto text = TextOn(dimension, {25, 4}, {.mode = Mode::kValueBox});
  const VYRIDrwAssociativePosition_var position = text->GetAssociativePosition();
  const VYRMathPoint2D local = LocalPointOf(text);
  const double shift = position->GetRelativeShift();
  // Changing the reference succeeds without touching the stored data, so the refusal comes later,
  // from UpdateReferenceData. The local point and the shift are compared exactly because a refused
  // update has to leave both as they were.
  EXPECT_EQ(position->SetPositionReference(far, nullptr, nullptr), S_OK);
  EXPECT_EQ(position->SetViewPoint({32.5, -5.3}, /*updateShift=*/true), S_OK);
  EXPECT_EQ(position->UpdateReferenceData({40, 2}), E_FAIL);
  EXPECT_EQ(LocalPointOf(text), local);
  EXPECT_EQ(position->GetRelativeShift(), shift);
}

TEST_F(OnDimension, EachModeGivesItsDirection) {
  const auto angle = AddAngle();
  const auto radius = AddDimension(view, DimensionType::kRadius, {Circle({100, 0}, 10)}, {120, 0});
  // The origin is the point asked from, the point is the foot found on the dimension, and degrees
  // is the angle asked for. From (45, -4) the dimension line is nearer, 4 against 5, yet kProject
  // answers with the extension line at x = 50. At the nearest end the direction points out of the
  // stroke: (-1, 0) at the start of the line, (0, -1) at the start of the arc.
  const struct {
    VYRBaseUnknown_var element;
    Mode mode;
    double degrees;
    VYRMathPoint2D origin;
    VYRMathPoint2D point;
    VYRMathVector2D direction;
  } cases[] = {
      {dimension, Mode::kDimensionLine, 90, {10, 4}, {10, 0}, {1, 0}},
      {dimension, Mode::kValueLine, 90, {11, 4}, {11, 0}, {1, 0}},
      {dimension, Mode::kNearestEnd, 90, {12, 4}, {0, 0}, {-1, 0}},
      {dimension, Mode::kProject, 0, {45, -4}, {50, -4}, {0, 1}},
      {dimension, Mode::kExtensionLine, 90, {5, -4}, {0, -4}, {-1, 0}},
      {angle, Mode::kDimensionLine, 90, {0, 30}, {0, 20}, {1, 0}},
      {angle, Mode::kNearestEnd, 90, {30, 1}, {20, 0}, {0, -1}},
      {angle, Mode::kExtensionLine, 0, {1, 15}, {0, 15}, {0, 1}},
      {radius, Mode::kExtensionLine, 90, {100, 30}, {100, 10}, {0, 1}},
  };
  for (const auto& expected : cases) {
    // Both versions must agree on these cases, unlike on the tie further down.
    for (const int version : {6, 15}) {
      SCOPED_TRACE(testing::PrintToString(expected.origin) + std::to_string(version));
      const Bearing bearing = Aim(expected.element, expected.origin, expected.degrees, expected.mode, version);
      EXPECT_THAT(bearing.points.at(0), IsNear(expected.point.x, expected.point.y));
      EXPECT_THAT(bearing.directions, ElementsAre(IsNear(expected.direction.x, expected.direction.y)));
    }
  }
  EXPECT_THAT(Aim(dimension, {25, 30}, 90, Mode::kValueBox, 1).directions, ElementsAre(IsNear(1, 0)));
  EXPECT_THAT(Aim(dimension, {25, 30}, 0, Mode::kValueBox, 0).directions, ElementsAre(IsNear(0, 1)));
}

TEST_F(OnDimension, AFunnelGivesItsFootOrItsLeg) {
  for (const FunnelSide side : {FunnelSide::kFirst, FunnelSide::kSecond, FunnelSide::kBoth}) {
    SetFunnel(side);
    for (const int version : {6, 15}) {
      const auto footOf = [&](const VYRMathPoint2D& origin) {
        return Aim(dimension, origin, 0, Mode::kExtensionLine, version).points.at(0);
      };
      // At y = -9.5 the point is level with the plain part of the extension line, below the legs,
      // so the side makes no difference. At y = -1 it is level with a leg, and the foot moves out
      // by 3 where the side has one.
      EXPECT_THAT(footOf({-9, -9.5}), IsNear(0, -9.5));
      EXPECT_THAT(footOf({-9, -1}), IsNear(side == FunnelSide::kSecond ? 0 : -3, -1));
      EXPECT_THAT(footOf({59, -1}), IsNear(side == FunnelSide::kFirst ? 50 : 53, -1));
    }
  }
}

// Turns a closure into a listener. The closures here refer to locals of the test, so notification
// must happen before those go out of scope.
class Listener final : public VYRIDrwAssociativeListener {
 public:
  explicit Listener(std::function<void()> action) : action_(std::move(action)) {}
  HRESULT OnAssociativeChange() override {
    action_();
    return S_OK;
  }

 private:
  std::function<void()> action_;
};

TEST_F(OnDimension, ListenersAreCalledNewestFirstUnlessRemovedMeanwhile) {
  const VYRIDrwAssociativeObservable_var observable(dimension);
  std::string calls;
  const auto first = VYRMake<Listener>([&] { calls += 'a'; });
  const auto second = VYRMake<Listener>([&] { calls += 'b'; });
  const auto third = VYRMake<Listener>([&] {
    calls += 'c';
    observable->RemoveAssociativeListener(second);
  });
  // The first listener is added twice but called once. The third, being newest, runs first and
  // removes the second while the notification is under way, so the second is skipped and the calls
  // read "ca".
  for (const auto& listener : {first, second, first, third}) observable->AddAssociativeListener(listener);
  // Nothing but the observable knows this listener after the statement, and it is never called:
  // the observable does not keep its listeners alive, so whoever adds one must hold it.
  observable->AddAssociativeListener(VYRMake<Listener>([&] { calls += "dead"; }));
  EXPECT_EQ(observable->AddAssociativeListener(sheet), E_INVALIDARG);
  observable->NotifyAssociativeListeners();
  EXPECT_EQ(calls, "ca");
}

TEST_F(OnDimension, TheLineUnderAValueThatStandsOutsideEndsUnderItsBox) {
  // Too short to have room for its value.
  const auto outside = AddDimension(view, DimensionType::kDistance, {Line({48, -10}, {50, -10})}, {49, 5});
  double right = 0;
  for (const VYRMathPoint2D& corner : VYRIDrwAnnotationComponent_var(outside)->GetBoxCorners()) {
    right = std::max(right, corner.x);
  }
  // The foot comes first, then an end of the dimension line at x = 50, then the far end under the
  // value, which is the rightmost corner of its box rather than a fixed number.
  EXPECT_THAT(Aim(outside, {70, 9}, 0, Mode::kValueLine).points,
              ElementsAre(IsNear(70, 5), IsNear(50, 5), IsNear(right, 5)));
}

TEST_F(OnDimension, WithoutExtensionLinesTheNearerEndServesAndTheVersionBreaksATie) {
  // The value lies on the measured line itself, so the extension lines have no length. From x = 10
  // the start is nearer, while x = 25 is equally far from both ends: the default version then
  // takes the second end, version 6 the first.
  const auto flush = AddDimension(view, DimensionType::kDistance, {measured}, {25, -10});
  EXPECT_THAT(Aim(flush, {10, 3}, 0, Mode::kExtensionLine).points, ElementsAre(IsNear(0, -10)));
  EXPECT_THAT(Aim(flush, {25, 3}, 0, Mode::kExtensionLine).points, ElementsAre(IsNear(50, -10)));
  EXPECT_THAT(Aim(flush, {25, 3}, 0, Mode::kExtensionLine, 6).points, ElementsAre(IsNear(0, -10)));
}

}  // namespace
