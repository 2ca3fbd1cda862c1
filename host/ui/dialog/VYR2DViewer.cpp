/*
 * Turns pointer moves and clicks into events sent by the manipulators of a viewer. A move compares
 * the manipulator under the point with the one remembered from the last move and reports only a
 * change; a click moves first, then activates what is now pointed at. Bags and manipulators are
 * held weakly, so lookups skip those that have ended.
 */
#include "host/ui/dialog/VYR2DViewer.h"

VYREventName VYR2DManipulator::GetVYRPreactivate() { return "PointerEntered"; }
VYREventName VYR2DManipulator::GetVYREndPreactivate() { return "PointerLeft"; }
VYREventName VYR2DManipulator::GetVYRActivate() { return "PointerClicked"; }

void VYR2DViewer::RemoveRep(const VYR2DBagRep& bag) {
  std::erase_if(bags_, [&bag](const auto& each) { return each.expired() || each.lock().get() == &bag; });
}

std::vector<std::shared_ptr<VYR2DBagRep>> VYR2DViewer::GetBags() const {
  std::vector<std::shared_ptr<VYR2DBagRep>> bags;
  for (const auto& each : bags_) {
    if (auto bag = each.lock()) bags.push_back(std::move(bag));
  }
  return bags;
}

void VYR2DViewer::AddManipulator(const VYR2DManipulator_var& manipulator) {
  std::erase_if(manipulators_, [](const auto& each) { return each.GetImpl() == nullptr; });
  manipulators_.emplace_back(manipulator);
}

void VYR2DViewer::MovePointer(const VYRMathPoint2Df& point) {
  const VYR2DManipulator_var left = pointedAt_.Lock();
  // An insensitive viewer finds nothing, so the manipulator last pointed at still gets its leave
  // event and a click goes nowhere.
  const VYR2DManipulator_var entered = IsSensitive() ? FindManipulatorAt(point) : nullptr;
  if (entered == left) return;
  // Stored before the events go out, so a callback that moves the pointer again compares with the
  // new state.
  pointedAt_ = entered;
  if (left) VYRSendDialogEvent(left, VYR2DManipulator::GetVYREndPreactivate());
  if (entered) VYRSendDialogEvent(entered, VYR2DManipulator::GetVYRPreactivate());
}

void VYR2DViewer::Click(const VYRMathPoint2Df& point) {
  MovePointer(point);
  if (const VYR2DManipulator_var hit = pointedAt_.Lock()) VYRSendDialogEvent(hit, VYR2DManipulator::GetVYRActivate());
}

VYR2DManipulator_var VYR2DViewer::FindManipulatorAt(const VYRMathPoint2Df& point) const {
  VYR2DManipulator_var hit;
  for (const std::shared_ptr<VYR2DBagRep>& bag : GetBags()) {
    for (const VYRWeak<VYR2DManipulator>& each : manipulators_) {
      // No early exit: with bags A then B under the point, B overwrites A.
      if (const auto manipulator = each.Lock(); manipulator && manipulator->IsHit(*bag, point)) hit = manipulator;
    }
  }
  return hit;
}
