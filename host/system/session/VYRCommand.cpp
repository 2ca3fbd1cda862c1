/*
 * Leaves the ending of a command to the main application, whose doomed_ list holds a handle that
 * keeps it alive until then.
 */
#include "host/system/session/VYRCommand.h"

#include <utility>

#include "host/system/session/VYRApplication.h"

VYRCommand::VYRCommand(const VYRCommand_var& father, std::string name) : father_(father), name_(std::move(name)) {}

void VYRCommand::RequestDelayedDestruction() {
  if (VYRApplication* application = VYRApplication::MainApplication()) {
    application->doomed_.emplace_back(this);
  } else {
    ended_ = true;
  }
}
