/*
 * Checks texts and the other annotation kinds: their boxes, attachment, change events, links to
 * parameters, copies, refusal of bad input and stored defaults. The tests create annotations
 * through the helpers or the annotation factory, change them through one interface and read the
 * effect through another, or from the strings and shapes that a view shows. Several go on through
 * undo and redo, so a change has to be complete in the journal as well as on screen. Positions in
 * the lists and link calls used here count from 1.
 */
#include <cmath>

#include "host/annotation/VYRDrwTextFactory.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/features/undo/VYRJournal.h"
#include "tests/support/Annotations.h"
#include "tests/support/Near.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Text : public VYRDrawingTest {
 protected:
  // Five characters of size 5: a box of 20 by 5.
  VYRIDrwAnnotationComponent_var Hello() {
    // The box is 4 wide for each character at this size, so "Hello" reaches from x = 10 to x = 30.
    const VYRIDrwTextProperties_var text = AddText(view, {10, 20}, "Hello");
    text->SetFontSize(5);
    VYRISpecObject_var(text)->Build();
    return text;
  }

  // Each parameter gets the same name, "ident", so the tests tell two of them apart by handle or
  // link name.
  VYRICkeParm_var Parameter(const char* value) const {
    return VYRICkeParmFactory_var(container)->CreateString("ident", value);
  }
};

// Corners come as lower left, lower right, upper left, upper right of the text itself, not of the
// paper. That is why turning or mirroring changes which coordinates come first.
TEST_F(Text, BoxFollowsAnchorAngleMirrorAndFrame) {
  const auto text = Hello();
  const VYRIDrwTextProperties_var properties(text);
  EXPECT_THAT(text->GetBoxCorners(), ElementsAre(IsNear(10, 20), IsNear(30, 20), IsNear(10, 25), IsNear(30, 25)));

  // A new anchor point leaves the position at (10, 20) and shifts the box instead, here to x from
  // -10 to 10. Turned by 90 degrees about that position, the width of 20 runs down to y = 0 and
  // the height of 5 goes to x = 5.
  properties->SetAnchorPoint(TextAnchorPoint::kLowerRight);
  EXPECT_THAT(text->GetPosition(), IsNear(10, 20));
  text->SetAngle(90);
  EXPECT_THAT(text->GetBoxCorners(), ElementsAre(IsNear(10, 0), IsNear(10, 20), IsNear(5, 0), IsNear(5, 20)));

  text->SetAngle(0);
  text->SetMirrored(true);
  EXPECT_THAT(text->GetBoxCorners(), ElementsAre(IsNear(30, 20), IsNear(10, 20), IsNear(30, 25), IsNear(10, 25)));

  text->SetMirrored(false);
  properties->SetAnchorPoint(TextAnchorPoint::kBaseStart);
  // The frame stands 2 outside the text: its lower left corner is (8, 18), while the text box
  // proper still ends at (30, 25).
  properties->SetFrameShape(FrameShape::kRectangle);
  EXPECT_THAT(text->GetBoxCorners()[0], IsNear(8, 18));
  EXPECT_THAT(VYRIDrwPrivateText_var(text)->GetTextBoxCorners()[3], IsNear(30, 25));
}

TEST_F(Text, KeepsItsSizeAndOnRequestItsAngleOnPaper) {
  const auto text = Hello();
  // The length of the frame's v vector is the text height in units of the view, not of the paper.
  const auto shownHeight = [this] { return std::get<DrawnText>(Shown(view).back().shape).frame.v.Norm(); };
  EXPECT_DOUBLE_EQ(shownHeight(), 5);
  const VYRIDftViewPositioning_var placement(view);

  VYRTransaction scaling(view);
  placement->SetScale(2);
  scaling.Commit();
  // At scale 2 a text of constant paper size takes half the room in the view: 10 by 2.5 from (10,
  // 20), which ends at (20, 22.5). GetCorners keeps answering with the unscaled 20 by 5.
  EXPECT_THAT(text->GetBoxCorners()[3], IsNear(20, 22.5));
  EXPECT_THAT(VYRIDrwText_var(text)->GetCorners()[3], IsNear(30, 25));
  EXPECT_DOUBLE_EQ(shownHeight(), 2.5);
  document->GetJournal().Undo();
  EXPECT_DOUBLE_EQ(shownHeight(), 5);

  // The undo above has put the scale back to 1, so the width is 20 again. With its angle tied to
  // the paper, the text turns by -90 degrees inside the view when the view turns by 90, and its
  // lower right corner comes to (10, 20 - 20).
  text->SetAngleRelativeToView(false);
  placement->SetAngle(VYRPI / 2);
  EXPECT_THAT(text->GetBoxCorners()[1], IsNear(10, 0));
}

