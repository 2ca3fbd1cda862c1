// Subscriptions are not journalled, so after an undo or a redo the drafting features must take them up again.

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/features/undo/VYRUndoVisitor.h"
#include "host/system/VYRRegistration.h"
#include "host/system/session/VYRSysLog.h"

namespace {

void Recover(const VYRReplayedFeature& replayed) {
  if (replayed.feature->IsNull()) return;
  if (const VYRIDrwUndoRedo_var selfRestoring(replayed.feature); selfRestoring) {
    selfRestoring->OnUndoRedo();
    return;
  }
  // A fatherless feature, such as a stored default, follows nothing.
  const VYRIDrwSubscriber_var subscriber = replayed.relinked ? replayed.feature : nullptr;
  if (!subscriber || !replayed.feature->GetFather()) return;
  subscriber->Unsubscribe();
  subscriber->Subscribe();
}

class VYRDrwReplayListener final : public VYRIReplayListener {
 public:
  void AfterReplay(const std::vector<VYRReplayedFeature>& features) override {
    for (const VYRReplayedFeature& replayed : features) VYRLogErrors([&replayed] { Recover(replayed); });
  }
};

// On every document, since a part may hold a 2D layout.
const VYRRegistration<VYRDrwReplayListener, VYRIReplayListener> registration{VYRClassKind::kCodeExtension,
                                                                             "VYRDocument"};

}  // namespace
