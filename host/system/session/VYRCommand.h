#pragma once

#include <string>

#include "host/system/VYRHandle.h"

class VYRCommand;
using VYRCommand_var = VYRHandle<VYRCommand>;

// Something that takes part in the dialogue with the user: a tool, a widget, or just the token of an idle subscription.
// It is a component, made with VYRMake. It and its father do not keep each other alive.
class VYRCommand : public virtual VYRBaseUnknown {
 public:
  explicit VYRCommand(const VYRCommand_var& father = nullptr, std::string name = {});

  const std::string& GetName() const { return name_; }
  VYRCommand_var GetFather() const { return father_.Lock(); }

  // Ends the command once the current idle round or dialog event is over, or at once without a main application.
  // The caller may drop its handle straight away. An ended command answers IsNull and gets no more callbacks.
  void RequestDelayedDestruction();

 protected:
  bool IsDefunct() const override { return ended_; }

 private:
  friend class VYRApplication;

  VYRWeak<VYRCommand> father_;
  std::string name_;
  bool ended_ = false;
};
