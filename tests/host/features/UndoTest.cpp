/*
 * Checks that undo, redo and aborted transactions bring a document back to exactly the state it
 * had. Random edits drawn from a seeded generator build long histories, and text snapshots of the
 * document are compared after every step. Smaller tests look at object identity, events, nested
 * transactions and what an undo visitor is shown. The visitor is created by the host through a
 * registered extension, so it reports its findings through a variable shared by this namespace.
 */
#include <random>

#include "host/features/events/VYRModelEvents.h"
#include "host/features/undo/VYRUndoVisitor.h"
#include "host/system/VYRFaultPoint.h"
#include "host/system/VYRRegistration.h"
#include "tests/host/features/Nodes.h"

namespace {

using testing::ElementsAre;

// Filled by Visitor and not emptied by it: clear it before a replay, or the flags of earlier
// replays are read as well.
std::vector<std::uint32_t> visitedFlags;

class Visitor : public VYRRichUndoVisitor {
 public:
  using VYRRichUndoVisitor::VYRRichUndoVisitor;
  HRESULT VisitSynthesis() override {
    for (const VYRSpecState& state : GetSynthesis()) visitedFlags.push_back(state.GetFlags());
    return S_OK;
  }
};

// Registered for the type "Visited", so the host asks it for a visitor when such a feature takes
// part in an undo or redo.
class Visited : public VYRRichAppUndoExt {
  VYRIUndoVisitor_var CreateUndoVisitor(const VYRBaseTransactionSynthesis& synthesis, VYRUndoMode mode) override {
    return VYRMake<Visitor>(synthesis, this, mode);
  }
};

const VYRTypeDeclaration visitedType{kTestCatalog, "Visited", "Node"};
const VYRRegistration<Visited, VYRRichAppUndoExt> visited{VYRClassKind::kDataExtension, "Visited"};

class Undo : public NodeTest {
 protected:
  // Gives 0 to count - 1, so count must be above 0. The sequence of std::mt19937 is fixed by the
  // standard, which makes a run repeatable.
  int Roll(int count) { return static_cast<int>(random_() % count); }

  // Makes one change picked by the generator. The choice depends only on random_ and the document,
  // so putting both back repeats the same edit; the fault test relies on this. With fewer than two
  // nodes it just makes one.
  void EditAtRandom() {
    const VYRListValVYRISpecObject_var nodes = container_->ListMembers<VYRISpecObject>();
    if (nodes.Size() < 2) return static_cast<void>(Make());
    const VYRISpecObject_var node = nodes[1 + Roll(nodes.Size())];
    // May be the same node as the one above, so a node is also linked to itself or moved under
    // itself.
    const VYRISpecObject_var other = nodes[1 + Roll(nodes.Size())];
    const VYRAttrKey links = std::array{"Friend", "Friends", "Child", "Children"}[Roll(4)];
    // Only the edit picked at the end runs. Copying stops at 40 nodes, which bounds the growth
    // over many steps, and positions may lie beyond the end of a list.
    const std::function<void()> edits[] = {
        [&] { MakeUnder(node); },
        [&] { MakeUnder(other); },
        [&] { VYRDeleteFeature(node); },
        [&] { nodes.Size() < 40 && node->InstanciateForCopy(nullptr); },
        [&] { node->ChangeFather({}, other, links); },
        [&] { node->AddAttribute("Friends", TCKind::kOwnedFeature); },
        [&] { node->RemoveAttribute(Roll(2) == 0 ? "Friends" : "Values"); },
        [&] { Attributes(node)->SetDouble("Values", Roll(100), Roll(3)); },
        [&] { Attributes(node)->SetSpecObject(links, other, Roll(3)); },
        [&] { Attributes(node)->InsertSpecObject(links, other, 1 + Roll(2)); },
        [&] { Attributes(node)->RemovePosition(links, 1 + Roll(2)); },
        [&] {
          Attributes(node)->SetSpecObjects(links, {other, node});
        },
    };
    edits[Roll(std::size(edits))]();
  }

