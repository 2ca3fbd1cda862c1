/*
 * Drives dittos, the placed instances of a drawing component, and checks what the rest of the
 * drawing sees of them: aliases, refusals, change events, update state, texts and deletion. The
 * fixture supplies the scene, and Place puts a ditto into the view unless a test names another
 * target. Staleness starts at an element inside a component and is read at the dittos that show
 * it, directly or through other components. A probe among a component's texts counts the questions
 * and builds that reach it. Further tests cover components in a mirror container and components
 * used as views.
 */
#include <gmock/gmock.h>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/components/VYRDfsDetailServices.h"
#include "host/drawing/components/VYRDftMirrorContToolbox.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/features/undo/VYRJournal.h"
#include "host/system/VYRRecord.h"
#include "host/system/VYRRegistration.h"
#include "tests/orvane/components/ComponentFixture.h"
#include "tests/support/Annotations.h"
#include "tests/support/Snapshot.h"

namespace {

using testing::ElementsAre;
using Ditto = ComponentFixture;

VYRUnicodeString AliasOf(const VYRIAlias_var& feature) { return feature->GetAlias(); }

// Lies among the texts of a component, and counts how often it is asked for its state.
class Probe final : public VYRSpecObjectExt, public VYRIDrwGDT {
 public:
  // Counts first, then leaves the answer to the base class, so that being counted does not change
  // what an update decides.
  bool IsUpToDate(const VYRBaseUnknown_var& context) const override {
    ++questions;
    return VYRSpecObjectExt::IsUpToDate(context);
  }
  // Reports whatever status the test has set, so a test can make one element fail inside an
  // otherwise sound component.
  HRESULT Build() override {
    ++builds;
    return buildStatus;
  }

