/*
 * Places one brick part twice in an assembly, once directly and once turned inside a moved group,
 * and checks what follows from that tree. Positions, boxes, change stamps, vault paths and work
 * modes are read from the root and from inner nodes, with edits in between. The legacy tests do
 * the same for a model with layers and for copying its solids into a part.
 */
#include <set>

#include "host/features/VYRISpecObject.h"
#include "host/graphics/visu/VYRI3DGeoVisu.h"
#include "host/solid/VYRShapes.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/legacy/VYRLegacyModel.h"
#include "host/solid/vault/VYRIPDMIntegration.h"
#include "host/solid/vault/VYRPrdServices.h"
#include "host/system/VYRDrwError.h"
#include "tests/support/Near.h"
#include "tests/support/Solids.h"
#include "tests/support/VYRTest.h"

namespace {

using testing::ElementsAre;

// Turns about the z axis through the origin, in degrees.
VYRMathTransformation Turn(double degrees) { return {VYRMathLine(VYRMathO, VYRMathK), degrees}; }
VYRBody_var Brick() { return VYRBodyBuilder::Block(VYRMathO, {10, 20, 30}).Build(); }

// The brick in place, and again, turned, in a group that is moved.
class Product : public VYRTest {
 protected:
  // Each member uses those before it, so their order matters.
  VYRIPrtPart_var part = VYRCreatePart(Brick());
  VYRIProduct_var root = VYRCreateAssembly();
  VYRIProduct_var first = root->AddInstance("First", part);
  // No component is given, so this instance only groups and moves its children.
  VYRIProduct_var group = root->AddInstance("Group", nullptr, VYRMathTransformation(VYRMathVector(100, 0, 0)));
  VYRIProduct_var second = group->AddInstance("Second", VYRGetDocumentOf(part), Turn(90));
};

TEST_F(Product, PlacementsComposeFromTheRootDown) {
  // Parents come before their children, depth first.
  EXPECT_THAT(*root->GetAllChildren(), ElementsAre(first, group, second));
  EXPECT_FALSE(first->GetAllChildren());
  EXPECT_EQ(second->GetReferenceProduct(), part->GetProduct());
  const VYRMathPoint corner(10, 0, 0);
  // The turn applies first and gives (0, 10, 0); the group then adds 100 in x.
  EXPECT_THAT(VYRIMovable_var(second)->GetAbsolutePosition() * corner, IsNear3D(100, 10, 0));
  // The corner is at (10, 0, 0) in the root. Taking off the group's move gives (-90, 0, 0), and
  // turning back by 90 degrees gives (0, 90, 0).
  EXPECT_THAT(VYRIMovable_var(first)->GetRelativePosition(second) * corner, IsNear3D(0, 90, 0));
  EXPECT_THAT(VYRGetPlacedBox(VYRListShownBodies(root).at(1), {}).GetLow(), IsNear3D(80, 0, 0));
  // Seen from the group its own move does not count, so the low x is 80 - 100 = -20.
  EXPECT_THAT(VYRGetPlacedBox(VYRListShownBodies(group).at(0), {}).GetLow(), IsNear3D(-20, 0, 0));
  EXPECT_THAT(VYRI3DGeoVisu_var(root)->GetRep()->GetBox().GetHigh(), IsNear3D(100, 20, 30));
  EXPECT_TRUE(VYRI3DGeoVisu_var(VYRFindBody(first, "Body"))->GiveRep());
}

TEST_F(Product, TheBoxOfATurnedShaftStaysTight) {
  // Turning the corners of the shaft's own box would give about 14.1 in x and y instead of 10.
  EXPECT_THAT(VYRGetPlacedBox({nullptr, Shaft(10, 50).Build(), Turn(45)}, {}).GetHigh(), IsNear3D(10, 10, 50));
}

TEST_F(Product, RefusesCyclesAndBadInstances) {
  EXPECT_EQ(second->Insert(group), E_INVALIDARG);
  EXPECT_EQ(group->Insert(group), E_INVALIDARG);
  EXPECT_EQ(group->Insert(root), E_INVALIDARG);
  // This product is an assembly of its own, not an instance in the tree.
  EXPECT_EQ(group->Insert(VYRCreateAssembly()), E_INVALIDARG);
  // The root's document would contain itself through the group.
  EXPECT_THROW(group->AddInstance("Itself", VYRGetDocumentOf(root)), VYRError);
  EXPECT_THROW(group->AddInstance("Lost", part, VYRMathTransformation(VYRMathVector(NAN, 0, 0))), VYRError);
  EXPECT_THROW(part->GetProduct()->AddInstance("InAPart", part), VYRError);
  // Insert moves an existing instance, so it leaves the root and comes last in the group.
  ASSERT_EQ(group->Insert(first), S_OK);
  EXPECT_THAT(*root->GetAllChildren(), ElementsAre(group, second, first));
}

TEST_F(Product, EveryChangeBelowGivesANewStamp) {
  // The edits build on each other. Deleting the group leaves the count at 1 because it was already
  // hidden, but must still change the stamp.
  const std::vector<std::pair<std::function<void()>, std::size_t>> editsAndShownBodies{
      {[&] { VYRIMovable_var(second)->SetPosition(Turn(10)); }, 2},
      {[&] { part->GetTools()[1]->SetBody(Shaft(1, 2).Build()); }, 2},
      {[&] { part->NoteGraphicChange(); }, 2},
      {[&] { VYRIAsmGraphicProperties_var(group)->SetShown(false); }, 1},
      {[&] { VYRDeleteFeature(group); }, 1},
      {[&] { VYRGetDocumentOf(part)->Close(); }, 0},
  };
  std::set<int> stamps{VYRGetChangeStamp(root)};
  for (const auto& [edit, shownBodies] : editsAndShownBodies) {
    edit();
    // The set holds each earlier stamp, so going back to an old value fails as well.
    EXPECT_TRUE(stamps.insert(VYRGetChangeStamp(root)).second) << stamps.size();
    EXPECT_EQ(VYRListShownBodies(root).size(), shownBodies);
  }
  // Reading the tree without an edit must not change the stamp.
  EXPECT_TRUE(stamps.contains(VYRGetChangeStamp(root)));
}

TEST_F(Product, TheVaultKnowsOnlyWhatWasEntered) {
  const VYRDocument_var document = VYRGetDocumentOf(root);
  const VYRIPDMARPath_var path = VYRCreateARPath();
  EXPECT_EQ(VYRDfsNorvelToolbox::IsAPDMDocument(document), E_FAIL);
  // A path needs an entered root, so this throws until Enter is called.
  EXPECT_THROW(path->ComputePath(second), VYRDrwError);

  const VYRTime saved{2009, 3, 7, 14, 5, 9};
  // Without a persistency the document is known, but asking for that value still fails.
  VYRVault::Enter(root, {.persistency = std::nullopt, .timeStamp = saved});
  VYRPersistency persistency{};
  EXPECT_EQ(VYRDfsNorvelToolbox::GetDocumentPersistency(document, persistency), E_FAIL);
  VYRTime read;
  // The time must survive the way from the document id to octets and back.
  ASSERT_EQ(VYRDfsTimeServices::GetTimeStampFromDocID(VYRFindDocId(VYRGetDocIdOctets(document->GetDocId())), read),
            S_OK);
  EXPECT_EQ(read, saved);
  EXPECT_EQ(VYRDfsNorvelToolbox::IsAPDMProduct(VYRGetLinkName(second)), S_OK);
  EXPECT_EQ(VYRDfsNorvelToolbox::IsAPDMProduct(VYRGetLinkName(part->GetProduct())), E_FAIL);

  path->ComputePath(first);
  const VYROctetSequence underRoot = path->GetSequence();
  // The path depends on the place in the tree, so moving the instance changes its octets.
  group->Insert(first);
  path->ComputePath(first);
  EXPECT_NE(path->GetSequence(), underRoot);
  // Each octet gives two digits, with a leading zero where needed.
  EXPECT_EQ(VYRDfsNorvelToolbox::BuildStringFromSequence({0x0A, 0xF1}), "0AF1");
}

TEST_F(Product, TheLightestWorkModeOfTheTreeCounts) {
  VYRIProductContext_var(second)->SetWorkMode(VYRWorkMode::kVisuMode, false);
  EXPECT_EQ(VYRPrdWorkModeServices::MinimalWorkMode(root), VYRWorkMode::kVisuMode);
  // Setting the root's mode reaches the instances below it, otherwise the visu mode would still be
  // the minimum.
  VYRPrdWorkModeServices::ChangeWorkMode(root, VYRWorkMode::kProdMode);
  EXPECT_EQ(VYRPrdWorkModeServices::MinimalWorkMode(root), VYRWorkMode::kProdMode);
}

using LegacyModel = VYRTest;

TEST_F(LegacyModel, ListsItsSolidsByLayerAndShowState) {
  const KORVAModel_var model = VYRCreateLegacyModel();
  const VYRBody_var shown = model->AddSolid(*Brick(), {.layer = 1});
  const VYRImplementationKORVA_var filtered = model->AddSolid(*Brick(), {.layer = 2, .kind = "VYR_6_1"});
  model->AddSolid(*Brick(), {.layer = 1, .isShown = false});
  // This solid is not shown through the instance either, although the test sets no filter for its
  // layer.
  model->AddSolid(*Brick(), {.layer = 255});
  model->SetLayerFiltered(2, false);

  const auto workspaces = VYRGetDocumentOf(model)->GetRootContainer()->ListMembers<VYRIContainer>();
  EXPECT_EQ(workspaces[1]->ListMembers<VYRBody>().Size(), 4);
  EXPECT_TRUE(filtered->IsAKindOf("VYR_6_1"));
  // ReadLayFil takes no model and answers for the active one, so the model has to be activated
  // first.
  KORVAPlug::GetEntity(filtered)->Activate();
  EXPECT_TRUE(ReadLayFil()[1]);
  EXPECT_FALSE(ReadLayFil()[lecniv(filtered->GetEntityNumber())]);
  const VYRIProduct_var instance = VYRCreateAssembly()->AddInstance("Old", model);
  ASSERT_EQ(VYRListShownBodies(instance).size(), 1);
  EXPECT_EQ(VYRFindBody(instance, shown->GetId()), shown);
  EXPECT_TRUE(VYRI3DGeoVisu_var(shown)->GetRep());
}

TEST_F(LegacyModel, ADomainIsDuplicatedWithItsSolid) {
  const VYRBody_var solid = VYRCreateLegacyModel()->AddSolid(*Flange().Build());
  const VYRINewDuplicate_var volume = solid->GetDomains()[1];
  const VYRIPrtPart_var part = VYRCreatePart();
  const VYRIContainer_var target = VYRISpecObject_var(part)->GetFeatContainer();
  volume->Duplicate(target);
  // The part starts without tools and each call adds one, so the second copy is in tool 2.
  const VYRDomain_var copy = volume->Duplicate(target)[1];
  EXPECT_EQ(copy, part->GetTools()[2]->GetBody()->GetDomains()[1]);
  // The whole solid is copied, not just the domain asked for.
  EXPECT_EQ(part->GetTools()[2]->GetBody()->GetCellCount(), solid->GetCellCount());
  EXPECT_FALSE(copy.Answers<VYRINewDuplicate>());
  EXPECT_THROW(volume->Duplicate(nullptr), VYRError);
}

}  // namespace
