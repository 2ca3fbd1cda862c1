/*
 * Checks the feature that turns a text to follow a reference: a line, a curve, another text, a
 * generated edge or a segment in space. The fixture attaches one text to one line, and most tests
 * then move, replace or delete the reference and read the text's angle or the feature's stored
 * points. Those points are a flat list of the text's origin, the point found on the reference and
 * the segment that gives the direction. Subscriptions carry a change of the reference to the
 * feature, so several tests also watch whether it is subscribed, which StateOf shows as 1 or 0.
 */
#include "host/annotation/VYRAnnSegment3D.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "tests/orvane/associativity/AssociativityTest.h"
#include "tests/support/GeneratedView.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class AssociativeOrientation : public AssociativityTest {
 protected:
  // Members are initialised before this body runs, so the line and the text already exist. The
  // check is EXPECT because the ASSERT macros return from the function and cannot be used in a
  // constructor.
  AssociativeOrientation() {
    EXPECT_EQ(text->AttachOrientation(line), S_OK);
    orientation = text->GetAssociativeOrientation();
  }

  VYRISpecAttrAccess_var Attributes() const { return orientation; }
  double TextAngle() const { return VYRIDrwAnnotationComponent_var(text)->GetAngle(); }

  // Pointwise also compares the lengths, so a list that is too short or too long fails. For the
  // fixture, {5, 5, 5, 0, 0, 0, 10, 0} is origin (5, 5), foot (5, 0) and segment (0, 0) to (10,
  // 0).
  void ExpectPoints(const std::vector<double>& expected) const {
    EXPECT_THAT(Attributes()->GetDoubles(pointsKey).Items(), testing::Pointwise(DoubleNear(kNearTolerance), expected));
  }

  const VYRAttrKey pointsKey = Keys::GetKeyDrwAssociativeOrientationPoint();
  // Declared before the text and the orientation; members are initialised in this order.
  const VYRI2DLine_var line = Line({0, 0}, {10, 0});
  const VYRIDrwAnnotation_var text = AddText(view, {5, 5});
  VYRIDrwAssociativeOrientation_var orientation;
};

TEST_F(AssociativeOrientation, TurnsItsTextWithTheLine) {
  text->AttachPosition(line);
  ExpectPoints({5, 5, 5, 0, 0, 0, 10, 0});
  const auto changes = VYRMake<ChangeCounter>(text);

  // The direction becomes (0.8, 0.6). The origin projects to 5 * 0.8 + 5 * 0.6 = 7 along it, which
  // is (5.6, 4.2). The text keeps to the middle of the line, (4, 3), plus 5 along the normal
  // (-0.6, 0.8), which is (1, 7).
  line->GetEndPoint()->SetPointData({8, 6});
  ExpectPoints({5, 5, 5.6, 4.2, 0, 0, 8, 6});
  EXPECT_THAT(text->GetPosition(), IsNear(1, 7));
  EXPECT_NEAR(TextAngle(), VYRToDegrees(std::atan2(6, 8)), kNearTolerance);
  // Position and angle both change, yet listeners may hear of it only once.
  EXPECT_EQ(changes->modelEvents, 1);
}

TEST_F(AssociativeOrientation, TakesTheAngleOfAnotherText) {
  const VYRIDrwAnnotationComponent_var other = AddText(view, {50, 50});
  text->AttachOrientation(other);
  other->SetAngle(30);
  Build(other);
  EXPECT_NEAR(TextAngle(), 30, kNearTolerance);
}

TEST_F(AssociativeOrientation, ForgetsTheSegmentOfItsFormerReference) {
  // Turns the text away from 0 first, so that a leftover segment of the line would show. The
  // circle's centre is straight above the text, hence 90.
  line->GetEndPoint()->SetPointData({8, 6});
  EXPECT_EQ(text->AttachOrientation(Circle({5, 20}, 3)), S_OK);
  EXPECT_NEAR(TextAngle(), 90, kNearTolerance);
}

