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
constexpr int kStepsBetweenTallies = 10000;
constexpr std::uint32_t kSeed = 17;

int NumberFrom(const char* variable, int otherwise) {
  const std::optional<std::string> value = VYRGetEnv(variable);
  return value && !value->empty() ? std::stoi(*value) : otherwise;
}

// What random edits are expected to make the library say. Between an edit of its boundary and its repair at idle time,
// a fill reads curves that are gone or no longer meet: whatever reads its contours then says so and fails, and the
// repair mends it. A line pasted from a connector to 3D finds no element behind it. And the search for a closed area
// says so where it meets its known limit, three curves that nearly meet in one point.
constexpr std::array kExpectedAssertions{"[File: ContourDiscretisation.cpp", "[File: AreaFillIsolation.cpp",
                                         "[File: VYRDrwAreaFillEvents.cpp",  "[File: CopyAndPaste.cpp",
                                         "No continuity on break elems",     "Break segments non continus"};

void ExpectOnlyKnownAssertions(Soak& soak, bool isLong) {
  for (const auto& [text, times] : soak.TakeLog()) {
    const bool isKnown = std::ranges::any_of(
        kExpectedAssertions, [&text = text](const char* part) { return text.find(part) != std::string::npos; });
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
  while (soak.StepsDone() < steps && !soak.IsBroken()) {
    const Soak::Shot first = soak.Snapshot();
    soak.Run(std::min(kStepsInRound, steps - soak.StepsDone()));
    // A long run checks the displays only at the ends of each round, so that it keeps its pace.
    soak.ExpectToUndoAndRedoAll(first, isLong ? Soak::Displays::kAtTheEnds : Soak::Displays::kAtEachStep);
    soak.ForgetHistory();
    // A long run reports as it goes, since it may well be stopped.
    if (isLong) std::cout << soak.StepsDone() << " steps, " << soak.CountFeatures() << " features" << std::endl;
    ExpectOnlyKnownAssertions(soak, isLong);
    if (isLong && soak.StepsDone() % kStepsBetweenTallies == 0) std::cout << soak.Tally() << std::flush;
  }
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
