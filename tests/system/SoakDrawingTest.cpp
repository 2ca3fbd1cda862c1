// The same seed must draw the same whatever the compiler. Each build leaves the drawing of a short soak in
// build/soak-drawings, named after itself, and compares its own with those that the other builds left there from the
// same sources: those written after the newest source file of this program. With VYR_SOAK_DRAWING_OF naming another
// build (release), that build's drawing must be there, as in a check that runs after its tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/system/session/VYREnvironment.h"
#include "host/system/session/VYRSessionReset.h"
#include "tests/system/Soak.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSteps = 150;
constexpr std::uint32_t kSeed = 17;
// What this program is made of.
constexpr const char* kFolders[] = {"host", "orvane", "workbench", "tests/system", "tests/support"};

// The program lies in build/<build>/bin, its libraries in build/<build>/lib.
struct Builds {
  fs::path program = fs::canonical("/proc/self/exe");
  fs::path ownBuild = program.parent_path().parent_path();
  fs::path sources = ownBuild.parent_path().parent_path();
  fs::path drawings = ownBuild.parent_path() / "soak-drawings";

  fs::path DrawingOf(const std::string& build) const { return drawings / (build + ".svg"); }
  std::string OwnName() const { return ownBuild.filename().string(); }

  // When the program or one of its libraries was last made.
  fs::file_time_type Made() const {
    fs::file_time_type made = fs::last_write_time(program);
    if (!fs::is_directory(ownBuild / "lib")) return made;
    for (const fs::directory_entry& library : fs::directory_iterator(ownBuild / "lib")) {
      made = std::max(made, library.last_write_time());
    }
    return made;
  }

  fs::file_time_type NewestSource() const {
    fs::file_time_type newest = fs::file_time_type::min();
    for (const char* folder : kFolders) {
      if (!fs::is_directory(sources / folder)) continue;
      for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources / folder)) {
        if (entry.is_regular_file()) newest = std::max(newest, entry.last_write_time());
      }
    }
    return newest;
  }
};

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string Draw() {
  std::string svg;
  {
    Soak soak(kSeed);
    soak.Run(kSteps);
    svg = soak.Svg();
    soak.TakeLog();
  }
  VYRResetSession();
  return svg;
}

class SoakDrawing : public VYRTest {};

TEST_F(SoakDrawing, IsTheSameWhateverTheCompiler) {
  const Builds builds;
  const fs::file_time_type newestSource = builds.NewestSource();
  const bool isFresh = builds.Made() >= newestSource;
  const std::string drawing = Draw();
  ASSERT_GT(drawing.size(), 1000U);
  if (isFresh) {
    fs::create_directories(builds.drawings);
    std::ofstream(builds.DrawingOf(builds.OwnName()), std::ios::binary) << drawing;
  }

  const std::optional<std::string> expected = VYRGetEnv("VYR_SOAK_DRAWING_OF");
  bool compared = false;
  const bool hasDrawings = fs::is_directory(builds.drawings);
  for (const fs::directory_entry& other :
       hasDrawings ? fs::directory_iterator(builds.drawings) : fs::directory_iterator()) {
    const std::string name = other.path().stem().string();
    if (name == builds.OwnName() || other.path().extension() != ".svg") continue;
    if (other.last_write_time() < newestSource) continue;
    EXPECT_TRUE(Read(other.path()) == drawing) << "The " << name << " build drew another " << other.path();
    compared |= expected && name == *expected;
  }
  if (expected && !expected->empty()) {
    EXPECT_TRUE(isFresh) << "This program is older than its sources";
    EXPECT_TRUE(compared) << "No drawing of the " << *expected << " build from these sources in " << builds.drawings;
  }
}

}  // namespace