  std::mt19937 random_{7};
};

TEST_F(Undo, WalksBackAndForthThroughEveryStateOfARandomHistory) {
  std::vector<std::string> states{Snapshot(document_)};
  for (int step = 0; step < 150; ++step) {
    // Make() changes the document even if the random edits have no effect, so each step gives Undo
    // something to take back.
    Edit([&] {
      Make();
      for (int i = 0; i < 6; ++i) EditAtRandom();
    });
    states.push_back(Snapshot(document_));
    {
      // Without a Commit the edits are rolled back when the block ends, so the snapshot has to
      // come after it.
      const VYRTransaction aborted(document_);
      for (int i = 0; i < 4; ++i) EditAtRandom();
    }
    ASSERT_EQ(Snapshot(document_), states.back());
  }
  // The last state is the present one and is skipped. The 150 steps left 151 states, so 150 calls
  // of Undo succeed and one more fails.
  for (auto state = states.rbegin() + 1; state != states.rend(); ++state) {
    ASSERT_EQ(journal_.Undo(), S_OK);
    ASSERT_EQ(Snapshot(document_), *state);
  }
  EXPECT_EQ(journal_.Undo(), E_FAIL);
  for (auto state = states.begin() + 1; state != states.end(); ++state) {
    // A loose edit made between two redos must neither block the next Redo nor show in the state
    // it reaches.
    EditAtRandom();
    ASSERT_EQ(journal_.Redo(), S_OK);
    ASSERT_EQ(Snapshot(document_), *state);
  }
}

TEST_F(Undo, AnEditThatFailsAtAnyOfItsChangesLeavesNothingBehind) {
  for (int step = 0; step < 40; ++step) {
    Edit([&] {
      Make();
      EditAtRandom();
    });
    const std::string before = Snapshot(document_);
    const std::mt19937 start = random_;
    bool failed = false;
    // Replays the same four edits from the saved generator state, failing at the given change, or
    // at none for nullopt, and returns the number of changes reached. Disarm runs before the
    // transaction is destroyed, so the rollback itself meets no armed fault.
    const auto attempt = [&](std::optional<int> failing) {
      random_ = start;
      failed = false;
      VYRFaultPoint::Arm(failing);
      const VYRTransaction aborted(document_);
      try {
        for (int i = 0; i < 4; ++i) EditAtRandom();
      } catch (const VYRError&) {
        failed = true;
      }
      return VYRFaultPoint::Disarm();
    };
    // The first run only counts. If it finds 5 changes, the loop repeats the edits five times and
    // fails at change 1, then 2, up to 5.
    const int changes = attempt(std::nullopt);
    ASSERT_FALSE(failed);
    for (int failing = 1; failing <= changes; ++failing) {
      EXPECT_EQ(attempt(failing), failing);
      EXPECT_TRUE(failed);
      ASSERT_EQ(Snapshot(document_), before) << "after a failure at change " << failing << " of " << changes;
    }
  }
}

TEST_F(Undo, BringsBackTheSameObjectWithItsLinksAndSendsNoEvent) {
  const VYRISpecObject_var father = Make();
  const VYRISpecObject_var first = MakeUnder(father);
  // Held weakly, so that after the redone deletion and ClearHistory no handle of the test keeps
  // the object alive.
  const VYRWeak<VYRISpecObject> second = MakeUnder(father);
  const VYRISpecObject_var third = MakeUnder(father);
  Attributes(first)->SetSpecObject("Friend", second.Lock());
  Edit([&] { VYRDeleteFeature(second.Lock()); });
  // Added after the deletion, whose own events are allowed; from here on an event reaching father
  // fails the test.
  AddCallback(container_, father, VYRNotificationDispatcher::GetConnexion(), [](const VYREvent&) { ADD_FAILURE(); });

  journal_.Undo();
  EXPECT_THAT(father->ListChildren(), ElementsAre(first, second.Lock(), third));
  EXPECT_EQ(Attributes(first)->GetSpecObject("Friend"), second.Lock());
  journal_.Redo();
  journal_.ClearHistory();
  EXPECT_FALSE(second.Lock());
}

TEST_F(Undo, AnEditAfterATransactionGoesWithItAndAnInnerAbortSparesTheOuter) {
  const VYRISpecAttrAccess_var node = Make();
  Edit([&] {
    node->SetDouble("Size", 1);
    EXPECT_THROW(Edit([&] {
                   node->SetDouble("Size", 2);
                   throw VYRError("Failed");
                 }),
                 VYRError);
    // Undo is refused while a transaction is open.
    EXPECT_EQ(journal_.Undo(), E_FAIL);
  });
  // Set outside a transaction, this change joins the edit before it: one Undo takes back both Size
  // and Count, and one Redo returns them. The empty edit that follows adds no undo step of its
  // own.
  node->SetInteger("Count", 9);
  Edit([] {});

  journal_.Undo();
  EXPECT_FALSE(node->IsValuated("Size"));
  EXPECT_EQ(node->GetInteger("Count"), 3);
  journal_.Redo();
  EXPECT_EQ(node->GetDouble("Size"), 1);
  EXPECT_EQ(node->GetInteger("Count"), 9);
}

TEST_F(Undo, AVisitorSeesOnlyItsOwnFeatureAndItsDescendants) {
  const auto flagsOf = [](const std::function<void()>& replay) {
    visitedFlags.clear();
    replay();
    return visitedFlags;
  };
  VYRISpecObject_var feature;
  Edit([&] { feature = Make("Visited"); });
  journal_.Undo();
  EXPECT_THAT(flagsOf([&] { journal_.Redo(); }), ElementsAre(VYRSpecState::kBackByRedo));

  const VYRISpecAttrAccess_var child = MakeUnder(feature);
  const VYRISpecAttrAccess_var stranger = Make();
  Edit([&] {
    child->SetDouble("Size", 1);
    stranger->SetDouble("Size", 1);
  });
  // Both nodes changed, but a single flag arrives: child lies under the visited feature and
  // stranger does not.
  EXPECT_THAT(flagsOf([&] { journal_.Undo(); }), ElementsAre(VYRSpecState::kModified));

  Edit([&] { VYRDeleteFeature(feature); });
  // Two flags, one for the feature and one for its child, which was deleted along with it.
  EXPECT_THAT(flagsOf([&] { journal_.Undo(); }), ElementsAre(VYRSpecState::kBackByUndo, VYRSpecState::kBackByUndo));
}

}  // namespace
