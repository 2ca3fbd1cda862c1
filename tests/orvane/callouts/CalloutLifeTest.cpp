/*
 * Follows callouts through deletion, undo and redo, scaling, relinking and pasting, and checks
 * that the display keeps up. The usual path is to mark an operator, draw the sheet once so that
 * there is a display to go stale, change the model, and compare SheetAsShown with
 * SheetDrawnAfresh. Other tests compare update stamps, counts of drawn items or arrow heads
 * instead. Edits that are to be undone are put into one journal step or transaction first, so that
 * a single Undo takes them back.
 */
#include <functional>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIViewName.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/sketch/features/VYRSketchExt.h"
#include "host/system/VYRIUnknownList.h"
#include "tests/orvane/callouts/CalloutFixture.h"
#include "tests/support/BreakBands.h"
#include "tests/support/GeneratedView.h"

namespace {

// Callouts, one of which may be given a simple text of the user's as its label in place of its own.
struct Callout : CalloutFixture {
  // The new text is ready with its string and position before the callout's own first text is
  // deleted, and the Build comes last, when the callout already holds it.
  // ShowsANewLabelOnceItsDetailIsGone looks for the string N in the drawn sheet.
  void LabelSimply(const VYRIDrwCallout_var& callout) {
    const VYRIDrwSimpleText_var label = Instantiate(DfDrwSimpleText);
    label->GetStringHolder(1)->SetString("N");
    label->SetPosition({40, 50});
    VYRDeleteFeature(callout->GetText1());
    callout->SetText1(label);
    VYRISpecObject_var(callout)->Build();
  }
};
using PastedCallout = CalloutFixture;

// Deletes, in a transaction of the view, the second line of the first pair of the break's broken lines.
void DeleteABrokenLine(const VYRISpecObject_var& breakView, const VYRIView_var& view) {
  VYRIUnknownList_var pairs;
  VYRIDrwBreakView_var(breakView)->GetBrokenLines(pairs);
  VYRListValVYRISpecObject_var first;
  VYRListValVYRISpecObject_var second;
  VYRIDrwBrokenLines_var(pairs->Item(0))->GetElements(first, second);
  VYRTransaction deleting(view);
  // Item counts from 0 but these lists count from 1, so this is the first entry of the second
  // list.
  VYRDeleteFeature(second[1]);
  deleting.Commit();
}

TEST_F(Callout, GivesWayToItsProfileInANegativeMode) {
  const VYRIDrwCallout_var callout = Mark(Section(), 0);
  const auto changes = VYRMake<ChangeCounter>(callout);
  // Tells whether one change of mode raised the count of model events. Each step starts from the
  // mode that the last one left, so -1 is silent as the first step but is announced when it
  // follows 3.
  const auto announces = [&](int mode) {
    const int before = changes->modelEvents;
    callout->SetVisibilityMode(mode);
    return changes->modelEvents > before;
  };
  EXPECT_FALSE(announces(-1));
  EXPECT_TRUE(announces(-3));
  EXPECT_EQ(Shown(view).size(), 1U);
  EXPECT_TRUE(announces(2));
  EXPECT_THAT(ShownStrings(view), ElementsAre("A", "A"));
  EXPECT_FALSE(announces(3));
  EXPECT_TRUE(announces(-1));
  EXPECT_THAT(ShownStrings(view), IsEmpty());
}

TEST_F(Callout, ClearsEveryLinkButThatToTheViewName) {
  const VYRIDrwCallout_var callout = Mark(Section());
  callout->SetViewNameDef(view->GetViewName());
  // Taken after the view name is set, so that an equal stamp shows that neither the null name nor
  // the text that the callout already holds counts as a change.
  const int stamp = VYRISpecObject_var(callout)->GetUpdateStamp();
  callout->SetViewNameDef(nullptr);
  callout->SetText1(callout->GetText1());
  EXPECT_EQ(VYRISpecObject_var(callout)->GetUpdateStamp(), stamp);
  EXPECT_EQ(callout->GetViewNameDef(), view->GetViewName());

  callout->SetFeatureDef(nullptr);
  callout->SetText2(nullptr);
  // With the operator gone too, the update must not make the second text again, as it does for a
  // deleted text while the operator is there.
  Update();
  EXPECT_FALSE(callout->GetFeatureDef());
  EXPECT_FALSE(callout->GetText2());
}

TEST_F(Callout, LosesADeletedTextFromItsDisplayAndMakesItAnew) {
  const VYRIDrwCallout_var callout = Mark(Section());
  Shown(view);
  VYRDeleteFeature(callout->GetText1());
  EXPECT_THAT(ShownStrings(view), ElementsAre("A"));
  Update();
  EXPECT_THAT(ShownStrings(view), ElementsAre("A", "A"));
}

// Left behind by the view that its operator shaped, or by the profile of its operator, a callout draws nothing of its
// own, and again all once the deletion is undone.
TEST_F(Callout, ShowsWhatItDrawsAfreshWhenItsOperatorOrItsProfileIsDeletedAndComesBack) {
  // Two legs of about 70 each, the second turned by 60 degrees: 35 is 70 times cos 60 and 60.62 is
  // 70 times sin 60.
  const Points unfolded{{-70, 0}, {0, 0}, {35, 60.62}};
  const std::vector<std::pair<const char*, std::function<VYRISpecObject_var()>>> operators{
      {"unfolded section", [&] { return Section(unfolded); }},
      {"section", [&] { return Section(); }},
      {"projection", [&] { return Projection(); }},
      {"detail", [&] { return Detail(); }}};
  for (const auto& [name, make] : operators) {
    SCOPED_TRACE(name);
    const VYRISpecObject_var viewOperator = make();
    const VYRIDrwCallout_var callout = Mark(viewOperator);
    const std::string marked = SheetAsShown();
    const auto expectShownAfresh = [&] {
      // Read into a local first, because C++ leaves the order of a call's arguments open and the
      // fresh drawing must not come before the sheet is read as it stands.
      const std::string shown = SheetAsShown();
      EXPECT_EQ(shown, SheetDrawnAfresh());
    };
    Journal().Begin();
    VYRDeleteFeature(viewOperator->GetFather());
    Journal().Commit();
    EXPECT_FALSE(callout->GetFeatureDef());
    expectShownAfresh();
    Journal().Undo();
    EXPECT_EQ(SheetAsShown(), marked);
    expectShownAfresh();
    Journal().Redo();
    expectShownAfresh();
    VYRDeleteFeature(callout);

    // Or its profile alone.
    const VYRIDrwCallout_var other = Mark(make());
    SheetAsShown();
    Journal().Begin();
    VYRDeleteFeature(ProfileOf(other));
    Journal().Commit();
    expectShownAfresh();
    Journal().Undo();
    expectShownAfresh();
    VYRDeleteFeature(other);
  }
}

// A detail callout whose operator is gone has nothing to lay out, but still shows the label that it is given in place
// of its own, as a fresh drawing does.
TEST_F(Callout, ShowsANewLabelOnceItsDetailIsGone) {
  const VYRISpecObject_var detail = Detail();
  const VYRIDrwCallout_var callout = Mark(detail);
  VYRDeleteFeature(detail->GetFather());
  ASSERT_FALSE(callout->GetFeatureDef());
  SheetAsShown();
  LabelSimply(callout);
  const std::string shown = SheetAsShown();
  // Two drawings that both lack the label would be equal as well, so its string is looked for
  // first.
  EXPECT_THAT(shown, testing::HasSubstr(">N<"));
  EXPECT_EQ(shown, SheetDrawnAfresh());
}

// A label keeps its size on paper, so a view that is scaled or turned through its make-up has the callout's label drawn
// again, as a fresh drawing draws it: also while the callout itself is not shown, as after an undo that took back an
// edit of its profile. A move of the view leaves the label as it is drawn.
TEST_F(Callout, DrawsItsSimpleLabelAgainWhenItsViewIsScaledOrTurned) {
  const VYRIDrwCallout_var callout = Mark(Detail());
  LabelSimply(callout);
  VYRIDftViewPositioning_var makeUp;
  ASSERT_EQ(VYRDftModelToolbox::FindMakeup(view, makeUp), S_OK);
  // The sheet is drawn with the moved profile before the undo and not after it, so the change that
  // follows meets a display that the undo has left without the callout.
  const auto hideCallout = [&] {
    Journal().Begin();
    MoveProfile(callout, {0, 5});
    Journal().Commit();
    SheetAsShown();
    Journal().Undo();
  };
  const auto hiddenThen = [&](const std::function<void()>& change) {
    // Copies are needed here: `change` refers to a temporary std::function that is gone once the
    // table below has been filled.
    return [=] {
      hideCallout();
      change();
    };
  };
  const auto scale = [&](double value) { return [=] { makeUp->SetScale(value); }; };
  const auto turn = [&](double value) { return [=] { makeUp->SetAngle(value); }; };
  // The steps add up on one view. The scale goes to 3 and later to 2, the angle to 1.2 and later
  // to 0.4, so the hidden steps set values other than those in force.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"scaled", scale(3)},
      {"turned", turn(1.2)},
      {"scaled while hidden", hiddenThen(scale(2))},
      {"turned while hidden", hiddenThen(turn(0.4))}};
  for (const auto& [name, change] : changes) {
    SheetAsShown();
    change();
    const std::string shown = SheetAsShown();
    EXPECT_EQ(shown, SheetDrawnAfresh()) << name;
  }

