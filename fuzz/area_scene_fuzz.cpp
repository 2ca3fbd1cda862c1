// Any scene either has no area around its seed, or gives a fill that can be hatched or refuses to be.
#include <sstream>

#include "bench/support/HatchedScene.h"
#include "fuzz/support/FuzzSession.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzSession session;
  std::istringstream records(AsText(data, size));
  Attempt([&records] {
    HatchedScene scene(ReadAreaScene(records));
    if (scene.Search()) scene.Hatch();
  });
  return 0;
}
