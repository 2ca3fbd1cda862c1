// What all operators share: the axis system, undo, paste, removal and imported geometry.

#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/features/events/VYRSpecEvents.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/features/undo/VYRJournal.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/projection/connectors/VYRDrwConnectorFactory.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/solid/geometry/VYRCurve.h"
#include "host/system/events/VYRCallbacks.h"
#include "host/system/session/VYRTrace.h"
#include "orvane/views/generative/VYRDrwUpdateVisitor.h"
#include "orvane/views/operators/OperatorLinks.h"
#include "tests/orvane/views/OperatorFixture.h"
#include "tests/support/Snapshot.h"

namespace {

// Six operators that share one starting point, so that a single pair of coordinates tells whether
// all of them followed a move of the axis system.
class Operators : public OperatorFixture {
 protected:
  // Each has a line that starts at (10, 20).
  void AddOneOfEachKind() const {
    // Every operator gets a sketch of its own. With a shared one, a single move would shift the
    // same curves several times.
    const auto profile = [this] { return Profile({{10, 20}, {90, 20}}); };
    AddSection(profile());
    spec->AddProjection(profile(), VYRMathJ, parent);
    AddDetail(profile());
    AddDetail(profile(), true);
    const VYRISketch_var breaks = profile();
    // The view is broken along y: the line of the chain at y = 20 is the first limit, and a new
    // one at y = 30 the second.
    spec->AddBreakView(breaks, VYRMathJ2D, {breaks->GetComponents<VYRI2DLine>()[1]}, {Line({0, 30}, {9, 30}, breaks)});
    spec->AddBreakOut(profile(), VYRMathK, {}, {});
  }

