/*
 * Formats a failed assertion as one bounded line and writes it to the system log.
 * VYRReportAssertion and the checks and guards of the header all end in ReportAssertionFailure,
 * which also prints to stdout in a development stage.
 */
#include "orvane/support/VYRAssert.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/system/session/VYRSysLog.h"

namespace {
// Enough for the longest line: 200 characters of text fields, 11 for the number and 36 fixed make
// 247.
constexpr size_t kMaxTextLength = 287;

const char* OrEmpty(const char* text) { return text ? text : ""; }

// The folders depend on where the library was built, and could crowd the name out of its field.
const char* FileName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}
}  // namespace

void ReportAssertionFailure(const char* kind, const char* file, int line, const char* message) {
  std::array<char, kMaxTextLength + 1> text{};
  std::snprintf(text.data(), text.size(), ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", OrEmpty(kind),
                OrEmpty(message), FileName(OrEmpty(file)), line);
  if (VYRDevelopmentStage()) {
    std::fputs(text.data(), stdout);
    VYRSysLogAbend(text.data());
  } else {
    VYRSysLogError(text.data());
  }
}

void VYRReportAssertion(std::string_view message, const char* kind, VYRAssertionPlace place) {
  // The copy supplies the terminating null that a string_view need not have.
  ReportAssertionFailure(kind, place.file, place.line, std::string(message).c_str());
}
