/*
 * Tests how features present themselves to the knowledge interface: by a package and a type name,
 * and by values that can be asked for by name. TypeOf turns a handle into an instance handle and
 * reads its type, so the tests can pass different kinds of feature to it. The later tests cover
 * answers that depend on the state of a feature, such as a deleted line or an item generated from
 * an assembly.
 */
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/knowledge/VYRIInstance.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using Knowledge = VYRDrawingTest;

// The parameter type does the query, so callers may pass a handle to another interface of the same
// feature.
VYRKnowledgeType TypeOf(const VYRIInstance_var& instance) { return instance->Type(); }

TEST_F(Knowledge, KnowsEachFeatureByPackageAndType) {
  struct Case {
    const char* lateType;
    VYRKnowledgeType type;
    bool publishesParameters;
  };
  // The sheet of a layout shares its type with that of a drawing, and so do the two views. In this
  // table the sheets, views and callout publish no parameters and the others do.
  for (const Case& each : {
           Case{DfSheet, {"DrwPackage", "DrwSheet"}, false},
           Case{DfSheetPVQ, {"DrwPackage", "DrwSheet"}, false},
           Case{DfBackgroundView, {"DrwPackage", "DrwView"}, false},
           Case{DfViewPVQ, {"DrwPackage", "DrwView"}, false},
           Case{DfDrwSectionCallout, {"DrwAnnotPackage", "DrwCallout"}, false},
           Case{DfDftArrow, {"DrwAnnotPackage", "DrwArrow"}, true},
           Case{DfDrwThread, {"DrwDressUpPackage", "DrwThread"}, true},
           Case{DfPicture, {"DrwDressUpPackage", "DrwPicture"}, true},
           Case{DfEarlyGenPoint, {"DrwGenPackage", "VYREarlyGenItem"}, true},
           Case{DfEarlyGenShape, {"DrwGenPackage", "VYREarlyGenShape"}, true},
       }) {
    const VYRISpecObject_var feature = Instantiate(each.lateType);
    EXPECT_EQ(TypeOf(feature), each.type) << each.lateType;
    EXPECT_EQ(feature.Answers<VYRIParmPublisher>(), each.publishesParameters) << each.lateType;
  }
}

TEST_F(Knowledge, TellsADittoFromItsComponent) {
  VYRISpecObject_var component;
  ASSERT_EQ(factory->Create2DComponent(component, 0), S_OK);
  EXPECT_EQ(TypeOf(component), (VYRKnowledgeType{"DrwPackage", "DrwDetail"}));
  // Placing the component gives a feature of its own, with the type of a ditto, while the
  // component remains a detail.
  EXPECT_EQ(TypeOf(component->Instanciate({}, container)), (VYRKnowledgeType{"DrwPackage", "DrwDitto"}));
  EXPECT_EQ(VYRIInstance_var(component)->GetValue("ViewName"), nullptr);
}

TEST_F(Knowledge, PassesOverAGeneratedLineThatWasDeleted) {
  const VYRIGenDrwDelete_var line = VYRIDrwAnnotationFactory_var(view)->CreateCenterLine(Circle({0, 0}, 5), nullptr);
  EXPECT_EQ(TypeOf(line).name, "DrwCenterLine");
  // The line is first marked as generated by its owner name, and only then deleted.
  VYRIOwner_var(line)->SetOwnerName(VYRUnicodeString(kGenerativeOwner));
  ASSERT_EQ(line->SetGenDeleted(true), S_OK);
  // Once deleted, the line keeps its package but loses its type name. It also moves from the name
  // "DrwCenterLine" to an empty one without the handle changing.
  EXPECT_EQ(TypeOf(line), (VYRKnowledgeType{"DrwDressUpPackage", ""}));
}

TEST_F(Knowledge, GivesTheNameParameterOfAView) {
  const VYRIInstance_var instance(view);
  // Without this check the comparison below would also pass if both sides were null.
  ASSERT_NE(view->GetViewNameParameter(), nullptr);
  EXPECT_EQ(instance->GetValue("ViewName"), view->GetViewNameParameter());
  const VYRIView_var plain = Create<VYRIView>(&VYRIDrwFactory::CreateView);
  ASSERT_NE(plain->GetViewNameParameter(), nullptr);
  EXPECT_EQ(VYRIInstance_var(plain)->GetValue("ViewName"), plain->GetViewNameParameter());

  // An attribute added at run time can be asked for like a built-in one.
  VYRISpecObject_var(view)->AddAttribute("Weight", TCKind::kReal);
  VYRISpecAttrAccess_var(view)->SetDouble("Weight", 2.5);
  EXPECT_EQ(instance->GetValue("Weight")->AsReal(), 2.5);
}

TEST_F(Knowledge, NamesTheInstanceBehindAGeneratedItem) {
  const VYRIProduct_var assembly = VYRCreateAssembly();
  assembly->AddInstance("Flange.7", VYRCreatePart(Flange().Build()), {});
  const VYRIInstance_var item = GeneratedView(view, assembly, kFrontView).ItemOf("Bore");
  // Counted before the first query, so that a feature left behind by GetValue would show.
  const int features = CountFeatures(view);

  const VYRIValue_var name = item->GetValue("InstanceNameGenItem");
  EXPECT_EQ(name->AsString(), "Flange.7");
  // A second query gives a new value object, so callers must compare the text and not the handles.
  // The unchanged count shows that these values do not become features of the view.
  EXPECT_NE(item->GetValue("InstanceNameGenItem"), name);
  EXPECT_EQ(CountFeatures(view), features);
  EXPECT_EQ(item->GetValue("Unknown"), nullptr);
  EXPECT_EQ(TypeOf(item), (VYRKnowledgeType{"DrwGenPackage", "VYREarlyGenItem"}));
}

}  // namespace
