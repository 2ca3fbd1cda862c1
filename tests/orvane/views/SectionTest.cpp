/*
 * Checks section and auxiliary views from the profile drawn on a sheet to the plane, points and
 * direction their features compute. The view's spec creates the feature, and the tests then change
 * its profile, attributes or linked 3D sketch and ask for the result again. A linked section
 * copies its sketch into the drawn profile when it is updated, so those tests call an update
 * before they read corners. Lines imported into a profile are passed over in favour of the
 * profile's own lines.
 */
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/generative/VYRIDftGenVersion.h"
#include "host/features/links/VYRIExternalLink.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/features/undo/VYRJournal.h"
#include "host/system/VYRDrwError.h"
#include "host/system/session/VYRTrace.h"
#include "orvane/views/operators/VYRDrwOperatorCreators.h"
#include "tests/orvane/views/OperatorFixture.h"
#include "tests/support/Snapshot.h"

namespace {

using Section = OperatorFixture;
using AuxiliaryView = OperatorFixture;

// Computed on each call from the attributes the feature has at that moment, so the tests change a
// mode and simply ask again.
VYRMathPlane PlaneOf(const VYRIDrwProjectionDriver_var& driver) { return driver->ComputeViewPlane(); }

TEST_F(Section, TakesItsProfileOffTheSheetAndLooksToTheGivenSide) {
  const VYRISketch_var profile = Profile({{10, 20}, {90, 20}});
  // Counted while the profile is still among the views of the sheet. Becoming the child of the
  // section takes it off, in the list and in the stored attribute alike.
  const int viewCount = sheet->GetViews().Size();
  ASSERT_EQ(spec->AddSection(profile, false, 7, VYRMathJ, parent, 0, nullptr, nullptr), S_OK);
  const VYRISection_var section = spec->GetSectionFeature();

  EXPECT_EQ(VYRISpecObject_var(profile)->GetFather(), section);
  EXPECT_EQ(sheet->GetViews().Size(), viewCount - 1);
  EXPECT_EQ(Attributes(sheet)->GetListSize("ViewMU"), viewCount - 1);
  EXPECT_EQ(spec->GetSectionType(), 7);
  EXPECT_EQ(section->GetVersion(), 2);
  EXPECT_EQ(section->AcceptFeature(section), S_OK);
  EXPECT_EQ(Attributes(section)->GetInteger("Rotation"), 1);
  EXPECT_THAT(section->GetProfileCoordinates(), ElementsAre(10, 20, 90, 20));
  EXPECT_THAT(PointsOf(section), ElementsAre(IsNear3D(10, 20, 0), IsNear3D(90, 20, 0)));
  EXPECT_THAT(PlaneOf(section), HasDirections(VYRMathI, VYRMathK));
  EXPECT_THAT(PlaneOf(section).GetOrigin(), IsNear3D(0, 0, 0));

  section->DefineSection(profile, false, 7, -VYRMathJ);
  EXPECT_EQ(Attributes(section)->GetInteger("Rotation"), -1);
  EXPECT_THAT(PlaneOf(section), HasDirections(VYRMathI, -VYRMathK));
}

TEST_F(Section, TakesItsSideFromTheFirstLineOfItsOwn) {
  const VYRISketch_var profile = Profile();
  // Runs against the line added below. A side taken from this one and applied to the other would
  // turn J into -J.
  ImportLine(profile, {9, 0}, {0, 0});
  const VYRISection_var section = AddSection(profile);
  EXPECT_FALSE(Attributes(section)->IsValuated("Rotation"));
  EXPECT_THAT(PointsOf(section), IsEmpty());
  EXPECT_EQ(PlaneOf(section), VYRMathPlane());

  Line({0, 5}, {9, 5}, profile);
  // With no side recorded the direction simply follows the line. The side is worked out when the
  // section is defined, not when a line is added, hence the second DefineSection.
  EXPECT_THAT(DirectionOf(section), IsNear3D(1, 0, 0));
  section->DefineSection(profile, false, 0, VYRMathJ);
  EXPECT_THAT(DirectionOf(section), IsNear3D(0, 1, 0));
}

TEST_F(Section, KeepsAVerticalLineVerticalByModeAndVersion) {
  const VYRISection_var section = AddSection(Profile({{0, 0}, {0, 50}}), -VYRMathI, false, 5);
  // The line runs along J, and J as the second direction keeps it vertical in the view. With J as
  // the first direction, as expected further down, it lies flat.
  const auto asFolded = HasDirections(-VYRMathK, VYRMathJ);
  EXPECT_FALSE(Attributes(section)->IsValuated("SectionMode"));
  EXPECT_THAT(PlaneOf(section), asFolded);

  SetInteger(section, "SectionMode", 1);
  EXPECT_THAT(PlaneOf(section), asFolded);
  // Mode 1 lays the line flat only together with this version. Mode 2 keeps it vertical even so.
  VYRIDftGenVersion_var(section)->SetGenVersion(5017999);
  EXPECT_THAT(PlaneOf(section), HasDirections(VYRMathJ, VYRMathK));
  SetInteger(section, "SectionMode", 2);
  EXPECT_THAT(PlaneOf(section), asFolded);
}

TEST_F(Section, UnfoldsEachLineBehindThoseBeforeIt) {
  const VYRISketch_var profile = Profile({{0, 0}, {10, 0}});
  // Adds nothing to the unfolded length: counting its 1.41 would move the end of the second line
  // from 15 to 16.41.
  const VYRI2DCurve_var imported = ImportLine(profile, {0, 0}, {1, 1});
  const VYRI2DLine_var second = Line({10, 0}, {13, 4}, profile);
  const VYRI2DLine_var third = Line({13, 4}, {13, 11}, profile);
  const VYRISection_var section = AddSection(profile, VYRMathJ, true);

  VYRMathTransformation unfolding;
  section->GetUnfoldTransformation(second, unfolding);
  // The first line is 10 long and this one 5, from its steps of 3 and 4, so its end lands at x =
  // 15. The height of 2 is kept.
  EXPECT_THAT(unfolding * VYRMathPoint(13, 4, 2), IsNear3D(15, 0, 2));
  section->GetUnfoldTransformation(third, unfolding);
  // 10 + 5 + 7 = 22, the length of all own lines up to this end.
  EXPECT_THAT(unfolding * VYRMathPoint(13, 11, 0), IsNear3D(22, 0, 0));
  EXPECT_EQ(section->GetUnfoldTransformation(imported, unfolding), S_OK);
  // The variable still held the transformation of the third line, so the call must reset it for an
  // imported line.
  EXPECT_TRUE(unfolding.IsIdentity());
  EXPECT_EQ(section->GetUnfoldTransformation(view, unfolding), E_FAIL);

  // The same lines in a section that is not unfolded stay where they are.
  section->DefineSection(profile, false, 0, VYRMathJ);
  section->GetUnfoldTransformation(third, unfolding);
  EXPECT_TRUE(unfolding.IsIdentity());
}

TEST_F(Section, ReachesBeyondThePartAndFollowsItsSize) {
  const GeneratedView cut(view, BlockWithHoles(100), kFrontView);
  const VYRISection_var section = AddSection(Profile({{10, 20}, {90, 20}}));
  EXPECT_THAT(PointsOf(section)[0], IsNear3D(10, 20, 0));
  EXPECT_EQ(section->SetBoundingBoxDependent(false), S_OK);
  EXPECT_EQ(section->SetBoundingBoxDependent(true), S_OK);
  // The part reaches from 0 to 100 along the line, and each end is moved 0.1 beyond it. Until the
  // section depends on the box, the points are the drawn ones.
  EXPECT_THAT(PointsOf(section), ElementsAre(IsNear3D(-0.1, 20, 0), IsNear3D(100.1, 20, 0)));

  cut.Rebuild(BlockWithHoles(80));
  EXPECT_EQ(cut.hlr->GetUpdateStatus(), ViewUpdateStatus::kUpToDate);
  // The smaller part ends at 80, short of the drawn end at 90, so that end stays at 90. Ends are
  // moved outwards, not drawn in to the part.
  EXPECT_THAT(PointsOf(section), ElementsAre(IsNear3D(-0.1, 20, 0), IsNear3D(90, 20, 0)));

  // A line without length has no direction to be extended along, so its ends must come back as
  // they are.
  section->DefineSection(Profile({{5, 5}, {5, 5}}), false, 0, VYRMathJ);
  EXPECT_THAT(PointsOf(section), ElementsAre(IsNear3D(5, 5, 0), IsNear3D(5, 5, 0)));
}

TEST_F(Section, OfA3DViewReachesBeyondThePartUnlessItWasLimited) {
  const GeneratedView cut(view, BlockWithHoles(100), kFrontView);
  const VYRISection_var section = AddSection(Profile({{10, 20}, {90, 20}}));
  cut.links->SelectTPSView(false);
  EXPECT_THAT(PointsOf(section)[1], IsNear3D(90, 20, 0));
  // The selection alone leaves the drawn end at 90. It takes this owner name as well to reach
  // beyond the part, and selecting with true brings the end back to 90.
  VYRIOwner_var(view)->SetOwnerName(u"ViewFromTPSView");
  EXPECT_THAT(PointsOf(section)[1], IsNear3D(100.1, 20, 0));
  cut.links->SelectTPSView(true);
  EXPECT_THAT(PointsOf(section)[1], IsNear3D(90, 20, 0));
}

TEST_F(Section, GivesItsProfileInTheCalloutViewOrSearchesForThatView) {
  VYRIGenerSpec_var(parent)->SetProjectionPlane({{1, 1, 7}, VYRMathJ, -VYRMathI});
  const VYRISection_var section = AddSection(Profile({{10, 20}, {90, 20}}));
  Corners points;
  bool unfold = true;
  VYRMathVector direction;
  EXPECT_EQ(spec->GetSectionProfile(points, unfold, direction), S_OK);
  EXPECT_THAT(points, ElementsAre(IsNear(19, -9), IsNear(19, -89)));

  section->SetCalloutView(nullptr);
  // A callout in the main view does not count: the search finds nothing and both questions fail.
  AddCallout(section, sheet->GetMainView());
  VYRIDrwCalloutAccess_var origin;
  EXPECT_EQ(spec->GetSectionProfile(points, unfold, direction), E_FAIL);
  EXPECT_EQ(spec->GetOriginCallout(origin), E_FAIL);

  const VYRIView_var elsewhere = AddView(AddSheet());
  AddCallout(section, elsewhere);
  const VYRIDrwCallout_var last = AddCallout(section, elsewhere);
  // Belongs to no section and is added last, so the search must pass over it and give the last
  // callout of this section.
  AddCallout(nullptr, elsewhere);
  EXPECT_EQ(section->GetCalloutView(), elsewhere);
  EXPECT_EQ(spec->GetOriginCallout(origin), S_OK);
  EXPECT_EQ(origin, last);
  EXPECT_EQ(CreateSection(container, nullptr)->GetCalloutView(), nullptr);
}

TEST_F(Section, IsTracedWhenItIsMissingOrCannotBeMade) {
  const VYRTraceCapture trace("DRWERROR");
  EXPECT_EQ(spec->AddSection(Profile(), false, 0, VYRMathJ, nullptr, 0, nullptr, nullptr), E_FAIL);
  EXPECT_EQ(spec->GetSectionNumber(), 0);
  // The message about the creation has to come before the one about reading the section back.
  EXPECT_THAT(trace.GetText(), testing::ContainsRegex("Erreur creation de section\n.*Erreur recuperation"));
}

// Provides a section that is linked to a 3D sketch of a part, through an instance in an assembly.
class LinkedSection : public OperatorFixture {
 protected:
  VYRISection_var Link(const Corners& chain, bool unfold = false) {
    // The sketch must exist before the section is added, because it is passed to it. Its origin
    // moves every corner by 10 along x, so (60, 20) is expected at (70, 20).
    sketch3D = SketchIn(part, chain, {10, 0, 50});
    spec->AddSection(profile, unfold, 0, -VYRMathJ, parent, 0, sketch3D, instance);
    return spec->GetSectionFeature();
  }