  static void ExpectProfilesToStartAt(const VYRIGenerSpec_var& shaped, double x, double y) {
    // Without this check an empty list would pass, as the loop would compare nothing.
    ASSERT_EQ(shaped->GetOperatorList().Size(), 6);
    for (const VYRISpecObject_var& viewOperator : shaped->GetOperatorList()) {
      EXPECT_THAT(CornersOf(GetProfileOf(viewOperator))[0], IsNear(x, y)) << viewOperator->GetName();
    }
  }
};

TEST_F(Operators, FollowTheAxisSystemAlsoAfterUndoAndRedo) {
  // Gives the view an axis system at the origin before any operator exists, so that later moves
  // have a known start.
  MoveAxisSystem({0, 0, 0});
  const std::string without = Snapshot(view);
  VYRTransaction adding(view);
  AddOneOfEachKind();
  adding.Commit();
  const std::string with = Snapshot(view);

  document->GetJournal().Undo();
  EXPECT_EQ(Snapshot(view), without);
  document->GetJournal().Redo();
  EXPECT_EQ(Snapshot(view), with);
  // A shift of 0.0005 leaves the profiles at (10, 20).
  MoveAxisSystem({0.0005, 0, 0});
  ExpectProfilesToStartAt(spec, 10, 20);
  VYRTransaction moving(view);
  // The profiles move against the axis system: 10 - 5 = 5 and 20 - (-3) = 23.
  MoveAxisSystem({5, -3, 0});
  moving.Commit();
  ExpectProfilesToStartAt(spec, 5, 23);
  // Undoing the move brings the profiles back with it, and redoing it moves them again, once and
  // not twice.
  document->GetJournal().Undo();
  ExpectProfilesToStartAt(spec, 10, 20);
  document->GetJournal().Redo();
  ExpectProfilesToStartAt(spec, 5, 23);
}

TEST_F(Operators, LeaveNothingBehindAndComeBackByUndo) {
  MoveAxisSystem({0, 0, 0});
  // Counted before the operators are added, so that any profile, line or link feature that
  // outlives its operator shows as a difference.
  const int featureCount = CountFeatures(view);
  AddOneOfEachKind();
  VYRTransaction removing(view);
  for (const VYRISpecObject_var& viewOperator : spec->GetOperatorList()) VYRDeleteFeature(viewOperator);
  removing.Commit();
  EXPECT_EQ(CountFeatures(view), featureCount);

  document->GetJournal().Undo();
  // Operators that came back by undo must still follow the axis system, not just stand in the
  // list.
  MoveAxisSystem({5, -3, 0});
  ExpectProfilesToStartAt(spec, 5, 23);
}

TEST_F(Operators, KeepTheirCalloutViewOnlyWithinTheirDrawing) {
  MoveAxisSystem({0, 0, 0});
  AddOneOfEachKind();
  // The list counts from 1, and the copy of the view is its first entry. Within the drawing the
  // copied operators still point to the same parent view.
  const VYRIGenerSpec_var sibling = VYRDrwCopyAndPaste({view}, sheet)[1];
  EXPECT_EQ(GetCalloutViewOf(sibling->GetSectionFeature()), parent);
  // Moving the axis system of the copy shifts the profiles of the copy only, so the two views
  // share no sketch.
  sibling->SetAxisSysteme(nullptr, VYRMake<VYRPoint>(VYRMathPoint(5, -3, 0)));
  ExpectProfilesToStartAt(sibling, 5, 23);
  ExpectProfilesToStartAt(spec, 10, 20);

  const VYRTestDrawing other;
  const VYRIGenerSpec_var abroad = VYRDrwCopyAndPaste({view}, other.sheet)[1];
  // The quick detail too, though it is a kind of its own.
  for (const VYRISpecObject_var& viewOperator : abroad->GetOperatorList()) {
    EXPECT_EQ(GetCalloutViewOf(viewOperator), nullptr) << viewOperator->GetName();
  }
  VYRMathPlane plane;
  // Only the status matters, so both planes go into one variable. It shows that the break-out kept
  // its planes on the way.
  EXPECT_EQ(VYRIDftGenBreakOut_var(abroad->GetBreakOutFeature())->GetPlanes(plane, plane), S_OK);
}

// A callout that a view holds of its own operator goes along with the view, beside it or into another drawing: the
// copy then marks the copy, and the original keeps its own.
TEST_F(Operators, MarkTheCopyWhenTheViewHoldsTheirCallout) {
  MoveAxisSystem({0, 0, 0});
  AddOneOfEachKind();
  int marked = 0;
  for (const VYRISpecObject_var& viewOperator : spec->GetOperatorList()) {
    // Break view and break-out have no callout view and are passed over. The section, the
    // projection and both details remain, hence the 4 below.
    if (!GetCalloutViewOf(viewOperator)) continue;
    // A handle is null when the operator lacks the interface, so each of these lines acts only on
    // its own kind.
    if (const VYRISection_var section = viewOperator) section->SetCalloutView(view);
    if (const VYRIProjection_var projection = viewOperator) projection->SetCalloutView(view);
    if (const VYRIDetail_var detail = viewOperator) detail->SetCalloutView(view);
    AddCallout(viewOperator, view);
    ++marked;
  }
  ASSERT_EQ(marked, 4);

  const VYRTestDrawing other;
  // One round pastes beside the original and one into another drawing. The expectations are the
  // same for both.
  for (const VYRISheet_var& target : {sheet, other.sheet}) {
    const VYRIGenerSpec_var pasted = VYRDrwCopyAndPaste({view}, target)[1];
    const VYRIView_var copy = pasted;
    int marking = 0;
    for (const VYRISpecObject_var& viewOperator : pasted->GetOperatorList()) {
      const VYRIView_var calloutView = GetCalloutViewOf(viewOperator);
      if (!calloutView) continue;
      EXPECT_EQ(calloutView, copy) << viewOperator->GetName();
      EXPECT_EQ(ListCalloutsOf(viewOperator, copy).Size(), 1) << viewOperator->GetName();
      ++marking;
    }
    EXPECT_EQ(marking, 4);
    // Pasting must not redirect the original: each of its operators still names `view` and finds
    // exactly one callout there, also after the second paste.
    for (const VYRISpecObject_var& viewOperator : spec->GetOperatorList()) {
      const VYRIView_var calloutView = GetCalloutViewOf(viewOperator);
      EXPECT_TRUE(!calloutView || calloutView == view) << viewOperator->GetName();
      if (calloutView) {
        EXPECT_EQ(ListCalloutsOf(viewOperator, view).Size(), 1) << viewOperator->GetName();
      }
    }
  }
}

TEST_F(Operators, AreLeftAsCopiedByEveryNativeFormat) {
  AddDetail(CircleProfile({0, 0}, 5));
  const VYRTestDrawing other;
  // With these formats the copy still names the view of the first drawing as its callout view,
  // unlike the plain paste above, which clears it in another drawing.
  for (const VYRFormat& format : {VYRFormat::Native(), VYRFormat::DrawingToLayout()}) {
    const VYRIGenerSpec_var abroad = VYRDrwCopyAndPaste({view}, other.sheet, format)[1];
    EXPECT_EQ(GetCalloutViewOf(abroad->GetDetailFeature()), parent) << format.GetName();
  }
}

TEST_F(Operators, HideTheirProfileFromWalksAndAnnounceItsRemoval) {
  const VYRISketch_var profile = Profile({{0, 0}, {9, 0}});
  const VYRISection_var section = AddSection(profile);
  bool isAnnounced = false;
  // The callback must be in place before the removal. It collects with |=, so notifications of
  // other kinds do not reset the result.
  AddCallback(view, profile, VYRNotificationDispatcher::GetConnexion(),
              [&](const VYREvent& event) { isAnnounced |= event.notification.Is<VYRDelete>(); });
  const VYRIDescendants_var descendants(section);
  // The walk finds no children although the section holds a profile. RemoveChild accepts that
  // profile all the same, announces its deletion and empties the link.
  EXPECT_TRUE(descendants->GetChildren(kIid<VYRISpecObject>).IsEmpty());
  descendants->RemoveChild(profile);
  EXPECT_TRUE(isAnnounced);
  EXPECT_EQ(section->GetSketch(), nullptr);
}

TEST_F(Operators, FreeACuttingLineAndRebuildTheirOwnCallout) {
  MoveAxisSystem({0, 0, 0});
  const VYRISketch_var profile = Profile();
  const VYRI2DLine_var fixed = Line({10, 20}, {90, 20}, profile);
  // This line starts on the fixed one and is bound to it by the second constraint. It is no part
  // of the cutting line.
  const VYRI2DLine_var leaning = Line({50, 20}, {50, 40}, profile);
  const VYRI2DConstraintFactory_var constraints(profile);
  constraints->CreateConstraint({{{fixed}}}, ConstraintType::kFixed);
  constraints->CreateConstraint({{{leaning->GetStartPoint()}, {fixed}}}, ConstraintType::kPointOnCurve);
  const VYRISection_var section = AddSection(profile);
  const VYRIDrwCallout_var foreign = AddCallout(nullptr, parent);
  const VYRIDrwCallout_var own = AddCallout(section, parent);

  MoveAxisSystem({5, -3, 0});
  // The cutting line moves to (5, 23) and (85, 23), while the other line keeps its end at (50,
  // 40). The fixing constraint would hold the cutting line in place, so it is gone afterwards.
  EXPECT_THAT(CornersOf(profile), ElementsAre(IsNear(5, 23), IsNear(85, 23), IsNear(50, 40)));
  // The section still gives (10, 20): the sketch now starts at (5, 23), and the axis system adds
  // (5, -3) to it.
  EXPECT_THAT(PointsOf(section)[0], IsNear3D(10, 20, 0));
  EXPECT_EQ(CountConstraints(profile, ConstraintType::kFixed), 0);
  EXPECT_EQ(CountBuilds(own), 1);
  EXPECT_EQ(CountBuilds(foreign), 0);

  const VYRIDrwSubscriber_var subscriber(section);
  // Subscribing first makes sure that there is something to end. Once unsubscribed, the section
  // ignores the next move, and the callout is not built a second time.
  subscriber->Subscribe();
  subscriber->Unsubscribe();
  MoveAxisSystem({0, 0, 0});
  EXPECT_EQ(CountBuilds(own), 1);
}

TEST_F(Operators, OtherThanSectionsMoveEveryCurveAndLeaveAnOpenEditionOpen) {
  MoveAxisSystem({0, 0, 0});
  const VYRISketch_var profile = Profile();
  const VYRI2DLine_var fixed = Line({10, 20}, {90, 20}, profile);
  VYRI2DConstraintFactory_var(profile)->CreateConstraint({{{fixed}}}, ConstraintType::kFixed);
  AddDetail(profile);
  // The sketch is already open when the move comes. The detail must neither fail on that nor close
  // it, so the test closes it itself.
  profile->OpenEdition();

  MoveAxisSystem({5, -3, 0});
  EXPECT_THAT(CornersOf(profile), ElementsAre(IsNear(5, 23), IsNear(85, 23)));
  // The constraint stays here, where a section would have removed it, and the line has moved
  // nevertheless.
  EXPECT_EQ(CountConstraints(profile, ConstraintType::kFixed), 1);
  EXPECT_TRUE(profile->InEdition());
  profile->CloseEdition();
}

TEST_F(Operators, AddedFromOutsideFeedTheGenerationAndDoNotSubscribe) {
  const GeneratedView top(view, BlockWithHoles(), kTopView);
  MoveAxisSystem({0, 0, 0});
  VYRIDrwSubscriber_var section;
  // Made by the factory instead of by `spec`, so it belongs to no view until AddOperator takes it.
  // Subscribing before that has no effect and gives S_FALSE.
  factory->CreateSectionOperator(parent, section);
  EXPECT_EQ(section->Subscribe(), S_FALSE);
  EXPECT_EQ(spec->AddOperator(nullptr), E_INVALIDARG);
  EXPECT_EQ(spec->AddOperator(section), S_OK);
  EXPECT_FALSE(section->IsSubscribed());
  // AddOperator makes the section an input of the generated view, but does not subscribe it.
  EXPECT_THAT(Attributes(top.hlr)->GetSpecObjects("In_Objects").Items(), ElementsAre(section));
  EXPECT_EQ(VYRIExternalLinkValuate_var(section)->ValuateExternalLinks(document->GetDocId()), S_OK);
}

TEST_F(Operators, AreRefusedInAContainerWithoutFactory) {
  const VYRDocument_var part = VYRDocument::Create("Part");
  // The copy of the view lives in a container of a part, where the operators cannot be created.
  const VYRIGenerSpec_var stranded = VYRISpecObject_var(view)->InstanciateForCopy(part->AddContainer("Features"));
  const VYRISketch_var profile = CircleProfile({0, 0}, 5);
  const VYRTraceCapture trace("DRWERROR");
  stranded->AddBreakView(profile, VYRMathI2D, {}, {});
  EXPECT_EQ(stranded->AddClipping(profile, parent, false), E_FAIL);
  // The trace is read between the calls, because only the refused break-out reports itself there.
  // Checked at the end, its message would hide one from the other two.
  EXPECT_THAT(trace.GetText(), IsEmpty());
  EXPECT_EQ(stranded->AddBreakOut(profile, VYRMathK, {}, {}), E_FAIL);
  EXPECT_THAT(trace.GetText(), testing::HasSubstr("AddBreakOut"));
  EXPECT_TRUE(stranded->GetOperatorList().IsEmpty());
}

TEST_F(Operators, AreUpdatedAndCheckedByVisitors) {
  const VYRISpecObject_var detail = AddDetail(CircleProfile({0, 0}, 5));
  const VYRISpecObject_var section = AddSection(Profile({{0, 0}, {9, 0}}));
  // One visitor sees both operators, so its status is good only when neither of them is out of
  // date.
  const auto areUpToDate = [&] {
    const auto visitor = VYRMake<VYRDrwUpdateStatusVisitor>(nullptr);
    visitor->Visit(detail);
    visitor->Visit(section);
    return visitor->GetStatus();
  };

  const auto sectionsOnly = VYRMake<VYRDrwUpdateVisitor>(nullptr, kIid<VYRISection>);
  sectionsOnly->Visit(section);
  // A visitor that is limited to sections passes over the detail and still reports success. The
  // detail stays out of date, as the next line shows.
  EXPECT_EQ(sectionsOnly->Visit(detail), S_OK);
  EXPECT_FALSE(areUpToDate());
  EXPECT_EQ(VYRMake<VYRDrwUpdateVisitor>()->Visit(document), E_FAIL);
  VYRMake<VYRDrwUpdateVisitor>()->Visit(detail);
  EXPECT_TRUE(areUpToDate());

  // Null counts as a success for the caller but raises an assertion, which the test has to expect.
  EXPECT_EQ(VYRMake<VYRDrwUpdateStatusVisitor>(nullptr)->Visit(nullptr), S_OK);
  ExpectAssertion("NULL instance in Visit");
}

using PathObject = VYRDrawingTest;

TEST_F(PathObject, PassesOnTheEventsOfItsElementsWhileSubscribed) {
  const VYRI2DCircle_var circle = Circle({0, 0}, 5);
  const auto path = VYRMake<VYRPathObject>(std::vector<VYRBaseUnknown_var>{circle});
  std::vector<VYRBaseUnknown_var> publishers;
  AddCallback(view, path, VYRISpecEvents_var(circle)->GetModifiedEventName(),
              [&publishers](const VYREvent& event) { publishers.push_back(event.publisher); });
  const VYRIDrwSubscriber_var subscriber(path);
  EXPECT_EQ(subscriber->IsSubscribed(), 0);
  subscriber->Subscribe();
  // The second subscription does not add up: the state stays 1, a move is passed on once, and a
  // single Unsubscribe ends it.
  subscriber->Subscribe();
  EXPECT_EQ(subscriber->IsSubscribed(), 1);
  circle->SetCircleData({1, 0}, 5);
  subscriber->Unsubscribe();
  EXPECT_EQ(subscriber->IsSubscribed(), 0);
  circle->SetCircleData({2, 0}, 5);
  // The circle is moved twice, but the second move comes after Unsubscribe. The publisher is the
  // circle itself, not the path.
  EXPECT_THAT(publishers, ElementsAre(circle));

  subscriber->Subscribe();
  VYRDeleteFeature(circle);
  EXPECT_EQ(path->GetTS(), 2);
}

// A block is seen from above, and a section holds geometry imported from it. `top` is generated
// before the section is added.
class ImportedGeometry : public OperatorFixture {
 protected:
  // The creator decides between an axis and a plane. Linking the result to the sketch of the
  // section lets the section find it; repeated calls add to the list and replace nothing.
  VYRIDrwImportedGeometry_var Import(HRESULT (VYRIDrwFactory::*creator)(VYROutHandle), const char* cell) const {
    auto imported = Create<VYRIDrwImportedGeometry>(creator);
    imported->SetConnector(
        VYRDrwConnectorFactory::CreateDrwConnector(container, top.product, top.Cell(cell), nullptr, view));
    Attributes(section->GetSketch())->SetSpecObject("Asso3DList", imported);
    return imported;
  }

