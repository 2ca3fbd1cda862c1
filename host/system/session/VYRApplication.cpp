/*
 * Runs idle subscriptions in ticket order and ends commands that asked for it. One table finds the
 * subscription by ticket, the other the ticket by command, and both must change together.
 * VYRCommand fills doomed_, which is emptied after each idle round and at shutdown.
 */
#include "host/system/session/VYRApplication.h"

#include <utility>

#include "host/system/VYRScope.h"
#include "host/system/session/VYRSessionReset.h"

namespace {
VYRApplication* mainApplication = nullptr;

void LeaveApplication() {
  // The application is still the main one here, so commands that request their end during the
  // shutdown are queued and then handled by it.
  if (mainApplication) mainApplication->Shutdown();
  mainApplication = nullptr;
}

const VYRSessionReset reset{LeaveApplication, VYRSessionReset::Stage::kPendingWork};
}  // namespace

VYRApplication* VYRApplication::MainApplication() { return mainApplication; }

void VYRApplication::SetMainApplication(VYRApplication* application) { mainApplication = application; }

VYRApplication::~VYRApplication() {
  Shutdown();
  if (mainApplication == this) mainApplication = nullptr;
}

void VYRApplication::Subscribe(VYRSubscriptionKind kind, const VYRCommand_var& command,
                               std::function<void()> function) {
  if (!command || command->IsNull() || !function) return;
  // Subscribing again therefore moves the command to the end of the order.
  RemoveSubscribe(kind, command);
  tickets_[command] = ++lastTicket_;
  subscriptions_[lastTicket_] = {command, std::move(function)};
}

void VYRApplication::RemoveSubscribe(VYRSubscriptionKind, const VYRCommand_var& command) {
  // Extracted, so that what dies with the subscription dies when both tables are in order again.
  const auto ticket = tickets_.extract(command);
  if (ticket) subscriptions_.extract(ticket.mapped());
}

void VYRApplication::RunIdle() {
  // Runs also when a subscribed function throws.
  const VYRScopeExit afterRound([this] { DestroyRequestedCommands(); });
  // With tickets 1 and 2 standing, a subscription made during the round gets 3 and waits for the
  // next one.
  const Ticket last = lastTicket_;
  for (auto next = subscriptions_.begin(); next != subscriptions_.end() && next->first <= last;) {
    // A copy, since the function may remove its own subscription.
    const auto [ticket, subscription] = *next;
    subscription.function();
    next = subscriptions_.upper_bound(ticket);
  }
}

void VYRApplication::DestroyRequestedCommands() {
  // The death of one command may doom others.
  while (!doomed_.empty()) {
    // The list is taken out first, because a dying command may add to doomed_ while this loop
    // runs.
    for (const VYRCommand_var& command : std::exchange(doomed_, {})) {
      command->ended_ = true;
      RemoveSubscribe(VYRSubscriptionKind::kIdle, command);
    }
  }
}

void VYRApplication::Shutdown() {
  while (!subscriptions_.empty()) {
    // A copy of the handle, since the removal destroys the subscription that holds the original.
    const VYRCommand_var command = subscriptions_.begin()->second.command;
    RemoveSubscribe(VYRSubscriptionKind::kIdle, command);
  }
  DestroyRequestedCommands();
}
