/*
 * Checks the drawing factory on the container of a drawing, on a 2D layout, which serves part of
 * the creators, and on the drawing feature, which refuses them. EveryOperation turns the interface
 * into a table of calls, so that both refusal tests run through the same entries. The other tests
 * look at what a creator leaves behind: type, layer, start-up, version stamp and links between
 * features. Several count features or compare snapshots, because a failed call is not always
 * without effect.
 */
#include <cmath>
#include <functional>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/interfaces/VYRIDftFormat.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/VYRIDrwRelation.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/generative/VYRIDftGenVersion.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/events/VYRSpecEvents.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/features/parameters/VYRICkeRelation.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "orvane/factories/drawing/VYRDrwFactoryImpl.h"
#include "orvane/factories/drawing/VYRDrwPreConditions.h"
#include "orvane/views/operators/VYRDrwOperatorCreators.h"
#include "tests/support/Snapshot.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using DraftingFactory = VYRDrawingTest;
using Creator = HRESULT (VYRIDrwFactory::*)(VYROutHandle);

// Compares the word stored on the element as a whole, which is where the creators of patterns are
// expected to put the layer.
bool IsOnLayerZero(const VYRIVisProperties_var& element) {
  return element->GetStoredProperties(VisGeometryType::kWhole).GetWord(VisPropertyType::kLayer) == 0;
}

// Keeps the order of the relation, so a comparison checks the sequence as well as the roles. Roles
// become plain numbers to keep the expected lists short.
std::vector<std::pair<VYRISpecObject_var, int>> ElementsOf(const VYRIDrwRelation_var& relation) {
  std::vector<std::pair<VYRISpecObject_var, int>> elements;
  for (const VYRRelationElement& entry : relation->GetElements())
    elements.emplace_back(entry.element, static_cast<int>(entry.role));
  return elements;
}

// An operation of the factory, with arguments that a refusal does not read, and whether the factory of a 2D layout
// serves it too.
struct Operation {
  const char* name;
  bool servedByLayouts;
  std::function<HRESULT(VYRIDrwFactory&, VYRISpecObject_var&)> call;
};

