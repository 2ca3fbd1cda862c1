#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/system/session/VYRSysLog.h"

// The base of every fixture. A test starts in a new session, and fails when it leaves something in the system log that
// it did not expect, or a component alive. Both are checked after the members of the derived fixture are gone and the
// session is reset, which closes the documents.
//
//   using CenterLine = VYRTest;
//   TEST_F(CenterLine, RefusesEightValues) {
//     EXPECT_EQ(model->SetGeometryData(eightValues), E_UNEXPECTED);
//     ExpectAssertion("Too much geom data");
//   }
class VYRTest : public testing::Test {
 protected:
  VYRTest();
  ~VYRTest() override;

  // Takes from the log the oldest assertion so far whose kind, message or file name contains the text, and fails
  // without one. The log holds only the first 40 characters of a message, and only these are compared.
  void ExpectAssertion(std::string_view text = {});
  // Takes all such assertions, and fails without any.
  void ExpectAssertions(std::string_view text = {});
  // Takes the oldest entry of that severity that contains the text, and fails without one.
  void ExpectLogEntry(VYRLogSeverity severity, std::string_view text);
  // Empties the log, for a test that feeds bad input on purpose and does not care what is said about it.
  void ClearLog() { log_.Entries().clear(); }

  // For what is read once in a process. The test starts again in a new process that has the variable, runs up to this
  // call, and there runs the body. Call it before anything that would read the variable.
  void RunInChildProcess(const char* variable, const char* value, const std::function<void()>& body);

 private:
  bool TakeAssertion(std::string_view text);
  void ExpectEmptyLog();

  VYRLogCapture log_;
  std::size_t componentsAtStart_ = 0;
};

// Gives an environment variable a value, or with null takes it away, until the end of the scope.
class VYRScopedEnv {
 public:
  VYRScopedEnv(std::string name, const char* value);
  ~VYRScopedEnv();
  VYRScopedEnv(const VYRScopedEnv&) = delete;
  VYRScopedEnv& operator=(const VYRScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> saved_;
};

// A new folder that is removed, with its content, at the end of the scope.
class VYRTempFolder {
 public:
  VYRTempFolder();
  ~VYRTempFolder();
  VYRTempFolder(const VYRTempFolder&) = delete;
  VYRTempFolder& operator=(const VYRTempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Makes the sub-folders that the name asks for, and answers the file's full path.
  std::string Write(const std::string& name, std::string_view content) const;

 private:
  std::filesystem::path path_;
};
