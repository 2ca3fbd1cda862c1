/*
 * Checks how a text annotation follows the geometry its associative position rests on: lines,
 * circles, axis lines, center lines, other texts and segments in space. A typical case attaches a
 * text with TextOn, moves or deletes the reference, and compares the text's point with one worked
 * out by hand. The position keeps a local point on the reference and a shift away from it, and
 * notifications from the reference set off its rebuild. Further cases cover the packed mode word,
 * refused references, chains and rings, copy and paste, and the references a copy takes up again
 * for an export. Expected assertions are claimed with ExpectAssertion after the calls that raise
 * them.
 */
#include <numbers>

#include "host/annotation/VYRAnnSegment3D.h"
#include "host/annotation/interfaces/VYRIAnnIsolate.h"
#include "host/annotation/interfaces/VYRIPVQPDFExportData.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/elements/VYRITechnoLink.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/features/paste/VYRICutAndPastable.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/events/VYRCallbacks.h"
#include "orvane/associativity/features/VYRDrwAssociativeObject.h"
#include "orvane/axislines/display/PickNames.h"
#include "orvane/factories/lines/LineFactories.h"
#include "tests/orvane/associativity/AssociativityTest.h"

namespace {

// The shared line lies on the x axis with length 100, so at the start the x of a text is its share
// of the line in percent and its y is the shift. googletest builds a new fixture for each test, so
// a test may move or delete the line freely.
class AssociativePosition : public AssociativityTest {
 protected:
  const VYRI2DLine_var line = Line({0, 0}, {100, 0});
};

TEST_F(AssociativePosition, KeepsItsShareOrItsDistanceAlongALine) {
  const auto proportional = TextOn(line, {25, 10});
  const auto absolute = TextOn(line, {25, 10}, {.behavior = Behavior::kAbsolute});
  EXPECT_THAT(LocalPointOf(proportional), IsNear(0.25, 0));
  EXPECT_EQ(proportional->GetAssociativePosition()->GetRelativeShift(), 10);

  // The line now points along +y with length 200. The share of 0.25 lands at 50 while the absolute
  // distance stays 25, and the shift of 10 to the left of the direction turns from +y to -x.
  line->GetEndPoint()->SetPointData({0, 200});
  EXPECT_THAT(proportional->GetPosition(), IsNear(-10, 50));
  EXPECT_THAT(absolute->GetPosition(), IsNear(-10, 25));
}

TEST_F(AssociativePosition, FollowsACircleDirectlyAndThroughAConnector) {
  const auto circle = Circle({0, 0}, 10);
  const auto direct = TextOn(circle, {0, 40});
  const auto selected = TextOn(Select(circle), {0, -15});
  // Only the reference wrapped by Select needs a connector; the circle passed directly is
  // referenced as it is.
  EXPECT_EQ(CountConnectors(), 1);
  // On a circle the first local coordinate is an angle: straight below the centre is three
  // quarters of a turn. The shift is not part of the local point.
  EXPECT_THAT(LocalPointOf(selected), IsNear(1.5 * std::numbers::pi, 0));

  // Shifts are measured from the circumference and survive the new radius: 40 - 10 = 30 gives 12 +
  // 30 = 42, and 15 - 10 = 5 gives -(12 + 5) = -17, both at the new centre's x of 20.
  circle->SetCircleData({20, 0}, 12);
  EXPECT_THAT(direct->GetPosition(), IsNear(20, 42));
  EXPECT_THAT(selected->GetPosition(), IsNear(20, -17));
}

TEST_F(AssociativePosition, SnapsToAHotPoint) {
  // The middle of the line, (50, 0), is the hot point nearest to (48, 3), and without keepOffset
  // the shift of 3 is dropped. The link is to the hot point and not to a distance, so a length of
  // 120 takes the text to 60.
  const auto text = TextOn(line, {48, 3}, {.mode = Mode::kHotPoint, .keepOffset = false});
  EXPECT_THAT(text->GetPosition(), IsNear(50, 0));
  line->GetEndPoint()->SetPointData({120, 0});
  EXPECT_THAT(text->GetPosition(), IsNear(60, 0));
}

TEST_F(AssociativePosition, OnACrossingFollowsEitherLineAndAReplacedOne) {
  const auto second = Line({40, -10}, {40, 50});
  // The point (42, 3) only helps to find the crossing at (40, 0); no shift is kept from it.
  const auto text = TextOn(line, {42, 3}, {.secondary = second});
  text->AttachOrientation(line);
  const auto position = text->GetAssociativePosition();
  EXPECT_THAT(text->GetPosition(), IsNear(40, 0));
  EXPECT_EQ(StateOf(position), 3);
  VYRListValVYRBaseUnknown_var pointed;
  VYRListValVYRBaseUnknown_var directional;
  VYRIDrwElement_var(position)->GetPointedElements(pointed, directional);
  // The order counts in this comparison: the positional reference comes first, the secondary one
  // after it.
  EXPECT_EQ(pointed, (VYRListValVYRBaseUnknown_var{line, second}));
  MoveLine(second, {30, 0});
  EXPECT_THAT(text->GetPosition(), IsNear(70, 0));
  MoveLine(line, {0, 2});
  EXPECT_THAT(text->GetPosition(), IsNear(70, 2));

  const auto third = Line({10, -10}, {10, 50});
  // Only the secondary reference is exchanged. The position must stop listening to the second line
  // here, or the deletion below would make it invalid. The crossing goes to x 10 and then, with
  // the third line, to 15.
  EXPECT_EQ(position->SetPositionReference(line, third, nullptr), S_OK);
  VYRDeleteFeature(second);
  MoveLine(third, {5, 0});
  EXPECT_THAT(text->GetPosition(), IsNear(15, 2));
  EXPECT_FALSE(position->IsInvalid());

  VYRDeleteFeature(third);
  // With the third line gone there is no crossing to compute, so even a forced build has to leave
  // the last point alone.
  Build(text);
  EXPECT_THAT(text->GetPosition(), IsNear(15, 2));
}

TEST_F(AssociativePosition, ChoosesTheCrossingNearestToItsAnchor) {
  const auto circle = Circle({50, 0}, 10);
  // The line cuts the circle at x 40 and x 60. The anchor at 58 takes 60 and the one at 45 takes
  // 40, whichever of the two elements is the positional reference.
  EXPECT_THAT(TextOn(line, {58, 5}, {.secondary = circle})->GetPosition(), IsNear(60, 0));
  EXPECT_THAT(TextOn(Select(circle), {45, 5}, {.secondary = line})->GetPosition(), IsNear(40, 0));
  // Parallel lines meet at a shared end, and otherwise leave the anchor alone.
  EXPECT_THAT(TextOn(line, {7, 5}, {.secondary = Line({130, 0}, {100, 0})})->GetPosition(), IsNear(100, 0));
  EXPECT_THAT(TextOn(line, {7, 5}, {.secondary = Line({0, 1}, {100, 1})})->GetPosition(), IsNear(7, 5));
}

TEST_F(AssociativePosition, KeepsConnectorsThatAreSwappedOrShared) {
  const auto first = TextOn(Select(line), {5, 5})->GetAssociativePosition();
  const auto second = TextOn(Select(Line({9, -5}, {9, 5})), {5, 5})->GetAssociativePosition();
  const VYRISpecObject_var own = first->GetPositionalReference();
  const VYRISpecObject_var borrowed = second->GetPositionalReference();
  // For a moment both positions hold the borrowed connector. Clearing the second must not delete
  // what the first still uses, and swapping the two slots must not release a connector that is
  // about to be set again, so two remain.
  first->SetPositionReferences(own, borrowed);
  second->SetPositionReferences(nullptr, nullptr);
  first->SetPositionReferences(borrowed, own);
  EXPECT_EQ(CountConnectors(), 2);

  // Nothing refers to the borrowed connector any more, so it is deleted along with its last use.
  // The other one changes slots in the same call and must survive that.
  first->SetPositionReferences(own, nullptr);
  EXPECT_EQ(first->GetPositionalReference(), own);
  EXPECT_TRUE(borrowed->IsNull());
}

TEST_F(AssociativePosition, StaysWhenItsLineIsDeletedAndFollowsItAgainAfterTheUndo) {
  const auto text = TextOn(line, {25, 10});
  const auto position = text->GetAssociativePosition();
  // The counter is attached after the text is in place, so it counts only what the deletion
  // causes: the position becomes invalid, but the text keeps its point and reports no model
  // change.
  const auto changes = VYRMake<ChangeCounter>(text);
  InTransaction([&] { VYRDeleteFeature(line); });
  EXPECT_TRUE(position->IsInvalid());
  EXPECT_THAT(text->GetPosition(), IsNear(25, 10));
  EXPECT_EQ(changes->modelEvents, 0);

  // The undo has to restore the link as well as the line; otherwise the move by 5 would not bring
  // the text to 10 + 5 = 15.
  Undo();
  EXPECT_FALSE(position->IsInvalid());
  MoveLine(line, {0, 5});
  EXPECT_THAT(text->GetPosition(), IsNear(25, 15));
}

TEST_F(AssociativePosition, LetsGoOfAReferenceThatWasClearedOrUndone) {
  const auto text = TextOn(line, {25, 10});
  const auto position = text->GetAssociativePosition();
  const auto other = Line({0, 20}, {100, 20});
  // Isolation ends the link to the first line. The text then moves freely, and attaching it to the
  // other line at y 20 gives it a shift of 10. A leftover subscription would show when the first
  // line is deleted.
  VYRIAnnIsolate_var(position)->Isolate(false);
  MoveAnnotation(text, {25, 30});
  text->AttachPosition(other);
  VYRDeleteFeature(line);
  EXPECT_FALSE(position->IsInvalid());

  const auto undone = Line({0, 40}, {100, 40});
  // Undoing the attachment must do two things: end the link to the undone line, whose deletion
  // then has no effect, and revive the one to the other line, whose move gives 30 + 5 = 35.
  InTransaction([&] { text->AttachPosition(undone); });
  Undo();
  VYRDeleteFeature(undone);
  EXPECT_FALSE(position->IsInvalid());
  MoveLine(other, {0, 5});
  EXPECT_THAT(text->GetPosition(), IsNear(25, 35));
}

TEST_F(AssociativePosition, RefusesWhatCannotCarryIt) {
  const auto position = TextOn(line, {25, 10})->GetAssociativePosition();
  // A sheet is refused in either slot with nothing changed, so the line is still the reference
  // afterwards.
  EXPECT_EQ(position->SetPositionReference(sheet, nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(position->SetPositionReference(line, sheet, nullptr), E_INVALIDARG);
  ExpectAssertion("NULL handler");
  EXPECT_EQ(position->GetPositionalReference(), line);

  // This failure differs from the one above: a line of another view gives E_FAIL and the former
  // reference is lost, so a caller cannot count on the old link after it.
  EXPECT_EQ(position->SetPositionReference(Line({0, 0}, {1, 1}, AddView()), nullptr, nullptr), E_FAIL);
  EXPECT_TRUE(position->IsInvalid());
  EXPECT_FALSE(position->GetPositionalReference());
  EXPECT_EQ(StateOf(position), 0);

  // No connector is made on a path to a line that is gone.
  const auto gone = Line({0, 20}, {10, 20});
  // The path is made while its line still exists, so at the call below the path is valid as an
  // object but leads to a deleted element.
  const VYRBaseUnknown_var path = VYRMake<VYRPathObject>(std::vector<VYRBaseUnknown_var>{gone});
  VYRDeleteFeature(gone);
  EXPECT_EQ(position->SetPositionReference(path, nullptr, nullptr), E_FAIL);
  EXPECT_FALSE(position->GetPositionalReference());
}

TEST_F(AssociativePosition, TakesAMoveUnlessItIsRigid) {
  const auto text = TextOn(line, {25, 10});
  const auto position = text->GetAssociativePosition();
  // This move is accepted and gives a share of 0.5 and a shift of -4. The next one, in rigid mode,
  // is ignored; had it been accepted, the text would end at (0, 1) and not at (50, -3).
  MoveAnnotation(text, {50, -4});
  position->SetPositioningMode(VYRAssPositioningMode::kRigid);
  MoveAnnotation(text, {0, 0});
  MoveLine(line, {0, 1});
  EXPECT_THAT(text->GetPosition(), IsNear(50, -3));

  // Anchoring it anew keeps the shift, and keeps it within the line.
  VYRMathPoint2D anchor;
  // The 130 lies beyond the end and is brought back to 100. The 77 has no effect, because the
  // shift of -4 is kept and the line is at y 1 by now.
  EXPECT_EQ(position->UpdateReferenceData({130, 77}), S_OK);
  position->GetViewPoint(anchor);
  EXPECT_THAT(anchor, IsNear(100, -3));
}

TEST_F(AssociativePosition, PacksModeBehaviourAndVersionInOneWord) {
  using PositioningMode = VYRAssPositioningMode;
  const VYRIDrwAssociativePosition_var position = Instantiate(DfDrwAssociativePosition);
  const VYRISpecAttrAccess_var attributes(position);
  const VYRAttrKey key = Keys::GetKeyDrwAssociativePositionPositioningBehavior();
  // Writing a mode touches only the bits of the mode. From 0x0F01, mode 1 sets 0x0A and leaves the
  // rest; with all bits set, mode 2 clears 0xD4 and nothing else. The unknown mode 3 raises an
  // assertion and leaves the word as it was.
  const auto write = [&](int word, int mode) {
    attributes->SetInteger(key, word);
    position->SetPositioningMode(static_cast<PositioningMode>(mode));
    return attributes->GetInteger(key);
  };
  const auto read = [&](int word) {
    PositioningMode mode{};
    attributes->SetInteger(key, word);
    position->GetPositioningMode(mode);
    return static_cast<int>(mode);
  };
  // The braces fix the evaluation from left to right, which matters because the calls share one
  // attribute.
  EXPECT_THAT((std::array{write(0x0F01, 1), write(0, 0), write(-1, 2), write(7, 3)}),
              testing::ElementsAre(0x0F0B, 0x1E, ~0xD4, 7));
  ExpectAssertion("BOOL IS FALSE");
  // Reading yields a usable mode even for words such as 0, 0x6 and 0x38, which come out as mode 1.
  // The 0x1E is what writing mode 0 to an empty word gives, so that pair makes a round trip.
  EXPECT_THAT((std::array{read(0), read(0x6), read(0x2), read(0x1E), read(0x2A), read(0x38)}),
              testing::ElementsAre(1, 1, 0, 0, 2, 1));
  ExpectAssertion("Corrupted Model");

  // The version sits above the low byte: 0x10301 carries 3, and SetModelVersion puts 15, or 0xF,
  // in its place. Bit 0 and bit 16 must survive this, and the refused behaviour value must not
  // leave a trace either.
  attributes->SetInteger(key, 0x10301);
  EXPECT_EQ(position->SetPositioningBehavior(static_cast<Behavior>(2)), E_FAIL);
  int version = 0;
  EXPECT_EQ(position->GetModelVersion(version), S_OK);
  EXPECT_EQ(version, 3);
  position->SetModelVersion();
  EXPECT_EQ(attributes->GetInteger(key), 0x10F01);
  EXPECT_EQ(position->GetModelVersion(version), S_OK);
  EXPECT_EQ(version, 15);
}

TEST_F(AssociativePosition, TakesItsConfigurationFromItsVersion) {
  const VYRHandle<VYRDrwAssociativeObject> feature = Instantiate(DfDrwAssociativePosition);
  VYRAnnConfiguration configuration;
  // The level steps up at versions 7, 9 and 11 and holds in between, so the pairs pin both sides
  // of each step. Version 16 lies past the 15 that SetModelVersion writes and is refused below.
  for (const auto& [version, level] :
       {std::pair{6, 51900}, {7, 52000}, {8, 52000}, {9, 62135}, {10, 62135}, {11, 62150}, {15, 62150}}) {
    SetVersion(feature, version);
    feature->GetAnnotationConfiguration(configuration);
    EXPECT_EQ(configuration.GetLevel(), level) << version;
  }
  SetVersion(feature, 16);
  EXPECT_EQ(feature->GetAnnotationConfiguration(configuration), E_UNEXPECTED);
  ExpectAssertion("BOOL IS FALSE");
}

TEST_F(AssociativePosition, LeavesTheRebuildToASiblingOnTheSameReference) {
  const auto text = TextOn(line, {25, 10});
  VYRMathPoint2D betweenTheTwo;
  // The callback is registered after the position has subscribed to the line and before the
  // orientation does, so it sees the text between their two reactions. The case depends on this
  // order of statements.
  AddCallback(sheet, line, VYRNotificationDispatcher::GetConnexion(),
              [&](const VYREvent&) { betweenTheTwo = text->GetPosition(); });
  text->AttachOrientation(line);
  for (const double height : {11.0, 12.0}) {
    MoveLine(line, {0, 1});
    // In the first round the text is still at 10 here and at 11 afterwards, so the position left
    // the work to the orientation. The second round shows that this works repeatedly.
    EXPECT_THAT(betweenTheTwo, IsNear(25, height - 1));
    EXPECT_THAT(text->GetPosition(), IsNear(25, height));
  }
}

TEST_F(AssociativePosition, LeavesTheRebuildToItsOwnLeaderOnTheSameReference) {
  const auto text = TextOn(line, {25, 10});
  const auto leader = AddLeader(text, {50, 0});
  EXPECT_EQ(leader->TieTo(line), S_OK);
  // The height is the total rise of the line after each round. The leader's tie to the same line
  // must not cost the text its rebuild: the text reaches 15 and 20, the tip 5 and 10.
  for (const double height : {5.0, 10.0}) {
    MoveLine(line, {0, 5});
    EXPECT_THAT(text->GetPosition(), IsNear(25, 10 + height));
    EXPECT_THAT(TipOf(leader), IsNear(50, height));
  }
}

TEST_F(AssociativePosition, IgnoresChangesThatAreNotOfGeometry) {
  const auto text = TextOn(line, {25, 10});
  // A change that only the next build shows.
  text->GetAssociativePosition()->SetRelativeShift(20);
  // The construction flag does not change where the line lies, so it must not set off a build, and
  // neither may Update. The pending shift of 20 stays unseen until VYRModify is dispatched for the
  // line.
  VYRI2DProperties_var(line)->SetConstruction(true);
  EXPECT_EQ(VYRISpecObject_var(text->GetAssociativePosition())->Update(), S_OK);
  EXPECT_THAT(text->GetPosition(), IsNear(25, 10));
  VYRIModelEvents_var(line)->Dispatch(VYRModify(line));
  EXPECT_THAT(text->GetPosition(), IsNear(25, 20));
}

TEST_F(AssociativePosition, RefusesAPointOrAShiftThatIsNotFinite) {
  const auto text = TextOn(line, {25, 10});
  const VYRIDrwAssociativePosition_var position = text->GetAssociativePosition();
  // The snapshot covers the whole view, so a refused value that was stored in part would show. One
  // coordinate that is not finite is enough to refuse a point.
  const std::string before = Snapshot(view);
  EXPECT_EQ(position->SetRelativeShift(NAN), E_INVALIDARG);
  EXPECT_EQ(position->SetViewPoint({INFINITY, 0}, /*updateShift=*/true), E_INVALIDARG);
  EXPECT_EQ(position->Set3DViewPoint({0, NAN, 0}, /*updateShift=*/true), E_INVALIDARG);
  EXPECT_EQ(Snapshot(view), before);
}

TEST_F(AssociativePosition, RunsDownAChainOnceAndEndsInARing) {
  const auto first = TextOn(line, {25, 10});
  const auto second = TextOn(first, {26, 30});
  const auto third = TextOn(second, {27, 50});
  const auto changes = VYRMake<ChangeCounter>(third);
  // The move passes from the line through the first two texts to the third, which rises to 50 + 5
  // = 55 and reports a single event.
  MoveLine(line, {0, 5});
  EXPECT_THAT(third->GetPosition(), IsNear(27, 55));
  EXPECT_EQ(changes->modelEvents, 1);

  // The angle of the first comes from the last, which needs no angle of its own.
  EXPECT_EQ(first->AttachOrientation(third), S_OK);
  // The ring is closed now. Raising the second text from 35 to 40 must still reach the third, 55 +
  // 5 = 60, and a build started at the first must come to an end without shifting anything again.
  MoveAnnotation(second, {26, 40});
  EXPECT_THAT(third->GetPosition(), IsNear(27, 60));
  Build(first);
  EXPECT_THAT(third->GetPosition(), IsNear(27, 60));
}

TEST_F(AssociativePosition, RestsNeitherOnItselfNorOnWhatRestsOnIt) {
  const auto first = TextOn(line, {25, 10});
  const auto second = TextOn(first, {26, 30});
  const auto alone = AddText(view, {5, 5});
  // The refusal comes without a position being created, so this text stays free. A loop over
  // another text is refused in the same way, also when it would run only through the secondary
  // reference.
  EXPECT_EQ(alone->AttachPosition(alone), E_INVALIDARG);
  EXPECT_FALSE(alone->GetAssociativePosition());
  EXPECT_EQ(first->AttachPosition(second), E_INVALIDARG);
  EXPECT_EQ(first->AttachPosition(line, {.secondary = second}), E_INVALIDARG);
  VYRISpecObject_var positional;
  VYRISpecObject_var secondary;
  EXPECT_EQ(first->GetAssociativePosition()->GetPositionReferences(positional, secondary), S_OK);
  EXPECT_EQ(positional, line);

  // The refused calls have left the chain intact, so the move still arrives: 30 + 5 = 35.
  MoveLine(line, {0, 5});
  EXPECT_THAT(second->GetPosition(), IsNear(26, 35));
  Build(second);
  EXPECT_THAT(second->GetPosition(), IsNear(26, 35));
}

TEST_F(AssociativePosition, RunsDownAChainThatIsTooLongForTheStack) {
  const auto line = Line({0, 0}, {100, 0});
  auto last = TextOn(line, {25, 10});
  // Each text rests on the one before it, 20 higher. A rebuild that called itself once per link
  // could exhaust the stack at this depth, so the walk along the chain must not recurse.
  for (int link = 0; link < 8000; ++link) last = TextOn(last, last->GetPosition() + VYRMathVector2D(0, 20));
  const VYRMathPoint2D before = last->GetPosition();
  const auto changes = VYRMake<ChangeCounter>(last);
  MoveLine(line, {0, 5});
  EXPECT_THAT(last->GetPosition(), IsNear(before.x, before.y + 5));
  EXPECT_EQ(changes->modelEvents, 1);
}

TEST_F(AssociativePosition, LandsOnAnAxisLineAndFollowsIt) {
  const auto upper = Line({0, 10}, {100, 10});
  const auto axis = VYRDrwAxisLineFactory(view).CreateAxisLineFromReferences(upper, Line({0, -10}, {100, -10}));
  // The axis lies midway between y 10 and y -10. The text lands on it at (7, 0), and its distance
  // of 3 is not kept as a shift.
  const auto text = TextOn(axis, {7, 3});
  const auto leader = AddLeader(AddText(view, {60, 40}), {50, 0});
  EXPECT_EQ(leader->TieToFree(axis), S_OK);
  EXPECT_THAT(text->GetPosition(), IsNear(7, 0));
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  IDMCurve2D_var(axis)->GetEndPoints(start, end);
  Points hotPoints;
  EXPECT_EQ(VYRIDrwMarkupable_var(axis)->ComputeHotPoints(15, hotPoints), S_OK);
  EXPECT_THAT(hotPoints, testing::ElementsAre(start, IsNear((start.x + end.x) / 2, 0), end));
  EXPECT_EQ(start.y, 0);
  // Moving one of the two lines moves the axis by half as much: 10 gives 5 here, and 2 gives 1 at
  // the end.
  InTransaction([&] { MoveLine(upper, {0, 10}); });
  EXPECT_THAT(text->GetPosition(), IsNear(7, 5));
  Undo();
  // The axis line goes with its reference, and that is what makes the text's position invalid.
  // After the undo, the whole chain from line to axis to text and leader has to be linked again.
  InTransaction([&] { VYRDeleteFeature(upper); });
  EXPECT_TRUE(text->GetAssociativePosition()->IsInvalid());
  Undo();
  MoveLine(upper, {0, 2});
  EXPECT_THAT(text->GetPosition(), IsNear(7, 1));
  EXPECT_THAT(TipOf(leader), IsNear(50, 1));
}

TEST_F(AssociativePosition, FollowsThePickedPieceOfACenterLine) {
  const auto circle = Circle({0, 50}, 10);
  const VYRITechnoLink_var centerLine = VYRDrwCenterLineFactory(view).CreateCenterLineFromReferences(circle, nullptr);
  VYRBaseUnknown_var piece;
  centerLine->BuildMarkupGeometry(kFirstAxis, piece);
  // The path lists the picked piece first and then the center line it was built from. Text
  // position, orientation and leader all take this one path.
  const VYRBaseUnknown_var path = VYRMake<VYRPathObject>(std::vector<VYRBaseUnknown_var>{piece, centerLine});
  const auto text = AddText(view, {4, 53});
  EXPECT_EQ(text->AttachPosition(path), S_OK);
  EXPECT_EQ(text->AttachOrientation(path), S_OK);
  const auto leader = AddLeader(AddText(view, {60, 40}), {7, 50});
  EXPECT_EQ(leader->TieTo(path), S_OK);
  // The circle moves by (20, 10) and keeps its radius, so text and tip move by the same vector:
  // (4, 53) to (24, 63) and (7, 50) to (27, 60).
  InTransaction([&] { circle->SetCircleData({20, 60}, 10); });
  EXPECT_THAT(text->GetPosition(), IsNear(24, 63));
  EXPECT_THAT(TipOf(leader), IsNear(27, 60));

  InTransaction([&] { VYRDeleteFeature(centerLine); });
  EXPECT_TRUE(text->GetAssociativePosition()->IsInvalid());
  EXPECT_THAT(TipOf(leader), IsNear(27, 60));
  Undo();
  circle->SetCircleData({30, 60}, 10);
  EXPECT_THAT(text->GetPosition(), IsNear(34, 63));
  EXPECT_THAT(TipOf(leader), IsNear(37, 60));
}

TEST_F(AssociativePosition, APastedTextFollowsTheCopyOfItsLineOrElseTheOriginal) {
  const auto text = TextOn(line, {25, 10});
  // The returned list counts from 1 in the order of the copied elements, so here 1 is the line and
  // 2 the text.
  const VYRListValVYRBaseUnknown_var together = VYRDrwCopyAndPaste({line, text}, AddView());
  const VYRIDrwAnnotation_var alone = VYRDrwCopyAndPaste({text}, view)[1];
  const VYRIDrwAnnotation_var abroad = VYRDrwCopyAndPaste({text}, AddView())[1];
  // The copied line moves by 1 and the original by 5, so the results tell the links apart: 11 for
  // the text pasted with its line, 15 for the one alone in the same view, and 10 for the one in
  // another view, which follows neither.
  MoveLine(together[1], {0, 1});
  MoveLine(line, {0, 5});
  EXPECT_THAT(VYRIDrwAnnotation_var(together[2])->GetPosition(), IsNear(25, 11));
  EXPECT_THAT(alone->GetPosition(), IsNear(25, 15));
  EXPECT_THAT(abroad->GetPosition(), IsNear(25, 10));
}

TEST_F(AssociativePosition, GoesOutOfDateWithThePlaneOfItsView) {
  const VYRISpecObject_var position = TextOn(line, {25, 10})->GetAssociativePosition();
  // Setting the flag first means that only the change of plane can have cleared it.
  position->SetUpToDate(true);
  view->GetSketch()->SetAxisData(VYRMathO, VYRMathJ, VYRMathK);
  EXPECT_FALSE(position->IsUpToDate());
}

// The subscriptions drive the rebuilds; an update only builds a position that hears nothing. A plain reference is
// itself the object referenced.
TEST_F(AssociativePosition, IsUpdatedOnlyWhileItHearsNothingAndNamesItsReference) {
  const auto text = TextOn(line, {25, 10});
  const VYRIDrwAssociativePosition_var position = text->GetAssociativePosition();
  VYRBaseUnknown_var positional;
  VYRBaseUnknown_var secondary;
  EXPECT_EQ(position->GetReferencedObjects(positional, secondary), S_OK);
  EXPECT_EQ(positional, line);
  EXPECT_FALSE(secondary);

  const VYRISpecObject_var feature(position);
  // While subscribed, the position answers Update with S_OK but stays out of date, so the return
  // code does not tell whether a build took place. Only after Unsubscribe does Update build it.
  feature->SetUpToDate(false);
  EXPECT_EQ(feature->Update(), S_OK);
  EXPECT_FALSE(feature->IsUpToDate());
  VYRIDrwSubscriber_var(position)->Unsubscribe();
  feature->Update();
  EXPECT_TRUE(feature->IsUpToDate());
}

TEST_F(AssociativePosition, FollowsASegmentInSpace) {
  const auto segment = VYRCreateAnnSegment3D(container, {0, 0, 0}, {10, 0, 0});
  const auto position = TextOn(segment, {5, 2})->GetAssociativePosition();
  VYRISpecAttrAccess_var(position)->SetBoolean(Keys::GetKeyDrwAssociativePositionType3D(), true);
  EXPECT_EQ(position->Set3DViewPoint({5, 2, 3}, true), S_OK);
  // The share of 0.5 on the new length 20 gives x 10. The offset of (0, 2, 3) is added at the new
  // height 1, which makes (10, 2, 4).
  segment->SetEnds({0, 0, 1}, {20, 0, 1});
  VYRMathPoint anchor;
  position->Get3DViewPoint(anchor);
  EXPECT_THAT(anchor, IsNear3D(10, 2, 4));

  // Anchoring at x 4 keeps the offset of 2 along y despite the 9 passed in, while the former
  // offset of 3 along z is gone.
  EXPECT_EQ(position->Update3DReferenceData({4, 9, 1}), S_OK);
  position->Get3DViewPoint(anchor);
  EXPECT_THAT(anchor, IsNear3D(4, 2, 1));

  // Without a reference the point is only stored.
  const VYRIDrwAssociativePosition_var loose = Instantiate(DfDrwAssociativePosition);
  VYRISpecAttrAccess_var(loose)->SetBoolean(Keys::GetKeyDrwAssociativePositionType3D(), true);
  // E_FAIL does not mean that nothing happened: the point is readable afterwards.
  EXPECT_EQ(loose->Set3DViewPoint({1, 2, 3}, true), E_FAIL);
  loose->Get3DViewPoint(anchor);
  EXPECT_THAT(anchor, IsNear3D(1, 2, 3));
}

// An export context with one fixed answer for whatever element it is asked about, so that a test
// can take RefreshReferences through the states one by one.
class Export final : public VYRIPVQPDFExportContext {
 public:
  explicit Export(VYRExportState state) : state_(state) {}
  HRESULT GetExportState(const VYRBaseUnknown_var& /*element*/, VYRExportState& state) override {
    state = state_;
    return S_OK;
  }

 private:
  VYRExportState state_;
};

TEST_F(AssociativePosition, TakesUpItsReferenceAgainForAnExport) {
  const auto original = TextOn(line, {25, 10});
  // The copy's own place at (1, 1) is given up in the refresh. It takes the share of 0.25 and the
  // shift of 10 from the original, hence (25, 15) once the line has moved.
  const auto copy = TextOn(line, {1, 1});
  original->AttachOrientation(line);
  copy->AttachOrientation(line);
  VYRBaseUnknown_Associations pairs(container);
  pairs.AddAssociation(original->GetAssociativePosition(), copy->GetAssociativePosition());
  pairs.AddAssociation(original->GetAssociativeOrientation(), copy->GetAssociativeOrientation());

  for (const VYRBaseUnknown_var& feature : pairs.ListCopies()) {
    const VYRIPVQPDFExportData_var data(feature);
    // A pending reference gives S_FALSE and one left out of the export gives E_FAIL. The exported
    // state comes last because the checks below need the reference taken up.
    EXPECT_EQ(data->RefreshReferences(pairs, VYRMake<Export>(VYRExportState::kPending)), S_FALSE);
    EXPECT_EQ(data->RefreshReferences(pairs, VYRMake<Export>(VYRExportState::kLeftOut)), E_FAIL);
    EXPECT_EQ(data->RefreshReferences(pairs, VYRMake<Export>(VYRExportState::kExported)), S_OK);
    VYRListValVYRBaseUnknown_var pointed;
    VYRListValVYRBaseUnknown_var directional;
    VYRIDrwElement_var(feature)->GetPointedElements(pointed, directional);
    EXPECT_EQ(pointed, VYRListValVYRBaseUnknown_var{line});
  }
  MoveLine(line, {0, 5});
  EXPECT_THAT(copy->GetPosition(), IsNear(25, 15));
}

// A copy that rests on what it cannot take up again, a line of another view or a sheet, lets go of it.
TEST_F(AssociativePosition, AnExportDropsAReferenceThatCannotServe) {
  const auto original = TextOn(line, {25, 10});
  original->AttachOrientation(line);
  const auto copy = TextOn(line, {1, 1});
  copy->AttachOrientation(line);
  const auto elsewhere = Line({0, 0}, {10, 0}, AddView());
  copy->GetAssociativePosition()->SetPositionReferences(elsewhere, nullptr);
  copy->GetAssociativeOrientation()->SetReference(sheet);
  VYRBaseUnknown_Associations pairs(container);
  pairs.AddAssociation(original->GetAssociativePosition(), copy->GetAssociativePosition());
  pairs.AddAssociation(original->GetAssociativeOrientation(), copy->GetAssociativeOrientation());

  for (const VYRBaseUnknown_var& feature : pairs.ListCopies()) {
    // The result is S_OK although the reference is dropped; the loss shows only in the assertions
    // and getters below.
    EXPECT_EQ(VYRIPVQPDFExportData_var(feature)->RefreshReferences(pairs, VYRMake<Export>(VYRExportState::kExported)),
              S_OK);
  }
  ExpectAssertion("Feature type not yet supported");
  ExpectAssertion("Impossible to refresh the Associative orientation");
  VYRISpecObject_var positional;
  VYRISpecObject_var secondary;
  EXPECT_EQ(copy->GetAssociativePosition()->GetPositionReferences(positional, secondary), E_FAIL);
  EXPECT_FALSE(positional);
  EXPECT_FALSE(copy->GetAssociativeOrientation()->GetReference());

  // Without a reference there is nothing to take up, for either.
  for (const VYRBaseUnknown_var& feature : pairs.ListCopies()) {
    EXPECT_EQ(VYRIPVQPDFExportData_var(feature)->RefreshReferences(pairs, VYRMake<Export>(VYRExportState::kExported)),
              S_OK);
  }
  EXPECT_EQ(copy->GetAssociativePosition()->GetPositionReferences(positional, secondary), E_FAIL);
}

}  // namespace
