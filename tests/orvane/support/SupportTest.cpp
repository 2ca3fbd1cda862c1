/*
 * Checks the assertion guards, the generation tolerances and the feature trace channel, mostly by
 * comparing exact texts and numbers. The guards are run through a small function that has one of
 * each kind, and what they report is then looked up in the log.
 */
#include "host/math/VYRTolerances.h"
#include "host/system/session/VYRCommand.h"
#include "orvane/support/VYRAssert.h"
#include "orvane/support/VYRDftGenEScaleServices.h"
#include "orvane/support/VYRDrwTraces.h"
#include "tests/support/VYRTest.h"

namespace {

using Assertion = VYRTest;
using GenerationTolerance = VYRTest;
using Trace = VYRTest;

// The four guards return different codes, so a test can tell which one stopped the call. The
// pointer check has to precede the two that read the count; 1 to 8 passes.
HRESULT Guarded(const VYRBaseUnknown_var& handle, const int* count) {
  VYR_REQUIRE_HANDLE(handle, E_UNEXPECTED);
  VYR_REQUIRE_POINTER(count, E_INVALIDARG);
  VYR_REQUIRE(*count > 0, "Too few", E_FAIL);
  VYR_REQUIRE_PLAIN(*count < 9, "Too many", S_FALSE);
  return S_OK;
}

TEST_F(Assertion, AGuardReportsItsKindAndReturns) {
  const VYRBaseUnknown_var handle = VYRMake<VYRCommand>();
  const int none = 0, one = 1, nine = 9;
  EXPECT_EQ(Guarded(handle, &one), S_OK);
  EXPECT_EQ(Guarded(nullptr, &one), E_UNEXPECTED);
  ExpectAssertion("ON POINTER : NULL handler [");
  EXPECT_EQ(Guarded(handle, nullptr), E_INVALIDARG);
  ExpectAssertion("ON POINTER :  [");
  EXPECT_EQ(Guarded(handle, &none), E_FAIL);
  ExpectAssertion("BOOL IS FALSE: Too few [");
  EXPECT_EQ(Guarded(handle, &nine), S_FALSE);
  ExpectAssertion("FAILED : Too many [");

  // A guard without a result returns from the enclosing function. The lambda confines that return,
  // so the test goes on, and FAIL is reached if the guard lets the null handle through.
  [] {
    VYR_REQUIRE_HANDLE(VYRBaseUnknown_var());
    FAIL();
  }();
  ExpectAssertion();
}

TEST_F(Assertion, NamesTheCallersPlace) {
  // The comma keeps the call and __LINE__ on one line. Line numbers are padded to four columns, so
  // the two blanks expected below fit a two-digit number, and the call must stay within the first
  // 99 lines.
  const int line = (VYRCheckHandle(VYRBaseUnknown_var()), __LINE__);
  ExpectAssertion("[File: SupportTest.cpp:  " + std::to_string(line) + "]");
}

TEST_F(Assertion, CutsLongTextsAndTakesMissingOnes) {
  const std::string text(500, 'x');
  // The parts are cut to 32, 40 and 128 characters, while a number wider than its four columns is
  // kept whole. Null texts count as empty.
  ReportAssertionFailure(text.c_str(), text.c_str(), 12345, text.c_str());
  ExpectLogEntry(VYRLogSeverity::kError, ">> ASSERTION FAILED " + text.substr(0, 32) + ": " + text.substr(0, 40) +
                                             " [File: " + text.substr(0, 128) + ":12345].<<\n");
  ReportAssertionFailure(nullptr, nullptr, 7, nullptr);
  ExpectLogEntry(VYRLogSeverity::kError, ">> ASSERTION FAILED :  [File: :   7].<<\n");
}

TEST_F(Assertion, IsPrintedAndAnAbendInADevelopmentStage) {
  VYRSetDevelopmentStage(true);
  // Capturing must begin before the report, which in this stage is printed as well as logged, and
  // logged as an abend instead of an error.
  testing::internal::CaptureStdout();
  VYRReportAssertion("Odd");
  EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("FAILED : Odd"));
  ExpectLogEntry(VYRLogSeverity::kAbend, "FAILED : Odd");
}

TEST_F(GenerationTolerance, FollowsTheDraftingTableAwayFromTheStandardScale) {
  for (int type = 0; type <= 5; ++type) VYRDrawingTolerances::SetTolerance(DrwToleranceType{type}, 10 + type);
  VYRDrawingTolerances::SetSessionScaleFactor(2);
  // The table holds 10 + type and the scale is 2. Type 1 gives 11 * 2 = 22, and so do 6 and 8; 3,
  // 4 and 7 stay unscaled at 13, 14 and 14. Types without an entry fall back to the value passed
  // in, 0.25 * 2 = 0.5.
  const std::map<int, double> expected{{-1, 0.5}, {0, 20}, {1, 22}, {2, 24}, {3, 13},  {4, 14},
                                       {5, 30},   {6, 22}, {7, 14}, {8, 22}, {9, 0.5}, {42, 0.5}};
  for (const auto& [type, value] : expected) EXPECT_EQ(VYRGenTolerance(DftGenToleranceType{type}, 0.25), value) << type;
  EXPECT_EQ(VYRDftGenEScaleServices::GetGenScaledTolerance(DftGenToleranceType::kScaledDefault), 0.2);

  VYRDrawingTolerances::SetSessionScaleFactor(1);
  // At scale 1 the table is not consulted and the passed value comes back for every type.
  for (const auto& [type, value] : expected) EXPECT_EQ(VYRGenTolerance(DftGenToleranceType{type}, 0.25), 0.25) << type;
}

TEST_F(Trace, TheFeatureChannelIsMadeOnceAndWritesItsCommentToTheErrorStream) {
  const VYRTrace& trace = GetDrwFeatTrace();
  EXPECT_EQ(&trace, &GetDrwFeatTrace());
  EXPECT_EQ(trace.GetName(), "DRWFEAT");

  // Set after the channel was made, so the channel must notice the variable later. With "1", level
  // 1024 is written and 1025 is dropped.
  const VYRScopedEnv on("DRWFEAT", "1");
  testing::internal::CaptureStderr();
  trace.WriteAtLevel(1024, "box ", 3);
  trace.WriteAtLevel(1025, "too fine");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[DRWFEAT] box 3\n");
}

}  // namespace
