/*
 * Turns a press or a choice of line into an event, provided the user can reach the widget.
 */
#include "host/ui/dialog/VYRDlgControls.h"

VYREventName VYRDlgPushButton::GetActivationEvent() { return "PushButtonActivated"; }

void VYRDlgPushButton::Press() {
  if (IsSensitive()) VYRSendDialogEvent(this, GetActivationEvent());
}

VYREventName VYRDlgCombo::GetSelectionEvent() { return "ComboSelected"; }

void VYRDlgCombo::Select(int line) {
  if (!IsSensitive() || line < 0 || line >= std::ssize(lines_)) return;
  // Set before the event, so that callbacks read the new line.
  selectedLine_ = line;
  VYRSendDialogEvent(this, GetSelectionEvent());
}
