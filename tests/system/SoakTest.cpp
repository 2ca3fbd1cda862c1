// Random edits of every kind on one drawing. VYR_SOAK_STEPS asks for a longer run than that of the tests, and
// VYR_SOAK_SEED for another seed; a long run goes in rounds, each undone and redone whole before its history is
// forgotten.

#include <algorithm>
#include <array>
#include <iostream>
#include <string>

#include "host/system/VYRBaseUnknown.h"
#include "host/system/session/VYREnvironment.h"
#include "host/system/session/VYRSessionReset.h"
#include "tests/system/Soak.h"

namespace {

constexpr int kShortRun = 300;
// Run twice, so shorter.
constexpr int kRepeatedRun = 150;
constexpr int kStepsInRound = 500;
constexpr std::uint32_t kSeed = 17;

int NumberFrom(const char* variable, int otherwise) {
  const std::optional<std::string> value = VYRGetEnv(variable);
  return value && !value->empty() ? std::stoi(*value) : otherwise;
}

// Between an edit of its boundary and its repair at idle time, a fill reads curves that are gone or no longer meet.
// Whatever reads its contours then says so, and fails; the repair mends it.
constexpr std::array kWhileAFillAwaitsItsRepair{"[File: ContourDiscretisation.cpp", "[File: AreaFillIsolation.cpp",
                                                "[File: VYRDrwAreaFillEvents.cpp"};

void ExpectOnlyKnownAssertions(Soak& soak, bool isLong) {
  for (const auto& [text, times] : soak.TakeLog()) {
    const bool isKnown = std::ranges::any_of(
        kWhileAFillAwaitsItsRepair, [&text = text](const char* file) { return text.find(file) != std::string::npos; });
    if (!isKnown) ADD_FAILURE() << times << " times: " << text;
    if (isLong) std::cout << times << " times: " << text << '\n';
  }
}

class RandomEdits : public VYRTest {
 protected:
  const int steps = NumberFrom("VYR_SOAK_STEPS", kShortRun);
  const std::uint32_t seed = static_cast<std::uint32_t>(NumberFrom("VYR_SOAK_SEED", kSeed));
};

TEST_F(RandomEdits, KeepEveryLinkAndRealSoundAndUndoToTheFirstSnapshot) {
  Soak soak(seed);
  const bool isLong = steps > kStepsInRound;
  while (soak.StepsDone() < steps && !HasFailure()) {
    const std::string first = soak.Snapshot();
    soak.Run(std::min(kStepsInRound, steps - soak.StepsDone()));
    soak.ExpectToUndoAndRedoAll(first);
    soak.ForgetHistory();
    if (isLong) std::cout << soak.StepsDone() << " steps, " << soak.CountFeatures() << " features" << std::endl;
  }
  if (isLong) std::cout << soak.Tally();
  ExpectOnlyKnownAssertions(soak, isLong);
}

TEST_F(RandomEdits, DrawTheSameWithTheSameSeed) {
  const std::size_t componentsAtStart = VYRBaseUnknown::GetLiveCount();
  const auto drawAfterRun = [&] {
    std::string svg;
    {
      Soak soak(seed);
      soak.Run(kRepeatedRun);
      svg = soak.Svg();
      ExpectOnlyKnownAssertions(soak, /*isLong=*/false);
    }
    VYRResetSession();
    EXPECT_LE(VYRBaseUnknown::GetLiveCount(), componentsAtStart) << "Closing leaves components alive";
    return svg;
  };
  const std::string first = drawAfterRun();
  EXPECT_GT(first.size(), 1000U);
  EXPECT_TRUE(drawAfterRun() == first) << "Another drawing from the same seed";
}

}  // namespace
