/*
 * Checks pasting, associations, parameters, link names and early specs through the calls the host
 * offers. A small feature type, Clingy, is registered with the host so that VYRPaste reaches its
 * two overrides: one changes what gets copied, the other settles where a copy is hung. A paste
 * runs in the order Copy, Place, DeleteOriginals. The fixture from Nodes.h supplies the container,
 * document and journal that the tests share with the host.
 */
#include "host/features/early/VYRIEarlySpec.h"
#include "host/features/events/VYRSpecEvents.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/features/paste/VYRPaste.h"
#include "host/system/VYRRegistration.h"
#include "tests/host/features/Nodes.h"

namespace {

using testing::ElementsAre;

// Takes its friend along, is placed by the host, and refuses to be copied while its count is 0.
class Clingy : public ObjectCCP_SPEC, public VYRIPasteAggregation {
  // Works on the list that the paste is about to copy. With Count at 0 it empties the list and
  // returns false, which makes Copy give E_FAIL for the whole selection. Otherwise the Friend
  // joins the list before the base class has its turn, so a friend that was not selected is copied
  // too.
  bool BoundaryExtract(VYRListValVYRBaseUnknown_var& toCopy, const VYRListValVYRBaseUnknown_var& selection,
                       const VYRFormat* format) override {
    const VYRISpecAttrAccess_var attributes(this);
    if (attributes->GetInteger("Count") == 0) {
      toCopy.RemoveAll();
      return false;
    }
    toCopy.AppendAll(attributes->GetObjects("Friend"));
    return ObjectCCP_SPEC::BoundaryExtract(toCopy, selection, format);
  }

