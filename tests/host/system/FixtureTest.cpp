// Every other test trusts the base fixture to fail when it should.

#include <gtest/gtest-spi.h>

#include "host/system/session/VYRCommand.h"
#include "host/system/session/VYREnvironment.h"
#include "tests/support/VYRTest.h"

namespace {

struct InnerTest : VYRTest {
  using VYRTest::ExpectAssertion;
  void TestBody() override {}
};

TEST(Fixture, FailsOnAnUnexpectedEntryAMissingAssertionAndALeak) {
  EXPECT_NONFATAL_FAILURE((InnerTest(), VYRSysLogError("surprise")), "surprise");
  EXPECT_NONFATAL_FAILURE(InnerTest().ExpectAssertion("awaited"), "awaited");
  VYRCommand_var survivor;
  EXPECT_NONFATAL_FAILURE((InnerTest(), survivor = VYRMake<VYRCommand>()), "components alive");
}

bool IsSetAtFirstUse() {
  static const bool isSet = VYRIsEnvSet("VYR_FIRST_USE");
  return isSet;
}

using ChildProcess = VYRTest;

TEST_F(ChildProcess, ReadsAVariableAfresh) {
  RunInChildProcess("VYR_FIRST_USE", "1", [] { EXPECT_TRUE(IsSetAtFirstUse()); });
  EXPECT_FALSE(IsSetAtFirstUse());
}

TEST_F(ChildProcess, HandsItsFailureToTheParent) {
  // The interceptor of failures is in place in the child too, so there it is an error that ends the body.
  EXPECT_NONFATAL_FAILURE(RunInChildProcess("VYR_TEST", "1", [] { throw VYRError("InTheChild"); }), "InTheChild");
}

}  // namespace
