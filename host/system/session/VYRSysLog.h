#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The system log. It goes to the standard error stream unless it is captured.

enum class VYRLogSeverity { kError, kAbend };

void VYRSysLogError(std::string_view text);
// An abend is the graver entry; the process goes on all the same.
void VYRSysLogAbend(std::string_view text);

// Runs a step whose failure must not stop the caller. An exception that it raises is logged as an error.
void VYRLogErrors(const std::function<void()>& step);

// Whether the session runs in a development stage, where diagnostics are more talkative. False at the start.
bool VYRDevelopmentStage();
void VYRSetDevelopmentStage(bool development);

struct VYRLogEntry {
  VYRLogSeverity severity;
  std::string text;
};

// Takes the log's entries for as long as it lives. Of several captures, the newest gets them.
class VYRLogCapture {
 public:
  VYRLogCapture();
  ~VYRLogCapture();
  VYRLogCapture(const VYRLogCapture&) = delete;
  VYRLogCapture& operator=(const VYRLogCapture&) = delete;

  std::vector<VYRLogEntry>& Entries() { return entries_; }

 private:
  std::vector<VYRLogEntry> entries_;
};