  // A failed update reaches the test as a thrown VYRDrwError.
  void Update() const { spec->GetSectionFeature()->Update(); }

  // Declared before the instance, which is initialised from it.
  VYRIPrtPart_var part = VYRCreatePart(BlockWithHoles().Build());
  VYRIProduct_var instance = VYRCreateAssembly()->AddInstance("Block.1", part);
  // Drawn against the 3D sketch, so the stored side must change for the view to keep its direction.
  VYRISketch_var profile = Profile({{9, 0}, {0, 0}});
  VYRISketch_var sketch3D;
};

TEST_F(LinkedSection, CopiesItsSketchAndMovesTheSameLinesWithTheInstance) {
  const VYRISection_var section = Link({{0, 0}, {30, 0}, {30, 20}, {60, 20}});
  const VYRIDrwCallout_var callout = AddCallout(section, parent);
  Update();
  EXPECT_THAT(CornersOf(profile), ElementsAre(IsNear(10, 0), IsNear(40, 0), IsNear(40, 20), IsNear(70, 20)));
  // The drawn line ran along -I with -J on its left, side 1. The copied line runs along I, where
  // the same direction lies on the right, side -1.
  EXPECT_THAT(DirectionOf(section), IsNear3D(0, -1, 0));
  EXPECT_GT(CountBuilds(callout), 0);

  const VYRListValVYRI2DCurve_var lines = profile->GetComponents<VYRI2DCurve>();
  VYRIMovable_var(instance)->SetPosition(VYRMathTransformation(VYRMathVector(0, 5, 0)));
  Update();
  // The second update moves the existing line objects, so whatever refers to them stays attached.
  // The constraint counts show that none were added twice.
  EXPECT_EQ(profile->GetComponents<VYRI2DCurve>(), lines);
  EXPECT_THAT(CornersOf(profile), ElementsAre(IsNear(10, 5), IsNear(40, 5), IsNear(40, 25), IsNear(70, 25)));
  EXPECT_EQ(CountConstraints(profile, ConstraintType::kFixed), 2);
  EXPECT_EQ(CountConstraints(profile, ConstraintType::kPerpendicular), 2);
  EXPECT_FALSE(profile->InEdition());
}

TEST_F(LinkedSection, CutsItsViewWhereTheSketchOfAPartNowLies) {
  const GeneratedView cut(view, part, {VYRMathO, VYRMathI, -VYRMathK});
  // Without an instance the section is linked to the sketch in the part itself.
  instance = nullptr;
  Link({{-20, 30}, {100, 30}});
  cut.Update();
  EXPECT_EQ(cut.hlr->GetUpdateStatus(), ViewUpdateStatus::kUpToDate);
  EXPECT_FALSE(cut.ItemsOf("Through").IsEmpty());
  // The origin moves by -20 along y, so the cut goes from y = 30 to y = 10, where nothing of
  // "Through" is met any more. Updating the view must update the section first, or the old cut
  // would remain.
  sketch3D->SetAxisData({10, -20, 50}, VYRMathI, VYRMathJ);
  cut.Update();
  EXPECT_THAT(CornersOf(profile), ElementsAre(IsNear(-10, 10), IsNear(110, 10)));
  EXPECT_TRUE(cut.ItemsOf("Through").IsEmpty());
}

TEST_F(LinkedSection, FollowsItsSketchAfterAnUndoAndAPaste) {
  Link({{0, 0}, {30, 0}, {30, 20}, {60, 20}});
  const std::string before = Snapshot(view);
  // Opened after the link was made, so the undo takes back the update alone and the link survives
  // it.
  VYRTransaction updating(view);
  Update();
  updating.Commit();
  document->GetJournal().Undo();
  EXPECT_EQ(Snapshot(view), before);
  // The list counts from 1, so this is the first pasted view.
  const VYRISpecObject_var copy = VYRIGenerSpec_var(VYRDrwCopyAndPaste({view}, sheet)[1])->GetSectionFeature();
  copy->Update();
  EXPECT_THAT(PointsOf(copy).back(), IsNear3D(70, 20, 0));
  // The copy has a profile of its own. Updating it leaves the original at the corners it got back
  // from the undo.
  EXPECT_THAT(CornersOf(profile), ElementsAre(IsNear(9, 0), IsNear(0, 0)));
}

TEST_F(LinkedSection, IsPointedAtTheSketchOfAReplacement) {
  const VYRISection_var section = Link({{0, 0}, {30, 0}});
  const VYRIPrtPart_var revision = VYRCreatePart(BlockWithHoles().Build());
  SketchIn(revision, {{0, 7}, {40, 7}});
  const VYRIProduct_var replacement = VYRCreateAssembly();
  // Has the same instance name as the assembly it replaces. The section is given just the document
  // id and must reach the other sketch from there.
  replacement->AddInstance("Block.1", revision);
  VYRIExternalLinkValuate_var(section)->ValuateExternalLinks(VYRGetDocumentOf(replacement)->GetDocId());
  Update();
  EXPECT_THAT(CornersOf(profile), ElementsAre(IsNear(0, 7), IsNear(40, 7)));
}

TEST_F(LinkedSection, RefusesAnObliqueLineUnlessItIsUnfolded) {
  // The last line rises by 30 over 30, so it meets its neighbour at 45 degrees.
  const VYRISection_var section = Link({{0, 0}, {30, 0}, {30, 20}, {60, 50}});
  const std::string before = Snapshot(view);
  EXPECT_THAT([this] { Update(); }, testing::ThrowsMessage<VYRDrwError>(testing::HasSubstr("Invalid3DProfile")));
  EXPECT_EQ(Snapshot(view), before);

  section->DefineSection(profile, true, 0, VYRMathJ);
  Update();
  EXPECT_THAT(CornersOf(profile), ElementsAre(IsNear(10, 0), IsNear(40, 0), IsNear(40, 20), IsNear(70, 50)));
  // The corner at (40, 0) is square, but an unfolded profile gets no right angles declared.
  EXPECT_EQ(CountConstraints(profile, ConstraintType::kPerpendicular), 0);
}

TEST_F(LinkedSection, KeepsItsFirstLinkAndDescribesIt) {
  const VYRISection_var section = Link({{0, 0}, {30, 0}});
  const VYRISketch_var other = SketchIn(part, {{0, 0}, {1, 0}});
  const std::string before = Snapshot(view);
  // The section keeps its first link: a second one is refused and changes nothing in the view.
  EXPECT_EQ(section->SetLinkTo3DSketch(other, instance), E_FAIL);
  EXPECT_EQ(Snapshot(view), before);

  const VYRIExternalLink_var link(section);
  std::array<VYRBaseUnknown_var, 3> ends;
  link->GetLinkContext(ends[0]);
  link->GetLinkSource(ends[1]);
  link->GetLinkTarget(ends[2]);
  EXPECT_THAT(ends, ElementsAre(sheet, view, sketch3D));

  VYRUnicodeString name;
  EXPECT_EQ(link->GetLinkName(name), S_OK);
  EXPECT_EQ(name, u"ViewLink");
  // Starts at 1, so the 0 below must have been written by the call.
  int state = 1;
  EXPECT_EQ(link->GetLinkState(state), S_OK);
  EXPECT_EQ(state, 0);
  EXPECT_EQ(link->SynchronizeLink(), E_FAIL);
  EXPECT_EQ(link->IsolateLink(), E_NOTIMPL);
  EXPECT_EQ(link->LoadLinkTarget(), E_FAIL);

  VYRIDftTechnoCtor_var constructor;
  EXPECT_EQ(section->QueryLinkTo3DSketch(constructor), S_OK);
  VYRISketch_var linked;
  constructor->GetLinkedElement(linked);
  EXPECT_EQ(linked, sketch3D);
  // The variable still holds the constructor of the linked section, and the failing query has to
  // clear it.
  EXPECT_EQ(AddSection(Profile({{0, 0}, {1, 0}}))->QueryLinkTo3DSketch(constructor), E_FAIL);
  EXPECT_FALSE(constructor);
}

TEST_F(AuxiliaryView, IsTracedWhenItCannotBeMade) {
  const VYRTraceCapture trace("DRWERROR");
  // The line is valid. It is the null parent that prevents the projection, whereas an empty
  // profile with a parent still gives one.
  spec->AddProjection(Profile({{0, 0}, {9, 0}}), VYRMathJ, nullptr);
  EXPECT_EQ(spec->GetProjectionNumber(), 0);
  EXPECT_THAT(trace.GetText(), testing::HasSubstr("AddProjection -----> Erreur creation de projection"));
}

TEST_F(AuxiliaryView, FoldsAboutItsLineAndTurnsUpright) {
  const VYRISketch_var profile = Profile();
  ImportLine(profile, {9, 0}, {0, 0});
  Line({0, 0}, {86.6025, 50}, profile);
  spec->AddProjection(profile, {-0.5, 0.866, 0}, parent);
  const VYRISpecObject_var projection = spec->GetProjectionFeature();

  std::array<VYRMathPoint, 2> ends;
  VYRMathVector direction;
  EXPECT_EQ(spec->GetProjectionProfile(ends, direction), S_OK);
  EXPECT_THAT(ends[1], IsNear3D(86.6025, 50, 0));
  EXPECT_NEAR(direction.x, -0.5, 1e-6);
  // The line rises at 30 degrees and keeps that slope in the folded view, so the pair of line
  // direction and K is turned by 30 degrees within the plane. Mode 1 takes the turn away and lays
  // the line flat.
  EXPECT_THAT(PlaneOf(projection),
              HasDirections(VYRMathVector(0.75, 0.4330, -0.5), VYRMathVector(0.4330, 0.25, 0.8660)));
  SetInteger(projection, "ProjectionMode", 1);
  EXPECT_THAT(PlaneOf(projection), HasDirections(VYRMathVector(0.8660, 0.5, 0), VYRMathK));
}

TEST_F(AuxiliaryView, TurnsItsLineUprightByItsMode) {
  struct Case {
    double lineDegrees;
    int mode;
    double turnDegrees;
  };
  // Adding the turn to the line's angle gives its angle in the view. Mode 1 lays it flat by the
  // shorter way: 30 goes to 0, but 150 to 180. Mode 2 leaves 90 upright and still lays -120 flat,
  // at -180.
  for (const Case& test :
       std::vector<Case>{{30, 1, -30}, {150, 1, 30}, {90, 1, -90}, {-90, 1, -90}, {90, 2, 0}, {-120, 2, -60}}) {
    const VYRMathVector2D line = VYRMathVector2D::FromDegrees(test.lineDegrees);
    spec->AddProjection(Profile({{0, 0}, VYRMathO2D + line}), {-line.y, line.x, 0}, parent);
    // The projections of the earlier cases stay in the list, so the newest is the last.
    const VYRISpecObject_var projection = spec->GetOperatorList().Items().back();
    // Must be computed before the mode is set, since it is the reference for the turn.
    const VYRMathPlane folded = PlaneOf(projection);
    SetInteger(projection, "ProjectionMode", test.mode);

    std::array<VYRMathPoint, 2> ends;
    VYRMathVector direction;
    VYRIProjection_var(projection)->GetProfileLine(ends, direction);
    const VYRMathVector turned = PlaneOf(projection).GetFirstDirection();
    EXPECT_NEAR(folded.GetFirstDirection().AngleTo(turned, direction), test.turnDegrees, 1e-6) << test.lineDegrees;
  }
}

TEST_F(AuxiliaryView, ShowsThePartAlongItsLine) {
  spec->AddProjection(Profile({{0, 0}, {4, 3}}), {-3, 4, 0}, parent);
  SetInteger(spec->GetProjectionFeature(), "ProjectionMode", 1);
  const GeneratedView auxiliary(view, BlockWithHoles(), PlaneOf(spec->GetProjectionFeature()));
  const VYRMathBox2D box = spec->GetBBoxOf2DGeneratedGeom().value();
  EXPECT_THAT(box.GetLow(), IsNear(0, 0));
  // The line has the direction (0.8, 0.6), so a block of 100 by 60 appears 80 + 36 = 116 wide.
  EXPECT_THAT(box.GetHigh(), IsNear(100 * 0.8 + 60 * 0.6, 20));
}

TEST_F(AuxiliaryView, WithoutLineRecordsNoSide) {
  spec->AddProjection(Profile(), VYRMathJ, parent);
  EXPECT_EQ(spec->GetProjectionNumber(), 1);
  // The side is measured against a line, so without one the attribute is left unset although the
  // projection exists.
  EXPECT_FALSE(Attributes(spec->GetProjectionFeature())->IsValuated("Rotation"));
}

}  // namespace
