/*
 * Checks what happens, and in which order, when features are deleted, removed directly, dropped by
 * their father or closed with their document. Callbacks and the Mortal extension append lines to
 * the shared list story, which the fixture empties before each test and the tests compare as a
 * whole. Narrate has to be called before the deletion to hear its events. Other tests delete
 * features or throw from inside callbacks and then look at the state left behind.
 */
#include "host/features/VYRSpecObjectExt.h"
#include "host/features/events/VYRSpecEvents.h"
#include "host/system/VYRRegistration.h"
#include "tests/host/features/Nodes.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> story;

// Having a father or not tells whether the feature's links had been cut when the line was written.
std::string Where(const VYRISpecObject& feature) { return feature.GetFather() ? " with father" : " fatherless"; }

// Tells of its end, and holds a handle to itself as a careless cache would.
class Mortal : public VYRSpecObjectExt {
  // The line is recorded before the base class does its work, so it shows the father as the
  // feature still sees it on entry.
  void remove(bool closing) override {
    story.push_back((closing ? "close" : "remove") + Where(*this));
    VYRSpecObjectExt::remove(closing);
  }
  // Lets go of the handle to itself, which would otherwise go on referring to the object after its
  // document has closed.
  HRESULT ChangeComponentState(int /*from*/, int /*to*/) override {
    story.emplace_back("state");
    cache_ = nullptr;
    return S_OK;
  }

  VYRBaseUnknown_var cache_ = this;
};

const VYRTypeDeclaration mortalType{kTestCatalog, "Mortal", "Node"};
const VYRRegistration<Mortal, LifeCycleObject> mortal{VYRClassKind::kDataExtension, "Mortal"};

class Deletion : public NodeTest {
 protected:
  Deletion() { story.clear(); }

  void OnModelEvent(const VYRISpecObject_var& feature, VYRCallbackFunction function) const {
    AddCallback(container_, feature, VYRNotificationDispatcher::GetConnexion(), std::move(function));
  }

  // Registers the same callback for the feature's deleted event and for its model events, so one
  // deletion yields two lines. At both moments the feature must be marked as being deleted and
  // still be usable.
  void Narrate(const VYRISpecObject_var& feature) const {
    const auto tell = [](const VYREvent& event) {
      const VYRISpecObject_var dying = event.publisher;
      EXPECT_TRUE(dying->IsBeingDeleted() && !dying->IsNull());
      story.push_back(std::string(event.notification.GetEventName().Text()) + Where(*dying));
    };
    AddCallback(container_, feature, VYRISpecEvents_var(feature)->GetDeletedEventName(), tell);
    OnModelEvent(feature, tell);
  }
};

TEST_F(Deletion, AnnouncesThenCutsThenRemovesAndTakesTheChildrenAlong) {
  const VYRISpecObject_var feature = MakeUnder(Make(), "Mortal");
  const VYRISpecObject_var child = MakeUnder(feature, "Mortal");
  Narrate(feature);
  EXPECT_EQ(VYRDeleteFeature(feature), S_OK);
  // Deleting it again succeeds and adds nothing to the story.
  EXPECT_EQ(VYRDeleteFeature(feature), S_OK);
  // Both events come while the father is still linked, the removals after the cut. The second
  // removal is the child's; its events leave no line because only the parent was narrated.
  EXPECT_THAT(story, ElementsAre("VYRDelete with father", "VYRDeleteNotification with father", "remove fatherless",
                                 "remove fatherless"));
  EXPECT_TRUE(child->IsNull());
  EXPECT_EQ(Attributes(feature)->SetDouble("Size", 1), E_FAIL);
  // The father made for the feature is what remains.
  EXPECT_EQ(CountFeatures(document_), 1);
}

TEST_F(Deletion, ADirectRemoveMakesUpForTheEventsAndUnsettingSendsNone) {
  const VYRISpecObject_var father = Make();
  const VYRISpecObject_var removed = MakeUnder(father);
  const VYRISpecObject_var dropped = MakeUnder(father, "Mortal");
  Narrate(removed);
  Narrate(dropped);
  // Calling remove directly still sends both events. The two expected lines are from this feature,
  // a plain Node that does not record its removal.
  LifeCycleObject_var(removed)->remove(false);
  // Unsetting the list destroys the other child without events and without calling Mortal's
  // remove, as either would have added a line.
  Attributes(father)->Unset("Children");
  EXPECT_THAT(story, ElementsAre("VYRDelete with father", "VYRDeleteNotification with father"));
  EXPECT_TRUE(removed->IsNull() && dropped->IsNull());
}

TEST_F(Deletion, FeaturesMayDeleteEachOtherAndTheirFatherInCallbacks) {
  const VYRISpecObject_var father = Make();
  const VYRISpecObject_var first = MakeUnder(father);
  const VYRISpecObject_var second = MakeUnder(father);
  // The two callbacks delete each other's feature, and the second also the father, so deletion
  // re-enters features already on their way out. One undo must bring back all three.
  OnModelEvent(first, [&](const VYREvent&) { VYRDeleteFeature(second); });
  OnModelEvent(second, [&](const VYREvent&) {
    VYRDeleteFeature(first);
    VYRDeleteFeature(father);
  });
  const std::string before = Snapshot(document_);
  Edit([&] { VYRDeleteFeature(first); });
  EXPECT_EQ(CountFeatures(document_), 0);
  journal_.Undo();
  EXPECT_EQ(Snapshot(document_), before);
}