  const VYRI2DGeoVisu_var label = callout->GetText1();
  // Holding the old representation keeps its address from being used again, so equal pointers
  // below do mean that the label was not drawn anew.
  const std::shared_ptr<VYR2DRep> drawn = label->GiveRep();
  makeUp->SetPosition(30, 40);
  EXPECT_EQ(label->GiveRep(), drawn);
}

// An undo or a redo of a new scale tells no one, so the labels and the arrows that keep their size on paper are drawn
// again when next shown.
TEST_F(Callout, DrawsItsLabelAndArrowsAsAnUndoneOrRedoneScaleLeavesThem) {
  LabelSimply(Mark(Detail()));
  Mark(Projection(), 1 | CalloutMode::kSizedOnPaper);
  SheetAsShown();
  Journal().Begin();
  SetScale(2.5);
  Journal().Commit();
  // Drawn at 2.5 before the undo. Otherwise the last display could still be the one from the first
  // scale, and a label that nobody draws again would look right by chance.
  SheetAsShown();

  Journal().Undo();
  std::string shown = SheetAsShown();
  EXPECT_EQ(shown, SheetDrawnAfresh()) << "undone";
  Journal().Redo();
  shown = SheetAsShown();
  EXPECT_EQ(shown, SheetDrawnAfresh()) << "redone";
}