// Hung on a corner of another text, a note keeps its offset from that corner; a move may hang it on another one.
TEST_F(Text, AMovedNoteKeepsToTheCornerThatItNowFaces) {
  const auto box = AddTextWithBox(view, {0, 0}, {10, 4});
  const auto note = AddText(view, {11, 5});
  ASSERT_EQ(note->AttachPosition(box, {.behavior = VYRAssPositioningBehavior::kAbsolute}), S_OK);
  // The note sits (1, 1) beyond the upper right corner (10, 4). When that corner goes to (20, 8),
  // the note follows to (21, 9).
  ResizeAnnotation(box, 20, 8);
  EXPECT_THAT(note->GetPosition(), IsNear(21, 9));

  // The note now faces the lower left corner (0, 0), which resizing doesn't move. Had it stayed
  // tied to the upper right one, the next resize would have dragged it along.
  MoveAnnotation(note, {-1, -1});
  EXPECT_THAT(note->GetPosition(), IsNear(-1, -1));
  ResizeAnnotation(box, 10, 4);
  EXPECT_THAT(note->GetPosition(), IsNear(-1, -1));
}

TEST_F(Text, AnnouncesEachRealChangeOnceOnBothChannels) {
  const auto text = Hello();
  AddLeader(text, {0, 0});
  const auto changes = VYRMake<ChangeCounter>(text);
  // The text is already at (10, 20), so this move changes nothing and must stay silent.
  MoveAnnotation(text, {10, 20});
  EXPECT_EQ(changes->modelEvents, 0);

  // A listener that builds the text again must not start a second round.
  AddCallback(changes, text, VYRNotification::EventNameOf<VYRModify>(),
              [](const VYREvent& event) { VYRISpecObject_var(event.publisher)->Build(); });
  VYRTransaction move(text);
  MoveAnnotation(text, {11, 20});
  move.Commit();
  document->GetJournal().Undo();
  VYRISpecObject_var(text)->Build();
  // One event per channel covers the whole sequence: the listener's rebuild, the undo and the last
  // Build add none.
  EXPECT_EQ(changes->modelEvents, 1);
  EXPECT_EQ(changes->featureEvents, 1);
}

TEST_F(Text, RelabelsWithItsParameterThroughUndo) {
  const auto ident = Parameter("A");
  // Only a bracketed name that belongs to a parameter is a link. The lone "<" and "<nobody>" stay
  // in the text as plain characters.
  const VYRIDrwText_var text = AddText(view, {0, 0}, "a<b <" + ident->GetLinkName() + ">-<nobody>");
  EXPECT_THAT(ShownStrings(view), ElementsAre("a<b A-<nobody>"));

  VYRTransaction renaming(view);
  ident->Valuate("BB");
  renaming.Commit();
  EXPECT_THAT(ShownStrings(view), ElementsAre("a<b BB-<nobody>"));
  document->GetJournal().Undo();
  EXPECT_THAT(ShownStrings(view), ElementsAre("a<b A-<nobody>"));
  // Redo makes "BB" the current value again, and this is the value that the text must keep once
  // the parameter is gone.
  document->GetJournal().Redo();

  VYRTransaction deletion(view);
  VYRDeleteFeature(ident);
  // The refresh happens inside the transaction, so whatever it does to the text is undone together
  // with the deletion. Afterwards the link is live again, as the new value "C" shows.
  text->RefreshGeometry();
  deletion.Commit();
  EXPECT_EQ(text->GetString(), "a<b BB-<nobody>");
  document->GetJournal().Undo();
  ident->Valuate("C");
  EXPECT_THAT(ShownStrings(view), ElementsAre("a<b C-<nobody>"));
}