TEST_F(AssociativeOrientation, KeepsItsAngleWhenItIsCarriedAlongByACurve) {
  const auto circle = Circle({5, 20}, 3);
  text->AttachPosition(circle);
  text->AttachOrientation(circle);
  const double angle = TextAngle();
  // Text and circle move by the same 100, so the angle must stay. Measured from the old spot (5,
  // 5), the centre at (105, 20) would lie at about 8.5 degrees.
  circle->SetCircleData({105, 20}, 3);
  EXPECT_THAT(text->GetPosition(), IsNear(105, 5));
  EXPECT_NEAR(TextAngle(), angle, kNearTolerance);
}

TEST_F(AssociativeOrientation, SubscribesToAReferenceThatFollowsAClearedOne) {
  const auto other = Line({0, 20}, {10, 20});
  orientation->SetReference(nullptr);
  EXPECT_TRUE(orientation->IsInvalid());
  EXPECT_EQ(text->AttachOrientation(other), S_OK);
  // The new attachment has already subscribed, and subscribing a second time is refused.
  EXPECT_EQ(VYRIDrwSubscriber_var(orientation)->Subscribe(), E_FAIL);

  // Deleting the former reference must not touch the orientation, which now depends on the other
  // line alone.
  VYRDeleteFeature(line);
  EXPECT_FALSE(orientation->IsInvalid());
  other->GetEndPoint()->SetPointData({10, 30});
  EXPECT_NEAR(TextAngle(), 45, kNearTolerance);
  VYRDeleteFeature(other);
  EXPECT_EQ(StateOf(orientation), 0);
}

TEST_F(AssociativeOrientation, TakesTheSameReferenceAgainAtARightAngle) {
  Attributes()->SetDouble(Keys::GetKeyDrwAssociativeOrientationAngle1(), 30);
  const VYRMathPoint2D origin(5, 5);
  // Setting the reference it already has resets the angle from 30 to 90 and keeps the single
  // subscription.
  EXPECT_EQ(orientation->SetOrientationReference2D(line, 0, &origin), S_OK);
  EXPECT_EQ(Attributes()->GetDouble(Keys::GetKeyDrwAssociativeOrientationAngle1()), 90);
  EXPECT_EQ(StateOf(orientation), 1);
  EXPECT_EQ(VYRIDrwSubscriber_var(orientation)->Subscribe(), E_FAIL);
  line->GetEndPoint()->SetPointData({8, 6});
  EXPECT_NEAR(TextAngle(), VYRToDegrees(std::atan2(6, 8)), kNearTolerance);
}

TEST_F(AssociativeOrientation, FallsBackOnTheEndsOfALineForASegmentWithoutLength) {
  const auto segmentOf = [this](const VYRIDrwAssociativeOrientation_var& feature, VYRMathPoint2D& end) {
    // The last four numbers make start and end both (4, 4), a segment without length. The line can
    // supply its own ends instead; a circle has none to offer, so the request fails.
    VYRISpecAttrAccess_var(feature)->SetDoubles(pointsKey, {5, 5, 5, 0, 4, 4, 4, 4});
    VYRMathPoint2D start;
    return feature->GetResultSegment2D(start, end);
  };
  const auto onCircle = AddText(view, {5, 5});
  EXPECT_EQ(onCircle->AttachOrientation(Circle({0, 0}, 3)), S_OK);
  VYRMathPoint2D end;
  EXPECT_EQ(segmentOf(orientation, end), S_OK);
  EXPECT_THAT(end, IsNear(10, 0));
  EXPECT_EQ(segmentOf(onCircle->GetAssociativeOrientation(), end), E_FAIL);
}

