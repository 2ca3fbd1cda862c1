// The same seed must draw the same whatever the compiler. Each build leaves the drawing of a short soak in
// build/soak-drawings, named after itself, and compares its own with those that the other builds left there from the
// same sources and data: those written after the newest file that this program is made of or reads, and after their
// own build was last made. With VYR_SOAK_DRAWING_OF naming another build (release), that build's drawing must be
// there, as in a check that runs after its tests.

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
// What it reads when it runs: the standards, the styles and the messages.
constexpr const char* kDataFolders[] = {"data"};

// The program lies in build/<build>/bin, its libraries in build/<build>/lib.
struct Builds {
  fs::path program = fs::canonical("/proc/self/exe");
  fs::path ownBuild = program.parent_path().parent_path();
  fs::path sources = ownBuild.parent_path().parent_path();
  fs::path drawings = ownBuild.parent_path() / "soak-drawings";

  fs::path DrawingOf(const std::string& build) const { return drawings / (build + ".svg"); }
  std::string OwnName() const { return ownBuild.filename().string(); }

  // When the program of a build or one of its libraries was last made; the oldest time when there is none.
  fs::file_time_type Made(const fs::path& build) const {
    fs::file_time_type made = fs::file_time_type::min();
    if (const fs::path other = build / "bin" / program.filename(); fs::exists(other)) made = fs::last_write_time(other);
    if (!fs::is_directory(build / "lib")) return made;
    for (const fs::directory_entry& library : fs::directory_iterator(build / "lib")) {
      made = std::max(made, library.last_write_time());
    }
    return made;
  }
  fs::file_time_type Made() const { return Made(ownBuild); }

  template <std::size_t size>
  fs::file_time_type Newest(const char* const (&folders)[size]) const {
    fs::file_time_type newest = fs::file_time_type::min();
    for (const char* folder : folders) {
      if (!fs::is_directory(sources / folder)) continue;
      for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources / folder)) {
        if (entry.is_regular_file()) newest = std::max(newest, entry.last_write_time());
      }
    }
    return newest;
  }
  fs::file_time_type NewestSource() const { return Newest(kFolders); }
  // The data is read as it is when the program runs, so a change of it needs no new program, only new drawings.
  fs::file_time_type NewestInput() const { return std::max(NewestSource(), Newest(kDataFolders)); }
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
  const bool isFresh = builds.Made() >= builds.NewestSource();
  const fs::file_time_type newestInput = builds.NewestInput();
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
    // A drawing from other sources or data, or from before its build was made again, says nothing of these.
    const fs::file_time_type drawn = other.last_write_time();
    if (drawn < newestInput || drawn < builds.Made(builds.drawings.parent_path() / name)) continue;
    EXPECT_TRUE(Read(other.path()) == drawing) << "The " << name << " build drew another " << other.path();
    compared |= expected && name == *expected;
  }
  if (expected && !expected->empty()) {
    EXPECT_TRUE(isFresh) << "This program is older than its sources";
    EXPECT_TRUE(compared) << "No drawing of the " << *expected << " build from these sources in " << builds.drawings;
  }
}

}  // namespace