  VYRIDrwImportedGeometry_var ImportAxis(const char* cell) const {
    return Import(&VYRIDrwFactory::CreateProjectedAxis, cell);
  }

  static VYRBaseUnknown_var ValueOf(const VYRISpecObject_var& imported) {
    const VYRListValVYRBaseUnknown_var values = imported->GetImplementationValue();
    // Geometry without a value gives an empty list, which is turned into null here. The first
    // value has index 1.
    return values.IsEmpty() ? nullptr : values[1];
  }

  static VYRIProduct_var AssemblyOfLiftedBlock() {
    VYRIProduct_var assembly = VYRCreateAssembly();
    // The shift of (1, 0, 7) makes results in the part differ from results in the assembly, so a
    // transformation that is left out shows up in the numbers.
    assembly->AddInstance("Block.1", VYRCreatePart(BlockWithHoles().Build()), VYRMathTransformation({1, 0, 7}));
    return assembly;
  }

  GeneratedView top{view, AssemblyOfLiftedBlock(), kTopView};
  VYRISection_var section = AddSection(Profile({{0, 0}, {9, 0}}));
};

TEST_F(ImportedGeometry, GivesTheAxisOfAFaceOnlyAlongTheSketchNormal) {
  const VYRIDrwImportedGeometry_var axis = ImportAxis("Through");
  // The axis lies at x = 25 in the part, and the shift of the instance makes it 26.
  EXPECT_THAT(kTopView.Project(VYRLine_var(ValueOf(axis))->GetEndPoint()), IsNear(26, 30));
  // Turned to the xz plane, the sketch no longer has the axis along its normal, and the value
  // disappears.
  section->GetSketch()->SetAxisData({}, VYRMathI, VYRMathK);
  EXPECT_EQ(ValueOf(axis), nullptr);

  // A transformation that is set takes the place of the computed one: 25 + 100 = 125, without the
  // 1 of the instance. It also gives a value while the sketch is still turned. Invalidating it
  // brings back the computed result, which is null.
  axis->SetTransformation(VYRMathTransformation({100, 0, 0}));
  EXPECT_THAT(kTopView.Project(VYRLine_var(ValueOf(axis))->GetEndPoint()), IsNear(125, 30));
  axis->InvalidateTransformation();
  EXPECT_EQ(ValueOf(axis), nullptr);
}

TEST_F(ImportedGeometry, TakesAConnectorFromAViewButNotFromAnotherFeature) {
  const VYRISpecObject_var connector =
      VYRDrwConnectorFactory::CreateDrwConnector(container, top.product, top.Cell("Top"), nullptr, view);
  // The connector belongs to the view first. The plane may take it from there, but the second
  // plane finds it owned by another import and stays without one.
  Attributes(view)->SetSpecObject("_FtrList", connector);
  const auto plane = Create<VYRIDrwImportedGeometry>(&VYRIDrwFactory::CreateProjectedPlane);
  const auto latecomer = Create<VYRIDrwImportedGeometry>(&VYRIDrwFactory::CreateProjectedPlane);
  plane->SetConnector(connector);
  latecomer->SetConnector(connector);
  EXPECT_EQ(connector->GetFather(), plane);
  EXPECT_EQ(latecomer->GetConnector(), nullptr);
}

TEST_F(ImportedGeometry, IsPointedAtAReplacementByItsOperator) {
  const VYRIDrwImportedGeometry_var plane = Import(&VYRIDrwFactory::CreateProjectedPlane, "Top");
  const VYRIProduct_var replacement = VYRCreateAssembly();
  // The other assembly holds the same part under the same instance name.
  const VYRIProduct_var instance = replacement->AddInstance("Block.1", top.part);
  const VYRIExternalLinkValuate_var valuation(section);
  VYRUnicodeString text(u"kept");
  EXPECT_EQ(valuation->GetValuationText(text), S_OK);
  EXPECT_EQ(valuation->GetValuationTextForDocument(nullptr, text), E_INVALIDARG);
  EXPECT_EQ(valuation->GetValuationTextForDocument(document->GetDocId(), text), S_OK);
  EXPECT_EQ(text, u"kept");
  // Here a null document is a plain failure, while the text call above rejects it as an argument.
  // A document without the product fails as well.
  EXPECT_EQ(valuation->ValuateExternalLinks(nullptr), E_FAIL);
  EXPECT_EQ(valuation->ValuateExternalLinks(VYRDocument::Create("Part")->GetDocId()), E_FAIL);
  EXPECT_EQ(valuation->ValuateExternalLinks(VYRGetDocumentOf(replacement)->GetDocId()), S_OK);
  EXPECT_EQ(VYRCntrUtilities::GetProduct(plane->GetConnector()), instance);
}

TEST_F(ImportedGeometry, GivesTheChordOfAnOpenEdgeAndThePlaneOfAFace) {
  // The edge runs from 0 to 100 at height 20 in the part. The instance moves it to 1 to 101 and
  // 27.
  EXPECT_EQ(VYRLine_var(ValueOf(ImportAxis("Front|Top")))->GetBoundingBox(), VYRMathBox(1, 101, 0, 0, 27, 27));
  // The edge between the top face and the hole is closed and has no chord. The import has no
  // value, yet it counts among the three below.
  EXPECT_EQ(ValueOf(ImportAxis("Top|Through")), nullptr);

  const VYRIDrwImportedGeometry_var plane = Import(&VYRIDrwFactory::CreateProjectedPlane, "Top");
  EXPECT_EQ(VYRPlane_var(ValueOf(plane))->GetFrame().GetOrigin().z, 27);
  VYRListValVYRISpecObject_var imports;
  EXPECT_EQ(section->Get3DList(imports), S_OK);
  EXPECT_EQ(imports.Size(), 3);

  VYRISpecObject_var(section)->Detach();
  // Once the section is detached, the shift of 7 is no longer applied, and the height of the part
  // remains.
  EXPECT_EQ(VYRPlane_var(ValueOf(plane))->GetFrame().GetOrigin().z, 20);
  // A plane linked under this name comes before the one taken from the face.
  SetLink(plane, "WfPlane", VYRMake<VYRPlane>(kFrontView));
  EXPECT_EQ(VYRPlane_var(ValueOf(plane))->GetFrame(), kFrontView);
}

}  // namespace