// Seen from above, the upper half of a split shaft of radius 10 runs from (10, 0) over (0, 10) to (-10, 0). A text
// below it finds its direction only outside the half's range, and its segment says so.
TEST_F(AssociativeOrientation, TellsWhetherItsSegmentWasFoundBeyondTheEndsOfAnEdge) {
  const GeneratedView top(AddView(), Shaft(10, 20, VYRMathO, /*isSplit=*/true), kTopView);
  const auto segmentAt = [&](const VYRMathPoint2D& anchor) {
    const auto text = AddText(top.view, anchor);
    EXPECT_EQ(text->AttachOrientation(top.ItemOf("Wall|Top.1")), S_OK);
    const VYRIDrwAssociativeOrientation_var feature = text->GetAssociativeOrientation();
    VYRMathPoint2D start;
    VYRMathPoint2D end;
    const HRESULT status = feature->GetResultSegment2D(start, end);
    // A missing property reads as 0.
    return std::pair(status, VYRIProperty_var(feature)->GetIntegerProperty("ResultElemDir").value_or(0));
  };
  EXPECT_EQ(segmentAt({0, 12}), std::pair(S_OK, VYRIDrwOrientable::kFound));
  // From (0, -12) the shaft would be met at (0, -10), on the half that this edge does not cover.
  // S_FALSE passes a SUCCEEDED test, so callers that care must compare the status itself.
  EXPECT_EQ(segmentAt({0, -12}), std::pair(S_FALSE, VYRIDrwOrientable::kFoundBeyondEnds));
}

TEST_F(AssociativeOrientation, LetsGoOfADeletedReferenceAndHoldsOnAfterTheUndo) {
  InTransaction([&] { VYRDeleteFeature(line); });
  EXPECT_TRUE(orientation->IsInvalid());
  EXPECT_EQ(StateOf(orientation), 0);
  // No call subscribes again after this; the undo alone has to bring back both the reference and
  // the subscription.
  Undo();
  EXPECT_FALSE(orientation->IsInvalid());
  EXPECT_EQ(StateOf(orientation), 1);
  line->GetEndPoint()->SetPointData({10, 10});
  EXPECT_NEAR(TextAngle(), 45, kNearTolerance);
}

TEST_F(AssociativeOrientation, DeletesTheConnectorThatItLetsGoOf) {
  VYRBaseUnknown_var object;
  EXPECT_EQ(orientation->GetReferenceObject(object), S_OK);
  EXPECT_EQ(object, line);
  // Attaching again through a selection replaces the connector, so the count stays at 1.
  EXPECT_EQ(text->AttachOrientation(Select(line)), S_OK);
  EXPECT_EQ(CountConnectors(), 1);
  EXPECT_EQ(orientation->SetReference(nullptr), S_OK);
  EXPECT_EQ(CountConnectors(), 0);
  EXPECT_TRUE(orientation->IsInvalid());
  EXPECT_EQ(orientation->GetReferenceObject(object), E_FAIL);
  EXPECT_FALSE(object);
}

TEST_F(AssociativeOrientation, FollowsAReferenceThatIsSetDirectly) {
  const auto other = Line({0, 20}, {10, 20});
  EXPECT_EQ(orientation->SetReference(other), S_OK);
  // Setting the reference directly is followed by an explicit computation here, before the other
  // line is moved.
  EXPECT_EQ(orientation->ComputeOrientation(), S_OK);
  other->GetEndPoint()->SetPointData({10, 30});
  EXPECT_NEAR(TextAngle(), 45, kNearTolerance);
  // The former line now stands at 90 degrees; the angle stays at 45 because the feature no longer
  // follows it.
  line->GetEndPoint()->SetPointData({0, 10});
  EXPECT_NEAR(TextAngle(), 45, kNearTolerance);
}

TEST_F(AssociativeOrientation, RefusesWhatGivesNoDirection) {
  EXPECT_EQ(orientation->SetOrientationReference2D(sheet, 0, nullptr), E_INVALIDARG);
  ExpectAssertion("SheetFeature type not yet supported");
  EXPECT_EQ(orientation->SetOrientationReference2D(line, 1, nullptr), E_INVALIDARG);
  ExpectAssertion("Configuration not yet supported");
  // Both refusals leave the earlier reference in place.
  EXPECT_EQ(orientation->GetReference(), line);

  EXPECT_EQ(AddText(view, {0, 0})->AttachOrientation(Line({0, 0}, {1, 1}, AddView())), E_FAIL);
}