TEST_F(Callout, IsFoundFromTheViewThatItsOperatorShapes) {
  const VYRISpecObject_var section = Section();
  const VYRISpecObject_var callout = Mark(section);
  VYRIDrwCalloutAccess_var origin;
  EXPECT_EQ(VYRIGenerSpec_var(section->GetFather())->GetOriginCallout(origin), S_OK);
  EXPECT_EQ(origin, callout);
}

TEST_F(Callout, StaysPutWhenTheAxisSystemOfTheShapedViewMoves) {
  const VYRISpecObject_var section = Section();
  const VYRIGenerSpec_var shaped = section->GetFather();
  shaped->SetAxisSysteme(nullptr, VYRMake<VYRPoint>(VYRMathO));
  VYRIDrwSubscriber_var(section)->Subscribe();
  const VYRIDrwArrowCallout_var callout = Mark(section);
  const Points heads = Heads(callout);
  shaped->SetAxisSysteme(nullptr, VYRMake<VYRPoint>(VYRMathPoint(5, -3, 0)));
  // The profile is given relative to the axis system, so a shift of (5, -3) turns 20 into 15 and
  // 30 into 33, while the heads must stay where they were.
  EXPECT_THAT(VYRISection_var(section)->GetProfileCoordinates(), ElementsAre(15, 33, 115, 33));
  EXPECT_THAT(Heads(callout), ElementsAre(IsAbout(heads[0].x, heads[0].y), IsAbout(heads[1].x, heads[1].y)));
}

