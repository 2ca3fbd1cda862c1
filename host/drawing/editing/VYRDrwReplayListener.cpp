// Subscriptions are not journalled, so after an undo or a redo the drafting features must take them up again.

#include <algorithm>

#include "host/drawing/interfaces/VYRIDftStandard.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRIContainer.h"
#include "host/features/events/VYRModelEvents.h"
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

// What a standard or one of its styles holds, every element may read when it is drawn, and none links to it.
void DropRepresentationsIfRestyled(const std::vector<VYRReplayedFeature>& features) {
  const auto isStandard = [](const VYRReplayedFeature& replayed) {
    return replayed.feature.Answers<VYRIDftStandard>();
  };
  const auto standard = std::ranges::find_if(features, isStandard);
  if (standard == features.end()) return;
  const VYRDocument_var document = VYRGetDocumentOf(standard->feature);
  if (!document) return;
  for (const VYRIContainer_var& container : document->ListContainers()) {
    for (const VYRIModelDisplay_var& display : container->ListMembers<VYRIModelDisplay>()) display->DropRep();
  }
}

class VYRDrwReplayListener final : public VYRIReplayListener {
 public:
  void AfterReplay(const std::vector<VYRReplayedFeature>& features) override {
    for (const VYRReplayedFeature& replayed : features) VYRLogErrors([&replayed] { Recover(replayed); });
    VYRLogErrors([&features] { DropRepresentationsIfRestyled(features); });
  }
};

// On every document, since a part may hold a 2D layout.
const VYRRegistration<VYRDrwReplayListener, VYRIReplayListener> registration{VYRClassKind::kCodeExtension,
                                                                             "VYRDocument"};

}  // namespace
