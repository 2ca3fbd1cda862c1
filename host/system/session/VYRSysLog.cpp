/*
 * Sends each entry either to the newest living capture or to the standard error stream, never to
 * both. Captures register themselves when made and leave the list when destroyed, so the one
 * before takes over again.
 */
#include "host/system/session/VYRSysLog.h"

#include <iostream>

#include "host/system/session/VYRSessionReset.h"

namespace {
bool developmentStage = false;
const VYRSessionReset reset{[] { developmentStage = false; }};

// Never destroyed, because the destructors of other statics may still log.
std::vector<VYRLogCapture*>& Captures() {
  static auto& captures = *new std::vector<VYRLogCapture*>;
  return captures;
}

void Log(VYRLogSeverity severity, std::string_view text) {
  if (!Captures().empty()) {
    // The text is kept exactly as given; a prefix and a closing line end are added only on the
    // stream.
    Captures().back()->Entries().push_back({severity, std::string(text)});
    return;
  }
  std::cerr << (severity == VYRLogSeverity::kAbend ? "abend: " : "error: ") << text;
  if (!text.ends_with('\n')) std::cerr << '\n';
}
}  // namespace

void VYRSysLogError(std::string_view text) { Log(VYRLogSeverity::kError, text); }

void VYRSysLogAbend(std::string_view text) { Log(VYRLogSeverity::kAbend, text); }

bool VYRDevelopmentStage() { return developmentStage; }

void VYRSetDevelopmentStage(bool development) { developmentStage = development; }

VYRLogCapture::VYRLogCapture() { Captures().push_back(this); }

// Erased by value rather than popped, so captures may end in any order.
VYRLogCapture::~VYRLogCapture() { std::erase(Captures(), this); }

void VYRLogErrors(const std::function<void()>& step) {
  try {
    // An exception skips the rest of the step, but what it did before stays done.
    step();
  } catch (const std::exception& error) {
    VYRSysLogError(error.what());
  }
}