TEST_F(Callout, FollowsThe3DSketchOfALinkedSection) {
  const VYRISpecObject_var part = VYRCreatePart(BlockWithHoles().Build());
  const VYRISketch_var sketch3D = VYRCreateSketch(part->GetFeatContainer());
  // The default section line (20, 30)-(120, 30) moved by (5, 7), hence the 5 and 7 added to the
  // heads below.
  Line({25, 37}, {125, 37}, sketch3D);
  const VYRISpecObject_var section = Section();
  const VYRIDrwArrowCallout_var callout = Mark(section);
  const Points heads = Heads(callout);
  VYRISection_var(section)->SetLinkTo3DSketch(sketch3D, nullptr);
  // Only the section is updated; the callout has to follow without an update of `view`.
  section->Update();
  EXPECT_THAT(Heads(callout),
              ElementsAre(IsAbout(heads[0].x + 5, heads[0].y + 7), IsAbout(heads[1].x + 5, heads[1].y + 7)));
}

TEST_F(Callout, EveryCalloutOfALinkedSectionFollowsItsSketch) {
  const VYRISpecObject_var part = VYRCreatePart(BlockWithHoles().Build());
  const VYRISketch_var sketch3D = VYRCreateSketch(part->GetFeatContainer());
  Line({25, 37}, {125, 37}, sketch3D);
  const VYRISpecObject_var section = Section();
  const VYRIDrwArrowCallout_var first = Mark(section);
  const VYRIDrwArrowCallout_var second = Mark(section);
  // One set of heads serves both, as both callouts mark the same section in the same way.
  const Points heads = Heads(second);
  VYRISection_var(section)->SetLinkTo3DSketch(sketch3D, nullptr);
  section->Update();
  for (const VYRIDrwArrowCallout_var& callout : {first, second}) {
    EXPECT_THAT(Heads(callout),
                ElementsAre(IsAbout(heads[0].x + 5, heads[0].y + 7), IsAbout(heads[1].x + 5, heads[1].y + 7)));
  }
}

// The callout draws its operator's profile, which tells it nothing.
TEST_F(Callout, DrawsNoLineOnceItsProfileLosesItAndItsViewIsUpdated) {
  const VYRISpecObject_var callout = Mark(Projection());
  const auto countDrawn = [&] {
    return std::ranges::count_if(Shown(view), [&](const DrawnItem& item) { return item.GetModel() == callout; });
  };
  // Makes sure that the callout was drawn at all, or the count of 0 at the end would prove
  // nothing.
  ASSERT_GT(countDrawn(), 0);
  VYRDeleteFeature(ProfileOf(callout)->GetComponents<VYRI2DCurve>()[1]);
  Update();
  EXPECT_EQ(countDrawn(), 0);
}

// A build that finds no profile to follow leaves the label where it is, but draws it there: a label that the user moved
// is drawn again by nothing else.
TEST_F(Callout, OfADetailDrawsAMovedLabelWhereItStandsOnceItsProfileHasNoCurve) {
  const VYRIDrwCallout_var callout = Mark(Detail());
  for (const VYRI2DCurve_var& curve : ProfileOf(callout)->GetComponents<VYRI2DCurve>()) VYRDeleteFeature(curve);
  // This update and the drawing after it settle the loss of the curves, so that the moved label is
  // all that is left for the second update to draw.
  Update();
  SheetAsShown();
  const VYRIDrwText_var label = callout->GetText1();
  ASSERT_EQ(label->SetPosition(label->GetPosition() + VYRMathVector2D(-7, 4)), S_OK);
  Update();
  const std::string shown = SheetAsShown();
  EXPECT_EQ(shown, SheetDrawnAfresh());
}

