#pragma once

#include <string_view>

// The library's one assertion form. An assertion is written to the system log with its place in the source, and never
// aborts. The guards report and return what follows their other arguments, which is nothing in a void function:
//
//   VYR_REQUIRE_HANDLE(view, E_UNEXPECTED);                // kind "ON POINTER ", message "NULL handler"
//   VYR_REQUIRE_POINTER(pattern, E_UNEXPECTED);            // kind "ON POINTER ", no message
//   VYR_REQUIRE(count > 0, "", E_UNEXPECTED);              // kind "BOOL IS FALSE"
//   VYR_REQUIRE_PLAIN(curve, "No PCurve associated", E_FAIL);  // no kind
//
// Where the work goes on after the report, call VYRCheck, VYRCheckHandle, VYRCheckPointer or VYRReportAssertion.

inline constexpr const char* kAssertPlain = "";
inline constexpr const char* kAssertOnPointer = "ON POINTER ";
inline constexpr const char* kAssertBoolIsFalse = "BOOL IS FALSE";

// The caller's place, when it is a default argument. Clang 14 has no std::source_location.
struct VYRAssertionPlace {
  explicit constexpr VYRAssertionPlace(const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : file(file), line(line) {}

  const char* file;
  int line;
};

// A null text prints as an empty one.
[[gnu::cold]] void ReportAssertionFailure(const char* kind, const char* file, int line, const char* message);

[[gnu::cold]] void VYRReportAssertion(std::string_view message, const char* kind = kAssertPlain,
                                      VYRAssertionPlace place = VYRAssertionPlace());

// These answer whether the check held. They take anything that an if statement takes.
template <class Condition>
bool VYRCheck(const Condition& condition, const char* message = "", const char* kind = kAssertBoolIsFalse,
              VYRAssertionPlace place = VYRAssertionPlace()) {
  if (condition) return true;
  ReportAssertionFailure(kind, place.file, place.line, message);
  return false;
}

template <class Handle>
bool VYRCheckHandle(const Handle& handle, VYRAssertionPlace place = VYRAssertionPlace()) {
  return VYRCheck(handle, "NULL handler", kAssertOnPointer, place);
}

template <class Pointer>
bool VYRCheckPointer(const Pointer& pointer, VYRAssertionPlace place = VYRAssertionPlace()) {
  return VYRCheck(pointer, "", kAssertOnPointer, place);
}

// The guard for any other pairing of kind and message.
#define VYR_REQUIRE_KIND(condition, kind, message, ...)          \
  do {                                                           \
    if (!(condition)) {                                          \
      ReportAssertionFailure(kind, __FILE__, __LINE__, message); \
      return __VA_ARGS__;                                        \
    }                                                            \
  } while (false)

#define VYR_REQUIRE(condition, message, ...) VYR_REQUIRE_KIND(condition, kAssertBoolIsFalse, message, __VA_ARGS__)
#define VYR_REQUIRE_PLAIN(condition, message, ...) VYR_REQUIRE_KIND(condition, kAssertPlain, message, __VA_ARGS__)
#define VYR_REQUIRE_HANDLE(handle, ...) VYR_REQUIRE_KIND(handle, kAssertOnPointer, "NULL handler", __VA_ARGS__)
#define VYR_REQUIRE_POINTER(pointer, ...) VYR_REQUIRE_KIND(pointer, kAssertOnPointer, "", __VA_ARGS__)
