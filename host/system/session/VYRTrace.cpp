/*
 * Decides whether a channel is heard and where its lines go. A capture of the same name comes
 * first and keeps the line from the error stream; otherwise the environment variable switches the
 * channel on.
 */
#include "host/system/session/VYRTrace.h"

#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include "host/system/session/VYREnvironment.h"

namespace {
// Never destroyed, because the destructors of other statics may still trace.
std::vector<VYRTraceCapture*>& Captures() {
  static auto& captures = *new std::vector<VYRTraceCapture*>;
  return captures;
}

VYRTraceCapture* FindCapture(const std::string& channel) {
  // Searched from the back, so that of several captures of one channel the newest gets the line.
  const auto newest = std::find_if(Captures().rbegin(), Captures().rend(),
                                   [&](const VYRTraceCapture* capture) { return capture->GetChannel() == channel; });
  return newest == Captures().rend() ? nullptr : *newest;
}
}  // namespace

VYRTrace::VYRTrace(std::string name, std::string comment, int level)
    : name_(std::move(name)), comment_(std::move(comment)), level_(level) {}

// Asked anew for each line, so a variable set with VYRPutEnv takes effect at once.
bool VYRTrace::IsActive() const { return FindCapture(name_) || VYRIsEnvSet(name_.c_str()); }

void VYRTrace::Emit(std::string line) const {
  if (!line.ends_with('\n')) line += '\n';
  if (VYRTraceCapture* capture = FindCapture(name_)) {
    capture->text_ += line;
    return;
  }
  // The comment "cpu" gives "cpu: 5", "cpu " gives "cpu 5", and an empty comment gives just "5".
  const bool separated = comment_.empty() || comment_.ends_with(' ');
  std::cerr << comment_ + (separated ? "" : ": ") + line;
}

VYRTraceCapture::VYRTraceCapture(std::string channel) : channel_(std::move(channel)) { Captures().push_back(this); }

VYRTraceCapture::~VYRTraceCapture() { std::erase(Captures(), this); }