TEST_F(AssociativeOrientation, MendsAShortListOfPoints) {
  // A lone origin is kept and the rest is computed, with (3, 4) projecting to (3, 0). A single
  // number is no origin, so the second list starts again from (0, 0) and raises an assertion.
  Attributes()->SetDoubles(pointsKey, {3, 4});
  EXPECT_EQ(orientation->ComputeOrientation(), S_OK);
  ExpectPoints({3, 4, 3, 0, 0, 0, 10, 0});

  Attributes()->SetDoubles(pointsKey, {7});
  EXPECT_EQ(orientation->ComputeOrientation(), S_OK);
  ExpectAssertion("Not enough points");
  ExpectPoints({0, 0, 0, 0, 0, 0, 10, 0});
}

TEST_F(AssociativeOrientation, OnlyStoresTheOtherCriteria) {
  orientation->SetCriteriaFlag();
  orientation->SetCriteria3();
  // 0x10F03 is flag 1, version 15 and code 3.
  EXPECT_EQ(Attributes()->GetInteger(Keys::GetKeyDrwAssociativeOrientationCriteria()), 0x10F03);
  line->GetEndPoint()->SetPointData({8, 6});
  EXPECT_EQ(orientation->ComputeOrientation(), E_FAIL);
  // The points date from before the move. Had the computation run, the foot would be (5.6, 4.2).
  ExpectPoints({5, 5, 5, 0, 0, 0, 10, 0});
}

// Code in bits 0 to 7, model version in 8 to 15, flag in 16 to 19; each setter keeps the rest of the word.
TEST_F(AssociativeOrientation, DecodesAndEditsEachFieldOfItsCriteria) {
  struct Edit {
    HRESULT (VYRIDrwAssociativeOrientation::*setter)();
    int criteria;
  };
  const VYRAttrKey criteriaKey = Keys::GetKeyDrwAssociativeOrientationCriteria();
  // The bits above 19 are filled as well, so that a setter which rewrites the whole word is
  // noticed.
  Attributes()->SetInteger(criteriaKey, 0x2BC10F01);
  int version = 0;
  EXPECT_EQ(orientation->GetModelVersion(version), S_OK);
  EXPECT_EQ(version, 15);
  EXPECT_TRUE(orientation->GetCriteriaFlag());

  // Each edit starts from the word left by the one before, so the expected values hold only in
  // this order.
  for (const Edit& edit : {Edit{&VYRIDrwAssociativeOrientation::SetCriteria2, 0x2BC10F02},
                           Edit{&VYRIDrwAssociativeOrientation::SetCriteria3, 0x2BC10F03},
                           Edit{&VYRIDrwAssociativeOrientation::SetCriteria4, 0x2BC10F04},
                           Edit{&VYRIDrwAssociativeOrientation::SetCriteria5, 0x2BC10F05},
                           Edit{&VYRIDrwAssociativeOrientation::ClearCriteriaFlag, 0x2BC00F05},
                           Edit{&VYRIDrwAssociativeOrientation::SetCriteriaFlag, 0x2BC10F05}}) {
    EXPECT_EQ(((*orientation).*edit.setter)(), S_OK);
    EXPECT_EQ(Attributes()->GetInteger(criteriaKey), edit.criteria);
  }
  orientation->ClearCriteriaFlag();
  EXPECT_FALSE(orientation->GetCriteriaFlag());

  // Starting with version 0 shows that the setter stores 15, which is 0xF00, beside the unchanged
  // code 1.
  Attributes()->SetInteger(criteriaKey, 0x001);
  EXPECT_EQ(orientation->SetModelVersion(), S_OK);
  EXPECT_EQ(Attributes()->GetInteger(criteriaKey), 0xF01);
}