TEST_F(Text, ReplacesSelectedRunsByALink) {
  const auto first = Parameter("A");
  const auto second = Parameter("B");
  const VYRIDrwText_var text = VYRDrwTextFactory::CreateIsolatedText(view);
  const VYRIDrwSubString_var runs(text);
  EXPECT_THAT(view->GetTexts().Items(), IsEmpty());

  text->SetString("SetAsDefault");
  // The text is a single run here. A link needs a parameter and a position no further than one
  // past the last run, so 3 is refused now but accepted below, when there are two runs. Replacing
  // fails as long as nothing is selected.
  EXPECT_EQ(text->LinkParameter(1, nullptr), E_INVALIDARG);
  EXPECT_EQ(text->LinkParameter(3, first), E_INVALIDARG);
  EXPECT_EQ(runs->ReplaceSelectionByLink(first), E_FAIL);
  EXPECT_EQ(runs->SelectRange(2, 2), E_INVALIDARG);
  // Ranges count runs, not characters: this one takes in the whole string, which the link
  // replaces. Linking at 1 and then at 3 puts a "B" on either side of the "A".
  ASSERT_EQ(runs->SelectRange(0, 1), S_OK);
  ASSERT_EQ(runs->ReplaceSelectionByLink(first), S_OK);
  ASSERT_EQ(text->LinkParameter(1, second), S_OK);
  ASSERT_EQ(text->LinkParameter(3, second), S_OK);
  EXPECT_EQ(text->GetString(), "BAB");

  VYRRawCollint positions;
  ASSERT_EQ(runs->GetLinkPositions(second, positions), S_OK);
  EXPECT_THAT(positions, ElementsAre(1, 3));
  // With three runs, the range that was refused before is valid and picks the middle one. The
  // first parameter then has no link left, and the second is listed once although three runs use
  // it.
  runs->SelectRange(2, 2);
  runs->ReplaceSelectionByLink(second);
  VYRListValVYRISpecObject_var parameters;
  runs->GetLinkedParameters(parameters);
  EXPECT_EQ(parameters, VYRListValVYRISpecObject_var{second});
}

TEST_F(Text, APastedCopyKeepsItsLinkAndHasItsOwnLeader) {
  const auto ident = Parameter("A");
  const auto text = AddText(view, {0, 0}, "<" + ident->GetLinkName() + ">");
  const auto leader = AddLeader(text, {-20, 0});
  const VYRIView_var other = AddView();
  EXPECT_THAT(ShownStrings(other), IsEmpty());

  // Only the text is selected, yet its leader is copied with it. The copy's link leads to the same
  // parameter as the original's, so one new value reaches both.
  const VYRIDrwEltWithLeader_var copy = VYRDrwCopyAndPaste({text}, other)[1];
  ident->Valuate("B");
  EXPECT_THAT(ShownStrings(other), ElementsAre("B"));
  ASSERT_EQ(copy->GetLeaderCount(), 1);
  EXPECT_NE(copy->GetLeader(1), leader);
}