  // Mutable because IsUpToDate is const and still has to count.
  mutable int questions = 0;
  int builds = 0;
  HRESULT buildStatus = S_OK;
};

const VYRTypeDeclaration kProbeType{"", "UpdateProbe"};
// The name here must match the one that AddProbe instantiates, or no Probe stands behind the new
// feature.
const VYRRegistration<Probe, VYRISpecObject, VYRIDrwGDT> probes{VYRClassKind::kDataExtension, "UpdateProbe"};

// Leaves the probe out of date, so the next update of the component has something to build. The
// result is a handle to the class itself, which gives tests the counters and the build status.
VYRHandle<Probe> AddProbe(const VYRISpecObject_var& component) {
  VYRISpecObject_var probe = VYRCatalog::Instantiate(component->GetFeatContainer(), "UpdateProbe");
  VYRIView_var(component)->AddText(probe);
  probe->SetUpToDate(false);
  return probe;
}

TEST_F(Ditto, IsNumberedByTheCurrentCountThroughDeletionAndUndo) {
  const auto first = Place(bolt);
  EXPECT_EQ(AliasOf(first), "Bolt.1");
  EXPECT_EQ(AliasOf(Place(bolt)), "Bolt.2");

  VYRTransaction deletion(view);
  VYRDeleteFeature(first);
  deletion.Commit();
  {
    // Ends with the block and without a Commit, so the ditto placed in it does not count later and
    // the Undo below meets the deletion.
    const VYRTransaction aborted(view);
    EXPECT_EQ(AliasOf(Place(bolt)), "Bolt.2");
  }
  document->GetJournal().Undo();
  EXPECT_EQ(AliasOf(Place(bolt)), "Bolt.3");
}

TEST_F(Ditto, OfAnUnnamedComponentIsCalledAnInstance) {
  const auto component = AddComponent({});
  const auto ditto = Place(component);

  EXPECT_EQ(AliasOf(ditto), ditto->GetName() + " (Instance)");
  EXPECT_EQ(AliasOf(component), component->GetName());
}

// Under replay the alias is the component's name with a number, even for an unnamed component, and
// the display name carries no suffix.
TEST_F(Ditto, KeepsItsFormerNameInTheReplayOfAnOlderRecord) {
  VYRRecord::SetMode(VYRRecord::Mode::kReplay);
  const auto component = AddComponent({});
  const auto ditto = Place(component);

  EXPECT_EQ(AliasOf(ditto), component->GetName() + ".1");
  EXPECT_EQ(ditto->GetDisplayName(), ditto->GetName());
}

TEST_F(Ditto, DeclaresItsNamingToACapture) {
  VYRRecord::SetMode(VYRRecord::Mode::kCapture);
  EXPECT_TRUE(Place(bolt)->GetDisplayName().EndsWith("(Instance)"));
  // Placing under capture uses the newer naming and also leaves its level in the record.
  EXPECT_EQ(VYRRecord::GetMain()->GetRecordedLevel("newAliasName"), 1);
}

// The bolt lies in the plate and the plate in the rack, so a rack inside any of the three would
// contain itself. The fourth target is a ditto of the rack. The snapshot shows that a refusal
// leaves nothing half done in the view.
TEST_F(Ditto, CannotBePlacedOrPastedInsideItsOwnComponent) {
  const auto plate = AddComponent("Plate");
  const auto rack = AddComponent("Rack");
  Place(bolt, {}, plate);
  Place(plate, {}, rack);
  const auto placed = Place(rack);
  const std::string before = Snapshot(view);

  VYRI2DDitto_var ditto;
  for (const VYRISpecObject_var& target : {rack, plate, bolt, placed}) {
    EXPECT_EQ(VYRI2DDetail_var(rack)->PlaceDitto(target, {}, ditto), E_INVALIDARG);
    EXPECT_TRUE(VYRDrwCopyAndPaste({placed}, target).IsEmpty());
  }
  // The view is a valid target, so these two refusals come from the placement alone: a scale of
  // zero and a coordinate that is not a number.
  EXPECT_EQ(VYRI2DDetail_var(rack)->PlaceDitto(view, Map::Scaling(0), ditto), E_INVALIDARG);
  EXPECT_EQ(VYRI2DDetail_var(rack)->PlaceDitto(view, At(NAN, 0), ditto), E_INVALIDARG);
  EXPECT_EQ(Snapshot(view), before);
}

TEST_F(Ditto, IsModifiedOnceForEachNewElementAlsoWhenPasted) {
  const auto ditto = Place(bolt);
  // Lists count from 1 here, so this is the first pasted element.
  const auto pasted = VYRDrwCopyAndPaste({ditto}, view)[1];
  // The pasted ditto gets its event without a Subscribe in this test, and the explicit call must
  // not make the first ditto count a change twice. A component is no subscriber, hence the failure
  // on the next line.
  EXPECT_EQ(VYRIDrwSubscriber_var(ditto)->Subscribe(), S_OK);
  EXPECT_EQ(VYRIDrwSubscriber_var(bolt)->Subscribe(), E_FAIL);
  const auto changes = VYRMake<ChangeCounter>(ditto);
  const auto changesOfCopy = VYRMake<ChangeCounter>(pasted);

  Line({0, 0}, {0, 8}, bolt);
  EXPECT_EQ(changes->modelEvents, 1);
  EXPECT_EQ(changesOfCopy->modelEvents, 1);

  VYRIDrwSubscriber_var(ditto)->Unsubscribe();
  Circle({0, 0}, 1, bolt);
  EXPECT_EQ(changes->modelEvents, 1);
}

TEST_F(Ditto, UpdatesEverythingThatItShows) {
  const VYRISpecObject_var text = AddText(bolt, {0, 6});
  const auto plate = AddComponent("Plate");
  const auto inner = Place(bolt, {}, plate);
  const auto outer = Place(plate);
  // Starts from a clean state, so that the later answer can only come from the text.
  outer->Update();
  ASSERT_TRUE(outer->IsUpToDate());

  // The text is two levels down: the outer ditto shows the plate, which holds the inner ditto,
  // which shows the bolt with the text.
  text->SetUpToDate(false);
  EXPECT_FALSE(outer->IsUpToDate());
  EXPECT_EQ(outer->Update(), S_OK);
  for (const VYRISpecObject_var& feature : {text, bolt, plate, inner, outer}) EXPECT_TRUE(feature->IsUpToDate());

  AddProbe(bolt)->buildStatus = E_FAIL;
  // A failing element does not turn the update into an error. S_FALSE still passes as success in a
  // SUCCEEDED test, so a caller has to compare with S_OK to notice.
  EXPECT_EQ(outer->Update(), S_FALSE);
}

// Each of the ten levels holds two dittos of the level below, so 2^10 = 1024 paths lead from the
// top to the bolt. A walk that did not remember what it had visited would question or build the
// probe 1024 times, and pass on one change as often.
TEST_F(Ditto, NestedTwiceAtEachLevelIsTestedModifiedAndUpdatedOnce) {
  const auto probe = AddProbe(bolt);
  const auto circle = Circle({5, 2}, 1, bolt);
  VYRISpecObject_var top = bolt;
  for (int level = 0; level < 10; ++level) {
    const auto outer = AddComponent({});
    Place(top, {}, outer);
    Place(top, At(1, 0), outer);
    top = outer;
  }
  const auto ditto = Place(top);
  ditto->Update();
  const auto changes = VYRMake<ChangeCounter>(ditto);
  // The update above may have questioned the probe too, so counting starts afresh here.
  probe->questions = 0;

  EXPECT_TRUE(ditto->IsUpToDate());
  circle->SetCircleData({5, 2}, 2);

  EXPECT_EQ(probe->questions, 1);
  EXPECT_EQ(changes->modelEvents, 1);

  const auto failing = AddProbe(bolt);
  failing->buildStatus = E_FAIL;
  EXPECT_EQ(ditto->Update(), S_FALSE);
  // A failed build is not tried again when the same element is reached by another path.
  EXPECT_EQ(failing->builds, 1);
}

TEST_F(Ditto, HasItsOwnInstanceOfAModifiableText) {
  const VYRISpecObject_var text = AddText(bolt, {0, 6}, "M8");
  // One ditto is placed before the text becomes modifiable and one after, so both cases are
  // covered.
  const auto first = Place(bolt);
  ASSERT_EQ(VYRDfsDittoServices::SetModifiable(text), S_OK);
  const auto second = Place(bolt);
  first->Update();
  EXPECT_THAT(ShownStrings(view), ElementsAre("M8", "M8"));

  const auto own = VYRIDftDittoServices_var(second)->GetModifiableInstance(text);
  VYRIDrwText_var(own)->SetString("M10");
  // Changing the ditto's own instance makes only that ditto stale; the new string shows in the
  // view after its update.
  EXPECT_TRUE(first->IsUpToDate());
  EXPECT_FALSE(second->IsUpToDate());
  EXPECT_EQ(second->Update(), S_OK);
  EXPECT_THAT(ShownStrings(view), ElementsAre("M8", "M10"));

  // The ditto's instance depends on the component's text and goes with it.
  VYRDeleteFeature(text);
  EXPECT_TRUE(own->IsNull());
  EXPECT_THAT(ShownStrings(view), ElementsAre());
}

TEST_F(Ditto, ShowsTheComponentsTextOnceItsOwnIsDeleted) {
  const VYRISpecObject_var text = AddText(bolt, {0, 6}, "M8");
  const auto ditto = Place(bolt);
  ASSERT_EQ(VYRDfsDittoServices::SetModifiable(text), S_OK);
  const auto own = VYRIDftDittoServices_var(ditto)->GetModifiableInstance(text);
  VYRIDrwText_var(own)->SetString("M10");
  // Builds the instance directly, without an update of the whole ditto.
  own->Build();
  ASSERT_THAT(ShownStrings(view), ElementsAre("M10"));

  VYRDeleteFeature(own);
  EXPECT_THAT(ShownStrings(view), ElementsAre("M8"));
}

// The probe is out of date from the start, so a walk into the start-up would have something to
// find and build.
TEST_F(Ditto, OfTheStartUpIsNeitherTestedNorUpdated) {
  const VYRISpecObject_var startUp = FindStartUp(container, DfDrwDetail);
  const auto probe = AddProbe(startUp);

  EXPECT_TRUE(startUp->IsUpToDate());
  EXPECT_EQ(startUp->Update(), S_OK);
  EXPECT_EQ(probe->questions, 0);
  EXPECT_EQ(probe->builds, 0);
}

TEST_F(Ditto, WithoutDetailIsUpToDateButCannotBeUpdated) {
  const auto source = Place(bolt);
  const auto orphan = source->Instanciate({}, container);
  VYRDeleteFeature(source);

  EXPECT_TRUE(orphan->IsUpToDate());
  const auto own = AddProbe(bolt);
  own->ChangeFather({}, orphan, "ModifiableInstances");
  // Makes the probe stale in its new place under the orphan. The update still reaches it there,
  // although S_FALSE tells that the component is missing.
  own->SetUpToDate(false);
  EXPECT_EQ(orphan->Update(), S_FALSE);
  EXPECT_TRUE(own->IsUpToDate(nullptr));
  // Checks the assertions raised so far, before the deletion below raises a different one.
  ExpectAssertions("No detail for ditto");

  VYRDeleteFeature(orphan);
  ExpectAssertion("ditto without detail");
  EXPECT_TRUE(orphan->IsNull());
}

class MirroredComponent : public ComponentFixture {
 protected:
  // The initialisers of both members run before this body, so the mirror container exists when the
  // detail is created in it.
  MirroredComponent() { VYRI2DDetailFactory_var(mirror)->CreateDetail(component, 0); }