TEST_F(Callout, OfABreakDrawsItsLinesAgainWhenAnUndoBringsOneBack) {
  BreakAlongX(*this, {{30, 40, 0, -5}});
  const VYRISpecObject_var breakView = view->GetGenerativeSpec()->GetBreakViewFeature();
  VYRISpecObject_var callout;
  ASSERT_EQ(factory->CreateBreakCallout(breakView, 1, callout), S_OK);
  view->AddCallout(callout);
  const std::size_t drawn = Shown(view).size();

  DeleteABrokenLine(breakView, view);
  Update();
  EXPECT_LT(Shown(view).size(), drawn);

  // No update follows the undo, so the line has to come back through the display alone.
  Journal().Undo();
  EXPECT_EQ(Shown(view).size(), drawn);
}

TEST_F(Callout, FollowsTheScaleOfItsViewOnlyForASection) {
  const VYRISpecObject_var section = Mark(Section());
  const VYRIDrwCallout_var detail = Mark(Detail());
  const int sectionStamp = section->GetUpdateStamp();
  const int detailStamp = VYRISpecObject_var(detail)->GetUpdateStamp();
  SetScale(2);
  EXPECT_NE(section->GetUpdateStamp(), sectionStamp);
  EXPECT_EQ(VYRISpecObject_var(detail)->GetUpdateStamp(), detailStamp);

  // Taken again after the scale, so that it isolates the move and the turn, neither of which may
  // touch the section's callout.
  const int scaledStamp = section->GetUpdateStamp();
  VYRIDftViewPositioning_var(view)->SetPosition(10, 20);
  VYRIDftViewPositioning_var(view)->SetAngle(0.5);
  EXPECT_EQ(section->GetUpdateStamp(), scaledStamp);
}

// A copy in a view that no update reaches draws the break lines as they stand, not as they stood when it came.
TEST_F(PastedCallout, OfABreakDrawsItsLinesAsTheyStandAfterOneIsDeletedAndTheDeletionUndone) {
  BreakAlongX(*this, {{30, 40, 0, -5}});
  const VYRISpecObject_var breakView = view->GetGenerativeSpec()->GetBreakViewFeature();
  VYRISpecObject_var callout;
  ASSERT_EQ(factory->CreateBreakCallout(breakView, 1, callout), S_OK);
  view->AddCallout(callout);
  const VYRIView_var target = AddView();
  ASSERT_EQ(VYRDrwCopyAndPaste({callout}, target).Size(), 1);
  SheetAsShown();

  DeleteABrokenLine(breakView, view);
  // Updates `view` alone. The copy in `target` is left to notice the lost line when it is drawn.
  Update();
  const std::string deleted = SheetAsShown();
  EXPECT_EQ(deleted, SheetDrawnAfresh());

  Journal().Undo();
  const std::string undone = SheetAsShown();
  EXPECT_EQ(undone, SheetDrawnAfresh());
  Journal().Redo();
  const std::string redone = SheetAsShown();
  EXPECT_EQ(redone, SheetDrawnAfresh());
}

