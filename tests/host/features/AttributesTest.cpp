/*
 * Checks the feature store from start-ups and attributes to links, copies and updates. The type
 * declarations below add Parent and Builder to the test catalog next to Node, and a registration
 * ties the Builder class to features of the type of that name. The tests make features through the
 * NodeTest helpers, write to them through the attribute interface and read the outcome back from
 * the features, their container or the services. Lists and attribute positions count from 1.
 */
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/system/VYRRegistration.h"
#include "tests/host/features/Nodes.h"

namespace {

using testing::ElementsAre;

// Instantiating a Parent also creates its owned child, a Node named "heir" whose Size starts at
// 2.5.
const VYRTypeDeclaration parentType{
    kTestCatalog, "Parent", "Node", {VYRAttrDeclaration::Owned("Child").BornWith("Node", "heir", {{"Size", 2.5}})}};
const VYRTypeDeclaration builderType{kTestCatalog, "Builder", "Node"};

// Counts its builds, and asks its friend and itself to update meanwhile.
class Builder : public VYRSpecObjectExt {
  // Count records how often the build ran. Updating the friend and then itself from inside the
  // build re-enters Update on purpose, so a cycle of friends would recurse without end if Update
  // did not stop at a feature already being built.
  HRESULT Build() override {
    Attributes().SetInteger("Count", Attributes().GetInteger("Count") + 1);
    if (const VYRISpecObject_var other = Attributes().GetSpecObject("Friend")) other->Update();
    return Update();
  }
};
const VYRRegistration<Builder, VYRISpecObject> builder{VYRClassKind::kDataExtension, "Builder"};

using Catalog = NodeTest;
using Attribute = NodeTest;
using Links = NodeTest;
using Copy = NodeTest;
using Update = NodeTest;

// The start-up cannot be found until RetrieveSU attaches its catalog. It has no reference, refuses
// deletion and is not counted as a feature; its instance and the child born with it are listed,
// the instance first.
TEST_F(Catalog, StartUpsAreSeenOnlyThroughAnAttachedCatalogAndAreNoMembers) {
  EXPECT_FALSE(FindStartUp(container_, "Node"));
  EXPECT_EQ(VYRICatalogManager_var(container_)->LoadCatalog("Missing.feat"), E_FAIL);
  VYRISpecObject_var startUp;
  ASSERT_EQ(VYROsmSUHandler("Parent", kTestCatalog).RetrieveSU(container_, startUp), S_OK);
  EXPECT_EQ(FindStartUp(container_, "Parent"), startUp);
  EXPECT_EQ(VYRSpecIsAStartUp(startUp), S_OK);
  EXPECT_FALSE(startUp->GetReference());
  EXPECT_EQ(VYRDeleteFeature(startUp), E_FAIL);
  EXPECT_EQ(CountFeatures(document_), 0);

  const VYRISpecObject_var instance = startUp->Instanciate("first", nullptr);
  const VYRISpecObject_var heir = Attributes(instance)->GetSpecObject("Child");
  EXPECT_EQ(instance->GetReference(), startUp);
  EXPECT_EQ(heir->GetName(), "heir");
  EXPECT_EQ(Attributes(heir)->GetDouble("Size"), 2.5);
  EXPECT_THAT(container_->ListMembers<VYRISpecObject>(), ElementsAre(instance, heir));
}

TEST_F(Catalog, AStartUpAddedAtRunTimePassesOnItsParentsAndItsOwnAttributes) {
  const VYRISpecObject_var startUp = CreateStartUp(container_, "Late", "Node");
  startUp->AddAttribute("Face", TCKind::kFeatureLink);
  const VYRISpecAttrAccess_var instance = FindStartUp(container_, "Late")->Instanciate({}, nullptr);
  EXPECT_TRUE(instance->HasAttribute("Face"));
  // Count is declared on Node with initial value 3, so reading 3 shows that the late start-up
  // passes on inherited values as well as the added "Face".
  EXPECT_EQ(instance->GetInteger("Count"), 3);
  // The name is taken, so a second start-up called "Late" is refused with a null handle.
  EXPECT_FALSE(CreateStartUp(container_, "Late", "Node"));
}

TEST_F(Attribute, IsMissingUnsetOrSet) {
  const VYRISpecObject_var node = Make();
  const VYRISpecAttrAccess_var attributes = node;
  // Writing an attribute that was not declared fails and does not create it; reading it gives an
  // empty string, not an error.
  EXPECT_EQ(attributes->SetString("Note", "a"), E_FAIL);
  EXPECT_EQ(attributes->GetString("Note"), "");

  node->AddAttribute("Note", TCKind::kString);
  EXPECT_FALSE(attributes->IsValuated("Note"));
  // An empty string still counts as a value. Adding "Note" again with another kind then changes
  // nothing: the value stays set and the kind stays kString.
  attributes->SetString("Note", "");
  node->AddAttribute("Note", TCKind::kInteger);
  EXPECT_TRUE(attributes->IsValuated("Note"));
  EXPECT_EQ(attributes->ListAttributes().back().kind, TCKind::kString);
  EXPECT_FALSE(Attributes(Make())->HasAttribute("Note"));
}

TEST_F(Attribute, RefusesAnotherKindAndABadPosition) {
  const VYRISpecAttrAccess_var node = Make();
  // Without a position a write to a list appends, giving 1, 2; with position 1 it replaces, giving
  // 5, 2. Position 4 lies beyond the end and is refused.
  node->SetDouble("Values", 1);
  node->SetDouble("Values", 2);
  node->SetDouble("Values", 5, 1);
  EXPECT_EQ(node->SetDouble("Values", 9, 4), E_INVALIDARG);
  EXPECT_EQ(node->SetInteger("Size", 1), E_INVALIDARG);
  EXPECT_EQ(node->SetSpecObject("Friend", container_), E_INVALIDARG);
  // Reads with a wrong kind or position throw VYRError, while the writes above return
  // E_INVALIDARG. Callers have to handle the two differently.
  EXPECT_THROW(node->GetDouble("Values", 3), VYRError);
  EXPECT_THROW(node->GetString("Count"), VYRError);
  EXPECT_THROW(node->GetSpecObject("Size"), VYRError);
  EXPECT_THAT(node->GetDoubles("Values"), ElementsAre(5, 2));
}

TEST_F(Links, AnOwningAttributeAdoptsOnlyAFatherlessFeatureThatIsNoAncestor) {
  const VYRISpecObject_var root = Make();
  const VYRISpecObject_var child = MakeUnder(root);
  const VYRISpecObject_var other = Make();
  // The child already has a father, so this attribute merely points to it. The next write would
  // make root a child of its own child, and root must stay fatherless.
  Attributes(other)->SetSpecObject("Child", child);
  Attributes(child)->SetSpecObject("Child", root);
  EXPECT_EQ(child->GetFather(), root);
  EXPECT_FALSE(root->GetFather());
  EXPECT_EQ(root->ChangeFather({}, child, "Children"), E_INVALIDARG);

  // Unsetting the attribute must not destroy the child, because other is not its father; the move
  // on the next line relies on it being alive.
  Attributes(other)->Unset("Child");
  EXPECT_EQ(child->ChangeFather("Children", other, "Friend"), S_OK);
  EXPECT_EQ(child->GetFather(), other);
  EXPECT_TRUE(root->ListChildren().IsEmpty());
}

TEST_F(Links, ReplacingAListDropsOnlyTheChildrenThatLeaveIt) {
  const VYRISpecObject_var root = Make();
  const VYRISpecObject_var leaving = MakeUnder(root);
  const VYRISpecObject_var grandchild = MakeUnder(leaving);
  const VYRISpecObject_var staying = MakeUnder(root);
  const VYRISpecObject_var coming = Make();
  // The new list keeps staying, adopts coming and leaves out leaving, which is destroyed together
  // with its own child. Clearing the list before filling it would destroy staying too.
  Attributes(root)->SetSpecObjects("Children", {coming, staying});
  EXPECT_THAT(root->ListChildren(), ElementsAre(coming, staying));
  EXPECT_TRUE(leaving->IsNull() && grandchild->IsNull());
}

TEST_F(Links, ToADeletedFeatureOrAClosedDocumentReadNullAndKeepTheirPosition) {
  const VYRDocument_var elsewhere = VYRDocument::Create("TestDocument");
  const VYRISpecAttrAccess_var node = Make();
  const VYRISpecObject_var kept = Make();
  // The three positions hold a feature to be deleted, one in a document to be closed, and one that
  // remains.
  node->SetSpecObjects("Friends", {Make(), VYRCatalog::Instantiate(elsewhere->AddContainer("Other"), "Node"), kept});
  EXPECT_TRUE(VYRSpecLinkServices::IsLinkResolved(node, "Friends", 1));
  EXPECT_TRUE(VYRSpecLinkServices::IsLinkExternal(node, "Friends", 2));

  VYRDeleteFeature(node->GetSpecObject("Friends", 1));
  elsewhere->Close();
  EXPECT_FALSE(node->GetSpecObject("Friends", 2));
  // Reading by position still finds kept at 3, since dead links hold their places, whereas reading
  // the whole list skips them and returns one feature.
  EXPECT_EQ(node->GetSpecObject("Friends", 3), kept);
  EXPECT_THAT(node->GetSpecObjects("Friends"), ElementsAre(kept));
}

TEST_F(Links, PointingFeaturesAndAttributesAreEachNamedOnce) {
  const VYRISpecObject_var father = Make();
  const VYRISpecObject_var target = MakeUnder(father);
  const VYRISpecObject_var twice = Make();
  const VYRISpecObject_var deleted = Make();
  Attributes(twice)->SetSpecObjects("Friends", {target, target});
  Attributes(twice)->SetSpecObject("Friend", target);
  Attributes(deleted)->SetSpecObject("Friend", target);
  VYRDeleteFeature(deleted);
  const VYRISpecObject_var instance = target->Instanciate({}, nullptr);

  EXPECT_THAT(target->ListPointing(), ElementsAre(father, twice));
  // The three links are the father's Children and the Friends and Friend of twice. Listing the
  // same target two times in Friends counts as one attribute, and the deleted feature no longer
  // counts.
  EXPECT_EQ(target->InverseAttrLink().Size(), 3);
  EXPECT_THAT(VYRSpecObjServices::ListInstances(target), ElementsAre(instance));
}

TEST_F(Copy, IsDeepRemapsLinksInsideTheTreeAndKeepsTheOthers) {
  const VYRISpecObject_var outside = Make();
  const VYRISpecObject_var root = MakeUnder(outside);
  const VYRISpecObject_var child = MakeUnder(root);
  // One link points inside the copied tree and one outside it: in the copy the first must lead to
  // the new root, the second still to the same outside feature.
  Attributes(child)->SetSpecObjects("Friends", {root, outside});
  VYRIProperty_var(child)->SetRealProperty("delta", 0.5);
  root->AddAttribute("Added", TCKind::kReal);

  const VYRISpecObject_var copy = root->InstanciateForCopy(nullptr);
  const VYRISpecObject_var copiedChild = copy->ListChildren()[1];
  // Although root has a father, its copy starts without one.
  EXPECT_FALSE(copy->GetFather());
  EXPECT_NE(copiedChild, child);
  EXPECT_THAT(Attributes(copiedChild)->GetSpecObjects("Friends"), ElementsAre(copy, outside));
  EXPECT_EQ(VYRIProperty_var(copiedChild)->GetRealProperty("delta"), 0.5);
  EXPECT_TRUE(Attributes(copy)->HasAttribute("Added"));
}

TEST_F(Update, BuildsOnlyAfterAWriteOrANewerInputAndEndsOnACycle) {
  const VYRISpecObject_var first = Make("Builder");
  const VYRISpecObject_var second = Make("Builder");
  const VYRISpecAttrAccess_var input = Make();
  Attributes(first)->SetSpecObject("Friend", second);
  Attributes(second)->SetSpecObject("Friend", first);
  Attributes(first)->SetSpecObject("Friends", input);

  // Count starts at 3. The first call builds first, which updates second, which asks first again
  // and is turned away, so both reach 4. The second call finds nothing to do, and writing a
  // property does not put the feature out of date.
  first->Update();
  first->Update();
  VYRIProperty_var(first)->SetIntegerProperty("note", 1);
  EXPECT_TRUE(first->IsUpToDate());
  EXPECT_EQ(Attributes(first)->GetInteger("Count"), 4);
  EXPECT_EQ(Attributes(second)->GetInteger("Count"), 4);

  // Writing to the input, not to first itself, is enough to make first build once more, from 4 to
  // 5.
  input->SetDouble("Size", 1);
  first->Update();
  EXPECT_EQ(Attributes(first)->GetInteger("Count"), 5);
}

}  // namespace
