// An image either reads a stream and can then write itself, or refuses it and leaves it unconsumed.
#include <cstdlib>

#include "host/graphics/images/VYRPixelImage.h"
#include "host/graphics/images/VYRVectorImage.h"

namespace {
void Exercise(VYRImage& image, std::span<const std::uint8_t> bytes) {
  VYRStreamer input(bytes);
  if (FAILED(image.UnStream(input))) {
    if (input.GetBytes().size() != bytes.size()) std::abort();
    return;
  }
  VYRStreamer output;
  if (FAILED(image.Stream(output)) || FAILED(image.UnStream(output))) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Exercise(*VYRMake<VYRPixelImage>(), {data, size});
  Exercise(*VYRMake<VYRVectorImage>(), {data, size});
  return 0;
}