TEST_F(PastedCallout, StaysOnlyWhereItDoublesNoOther) {
  const VYRIProjection_var projection = Projection();
  const VYRISpecObject_var callout = Mark(projection);
  const VYRIView_var target = AddView();
  const int features = CountFeatures(document);
  EXPECT_THAT(VYRDrwCopyAndPaste({callout}, target).Items(), IsEmpty());
  EXPECT_EQ(CountFeatures(document), features);
  EXPECT_EQ(projection->GetCalloutView(), view);

  // Cutting takes the original away, so the same target now accepts the callout, and the
  // projection names the new view as its callout's.
  EXPECT_EQ(VYRDrwCutAndPaste({callout}, target).Size(), 1);
  EXPECT_EQ(projection->GetCalloutView(), target);
  EXPECT_THAT(Shown(view), IsEmpty());
  Shown(target);
  SetIdent(projection, "Q");
  EXPECT_THAT(ShownStrings(target), ElementsAre("Q", "Q"));

  // A copy within the view that holds the callout already is let through, unlike the copy into
  // another view above.
  EXPECT_EQ(VYRDrwCopyAndPaste({target->GetCallouts()[1]}, target).Size(), 1);
}

TEST_F(PastedCallout, CountsTheCalloutsOfEveryViewOfItsDrawingButNoStoredDefault) {
  const VYRISpecObject_var section = Section();
  const VYRIView_var elsewhere = AddView(AddSheet());
  const VYRISpecObject_var callout = CreateCallout(section);
  elsewhere->AddCallout(callout);
  EXPECT_THAT(VYRDrwCopyAndPaste({callout}, view).Items(), IsEmpty());

  VYRIDrwDefault_var(callout)->StoreAsDefault("");
  EXPECT_EQ(VYRDrwCutAndPaste({callout}, view).Size(), 1);
  EXPECT_EQ(VYRISection_var(section)->GetCalloutView(), view);
}

TEST_F(PastedCallout, FollowsItsProfileAndTheScaleOfItsNewView) {
  const VYRISpecObject_var original = Mark(Section(), 1 | CalloutMode::kSizedOnPaper);
  view = AddView();
  const VYRIDrwSectionCallout_var callout = VYRDrwCutAndPaste({original}, view)[1];
  MoveProfile(callout, {0, 15});
  Shown(view);
  SetScale(2);
  // The line started at y 30 and was moved by 15, which puts the tail at 45. The tip at 50 is 5
  // away in the view, which is 10 on paper at scale 2.
  EXPECT_THAT(DrawnShaft(callout->GetStartArrow()), ElementsAre(IsAbout(20, 50), IsAbout(20, 45)));
}

TEST_F(PastedCallout, KeepsNoOperatorOfAnotherDrawing) {
  const VYRISpecObject_var callout = Mark(Section());
  VYRISpecObject_var breakCallout;
  // Made without a break view, so there is no operator to lose and it may go to the other drawing,
  // while the section's callout may not.
  factory->CreateBreakCallout(nullptr, 1, breakCallout);
  view->AddCallout(breakCallout);
  const VYRTestDrawing other;
  EXPECT_THAT(VYRDrwCopyAndPaste({callout}, other.view).Items(), IsEmpty());
  EXPECT_EQ(VYRDrwCopyAndPaste({breakCallout}, other.view).Size(), 1);

  // Copying the whole view does bring its callouts along, but the first of them arrives without
  // its operator.
  const VYRIView_var copiedView = VYRDrwCopyAndPaste({view}, other.sheet)[1];
  EXPECT_FALSE(VYRIDrwCallout_var(copiedView->GetCallouts()[1])->GetFeatureDef());
}

TEST_F(PastedCallout, PointsTheCopyAtNothingAndIgnoresWhatItIsToldToPointAt) {
  const VYRISpecObject_var section = Section();
  const VYRIDrwElement_var callout = Mark(section);
  // Both lists start with an entry, so that finding them empty shows that the call cleared them.
  VYRListValVYRBaseUnknown_var positional{view};
  VYRListValVYRBaseUnknown_var directional{section};
  EXPECT_EQ(callout->GetPointedElements(positional, directional), S_OK);
  EXPECT_TRUE(positional.IsEmpty());
  EXPECT_TRUE(directional.IsEmpty());

  EXPECT_EQ(callout->SetPointedElements({view}, {view}), S_OK);
  EXPECT_EQ(VYRIDrwCallout_var(callout)->GetFeatureDef(), section);
}

}  // namespace