TEST_F(Deletion, AFeatureWhoseFatherGoesMeanwhileStillDeletesItsChildrenProperly) {
  const VYRISpecObject_var father = Make();
  const VYRISpecObject_var feature = MakeUnder(father);
  Narrate(MakeUnder(feature, "Mortal"));
  // The father disappears between the feature's announcement and its removal. The grandchild must
  // still be announced and removed once, not skipped or handled twice.
  OnModelEvent(feature, [&](const VYREvent&) { VYRDeleteFeature(father); });
  VYRDeleteFeature(feature);
  EXPECT_THAT(story, ElementsAre("VYRDelete with father", "VYRDeleteNotification with father", "remove fatherless"));
  EXPECT_EQ(CountFeatures(document_), 0);
}

TEST_F(Deletion, OfAnInputPutsAFeatureOutOfDateThoughNothingHoldsTheInput) {
  const VYRISpecObject_var feature = Make();
  // The input is held by a plain link and by no local handle, so the feature has to learn of the
  // deletion through the store.
  Attributes(feature)->SetSpecObject("Friend", Make());
  feature->Update();
  VYRDeleteFeature(Attributes(feature)->GetSpecObject("Friend"));
  EXPECT_FALSE(feature->IsUpToDate());
  feature->Update();
  EXPECT_TRUE(feature->IsUpToDate());
}

TEST_F(Deletion, AnErrorInACallbackLeavesTheFeatureAliveAndDeletable) {
  const VYRISpecObject_var feature = Make();
  bool refuse = true;
  OnModelEvent(feature, [&refuse](const VYREvent&) {
    // The exchange returns true once and leaves false, so the first deletion is refused with an
    // exception and the next goes through.
    if (std::exchange(refuse, false)) throw VYRError("Refused");
  });
  EXPECT_THROW(VYRDeleteFeature(feature), VYRError);
  EXPECT_FALSE(feature->IsBeingDeleted());
  VYRDeleteFeature(feature);
  EXPECT_TRUE(feature->IsNull());
}

TEST_F(Deletion, AChildsEventsNeverReachTheParentsCallbacks) {
  struct Parent : VYRExtIModelEvents {
    void Receive(const VYRNotification& /*notification*/) override { ++received; }
    int received = 0;
  };
  const auto parent = VYRMake<Parent>();
  const VYRIModelEvents_var child = Make();
  // Events sent by the child arrive at the parent through Receive. If they were passed on as the
  // parent's own, this callback would fail the test.
  AddCallback(container_, parent, VYRNotificationDispatcher::GetConnexion(), [](const VYREvent&) { ADD_FAILURE(); });
  parent->ConnectTo(child);
  // Connecting twice counts as one connection: the first Dispatch is received once, and a single
  // DeconnectFrom is enough to stop the second.
  parent->ConnectTo(child);
  child->Dispatch(VYRModify(child));
  parent->DeconnectFrom(child);
  child->Dispatch(VYRModify(child));
  EXPECT_EQ(parent->received, 1);
}

TEST_F(Deletion, ClosingGoesOnPastAnExtensionThatRaises) {
  struct Stubborn : virtual VYRBaseUnknown {
    HRESULT ChangeComponentState(int /*from*/, int /*to*/) override { throw VYRError("Refused"); }
  };
  static const VYRRegistration<Stubborn> stubborn{VYRClassKind::kDataExtension, {"TestDocument", "TestContainer"}};
  // Makes sure the extension sits on both the document and the container; otherwise nothing would
  // raise and the log check would say little.
  ASSERT_TRUE(VYRHandle<Stubborn>(document_) && VYRHandle<Stubborn>(container_));
  VYRLogCapture log;
  document_->Close();
  // One entry for the document and one for the container: each exception is logged, and closing
  // still runs to its end.
  EXPECT_EQ(log.Entries().size(), 2U);
  EXPECT_THAT(VYRDocument::ListOpen(), IsEmpty());
}

TEST_F(Deletion, ClosingSendsNoDeletionAndLeavesFeaturesSafeToCall) {
  const VYRISpecObject_var feature = MakeUnder(Make(), "Mortal");
  Narrate(feature);
  EXPECT_EQ(VYRIsContainerBeingClosed(container_), S_FALSE);
  document_->Close();
  std::erase(story, "close fatherless");  // the start-up
  // Closing tells the feature to remove itself while its father is still linked, and sends neither
  // deletion event. The two state changes are those of the feature and of its start-up.
  EXPECT_THAT(story, ElementsAre("close with father", "state", "state"));
  EXPECT_EQ(VYRIsContainerBeingClosed(container_), S_OK);
  // The handle outlives the document: its calls return null or an empty list, and a closed
  // container makes no new features.
  EXPECT_FALSE(feature->GetFeatContainer() || feature->InstanciateForCopy(nullptr) || Make());
  EXPECT_THAT(Attributes(feature)->ListAttributes(), IsEmpty());
}

}  // namespace