TEST_F(AssociativeOrientation, StoresAProjectingDeltaThatNothingReads) {
  EXPECT_EQ(orientation->SetProjectingDelta(2.5), S_OK);
  EXPECT_EQ(orientation->GetProjectingDelta(), 2.5);
  line->GetEndPoint()->SetPointData({8, 6});
  ExpectPoints({5, 5, 5.6, 4.2, 0, 0, 8, 6});
}

TEST_F(AssociativeOrientation, KeepsItsAngleAndDeltaForValuesThatAreNotFinite) {
  const VYRMathPoint2D origin(5, 5);
  const double angle = 30;
  orientation->SetAngleCriteria2D(&origin, &angle);
  // Taken after a valid angle has been set, so any partial write by the calls below shows up as a
  // difference.
  const std::string before = Snapshot(view);
  for (const double bad : {NAN, INFINITY, -INFINITY}) {
    const VYRMathPoint2D badOrigin(bad, 5);
    const VYRMathPoint badSpot(5, 5, bad);
    orientation->SetAngleCriteria2D(&origin, &bad);
    orientation->SetAngleCriteria2D(&badOrigin, &angle);
    orientation->SetAngleCriteria3D(&badSpot, &angle);
    EXPECT_EQ(orientation->SetProjectingDelta(bad), E_INVALIDARG);
  }
  EXPECT_EQ(Snapshot(view), before);
}

// The subscriptions drive the rebuilds; an update only builds a feature that hears nothing.
TEST_F(AssociativeOrientation, IsUpdatedOnlyWhileItHearsNothing) {
  const VYRISpecObject_var feature(orientation);
  // A list of only two numbers serves as a marker: it stays that short while the feature is
  // subscribed and grows to eight once an update really builds it.
  Attributes()->SetDoubles(pointsKey, {5, 8});
  EXPECT_EQ(feature->Update(), S_OK);
  ExpectPoints({5, 8});

  VYRIDrwSubscriber_var(orientation)->Unsubscribe();
  EXPECT_EQ(StateOf(orientation), 0);
  feature->Update();
  ExpectPoints({5, 8, 5, 0, 0, 0, 10, 0});
}

TEST_F(AssociativeOrientation, WorksInSpace) {
  const auto segment = VYRCreateAnnSegment3D(container, {0, 0, 1}, {10, 0, 1});
  const VYRMathPoint origin(4, 2, 3);
  // Switches the stored list to three coordinates per point, so it has to be set before the
  // references below.
  Attributes()->SetBoolean(Keys::GetKeyDrwAssociativeOrientationType3D(), true);
  // A line of the view has no direction in space.
  EXPECT_EQ(orientation->SetOrientationReference(line, 0, &origin), E_FAIL);
  ExpectPoints({4, 2, 3, 4, 2, 3});
  VYRMathPoint start;
  VYRMathPoint end;
  EXPECT_EQ(orientation->GetResultSegment3D(start, end), E_FAIL);

  // The segment runs along x at z = 1, so (4, 2, 3) projects to (4, 0, 1).
  EXPECT_EQ(orientation->SetOrientationReference(segment, 0, &origin), S_OK);
  ExpectPoints({4, 2, 3, 4, 0, 1, 0, 0, 1, 10, 0, 1});
  EXPECT_EQ(orientation->GetResultSegment3D(start, end), S_OK);
  EXPECT_THAT(start, IsNear3D(0, 0, 1));
  EXPECT_THAT(end, IsNear3D(10, 0, 1));
  std::vector<VYRMathPoint> points;
  std::vector<VYRMathVector> directions;
  EXPECT_EQ(orientation->PreviewDirections3D(points, directions), S_OK);
  EXPECT_THAT(points, ElementsAre(IsNear3D(4, 0, 1)));
  EXPECT_EQ(directions.size(), 1U);
  // Repeating the request with the lists already filled answers S_FALSE.
  EXPECT_EQ(orientation->PreviewDirections3D(points, directions), S_FALSE);
}

}  // namespace