TEST_F(Text, BadInputLeavesAFiniteBoxOrNothing) {
  const VYRIAnnFactory_var annotations(view);
  const VYRIDrwAnnotationComponent_var empty = annotations->CreateText();
  const VYRAnnCorners corners = empty->GetBoxCorners();
  // A text without characters still has a box of some width.
  EXPECT_GT(corners[1].x - corners[0].x, 0.001);
  EXPECT_EQ(empty->SetPosition({NAN, 0}), E_INVALIDARG);
  EXPECT_EQ(empty->SetSize(0, 1), E_INVALIDARG);

  const std::string before = Snapshot(view);
  EXPECT_FALSE(annotations->CreateText(0, INFINITY, "A"));
  EXPECT_FALSE(annotations->CreateBalloon(NAN, 0, 0, 0, u"1"));
  EXPECT_EQ(annotations->CreateTable(nullptr, nullptr), E_NOTIMPL);
  // The refused calls must not leave a half-made annotation in the view.
  EXPECT_EQ(Snapshot(view), before);

  const auto line = Line({0, 0}, {10, 0});
  const int features = CountFeatures(view);
  EXPECT_TRUE(FAILED(VYRIDrwAnnotation_var(empty)->AttachPosition(sheet)));
  const VYRAnnAttachment nowhere{.mode = VYRAssProjectingMode::kAlongDirection, .direction = {NAN, 1}};
  EXPECT_EQ(VYRIDrwAnnotation_var(empty)->AttachPosition(line, nowhere), E_INVALIDARG);
  EXPECT_TRUE(FAILED(AddLeader(empty, {5, 5})->TieTo(sheet)));
  // The one new feature is the leader itself, which exists before TieTo is tried. None of the
  // three failed attachments may leave a feature of its own.
  EXPECT_EQ(CountFeatures(view), features + 1);
}

TEST_F(Text, EachKindAnswersOnlyItsOwnInterfaces) {
  const VYRIAnnFactory_var annotations(view);
  const VYRBaseUnknown_var text = annotations->CreateText();
  const VYRIDrwSimpleText_var simple =
      annotations->CreateSimpleText(0, 0, TextAnchorPoint::kLowerLeft, 0, 0, u"s", nullptr);
  EXPECT_FALSE(text.Answers<VYRIDrwSimpleText>());
  EXPECT_FALSE(simple.Answers<VYRIDrwText>());
  EXPECT_EQ(simple->GetStringHolder(1)->GetString(), "s");
  EXPECT_FALSE(simple->GetStringHolder(2));

  EXPECT_TRUE(annotations->CreateBalloon(0, 0, 20, 20, u"1").Answers<VYRIDrwText>());
  EXPECT_TRUE(annotations->CreateDatumFeature(0, 0, 20, 20, u"D").Answers<VYRIDrwText>());
  EXPECT_TRUE(annotations->CreateDatumTarget(0, 0, 20, 20, u"6", u"A1", false).Answers<VYRIDrwText>());
  EXPECT_TRUE(annotations->CreateRoughness(0, 0, 90, u"3.2", 1, 2, 3).Answers<VYRIDftRough>());
  EXPECT_TRUE(annotations->CreateGDT(5, 5));
  // The strings come in order of creation. The two strings of the datum target are joined by a
  // slash, and the empty text and the GDT contribute nothing.
  EXPECT_THAT(ShownStrings(view), ElementsAre("s", "1", "D", "6/A1", "3.2"));
}

TEST_F(Text, ASymbolTakesItsLookButNotItsPlaceFromTheStoredDefault) {
  const VYRIAnnFactory_var annotations(view);
  const VYRIDrwTextProperties_var model = annotations->CreateBalloon(0, 0, 20, 20, u"1");
  model->SetFontSize(7);
  VYRIDrwEltWithLeader_var(model)->GetLeader(1)->SetHeadSymbol(HeadSymbol::kClosed);
  // The second leader makes the model differ from a new balloon in the number of leaders, so the
  // test can see that this number isn't taken over.
  AddLeader(model, {50, 0});
  VYRIDrwDefault_var(model)->StoreAsDefault("");

  const VYRIDrwEltWithLeader_var balloon = annotations->CreateBalloon(1, 2, 30, 30, u"2");
  EXPECT_EQ(VYRIDrwTextProperties_var(balloon)->GetFontSize(), 7);
  EXPECT_EQ(VYRIDrwText_var(balloon)->GetString(), "2");
  ASSERT_EQ(balloon->GetLeaderCount(), 1);
  EXPECT_EQ(balloon->GetLeader(1)->GetHeadSymbol(), HeadSymbol::kClosed);
  VYRMathPoint2D tip;
  balloon->GetLeader(1)->GetPoint(1, tip);
  // The tip comes from the first two arguments of the call, not from the model's (0, 0).
  EXPECT_THAT(tip, IsNear(1, 2));
}

}  // namespace
