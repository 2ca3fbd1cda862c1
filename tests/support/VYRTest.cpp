/*
 * Gives each test a fresh session and checks at its end that the log is empty and no extra
 * component lives. Expected log entries are taken out one at a time, so what remains at the end is
 * unexpected. A body can also run in a child process, which reports through its error stream and
 * exit code. Two scoped helpers look after an environment variable and a folder.
 */
#include "tests/support/VYRTest.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <utility>

#include "host/system/VYRBaseUnknown.h"
#include "host/system/session/VYREnvironment.h"
#include "host/system/session/VYRSessionReset.h"

namespace {
// Longer expected texts are cut to this length, as the log could not contain them whole.
constexpr size_t kLoggedMessageLength = 40;

// An empty text is found in any entry, so an assertion can be expected without saying which.
bool Contains(const VYRLogEntry& entry, std::string_view text) { return entry.text.find(text) != std::string::npos; }

bool TakeFirst(std::vector<VYRLogEntry>& entries, const std::function<bool(const VYRLogEntry&)>& matches) {
  const auto found = std::find_if(entries.begin(), entries.end(), matches);
  if (found == entries.end()) return false;
  entries.erase(found);
  return true;
}

void SetVariable(const std::string& name, const char* value) {
  if (value) {
    setenv(name.c_str(), value, /*replace=*/1);
  } else {
    unsetenv(name.c_str());
  }
}

#ifdef VYR_COVERAGE
extern "C" void __gcov_dump();
#endif

// GoogleTest prints nothing in a child process, but the parent shows the child's error stream.
[[noreturn]] void ExitWithTestResult() {
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  for (int part = 0; part < result.total_part_count(); ++part) std::cerr << result.GetTestPartResult(part);
#ifdef VYR_COVERAGE
  // A child that ends at once would take what it ran along; a coverage report should see it.
  __gcov_dump();
#endif
  // Destructors do not run on this way out, the fixture's included, so the child must check its
  // log before it comes here.
  std::_Exit(result.Failed() ? EXIT_FAILURE : EXIT_SUCCESS);
}
}  // namespace

VYRTest::VYRTest() {
  VYRResetSession();
  ClearLog();
  // Counted after the reset, so that what the last session held is not part of the start.
  componentsAtStart_ = VYRBaseUnknown::GetLiveCount();
}

VYRTest::~VYRTest() {
  VYRResetSession();
  ExpectEmptyLog();
  // Fewer components than at the start are fine, since the reset may release some that were
  // already there.
  EXPECT_LE(VYRBaseUnknown::GetLiveCount(), componentsAtStart_) << "The test leaves components alive";
}

bool VYRTest::TakeAssertion(std::string_view text) {
  return TakeFirst(log_.Entries(), [&](const VYRLogEntry& entry) {
    return Contains(entry, "ASSERTION FAILED") && Contains(entry, text.substr(0, kLoggedMessageLength));
  });
}

void VYRTest::ExpectAssertion(std::string_view text) {
  if (!TakeAssertion(text)) ADD_FAILURE() << "No assertion with \"" << text << "\" was reported";
}

void VYRTest::ExpectAssertions(std::string_view text) {
  // The first call demands one assertion; the loop then takes the rest, if there are any, without
  // a failure.
  ExpectAssertion(text);
  while (TakeAssertion(text)) continue;
}

void VYRTest::ExpectLogEntry(VYRLogSeverity severity, std::string_view text) {
  const auto matches = [&](const VYRLogEntry& entry) { return entry.severity == severity && Contains(entry, text); };
  if (!TakeFirst(log_.Entries(), matches)) ADD_FAILURE() << "No entry with \"" << text << "\" was logged";
}

void VYRTest::ExpectEmptyLog() {
  // The log is emptied before anything is reported, so a second check does not report the same
  // entries again.
  for (const VYRLogEntry& entry : std::exchange(log_.Entries(), {})) {
    ADD_FAILURE() << "Unexpected in the system log: " << entry.text;
  }
}

void VYRTest::RunInChildProcess(const char* variable, const char* value, const std::function<void()>& body) {
  // Set before the child starts and put back when this call returns. The child comes through here
  // too, on its way to the body.
  const VYRScopedEnv environment(variable, value);
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // executes the program anew, where the other style only forks
  const auto child = [&] {
    body();
    ExpectEmptyLog();
    ExitWithTestResult();
  };
  // The empty pattern accepts any error output; only the exit code decides.
  EXPECT_EXIT(child(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

VYRScopedEnv::VYRScopedEnv(std::string name, const char* value)
    : name_(std::move(name)), saved_(VYRGetEnv(name_.c_str())) {
  SetVariable(name_, value);
}

VYRScopedEnv::~VYRScopedEnv() { SetVariable(name_, saved_ ? saved_->c_str() : nullptr); }

VYRTempFolder::VYRTempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "vyr-test-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so the string must be its own and writable.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  path_ = pattern;
}

VYRTempFolder::~VYRTempFolder() {
  // Takes the error instead of an exception, which must not leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string VYRTempFolder::Write(const std::string& name, std::string_view content) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete when its
  // path is returned.
  std::ofstream(file, std::ios::binary) << content;
  return file;
}