// All of them, in the order of the interface. The relations take their elements from `elements`.
std::vector<Operation> EveryOperation(const VYRViewRelationElements& elements) {
  using Factory = VYRIDrwFactory;
  using Out = VYRISpecObject_var;
  // The inner lambda copies the member pointer, since the parameter `create` is gone once the
  // adapter has returned. The adapters below do the same.
  const auto plain = [](Creator create) {
    return [create](Factory& factory, Out& out) { return (factory.*create)(out); };
  };
  // One adapter is needed for each signature, because a member pointer fixes the parameter list.
  // The null arguments suit refusals only: none of the entries built this way is marked as served
  // by layouts.
  const auto ofOperator = [](HRESULT (Factory::*create)(const VYRISpecObject_var&, VYROutHandle)) {
    return [create](Factory& factory, Out& out) { return (factory.*create)(nullptr, out); };
  };
  const auto ofCallout = [](HRESULT (Factory::*create)(const VYRISpecObject_var&, int, VYROutHandle)) {
    return [create](Factory& factory, Out& out) { return (factory.*create)(nullptr, 1, out); };
  };
  const auto ofDetail =
      [](HRESULT (Factory::*create)(const VYRISpecObject_var&, const VYRISpecObject_var&, VYROutHandle)) {
        return [create](Factory& factory, Out& out) { return (factory.*create)(nullptr, nullptr, out); };
      };
  // These creators take the out handle first and the number after it. Layouts do serve them, so
  // the arguments here must be usable.
  const auto ofComponent = [](HRESULT (Factory::*create)(VYROutHandle, int)) {
    return [create](Factory& factory, Out& out) { return (factory.*create)(out, 0); };
  };
  // The two relation entries copy `elements`. With EveryOperation({}) as the range of a loop, the
  // argument is a temporary that may be gone before the first call is made.
  return {
      {"CreateDrawing", false, [](Factory& factory, Out& out) { return factory.CreateDrawing(out, nullptr); }},
      {"CreateSheet", false, plain(&Factory::CreateSheet)},
      {"CreateView", false, plain(&Factory::CreateView)},
      {"CreateViewName", true, plain(&Factory::CreateViewName)},
      {"CreateDressUp", true, plain(&Factory::CreateDressUp)},
      {"CreateViewRelation", true,
       [elements](Factory& factory, Out& out) { return factory.CreateViewRelation(elements, {}, out); }},
      {"CreateControlRelation", true,
       [elements](Factory& factory, Out& out) {
         // A control relation takes four elements, so the last two of the six are left out.
         return factory.CreateControlRelation({elements[0], elements[1], elements[2], elements[3]}, out);
       }},
      {"CreateFormat", true, plain(&Factory::CreateFormat)},
      {"CreateGenerativeViewSpec", false, plain(&Factory::CreateGenerativeViewSpec)},
      {"CreateCalloutForView", false, ofCallout(&Factory::CreateCalloutForView)},
      {"CreateDetailCallout", false, ofCallout(&Factory::CreateDetailCallout)},
      {"CreateProjectionCallout", false, ofCallout(&Factory::CreateProjectionCallout)},
      {"CreateSectionCallout", false, ofCallout(&Factory::CreateSectionCallout)},
      {"CreateBreakCallout", false, ofCallout(&Factory::CreateBreakCallout)},
      {"CreateProjectionOperator", false, ofOperator(&Factory::CreateProjectionOperator)},
      {"CreateSectionOperator", false, ofOperator(&Factory::CreateSectionOperator)},
      {"CreateDetailOperator", false, ofDetail(&Factory::CreateDetailOperator)},
      {"CreateQuickDetailOperator", false, ofDetail(&Factory::CreateQuickDetailOperator)},
      {"CreateBreakView", false, ofOperator(&Factory::CreateBreakView)},
      {"CreateBrokenLines", false, [](Factory& factory, Out& out) { return factory.CreateBrokenLines({}, {}, out); }},
      {"CreateBreakOut", false, ofOperator(&Factory::CreateBreakOut)},
      {"CreateProjectedAxis", false, plain(&Factory::CreateProjectedAxis)},
      {"CreateProjectedPlane", false, plain(&Factory::CreateProjectedPlane)},
      {"CreatePatternMappingTable", false, plain(&Factory::CreatePatternMappingTable)},
      {"CreatePattern", true, plain(&Factory::CreatePattern)},
      {"CreateHatchingPattern", true, plain(&Factory::CreateHatchingPattern)},
      {"CreateDottingPattern", true, plain(&Factory::CreateDottingPattern)},
      {"CreateColoringPattern", true, plain(&Factory::CreateColoringPattern)},
      {"CreateMotifPattern", true, plain(&Factory::CreateMotifPattern)},
      {"Create2DComponentWithMakeUp", true, ofComponent(&Factory::Create2DComponentWithMakeUp)},
      {"CreateViewWithMakeUp", false, plain(&Factory::CreateViewWithMakeUp)},
      {"Create2DComponent", true, ofComponent(&Factory::Create2DComponent)},
      {"CreateViewMakeUp", true, plain(&Factory::CreateViewMakeUp)},
      {"CreateGenViewLinks", false, plain(&Factory::CreateGenViewLinks)},
      {"CreateBox3D", false, plain(&Factory::CreateBox3D)},
      {"CreateAxisSystem", false, plain(&Factory::CreateAxisSystem)},
      {"CreateGenDimInfo", false, plain(&Factory::CreateGenDimInfo)},
      {"CreateTechnoCtor", false, plain(&Factory::CreateTechnoCtor)},
      {"CreateGenRep", false, plain(&Factory::CreateGenRep)},
  };
}

