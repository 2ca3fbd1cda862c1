#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "host/system/session/VYRCommand.h"

enum class VYRSubscriptionKind { kIdle = 1 };

// The interactive application, which does deferred work when it is idle. A batch session has none.
//
//   VYRApplication application;
//   VYRApplication::SetMainApplication(&application);
class VYRApplication {
 public:
  // Null in a batch session.
  static VYRApplication* MainApplication();
  // The caller owns the application, which stops being the main one when it is destroyed.
  static void SetMainApplication(VYRApplication* application);

  VYRApplication() = default;
  VYRApplication(const VYRApplication&) = delete;
  VYRApplication& operator=(const VYRApplication&) = delete;
  ~VYRApplication();

  // The function is called in every idle round until the subscription is removed or the command has ended. The
  // subscription keeps the command alive. A command has one subscription: a second replaces the first.
  void Subscribe(VYRSubscriptionKind kind, const VYRCommand_var& command, std::function<void()> function);
  void RemoveSubscribe(VYRSubscriptionKind kind, const VYRCommand_var& command);
  int CountSubscriptions() const { return static_cast<int>(subscriptions_.size()); }

  // One round over the subscriptions that stand now, in the order in which they were made.
  void RunIdle();
  // Ends the commands that asked for it. It follows every idle round and dialog event.
  void DestroyRequestedCommands();
  // Drops all pending work without doing it.
  void Shutdown();

 private:
  friend class VYRCommand;
  using Ticket = std::uint64_t;

  struct Subscription {
    VYRCommand_var command;
    std::function<void()> function;
  };

  std::map<Ticket, Subscription> subscriptions_;
  std::unordered_map<VYRCommand_var, Ticket> tickets_;
  Ticket lastTicket_ = 0;
  std::vector<VYRCommand_var> doomed_;
};
