/*
 * Checks section and projection callouts, whose line has an arrow and a text at its ends, then a
 * markup arrow by itself and the functions that place a text. A test marks a profile, changes the
 * profile, scale, layout or breaks, and compares the result with the model or with what the view
 * draws. Most numbers follow from three lengths at scale 1: an arrow is 10 long, its text stands
 * 0.66666 of the way along it, and the text keeps 2.625 clear. A drawn shaft is listed with its
 * head first. Edits to be undone are wrapped in a journal step.
 */
#include <functional>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIViewName.h"
#include "host/drawing/interfaces/elements/VYRITechnoLink.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/graphics/visu/VYRVisManager.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/events/VYRCallbacks.h"
#include "orvane/callouts/TextPlacement.h"
#include "tests/orvane/callouts/CalloutFixture.h"
#include "tests/support/BreakBands.h"

namespace {

using SectionCallout = CalloutFixture;
using ProjectionCallout = CalloutFixture;
using MarkupArrow = CalloutFixture;

TEST_F(SectionCallout, FollowsItsIdentItsProfileAndItsAttachmentAlsoThroughUndo) {
  const VYRIDrwSectionCallout_var callout = Mark(Section());
  EXPECT_THAT(Heads(callout), ElementsAre(IsNear(20, 40), IsNear(120, 40)));
  EXPECT_EQ(callout->GetEndArrow()->GetAngle(), 90);
  // The line runs from (20, 30) to (120, 30) with its arrows pointing up, so a text stands at 20 +
  // 2.625 = 22.625 and 30 + 6.6666 = 36.6666.
  EXPECT_THAT(TextPositions(callout), ElementsAre(IsNear(22.625, 36.6666), IsNear(122.625, 36.6666)));
  EXPECT_EQ(VYRIDrwTextProperties_var(callout->GetText2())->GetAnchorPoint(), TextAnchorPoint::kLowerLeft);
  EXPECT_THAT(ShownStrings(view), ElementsAre("A", "A"));

  SetIdent(callout->GetFeatureDef(), "B");
  EXPECT_THAT(ShownStrings(view), ElementsAre("B", "B"));

  MoveProfile(callout, {0, 15});
  Update();
  EXPECT_THAT(TextPositions(callout), ElementsAre(IsNear(22.625, 51.6666), IsNear(122.625, 51.6666)));
  EXPECT_THAT(DrawnShaft(callout->GetStartArrow()), ElementsAre(IsAbout(20, 55), IsAbout(20, 45)));

  Journal().Begin();
  // The second call must change nothing more. The heads now touch the line at y = 45 and the tails
  // hang at 35, so the texts go to 45 - 6.6666 = 38.3334.
  callout->SetArrowsAttachement(true);
  callout->SetArrowsAttachement(true);
  Journal().Commit();
  EXPECT_THAT(TextPositions(callout), ElementsAre(IsNear(22.625, 38.3334), IsNear(122.625, 38.3334)));
  EXPECT_THAT(DrawnShaft(callout->GetEndArrow()), ElementsAre(IsAbout(120, 45), IsAbout(120, 35)));

  // One undo takes back both calls, since they share a journal step. The move of the profile came
  // before Begin and stays.
  Journal().Undo();
  EXPECT_THAT(TextPositions(callout), ElementsAre(IsNear(22.625, 51.6666), IsNear(122.625, 51.6666)));
  EXPECT_THAT(DrawnShaft(callout->GetEndArrow()), ElementsAre(IsAbout(120, 55), IsAbout(120, 45)));
}

TEST_F(SectionCallout, TurnsItsTextsWithTheLine) {
  const VYRIDrwSectionCallout_var callout = Mark(Section());
  // The end goes from (120, 30) to (20, 130), which stands the line upright and turns the arrows
  // to the left.
  ProfileOf(callout)->GetComponents<VYRI2DCurve>()[1]->GetEndPoint()->SetPointData({20, 130});
  Update();
  EXPECT_THAT(Heads(callout), ElementsAre(IsNear(10, 30), IsNear(10, 130)));
  // 180 and -180 degrees are the same direction, so the sign is dropped.
  EXPECT_EQ(std::abs(callout->GetStartArrow()->GetAngle()), 180);
  EXPECT_THAT(TextPositions(callout), ElementsAre(IsNear(13.3334, 32.625), IsNear(13.3334, 132.625)));
}

TEST_F(SectionCallout, SquaresItsEndArrowToTheLastPieceAndThickensEndsAndBends) {
  const VYRIDrwSectionCallout_var callout = Mark(Section({{0, 0}, {50, 0}, {50, 40}}, -VYRMathJ));
  // The direction -J belongs to the first piece. The line turns left by 90 degrees at the bend and
  // the end arrow turns with it, to the right: 50 + 10 = 60.
  EXPECT_THAT(Heads(callout), ElementsAre(IsNear(0, -10), IsNear(60, 40)));

  const auto countLines = [&](int lineType, int thickness) {
    return std::ranges::count_if(Shown(view), [&](const DrawnItem& item) {
      return item.GetModel() == callout && item.attributes.GetLineType() == lineType &&
             item.attributes.GetThickness() == thickness;
    });
  };
  EXPECT_EQ(countLines(4, 1), 1);
  // The four thick strokes are one at either end and two at the bend, one for each piece that
  // meets there.
  EXPECT_EQ(countLines(1, 4), 4);
  callout->SetVisibilityMode(SectionLayout::kCornersAndArrows);
  Update();
  EXPECT_EQ(countLines(4, 1), 0);
  EXPECT_EQ(countLines(1, 4), 4);

  callout->SetVisibilityMode(SectionLayout::kOneArrow);
  Update();
  // The default arrow position is 50, the middle of the first piece: x = 25 between 0 and 50.
  EXPECT_THAT(DrawnShaft(callout->GetStartArrow()), ElementsAre(IsAbout(25, -10), IsAbout(25, 0)));
  EXPECT_THAT(DrawnShaft(callout->GetEndArrow()), IsEmpty());
}

TEST_F(SectionCallout, BuiltAgainMovesNothing) {
  // Coordinates such as 0.1 and 33.3 have no exact binary form, so a build that started from its
  // own rounded result could creep a little further with each repeat.
  const VYRISpecObject_var callouts[] = {Mark(Section({{0.1, 0.7}, {33.3, 21.9}, {41.7, 3.3}})), Mark(Projection())};
  const std::string built = Snapshot(document);
  for (int build = 0; build < 3; ++build) {
    for (const VYRISpecObject_var& callout : callouts) callout->Build();
  }
  EXPECT_EQ(Snapshot(document), built);
}

TEST_F(SectionCallout, KeepsItsSizeOnPaperWhenTheScaleChangesAlsoThroughUndo) {
  // At scale 2, an arrow sized on paper is 10 / 2 = 5 long in the view, and the attachment decides
  // which end stays on the line at y = 30. The first callout keeps its tail there and has its head
  // at 35; the second keeps its head there and has its tail at 25. The third stays 10 long.
  const VYRIDrwSectionCallout_var onPaper = Mark(Section(), 1 | CalloutMode::kSizedOnPaper);
  const VYRIDrwSectionCallout_var byHead = Mark(Section(), 1 | CalloutMode::kSizedOnPaper);
  const VYRIDrwSectionCallout_var withView = Mark(Section(), 1);
  byHead->SetArrowsAttachement(true);
  Shown(view);

  Journal().Begin();
  SetScale(2);
  Journal().Commit();
  EXPECT_THAT(DrawnShaft(onPaper->GetStartArrow()), ElementsAre(IsAbout(20, 35), IsAbout(20, 30)));
  EXPECT_THAT(DrawnShaft(byHead->GetStartArrow()), ElementsAre(IsAbout(20, 30), IsAbout(20, 25)));
  EXPECT_THAT(DrawnShaft(withView->GetStartArrow()), ElementsAre(IsAbout(20, 40), IsAbout(20, 30)));

  Journal().Undo();
  EXPECT_THAT(DrawnShaft(onPaper->GetStartArrow()), ElementsAre(IsAbout(20, 40), IsAbout(20, 30)));

  VYRISpecAttrAccess_var makeUp;
  VYRDftModelToolbox::FindMakeup(view, makeUp);
  // A scale of 0 gives the arrow its length at scale 1 instead of dividing by zero.
  makeUp->SetDouble("Scale", 0);
  VYRISpecObject_var(onPaper)->Build();
  EXPECT_THAT(DrawnShaft(onPaper->GetStartArrow()), ElementsAre(IsAbout(20, 40), IsAbout(20, 30)));
}

TEST_F(SectionCallout, ComesBackWithItsDisplayAndItsSubscription) {
  const VYRIDrwSectionCallout_var callout = Mark(Section(), 1 | CalloutMode::kSizedOnPaper);
  Shown(view);
  Journal().Begin();
  VYRDeleteFeature(callout);
  Journal().Commit();
  EXPECT_THAT(Shown(view), IsEmpty());
  EXPECT_EQ(VYRIDrwSubscriber_var(callout)->IsSubscribed(), 0);

  Journal().Undo();
  EXPECT_THAT(ShownStrings(view), ElementsAre("A", "A"));
  // The new scale shows that the callout listens again after the undo: its arrow shrinks from 10
  // to 5.
  SetScale(2);
  EXPECT_THAT(DrawnShaft(callout->GetStartArrow()), ElementsAre(IsAbout(20, 35), IsAbout(20, 30)));
}

// An undo restores the attributes in silence, so the callout tells the display.
TEST_F(SectionCallout, AnnouncesItselfAndItsPartsAfterAnUndo) {
  const VYRIDrwSectionCallout_var callout = Mark(Section());
  // The comparison below includes the order and the number of notices: one for each part, arrows
  // before texts.
  const std::vector<VYRBaseUnknown_var> parts{callout->GetStartArrow(), callout->GetEndArrow(), callout->GetText1(),
                                              callout->GetText2()};
  std::vector<VYRBaseUnknown_var> modified;
  for (const VYRBaseUnknown_var& part : parts) {
    AddCallback(view, part, VYRNotification::EventNameOf<VYRModify>(),
                [&modified](const VYREvent& event) { modified.push_back(event.publisher); });
  }
  Journal().Begin();
  callout->SetProfileThickness(3);
  Journal().Commit();
  // Drops the notices of the edit itself, so that only those of the undo are compared.
  modified.clear();
  Journal().Undo();
  EXPECT_EQ(modified, parts);

  std::vector<VYRBaseUnknown_var> created;
  // Creation is announced by the view, and the notice carries the object that came back.
  AddCallback(view, view, VYRNotification::EventNameOf<VYRCreate>(), [&created](const VYREvent& event) {
    created.push_back(event.notification.As<VYRCreate>()->GetObject());
  });
  Journal().Begin();
  VYRDeleteFeature(callout);
  Journal().Commit();
  Journal().Undo();
  EXPECT_THAT(created, testing::Contains(VYRBaseUnknown_var(callout)));
}

TEST_F(SectionCallout, BuildsWithoutAShapedViewAndSkipsAnEndWithoutArrow) {
  const VYRISpecObject_var section = Section();
  section->Detach();
  const VYRIDrwSectionCallout_var callout = Mark(section);
  // The arrows take their place from the profile, so they stand right although the section is
  // detached.
  EXPECT_THAT(Heads(callout), ElementsAre(IsNear(20, 40), IsNear(120, 40)));
  EXPECT_EQ(VYRIDrwText_var(callout->GetText2())->GetString(), "");

  VYRDeleteFeature(callout->GetEndArrow());
  MoveProfile(callout, {0, 15});
  Update();
  callout->SetArrowsAttachement(true);
  // The start text follows its arrow to 45 - 6.6666 = 38.3334. The other text has lost its arrow
  // and stays at 36.6666, where it was before the profile moved.
  EXPECT_THAT(TextPositions(callout), ElementsAre(IsNear(22.625, 38.3334), IsNear(122.625, 36.6666)));
}

// A text made again takes the callout's style, which reaches the text that was kept too, of either kind. The kept one
// is the first: the build moves the second end's text after it makes the first, and that move draws it again anyway.
TEST_F(SectionCallout, DrawsTheTextThatItKeptAgainWhenItMakesTheOther) {
  AddStyle("SectionCallout", {})->SetInteger("Text.Frame", kStyleOccurrence, 0);
  const VYRIDrwSectionCallout_var callout = Mark(Section());
  // Puts a simple text in the place of the first one. The old text is deleted before the new one
  // is set, and the update lets the callout take it in.
  const auto simpleText = [&] {
    const VYRIDrwSimpleText_var text = Instantiate(DfDrwSimpleText);
    text->GetStringHolder(1)->SetString("A");
    VYRDeleteFeature(callout->GetText1());
    callout->SetText1(text);
    Update();
  };
  for (const auto& [kind, makeKept] :
       {std::pair<const char*, std::function<void()>>{"rich", [] {}}, {"simple", simpleText}}) {
    SCOPED_TRACE(kind);
    makeKept();
    const VYRISpecObject_var kept = callout->GetText1();
    const std::string plain = SheetAsShown();
    // The kept text gets a frame that the style does not have. The assertion makes sure that the
    // frame shows on the sheet; otherwise the comparison at the end would prove nothing.
    VYRIDrwTextProperties_var(kept)->SetFrameShape(1);
    VYRDfsVisuEventsToolbox::DispatchModify(kept);
    ASSERT_NE(SheetAsShown(), plain);

    VYRDeleteFeature(callout->GetText2());
    Update();
    ASSERT_TRUE(callout->GetText2());
    EXPECT_EQ(VYRIDrwTextProperties_var(kept)->GetFrameShape(), 0);
    // C++ does not fix the order in which function arguments are evaluated, so the sheet is read
    // in a statement of its own before it is drawn afresh.
    const std::string shown = SheetAsShown();
    EXPECT_EQ(shown, SheetDrawnAfresh());
  }
}

TEST_F(SectionCallout, CarriesASimpleTextAlongAndLinksItsPlaceholder) {
  const VYRIDrwSectionCallout_var callout = Mark(Section());
  const VYRIDrwSimpleText_var text = Instantiate(DfDrwSimpleText);
  // This text keeps its own place and only takes the step of the profile: 2 + 15 = 17. Its
  // placeholder string gives way to the ident "A" of the section.
  text->SetPosition({1, 2});
  text->GetStringHolder(1)->SetString("SetAsDefault");
  VYRDeleteFeature(callout->GetText1());
  callout->SetText1(text);
  MoveProfile(callout, {0, 15});
  Update();
  EXPECT_THAT(text->GetPosition(), IsNear(1, 17));
  EXPECT_THAT(ShownStrings(view), ElementsAre("A", "A"));
}

TEST_F(SectionCallout, IgnoresValuesOutOfRange) {
  const VYRIDrwSectionCallout_var callout = CreateCallout(Section());
  EXPECT_EQ(callout->GetArrowPosition(), 50);
  EXPECT_EQ(callout->GetCornerLength(), 1);
  // The attribute is written directly, past the setter. The 7 survives only if the setter refuses
  // the three lengths that follow.
  VYRISpecAttrAccess_var(callout)->SetInteger("CornerLength", 7);
  for (const double length : {0.0, -1.0, 1e6}) callout->SetCornerLength(length);
  EXPECT_EQ(callout->GetCornerLength(), 7);

  // The good value comes first, so a bad one that got through would replace it. 100 is still in
  // range, 101 is not.
  for (const int position : {100, -1, 101}) callout->SetArrowPosition(position);
  EXPECT_EQ(callout->GetArrowPosition(), 100);
  // Again the good value leads: 127 is taken, while 0 and 128 are refused.
  for (const int code : {127, 0, 128}) {
    callout->SetProfileThickness(code);
    callout->SetProfileLinetype(code);
    callout->SetCornerThickness(code);
    callout->SetCornerLinetype(code);
  }
  EXPECT_THAT((std::array{callout->GetProfileThickness(), callout->GetProfileLinetype(), callout->GetCornerThickness(),
                          callout->GetCornerLinetype()}),
              testing::Each(127));
}

TEST_F(SectionCallout, HandsOutThePiecesOfItsLine) {
  const VYRITechnoLink_var link = Mark(Section({{0, 0}, {50, 0}, {50, 40}, {90, 40}}));
  const auto piece = [](const VYRITechnoLink_var& of, const char16_t* name) {
    IDMCurve2D_var line;
    // The call returns E_FAIL even when it hands out a curve, so only the handle tells whether
    // there is one. An empty list stands for no curve.
    EXPECT_EQ(of->BuildMarkupGeometry(name, line), E_FAIL);
    Points ends(line ? 2 : 0);
    if (line) line->GetEndPoints(ends[0], ends[1]);
    return ends;
  };
  EXPECT_THAT(piece(link, u"2"), ElementsAre(IsNear(50, 0), IsNear(50, 40)));
  // Pieces are numbered from 1. A name that is not a number gives the first piece, but a number
  // outside 1 to 3 gives none, and neither does one too large for 64 bits.
  EXPECT_THAT(piece(link, u"x"), ElementsAre(IsNear(0, 0), IsNear(50, 0)));
  for (const char16_t* name : {u"0", u"4", u"-1", u"99999999999999999999"}) EXPECT_THAT(piece(link, name), IsEmpty());
  EXPECT_THAT(piece(Mark(Detail()), u"1"), IsEmpty());

  VYRBaseUnknown_var line;
  std::u16string name;
  link->BuildMarkupGeometry(u"3", line);
  EXPECT_EQ(link->GetGeometryName(line, name), S_OK);
  EXPECT_EQ(name, u"3");
  // A null geometry is answered with S_FALSE, which the SUCCEEDED macro counts as success.
  EXPECT_EQ(link->GetGeometryName(nullptr, name), S_FALSE);
  EXPECT_EQ(link->GetTechnoLinkType(name), S_OK);
  EXPECT_EQ(name, u"Markup");

  const VYRISketch_var bands = AddView();
  const VYRIGenerSpec_var broken = view;
  broken->AddBreakView(bands, VYRMathI2D, {Line({60, 0}, {60, 9}, bands)}, {Line({80, 0}, {80, 9}, bands)});
  VYRIUnknownList_var pairs;
  VYRIDrwBreakView_var(broken->GetBreakViewFeature())->GetBrokenLines(pairs);
  VYRIDrwBrokenLines_var(pairs->Item(0))->SetTranslation(0, -15);
  // The pieces come in the broken layout: the end at x = 90 lies past the band and moves to 75,
  // while the start at 50 stays.
  EXPECT_THAT(piece(link, u"3"), ElementsAre(IsNear(50, 40), IsNear(75, 40)));
}

// The line is drawn through its corners as the view shows them; each end takes its arrow and its text along.
TEST_F(SectionCallout, IsDrawnAndPickedInTheBrokenLayoutOfItsView) {
  // What lies past x = 80 moves 15 to the left, so the band from 60 to 80 closes to a gap from 60 to 65.
  BreakAlongX(*this, {{60, 80, 0, -15}});
  const VYRIDrwSectionCallout_var callout = Mark(Section({{10, 0}, {100, 0}, {100, 40}}, -VYRMathJ));
  const auto drawnLine = [&] {
    for (const DrawnItem& item : Shown(view)) {
      // The line is told from other polylines by its three points and by having the callout itself
      // as its model.
      const auto* line = std::get_if<DrawnPolyline>(&item.shape);
      if (line != nullptr && line->points.size() == 3 && item.GetModel() == callout) return line->points;
    }
    return Points();
  };
  EXPECT_THAT(drawnLine(), ElementsAre(IsAbout(10, 0), IsAbout(85, 0), IsAbout(85, 40)));
  // Heads are read from the model, which knows no break: 100 + 10 = 110. The same head is drawn at
  // 95.
  EXPECT_THAT(Heads(callout), ElementsAre(IsNear(10, -10), IsNear(110, 40)));
  EXPECT_THAT(DrawnShaft(callout->GetStartArrow()), ElementsAre(IsAbout(10, -10), IsAbout(10, 0)));
  EXPECT_THAT(DrawnShaft(callout->GetEndArrow()), ElementsAre(IsAbout(95, 40), IsAbout(85, 40)));

  // A pick on the line, or on a corner, finds the callout and the piece that it hands out to annotations, where it is
  // drawn.
  const auto pickedPiece = [&](const VYRMathPoint2D& point) {
    const auto picked = VYRVisManager::GetVisManager().Select(*VYRI2DGeoVisu_var(view)->GetRep(), point, 0.5);
    const VYRIPathObject_var piece = picked ? picked->FindElement<VYRIPathObject>() : nullptr;
    VYRIUnknownList_var objects;
    // The picked path lists the curve first and the callout second. A pick that leads to something
    // else counts as a miss.
    if (!piece || FAILED(piece->GetObjects(objects)) || objects->Item(1) != callout) return Points();
    Points ends(2);
    IDMCurve2D_var(objects->Item(0))->GetEndPoints(ends[0], ends[1]);
    return ends;
  };
  // The pick is 0.2 off the line at x = 85, within the tolerance of 0.5. The unbroken place near x
  // = 100, tried below, must find nothing.
  EXPECT_THAT(pickedPiece({85.2, 20}), ElementsAre(IsNear(85, 0), IsNear(85, 40)));
  EXPECT_THAT(pickedPiece({10.5, 0.2}), ElementsAre(IsNear(10, 0), IsNear(85, 0)));
  EXPECT_THAT(pickedPiece({100.2, 20}), IsEmpty());
  callout->SetVisibilityMode(SectionLayout::kCornersAndArrows);
  Update();
  // The long line is not drawn in this layout, so the pick has to hit the short stroke at the end
  // (85, 40).
  EXPECT_THAT(pickedPiece({85.2, 39.5}), ElementsAre(IsNear(85, 0), IsNear(85, 40)));
  callout->SetVisibilityMode(SectionLayout::kLinesAndArrows);

  // The view follows a new break, and the text of the end stays beside its arrow.
  VYRIUnknownList_var zones;
  VYRIDrwBreakView_var(view->GetGenerativeSpec()->GetBreakViewFeature())->GetBrokenLines(zones);
  // The far side now moves by 10 instead of 15, which puts the corner at 100 - 10 = 90.
  VYRIDrwBrokenLines_var(zones->Item(0))->SetTranslation(0, -10);
  Update();
  EXPECT_THAT(drawnLine(), ElementsAre(IsAbout(10, 0), IsAbout(90, 0), IsAbout(90, 40)));
  EXPECT_THAT(DrawnShaft(callout->GetEndArrow()), ElementsAre(IsAbout(100, 40), IsAbout(90, 40)));
  const auto textOrigin = [&](const VYRBaseUnknown_var& in) {
    for (const DrawnItem& item : Shown(in)) {
      if (const auto* text = std::get_if<DrawnText>(&item.shape); text && item.GetModel() == callout->GetText2())
        return text->frame.origin;
    }
    // NaN equals no number, so a text that is not found cannot pass for one at the origin.
    return VYRMathPoint2D(std::nan(""), std::nan(""));
  };
  // Shown on its own, the text has its unbroken place; in the view it stands 10 further left, as
  // its arrow does.
  const VYRMathPoint2D placed = textOrigin(callout->GetText2());
  EXPECT_THAT(textOrigin(view), IsAbout(placed.x - 10, placed.y));
}

// With one arrow, the arrow stands on the first piece as it is drawn.
TEST_F(SectionCallout, StandsItsOneArrowOnTheDrawnFirstPiece) {
  BreakAlongX(*this, {{60, 80, 0, -15}});
  const VYRIDrwSectionCallout_var callout = Mark(Section({{10, 0}, {100, 0}, {100, 40}}, -VYRMathJ));
  callout->SetVisibilityMode(SectionLayout::kOneArrow);
  Update();
  // The drawn piece runs from 10 to 85, so its middle is 47.5. The middle of the unbroken piece is
  // 55, which lies before the band and would not move at all.
  EXPECT_THAT(DrawnShaft(callout->GetStartArrow()), ElementsAre(IsAbout(47.5, -10), IsAbout(47.5, 0)));
}

TEST_F(ProjectionCallout, TouchesItsLineWithItsHeadsUnderIso) {
  VYRIDrawingServices_var(drawing)->ApplyStandard("ISO");
  Styles()->RemoveStyles(kProjectionCalloutStyle);
  const VYRIDrwProjectionCallout_var callout = Mark(Projection());
  // The heads lie on the line and the shafts come from the left, at angle 0, so the texts stand at
  // 20 - 6.6666 = 13.3334.
  EXPECT_THAT(Heads(callout), ElementsAre(IsNear(20, 30), IsNear(20, 110)));
  EXPECT_EQ(callout->GetEndArrow()->GetAngle(), 0);
  EXPECT_THAT(TextPositions(callout), ElementsAre(IsNear(13.3334, 32.625), IsNear(13.3334, 112.625)));

  // Without its line the profile gives no ends to aim at, and the arrows must stay where they are.
  VYRDeleteFeature(ProfileOf(callout)->GetComponents<VYRI2DCurve>()[1]);
  Update();
  EXPECT_THAT(Heads(callout), ElementsAre(IsNear(20, 30), IsNear(20, 110)));
}

TEST_F(ProjectionCallout, DiffersFromASectionCalloutInScaleCornersAndUnnamedViews) {
  SetScale(2);
  const int mode = 1 | CalloutMode::kSizedOnPaper;
  const VYRIDrwLineCallout_var projection = Mark(Projection(), mode);
  const VYRIDrwLineCallout_var section = Mark(Section({{20, 30}, {20, 110}}, VYRMathI), mode);
  // The projection text still stands at 20 + 6.6666, as for an arrow 10 long; only its clearance
  // is halved: 30 + 2.625 / 2 = 31.3125.
  EXPECT_THAT(TextPositions(projection)[0], IsNear(26.6666, 31.3125));
  // Lifted from (25, 30) towards (20, 110).
  EXPECT_THAT(TextPositions(section)[0], IsAbout(28.3333, 31.3099));

  for (const VYRIDrwLineCallout_var& callout : {projection, section}) {
    callout->SetCornerLength(1e-7);
    callout->SetCornerLinetype(3);
  }
  // The projection callout raises a tiny corner length to 0.1 and reads back line type 0 although
  // 3 was set. The section callout keeps the tiny length.
  EXPECT_EQ(projection->GetCornerLength(), 0.1);
  EXPECT_EQ(section->GetCornerLength(), 1e-7);
  EXPECT_EQ(projection->GetCornerLinetype(), 0);

  const VYRISpecObject_var unnamed = Projection();
  // Without a view name the callout makes no texts, but its arrows are still placed: 20 + 10 = 30.
  VYRDeleteFeature(VYRIView_var(unnamed->GetFather())->GetViewName());
  const VYRIDrwLineCallout_var bare = Mark(unnamed);
  EXPECT_THAT(Heads(bare), ElementsAre(IsNear(30, 30), IsNear(30, 110)));
  EXPECT_THAT(TextPositions(bare), IsEmpty());
}

// Unlike a section callout, it is not built again for a new scale, but arrows that keep their size on paper are drawn
// again all the same.
TEST_F(ProjectionCallout, DrawsItsArrowsAgainAtANewScale) {
  const VYRIDrwLineCallout_var callout = Mark(Projection(), 1 | CalloutMode::kSizedOnPaper);
  EXPECT_THAT(DrawnShaft(callout->GetStartArrow()), ElementsAre(IsAbout(30, 30), IsAbout(20, 30)));
  SetScale(2);
  EXPECT_THAT(DrawnShaft(callout->GetStartArrow()), ElementsAre(IsAbout(25, 30), IsAbout(20, 30)));
  const std::string shown = SheetAsShown();
  EXPECT_EQ(shown, SheetDrawnAfresh());
}

TEST_F(ProjectionCallout, LetsAnErrorOutOfItsUpdateWhereASectionCalloutDropsIt) {
  const VYRISpecObject_var projection = Mark(Projection());
  const VYRISpecObject_var section = Mark(Section());
  for (const VYRISpecObject_var& callout : {projection, section}) {
    // The attribute is made again under its old name as a string, which the update cannot use. The
    // error leaves the update of the projection callout as an exception, while the section callout
    // reports S_OK.
    callout->RemoveAttribute("ArrowsAttachement");
    VYRISpecAttrAccess_var(callout)->SetString(callout->AddAttribute("ArrowsAttachement", TCKind::kString), "Head");
  }
  EXPECT_THROW(projection->Update(), VYRError);
  EXPECT_EQ(section->Update(), S_OK);
}

TEST_F(MarkupArrow, HasDefaultsForWhatItLacks) {
  const VYRISpecObject_var feature = Instantiate(DfMarkupArrow);
  const VYRIDrwMarkupArrow_var arrow(feature);
  // Neither thickness is taken, nor are the NaN and the infinity below, so the defaults are read
  // back.
  for (const int thickness : {0, 9}) arrow->SetArrowThickness(thickness);
  arrow->SetArrowAngle(NAN);
  arrow->SetArrowLength(INFINITY);
  EXPECT_EQ(arrow->GetArrowThickness(), 1);
  EXPECT_EQ(arrow->GetArrowAngle(), 22.5);
  EXPECT_EQ(arrow->GetArrowLength(), 3);

  // Without XHead, SetHead stores only y, and GetHead leaves x as the caller had it, which the
  // start value of -1 reveals. The style is not stored either, but the length is. The drawing
  // takes 0 for the lacking x.
  for (const char* name : {"XHead", "ArrowStyle", "ArrowLength"}) feature->RemoveAttribute(name);
  arrow->SetHead(4, 5);
  arrow->SetArrowStyle(17);
  arrow->SetArrowLength(6);
  VYRMathPoint2D head(-1, -1);
  arrow->GetHead(head.x, head.y);
  EXPECT_THAT(head, IsNear(-1, 5));
  EXPECT_EQ(arrow->GetArrowStyle(), 0);
  EXPECT_EQ(arrow->GetArrowLength(), 6);
  EXPECT_THAT(std::get<DrawnPolyline>(Shown(arrow).at(0).shape).points, ElementsAre(IsAbout(0, 5), IsAbout(-10, 5)));
}

// In the first case the text goes 0.66666 along the arrow to (19.9998, 26.6664), then 3 along the
// line, whose unit vector is (-0.8, 0.6). Adding (-2.4, 1.8) gives (17.5998, 28.4664). The text is
// then left of the arrow, so its lower right corner is the anchor.
TEST(CalloutText, StandsBesideItsArrowAndClearOfTheLine) {
  struct Case {
    const char* what;
    TextSite site;
    VYRMathVector2D box;
    VYRMathPoint2D position;
    TextAnchorPoint anchor;
  };
  constexpr auto kLeft = TextAnchorPoint::kLowerLeft;
  constexpr auto kRight = TextAnchorPoint::kLowerRight;
  // The font is 4 high, which makes a clearance of 3.
  const Case cases[] = {
      {"up and right", {{}, {30, 40}, {-40, 30}}, {2, 4}, {17.5998, 28.4664}, kRight},
      {"up and left", {{}, {-30, 40}, {40, 30}}, {2, 4}, {-17.5998, 28.4664}, kLeft},
      {"a level line to the left lifts to the right", {{}, {0, 30}, {-50, 0}}, {2, 4}, {3, 19.9998}, kLeft},
      {"a tall box under the line", {{}, {0, -3}, {50, 0}}, {2, 4}, {3, -7}, kLeft},
      {"a wide box left of the line", {{}, {-3, 0}, {0, 50}}, {8, 4}, {-3, 3}, kLeft},
  };
  // For the tall box, the share of the arrow would give y = -2, too close to the line. The box is
  // 4 high and keeps 3 clear, so its lower edge goes to -3 - 4 = -7.
  for (const Case& each : cases) {
    const TextPlacement placement = PlaceTextBesideArrow(each.site, each.box, 4);
    EXPECT_THAT(placement.position, IsAbout(each.position.x, each.position.y)) << each.what;
    EXPECT_EQ(placement.anchor, each.anchor) << each.what;
  }
}

TEST(CalloutText, IsShiftedByAParallelMoveAndOtherwiseTurnedToTheUpperSide) {
  const auto carry = [](double from, double to) {
    return ComputeCalloutGeometry({{}, from, {100, 0}, to, {7, 8}}, {1, 2});
  };
  // 30 and 210 degrees are parallel, so (1, 2) is only shifted by (7, 8).
  EXPECT_THAT(carry(30, 210), IsNear(8, 10));
  // A full turn apart is not the parallel case: the offset (1, 2) is carried to the new origin
  // (100, 0).
  EXPECT_THAT(carry(180, -180), IsNear(101, 2));
  // A turn by -90 degrees takes (1, 2) to (2, -1). That is below, so it is mirrored to (2, 1) and
  // added to (100, 0).
  EXPECT_THAT(carry(90, 0), IsNear(102, 1));
}

}  // namespace