  VYRIContainer_var mirror = VYRDftMirrorContToolbox::ObtainMirrorContainer(view);
  VYRISpecObject_var component;
};

// An ordinary component outlives its last ditto, as the bolt shows, while a mirrored one stays
// only as long as a ditto is left. The structure check answers S_FALSE while the component is
// there and S_OK once it is gone.
TEST_F(MirroredComponent, GoesWithItsLastDittoAndRepairsItsContainer) {
  const auto first = Place(component);
  const auto second = Place(component);
  VYRDeleteFeature(Place(bolt));
  VYRDeleteFeature(first);
  EXPECT_FALSE(bolt->IsNull());
  EXPECT_FALSE(component->IsNull());
  EXPECT_EQ(VYRDftMirrorContToolbox::CheckInternalStructure(mirror), S_FALSE);

  VYRDeleteFeature(second);
  EXPECT_TRUE(component->IsNull());
  EXPECT_EQ(VYRDftMirrorContToolbox::CheckInternalStructure(mirror), S_OK);
  EXPECT_TRUE(VYRITriContRelatives_var(mirror)->ListRelatives().Contains(container));
}

TEST_F(MirroredComponent, IsRemovedOnceEvenWhenARepairStepFails) {
  const auto ditto = Place(component);
  // Taking the association away beforehand makes that step of the removal fail. The component and
  // its ditto must go all the same, with a single delete event.
  VYRITriContRelatives_var(mirror)->RemoveAssociation();
  int deletions = 0;
  AddCallback(view, component, VYRNotification::EventNameOf<VYRDelete>(), [&](const VYREvent&) { ++deletions; });

  LifeCycleObject_var(component)->remove(false);

  ExpectAssertion("Could not remove association");
  EXPECT_EQ(VYRDftMirrorContToolbox::CheckInternalStructure(mirror), S_OK);
  EXPECT_TRUE(ditto->IsNull());
  EXPECT_EQ(deletions, 1);
}

using ComponentAsView = ComponentFixture;

TEST_F(ComponentAsView, IsCurrentOnItsSheetOrWhenNoViewIs) {
  const VYRIView_var component(bolt);
  EXPECT_FALSE(component->IsCurrent());
  sheet->SetCurrentView(component);
  EXPECT_TRUE(component->IsCurrent());
  sheet->SetCurrentView(nullptr);
  EXPECT_TRUE(component->IsCurrent());
  // No view is current at this point, which is enough for the component but not for a ditto.
  EXPECT_FALSE(VYRIView_var(Place(bolt))->IsCurrent());
}

// The setters are accepted silently and change nothing, which the snapshot proves. The getters
// then answer for the component itself: it is its own dress-up, although the view's was passed in.
TEST_F(ComponentAsView, HasNoNameSpecificationSourceOrCalloutsAndTakesNone) {
  const VYRIView_var component(bolt);
  const VYRISpecObject_var callout = Instantiate(DfDrwSectionCallout);
  const std::string before = Snapshot(bolt);
  component->SetDressUp(view->GetDressUp());
  component->SetViewType(ViewType::kMain);
  component->SetViewName(view->GetViewName());
  component->AddCallout(callout);
  EXPECT_EQ(Snapshot(bolt), before);

  EXPECT_EQ(component->GetName(), "") << "whatever its alias";
  EXPECT_FALSE(component->GetGenerativeSpec());
  EXPECT_FALSE(component->GetLinkedObject());
  EXPECT_FALSE(component->Get3DContainer());
  EXPECT_FALSE(component->GetViewName());
  EXPECT_FALSE(component->GetViewNameParameter());
  EXPECT_TRUE(component->GetCallouts().IsEmpty());
  EXPECT_EQ(component->GetViewType(), ViewType::kComponent);
  EXPECT_EQ(component->GetDressUp(), bolt);
  EXPECT_EQ(component->GetSheet(), sheet);
}

TEST_F(ComponentAsView, ListsItsEmbeddedObjectsAndUpdatesAsAComponent) {
  const VYRIView_var component(bolt);
  EXPECT_TRUE(component->GetOleSites().IsEmpty());
  const VYRISpecObject_var sites[] = {Instantiate(DfDrwText), Instantiate(DfDrwText)};
  // Setting the same attribute again adds to the list instead of replacing the entry, and the
  // order is kept.
  for (const VYRISpecObject_var& site : sites) VYRISpecAttrAccess_var(bolt)->SetSpecObject("OLESiteList", site);
  EXPECT_EQ(component->GetOleSites(), (VYRListValVYRISpecObject_var{sites[0], sites[1]}));

  const VYRISpecObject_var text = AddText(bolt, {0, 6});
  text->SetUpToDate(false);
  EXPECT_EQ(component->Update(nullptr), S_OK);
  EXPECT_TRUE(text->IsUpToDate());
  AddProbe(bolt)->buildStatus = E_FAIL;
  EXPECT_EQ(component->Update(nullptr), S_FALSE);
}

}  // namespace