TEST_F(DraftingFactory, MakesEachSmallFeatureFromItsStartUp) {
  struct Case {
    Creator create;
    const char* type;
    // True for the five kinds of pattern. The mapping table is not one of them, although its name
    // suggests it.
    bool onLayerZero;
  };
  const Case cases[] = {
      {&VYRIDrwFactory::CreateDressUp, "DrwDressUp", false},
      {&VYRIDrwFactory::CreatePattern, "Pattern", true},
      {&VYRIDrwFactory::CreateHatchingPattern, "HatchingPattern", true},
      {&VYRIDrwFactory::CreateDottingPattern, "DottingPattern", true},
      {&VYRIDrwFactory::CreateColoringPattern, "ColoringPattern", true},
      {&VYRIDrwFactory::CreateMotifPattern, "MotifPattern", true},
      {&VYRIDrwFactory::CreatePatternMappingTable, "PatternMappingTable", false},
      {&VYRIDrwFactory::CreateGenViewLinks, DfDrwGenViewLinks, false},
      {&VYRIDrwFactory::CreateAxisSystem, DfDrwAxisSysteme, false},
      {&VYRIDrwFactory::CreateGenDimInfo, DfGenDimInfo, false},
      {&VYRIDrwFactory::CreateTechnoCtor, "DrwTechnoCtor", false},
      {&VYRIDrwFactory::CreateGenRep, "DrwGenRep", false},
      {&VYRIDrwFactory::CreateBox3D, DfDrwBox3D, false},
      {&VYRIDrwFactory::CreateProjectedAxis, "ProjectedAxis", false},
      {&VYRIDrwFactory::CreateProjectedPlane, "ProjectedPlane", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const VYRISpecObject_var feature = Create<VYRISpecObject>(c.create);
    // Stops the test here, as the next lines would dereference a null handle.
    ASSERT_TRUE(feature);
    EXPECT_EQ(feature->GetType().Text(), c.type);
    EXPECT_EQ(IsOnLayerZero(feature), c.onLayerZero);
  }
  // The format and the box are made through more specific interfaces, since their name and version
  // cannot be read from a plain feature.
  EXPECT_EQ(Create<VYRIDftFormat>(&VYRIDrwFactory::CreateFormat)->GetFormatName(), "Custom");
  int version = 0;
  Create<VYRIDftGenVersion>(&VYRIDrwFactory::CreateBox3D)->GetGenVersion(version);
  EXPECT_EQ(version, kCurrentGenVersion);
}

TEST_F(DraftingFactory, MakesTheStartUpOfProjectedGeometryOnce) {
  // The start-up does not exist until the first projected axis is asked for. Both axes then refer
  // to the same one, which shows that the second call found it and did not make another.
  EXPECT_FALSE(FindStartUp(container, DfProjectedAxis));
  const VYRISpecObject_var first = Create<VYRISpecObject>(&VYRIDrwFactory::CreateProjectedAxis);
  const VYRISpecObject_var second = Create<VYRISpecObject>(&VYRIDrwFactory::CreateProjectedAxis);

  EXPECT_EQ(first->GetReference(), second->GetReference());
  EXPECT_TRUE(second->IsAKindOf(MfGeom3DWF));
  EXPECT_TRUE(VYRISpecAttrAccess_var(second)->HasAttribute("Face"));
}

TEST_F(DraftingFactory, FailsWithoutTheCatalogAndKeepsAFeatureThatDoesNotAnswer) {
  // The container is added by hand to a new document, and both creators fail with E_FAIL on it.
  const VYRIDrwFactory_var bare = VYRDocument::Create("Bare")->AddContainer(kDrawingContainerType);
  VYRISheet_var out;
  EXPECT_EQ(bare->CreatePattern(out), E_FAIL);
  EXPECT_EQ(bare->CreateView(out), E_FAIL);

  // A pattern does not answer the sheet interface of `out`. The call fails only after the pattern
  // was made, so one stays in the container: callers cannot take E_NOINTERFACE to mean that
  // nothing was created.
  EXPECT_EQ(factory->CreatePattern(out), E_NOINTERFACE);
  EXPECT_EQ(container->ListMembersOfType(DfPattern).Size(), 1);
}

TEST_F(DraftingFactory, OfALayoutServesOnlyTheSharedCreators) {
  const VYRIDrwFactory_var layout = VYRAddLayoutContainer(VYRDocument::Create("Part"));
  VYRISpecObject_var feature;
  // A refusal asserts as well as returning E_NOTIMPL, so the assertion has to be expected right
  // after it.
  EXPECT_EQ(layout->CreateSheet(feature), E_NOTIMPL);
  ExpectAssertion("Method is PVQ deprecated");
  EXPECT_EQ(layout->CreateViewName(feature), S_OK);

  VYRIDftViewMakeUp_var makeUp;
  ASSERT_EQ(layout->Create2DComponentWithMakeUp(makeUp, 0), S_OK);
  // The call hands back the make-up, so the component is reached through the make-up's attribute.
  const VYRISpecObject_var component = VYRISpecAttrAccess_var(makeUp)->GetSpecObject("ViewMakeUpView");
  EXPECT_EQ(makeUp->IsA().Text(), "ViewMakeUpPVQ");
  EXPECT_EQ(VYRISpecAttrAccess_var(component)->GetInteger(VYRKeySetDraftCatalog::GetKeyDrwDetailDftVersion()), 51400);
  // The component passes as a detail but not as a ditto, the two conditions being separate.
  EXPECT_TRUE(VYRDrwDetailPreCond(component));
  EXPECT_FALSE(VYRDrwDittoPreCond(component));
}

TEST_F(DraftingFactory, OfALayoutRefusesEachCreatorThatOnlyDrawingsServe) {
  const VYRDocument_var part = VYRDocument::Create("Part");
  const VYRIDrwFactory_var layout = VYRAddLayoutContainer(part);
  VYRViewRelationElements elements;
  // Layouts serve both relation creators, so these elements have to be real parameters; null ones
  // would do only for a refusal.
  for (VYRISpecObject_var& element : elements) element = VYRICkeParmFactory_var(layout)->CreateReal("element", 30);

  for (const Operation& operation : EveryOperation(elements)) {
    SCOPED_TRACE(operation.name);
    // Counted anew in each round, because the operations that are served add features between the
    // refusals.
    const int features = CountFeatures(part);
    VYRISpecObject_var feature;
    EXPECT_EQ(operation.call(*layout, feature), operation.servedByLayouts ? S_OK : E_NOTIMPL);
    EXPECT_EQ(static_cast<bool>(feature), operation.servedByLayouts);
    // An operation that is served raises no assertion to expect and does change the count, so the
    // remaining checks do not apply.
    if (operation.servedByLayouts) continue;
    ExpectAssertion("Method is PVQ deprecated");
    EXPECT_EQ(CountFeatures(part), features) << "a refusal creates nothing";
  }
}

TEST_F(DraftingFactory, OfADrawingFeatureRefusesEveryOperation) {
  // Asks the drawing feature itself for the factory interface, not the container that holds it.
  const VYRIDrwFactory_var ofDrawing(drawing);
  // One count is enough here: nothing is served, so the number must still hold after the whole
  // table.
  const int features = CountFeatures(document);
  for (const Operation& operation : EveryOperation({})) {
    SCOPED_TRACE(operation.name);
    // Starts from a real view and not from null, so that a refusal that cleared or replaced the
    // out handle would be noticed.
    VYRISpecObject_var feature = view;
    EXPECT_EQ(operation.call(*ofDrawing, feature), E_NOTIMPL);
    EXPECT_EQ(feature, view);
    ExpectAssertion("Not Implemented");
  }
  EXPECT_EQ(CountFeatures(document), features);
}

TEST_F(DraftingFactory, IsNotReadyWhenTheEnvironmentSaysSoAndStillCreates) {
  using Factory = VYRHandle<VYRDrwFactoryImpl>;
  // A child process gets the variable, so the value it reads cannot stick in this one, where the
  // container is expected to be ready at the end.
  RunInChildProcess("VYRPVQCont_NOT_READY", "", [this] {
    EXPECT_FALSE(Factory(container)->IsContainerReady());
    // Not being ready is information for the caller and does not block creation.
    EXPECT_TRUE(AddView());
    // The environment is read once for the whole process.
    const VYRScopedEnv removed("VYRPVQCont_NOT_READY", nullptr);
    EXPECT_FALSE(Factory(container)->IsContainerReady());
  });
  EXPECT_TRUE(Factory(container)->IsContainerReady());
}

TEST_F(DraftingFactory, OfALayoutIsNeverReady) {
  const VYRIDrwFactory_var layout = VYRAddLayoutContainer(VYRDocument::Create("Part"));
  // Readiness is asked of the implementation class, hence the cast. It gives null for another
  // class, which the assertion catches before the call.
  const auto* adapter = dynamic_cast<const VYRDrwFactoryImplAdapter*>(layout.get());
  ASSERT_NE(adapter, nullptr);
  EXPECT_FALSE(adapter->IsContainerReady());
}

TEST_F(DraftingFactory, TellsWhatLiesDirectlyInASheet) {
  // The view passes because it lies in the sheet itself. Its dress-up lies one level deeper and
  // the drawing above, so both fail; null is accepted and fails too.
  EXPECT_TRUE(VYRDrwViewCstrPreCond(view));
  EXPECT_FALSE(VYRDrwViewCstrPreCond(view->GetDressUp()));
  EXPECT_FALSE(VYRDrwViewCstrPreCond(drawing));
  EXPECT_FALSE(VYRDrwViewCstrPreCond(nullptr));
}

TEST_F(DraftingFactory, TiesAViewRelationToItsControlRelation) {
  VYRViewRelationElements e;
  // Each element holds 30, a number used for none of the values below, so that its source can be
  // recognised in the results.
  for (VYRISpecObject_var& element : e) element = VYRICkeParmFactory_var(container)->CreateReal("element", 30);
  VYRISpecAttrAccess_var relation;
  ASSERT_EQ(factory->CreateViewRelation(
                e, {.foldingDirection = 1, .gap = 20, .angle = 45, .offsets = {7, 8}, .relationMode = 3}, relation),
            S_OK);

  const VYRISpecObject_var gap = relation->GetSpecObject("Gap");
  const VYRISpecObject_var angle = relation->GetSpecObject("Angle");
  const VYRIDrwControlRelation_var control = relation->GetSpecObject("ControlRelation");
  EXPECT_EQ(VYRICkeParm_var(gap)->AsReal(), 20);
  // 30 comes from an element and not from the 45 passed as the angle, which has its own parameter.
  EXPECT_EQ(relation->GetDouble("ViewRefAngle"), 30);
  EXPECT_EQ(relation->GetDouble("RelationMode"), 3);
  // The second of the two offsets, {7, 8}.
  EXPECT_EQ(relation->GetDouble("YOffset"), 8);
  // The two relations know each other in both directions: the control relation is a child of the
  // view relation and also names it as the one it controls.
  EXPECT_EQ(VYRISpecObject_var(control)->GetFather(), relation);
  EXPECT_EQ(control->GetControlledRelation(), relation);
  using Elements = decltype(ElementsOf(control));
  // The elements are regrouped by role and not kept in argument order: e[4] joins the first two
  // under role 1, and e[5] closes the group of role 2.
  EXPECT_EQ(ElementsOf(relation), (Elements{{e[0], 1}, {e[1], 1}, {e[4], 1}, {e[2], 2}, {e[3], 2}, {e[5], 2}}));
  // The elements e[2] and e[3], which have role 2 in the view relation, have role 1 here together
  // with the angle. The gap is the one entry with role 2.
  EXPECT_EQ(ElementsOf(control), (Elements{{e[2], 1}, {e[3], 1}, {angle, 1}, {gap, 2}}));
  EXPECT_EQ(VYRICkeRelationExp_var(FindStartUp(container, DfRelation))->GetExpressionMode(), 2);
}

// A view placed by a value that is not finite would be nowhere, and its parameters would hold what no formula takes.
TEST_F(DraftingFactory, RefusesARelationOfAValueThatIsNotFinite) {
  VYRViewRelationElements e;
  // The same view serves for each element; the values must be refused whatever the elements are.
  for (VYRISpecObject_var& element : e) element = view;
  using Spoil = void (*)(VYRViewRelationValues&, double);
  // Each entry spoils one field and leaves the others finite, so a check that is missing for one
  // field cannot hide behind another.
  const Spoil spoils[] = {
      [](VYRViewRelationValues& values, double bad) { values.foldingDirection = bad; },
      [](VYRViewRelationValues& values, double bad) { values.gap = bad; },
      [](VYRViewRelationValues& values, double bad) { values.angle = bad; },
      [](VYRViewRelationValues& values, double bad) { values.offsets[0] = bad; },
      [](VYRViewRelationValues& values, double bad) { values.offsets[1] = bad; },
  };
  // Taken once and compared after 3 bad numbers times 5 fields, 15 refusals in all, so that even a
  // small trace of one of them shows.
  const std::string before = Snapshot(document);
  for (const double bad : {NAN, INFINITY, -INFINITY}) {
    for (const Spoil spoil : spoils) {
      // Built anew for each call, or the field spoiled in the round before would still be bad.
      VYRViewRelationValues values{.foldingDirection = 1, .gap = 20, .angle = 45, .offsets = {7, 8}};
      spoil(values, bad);
      VYRISpecObject_var relation;
      EXPECT_EQ(factory->CreateViewRelation(e, values, relation), E_INVALIDARG) << bad;
      EXPECT_FALSE(relation);
    }
  }
  EXPECT_EQ(Snapshot(document), before);
}

TEST_F(DraftingFactory, TiesASectionToItsCalloutView) {
  VYRISpecAttrAccess_var section;
  ASSERT_EQ(factory->CreateSectionOperator(view, section), S_OK);
  int version = 0;
  VYRIDftGenVersion_var(section)->GetGenVersion(version);

  EXPECT_EQ(section->GetInteger("Version"), 2);
  EXPECT_EQ(section->GetSpecObject("CalloutViewDef"), view);
  // Naming the view in an attribute is not enough: the section also has to listen to it in order
  // to hear of its changes.
  EXPECT_TRUE(VYRISpecEvents_var(section)->IsListeningTo(view));
  EXPECT_EQ(version, kCurrentGenVersion);
  // The two creators treat a missing callout view differently: the one for sections returns null,
  // the one for projections throws.
  EXPECT_FALSE(CreateSection(nullptr));
  EXPECT_THROW(CreateProjection(nullptr, view), VYRError);
}

TEST_F(DraftingFactory, MakesOperatorsThroughTheCreatorsOfTheViewsContainer) {
  // A second view, so that a creator that took the fixture's view and not its argument would be
  // caught.
  const VYRIView_var other = AddView();
  const VYRISpecAttrAccess_var section = CreateSection(other);
  const VYRISpecAttrAccess_var projection = CreateProjection(other);
  ASSERT_TRUE(section && projection);

  EXPECT_EQ(section->GetInteger("Version"), 2);
  EXPECT_EQ(section->GetSpecObject("CalloutViewDef"), other);
  EXPECT_EQ(projection->GetSpecObject("CalloutViewDef"), other);
  // Sections carry a Version of 2, whereas a projection leaves the attribute unset.
  EXPECT_FALSE(projection->IsValuated("Version"));
}

TEST_F(DraftingFactory, StampsEveryOperatorWithTheCurrentGenerationVersion) {
  using Make = std::function<HRESULT(VYRISpecObject_var&)>;
  // The last four get a view of their own, made when the entry is called. A break-out takes its
  // profile out of the sheet, so a shared view would reach the next operator already changed.
  const std::pair<const char*, Make> operators[] = {
      {"projection", [&](VYRISpecObject_var& out) { return factory->CreateProjectionOperator(view, out); }},
      {"section", [&](VYRISpecObject_var& out) { return factory->CreateSectionOperator(view, out); }},
      {"detail", [&](VYRISpecObject_var& out) { return factory->CreateDetailOperator(AddView(), view, out); }},
      {"quick detail",
       [&](VYRISpecObject_var& out) { return factory->CreateQuickDetailOperator(AddView(), view, out); }},
      {"broken view", [&](VYRISpecObject_var& out) { return factory->CreateBreakView(AddView(), out); }},
      {"break-out", [&](VYRISpecObject_var& out) { return factory->CreateBreakOut(AddView(), out); }},
  };
  for (const auto& [kind, make] : operators) {
    SCOPED_TRACE(kind);
    VYRISpecObject_var made;
    ASSERT_EQ(make(made), S_OK);
    int version = 0;
    EXPECT_EQ(VYRIDftGenVersion_var(made)->GetGenVersion(version), S_OK);
    EXPECT_EQ(version, kCurrentGenVersion);
  }
}

TEST_F(DraftingFactory, MovesAProfileFromItsSheetIntoABreakOut) {
  const VYRISpecObject_var profile = AddView();
  const VYRISpecAttrAccess_var lists(sheet);
  // Counted after the profile was added, so that the profile is part of the number.
  const int countBefore = lists->GetListSize("ViewList");
  VYRISpecObject_var breakOut;
  ASSERT_EQ(factory->CreateBreakOut(profile, breakOut), S_OK);

  EXPECT_EQ(profile->GetFather(), breakOut);
  // The profile and its make-up must leave together: the sheet keeps them in two lists whose
  // lengths have to stay equal.
  EXPECT_EQ(lists->GetListSize("ViewList"), countBefore - 1);
  EXPECT_EQ(lists->GetListSize("ViewMU"), countBefore - 1);
}

TEST_F(DraftingFactory, LinksAProfileThatHasAFatherButNoMakeUp) {
  // Made by the factory alone, without the steps of AddView that would place it in a sheet.
  const VYRISpecObject_var profile = Create<VYRISpecObject>(&VYRIDrwFactory::CreateView);
  VYRISpecObject_var owner;
  VYRISpecAttrAccess_var breakView;
  // Serves only to give the profile a father; the break-out is not checked here.
  factory->CreateBreakOut(profile, owner);
  ASSERT_EQ(factory->CreateBreakView(profile, breakView), S_OK);

  // The break view refers to the profile through a link and does not adopt it, so the break-out
  // remains its father.
  EXPECT_EQ(breakView->GetSpecObject("SketchSupport"), profile);
  EXPECT_EQ(profile->GetFather(), owner);
  EXPECT_TRUE(IsOnLayerZero(breakView));
  EXPECT_EQ(factory->CreateBreakView(nullptr, breakView), E_FAIL);
  // The count is still 1, so the refused call with a null profile left no break view behind.
  EXPECT_EQ(container->ListMembersOfType(DfDrwBreakView).Size(), 1);
}

}  // namespace
