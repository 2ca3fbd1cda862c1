/*
 * Builds and searches the tree of widgets, and passes what the user did to the callbacks of a
 * widget.
 */
#include "host/ui/dialog/VYRDialog.h"

#include "host/system/session/VYRApplication.h"

VYRDialog::VYRDialog(const VYRDialog_var& parent, std::string name, VYRDlgStyle style)
    : VYRCommand(parent, std::move(name)), style_(style) {
  if (parent) parent->children_.emplace_back(this);
}

VYRDialog_var VYRDialog::Find(std::string_view name) const {
  for (const VYRDialog_var& child : children_) {
    // An ended child is passed over together with all that lies below it.
    if (child->IsNull()) continue;
    if (child->GetName() == name) return child;
    if (VYRDialog_var found = child->Find(name)) return found;
  }
  return nullptr;
}

bool VYRDialog::IsSensitive() const {
  if (IsNull() || sensitivity_ == DialogSensitivity::kInsensitive) return false;
  const VYRDialog_var parent(GetFather());
  return !parent || parent->IsSensitive();
}

void VYRSendDialogEvent(const VYRCommand_var& sender, VYREventName event) {
  DispatchCallbacks(sender, {event}, VYRNotification());
  // Comes after the dispatch, so that a callback can ask to end the sender while the sender is
  // still in use.
  if (VYRApplication* application = VYRApplication::MainApplication()) application->DestroyRequestedCommands();
}