  // Hangs the copy in the Children of the target, which makes a pasted Clingy a child of that
  // feature.
  HRESULT AggregateInto(const VYRBaseUnknown_var& target) override {
    return VYRISpecAttrAccess_var(target)->SetSpecObject("Children", this);
  }
};

const VYRTypeDeclaration clingyType{kTestCatalog, "Clingy", "Node"};
const VYRRegistration<Clingy, VYRICutAndPastable, VYRIPasteAggregation> clingy{VYRClassKind::kCodeExtension, "Clingy"};
const VYRTypeDeclaration earlyType{{}, "TestEarly", kEarlySpecType};

using Paste = NodeTest;
using Parameter = NodeTest;
using LinkName = NodeTest;
using EarlySpec = NodeTest;

TEST_F(Paste, TakesTheBoundaryAlongRedirectsLinksToCopiesAndKeepsTheOthers) {
  const VYRISpecObject_var first = Make("Clingy");
  const VYRISpecObject_var second = Make("Clingy");
  const VYRISpecObject_var child = MakeUnder(second);
  const VYRISpecObject_var left = Make();
  const VYRISpecObject_var target = Make();
  Attributes(first)->SetSpecObject("Friend", second);
  Attributes(second)->SetSpecObject("Friend", first);
  Attributes(first)->SetSpecObjects("Friends", {child, left});

  VYRPaste paste({first, child}, target);
  ASSERT_EQ(paste.Copy(), S_OK);
  paste.Place();
  paste.DeleteOriginals();

  // Three copies come of two selected features: first, child, and second, which Friend brought
  // along. The target gains two children only, since the copy of child belongs under the copy of
  // second.
  EXPECT_EQ(paste.ListCopies().Size(), 3);
  EXPECT_EQ(target->ListChildren().Size(), 2);
  ASSERT_EQ(paste.ListSelectedCopies().Size(), 1);
  // Host lists count from 1, so [1] is the first entry. The link to child now leads to its copy,
  // while left was not copied and is still linked itself.
  EXPECT_THAT(Attributes(paste.ListSelectedCopies()[1])->GetSpecObjects("Friends"),
              ElementsAre(paste.GetAssociations().IsAssociatedTo(child), left));
  EXPECT_TRUE(first->IsNull());
  EXPECT_FALSE(second->IsNull());
}

TEST_F(Paste, AFeatureThatEmptiesTheListRefusesItAll) {
  const VYRISpecObject_var refusing = Make("Clingy");
  Attributes(refusing)->SetInteger("Count", 0);
  VYRPaste paste({Make(), refusing, Make()}, container_);
  EXPECT_EQ(paste.Copy(), E_FAIL);
  // The 3 are the originals alone: one refusal also stops the two plain features around it, and no
  // copy stays behind.
  EXPECT_EQ(CountFeatures(document_), 3);
}

TEST_F(Paste, AssociationsTakeNullAndAnswerBothWays) {
  const VYRISpecObject_var original = Make(), copy = Make(), left = Make(), stranger = Make();
  VYRBaseUnknown_Associations associations(container_);
  // A null original must not claim the copy, or the later pair with original could not be found
  // from it.
  associations.AddAssociation(nullptr, copy);
  associations.AddAssociation(left, nullptr);
  associations.AddAssociation(original, copy);
  // original already has a copy, so this pair is dropped: stranger gets index 0, which means not
  // found, and is missing from ListCopies.
  associations.AddAssociation(original, stranger);

  EXPECT_EQ(associations.IsAssociatedTo(original), copy);
  EXPECT_EQ(associations.WasAssociatedTo(copy), original);
  EXPECT_EQ(associations.LocateIndexFromWas(original), associations.LocateIndexFromIs(copy));
  EXPECT_FALSE(associations.IsAssociatedTo(left));
  // left is listed but has no copy, so its index differs from 0 although IsAssociatedTo gives
  // null.
  EXPECT_NE(associations.LocateIndexFromWas(left), 0);
  EXPECT_EQ(associations.LocateIndexFromWas(stranger), 0);
  EXPECT_EQ(associations.LocateIndexFromIs(stranger), 0);
  EXPECT_FALSE(associations.WasAssociatedTo(stranger));
  EXPECT_THAT(associations.ListCopies(), ElementsAre(copy));
}

TEST_F(Parameter, NotifiesOfAChangeAndIsFoundByItsLinkName) {
  const VYRICkeParmFactory_var factory(container_);
  // Two parameters may share a name; their link names must still differ, because each one is
  // looked up by its own below.
  const VYRICkeParm_var twin = factory->CreateString("a<b>#1", "A");
  const VYRICkeParm_var ident = factory->CreateString("a<b>#1", "B");
  int changes = 0;
  AddCallback(container_, ident, VYRISpecEvents_var(ident)->GetModifiedEventName(),
              [&](const VYREvent&) { ++changes; });
  EXPECT_EQ(ident->Valuate(1.0), E_INVALIDARG);
  ident->Valuate("C");
  ident->Valuate("C");
  // Of the three calls only the first "C" counts: a real is refused by a string parameter, and the
  // repeat changes nothing.
  EXPECT_EQ(changes, 1);

  EXPECT_FALSE(ident->GetLinkName().Contains("<") || ident->GetLinkName().Contains(">"));
  EXPECT_EQ(VYRFindParameter(container_, ident->GetLinkName()), ident);
  EXPECT_EQ(VYRFindParameter(container_, twin->GetLinkName()), twin);
  EXPECT_FALSE(VYRFindParameter(container_, "other#2"));
  EXPECT_EQ(VYRGetVolatileParmFactory()->CreateReal("Angle", 22.5)->AsString(), "22.5");
}

TEST_F(Parameter, KeepsItsValueAgainstARealThatIsNotFinite) {
  const VYRICkeParm_var stored = VYRICkeParmFactory_var(container_)->CreateReal("Length", 10);
  const VYRICkeParm_var volatileOne = VYRGetVolatileParmFactory()->CreateReal("Length", 10);
  for (const VYRICkeParm_var& parameter : {stored, volatileOne}) {
    for (const double value : {std::nan(""), HUGE_VAL, -HUGE_VAL}) EXPECT_EQ(parameter->Valuate(value), E_INVALIDARG);
    // A refused value must leave the 10 in place, and the parameter must still take a finite value
    // afterwards.
    EXPECT_EQ(parameter->AsReal(), 10);
    EXPECT_EQ(parameter->Valuate(12.5), S_OK);
    EXPECT_EQ(parameter->AsReal(), 12.5);
  }
}

TEST_F(Parameter, IsNotMadeOfARealThatIsNotFinite) {
  // Counted beforehand, because a refused CreateReal must not leave a half-made parameter among
  // the members.
  const int members = container_->ListMembers<VYRICkeParm>().Size();
  for (const VYRICkeParmFactory_var& factory : {VYRICkeParmFactory_var(container_), VYRGetVolatileParmFactory()}) {
    for (const double value : {std::nan(""), HUGE_VAL, -HUGE_VAL}) EXPECT_FALSE(factory->CreateReal("Gap", value));
  }
  EXPECT_EQ(container_->ListMembers<VYRICkeParm>().Size(), members);
}

TEST_F(LinkName, BindsTheSameNumberInAnotherDocumentAndRefusesDamagedOctets) {
  const VYRDocument_var revision = VYRDocument::Create("TestDocument");
  const VYRISpecObject_var revised = VYRCatalog::Instantiate(revision->AddContainer("Other"), "Node");
  const VYRISpecObject_var feature = Make();
  VYRLinkName name = VYRGetLinkName(feature);
  EXPECT_EQ(VYRBindLinkName(name), feature);
  EXPECT_EQ(VYRBindLinkName(name, revision->GetDocId()), revised);

  // Rewrites the name in place, so from here on it stands for revised.
  EXPECT_EQ(VYRReplaceDocInfo(name, revision->GetDocId()), S_OK);
  EXPECT_EQ(VYRCreateDocIdFromNameB(name), revision->GetDocId());
  // Cuts one octet off the end per round. Uncut, the name is that of revised and binds, so both
  // sides are false; once shortened it must bind to nothing, so both are true.
  for (; !name.empty(); name.pop_back()) EXPECT_EQ(!VYRBindLinkName(name), name != VYRGetLinkName(revised));
}

TEST_F(EarlySpec, IsCopiedAndUndoneWithItsOwnerAndKeepsNamesBeyondTheirDocument) {
  const VYRDocument_var part = VYRDocument::Create("TestDocument");
  const VYRISpecObject_var face = VYRCatalog::Instantiate(part->AddContainer("Other"), "Node");
  const VYRLinkName faceName = VYRGetLinkName(face);
  const VYRISpecObject_var owner = Make();
  const VYRIEarlySpec_var early = VYRCreateEarlySpec(container_, "TestEarly");
  Attributes(owner)->SetSpecObject("Child", early);
  early->SetDouble(3, 1.5);
  early->SetLink(2, face);
  early->SelectBlock("Line");
  early->SetInteger("Kind", 4);
  // The earlier values are set outside this edit, so Undo takes only the 9 back to 1.5.
  Edit([&] { early->SetDouble(3, 9); });
  journal_.Undo();

  const VYRIEarlySpec_var copy = Attributes(owner->InstanciateForCopy(nullptr))->GetSpecObject("Child");
  EXPECT_EQ(copy->GetDouble(3), 1.5);
  // Kind was written with the block "Line" selected. The copy starts without that selection and
  // reads 0, then gives the 4 once "Line" is selected again.
  EXPECT_EQ(copy->GetInteger("Kind"), 0);
  copy->SelectBlock("Line");
  EXPECT_EQ(copy->GetInteger("Kind"), 4);
  // With its document closed the link leads nowhere, yet the stored name can still be read and
  // equals the one taken beforehand.
  part->Close();
  EXPECT_FALSE(copy->GetLink(2));
  EXPECT_EQ(copy->GetIdentifier(2), faceName);
  EXPECT_EQ(copy->SetFlags(0, 1), E_INVALIDARG);
  EXPECT_FALSE(VYRCreateEarlySpec(container_, "Node"));
}

}  // namespace
