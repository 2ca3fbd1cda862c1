// An image either reads a stream and can then write itself, or refuses it and leaves it unconsumed. A pixel image that
// was read comes back with the same pixels from every stream format.
#include <algorithm>
#include <cstdlib>

#include "host/graphics/images/VYRPixelImage.h"
#include "host/graphics/images/VYRVectorImage.h"

namespace {
constexpr ImageStreamFormat kFormats[] = {ImageStreamFormat::kRunLength, ImageStreamFormat::kRaw,
                                          ImageStreamFormat::kDeflate, ImageStreamFormat::kPng};

bool Read(VYRImage& image, std::span<const std::uint8_t> bytes) {
  VYRStreamer input(bytes);
  if (SUCCEEDED(image.UnStream(input))) return true;
  if (input.GetBytes().size() != bytes.size()) std::abort();
  return false;
}

void Exercise(VYRImage& image, std::span<const std::uint8_t> bytes) {
  if (!Read(image, bytes)) return;
  VYRStreamer output;
  if (FAILED(image.Stream(output)) || FAILED(image.UnStream(output))) std::abort();
}

void StreamInEveryFormat(const VYRPixelImage& image) {
  for (const ImageStreamFormat format : kFormats) {
    VYRStreamer output;
    const auto again = VYRMake<VYRPixelImage>();
    if (FAILED(image.Stream(output, format)) || FAILED(again->UnStream(output))) std::abort();
    if (again->GetLayout() != image.GetLayout() || !std::ranges::equal(again->GetPixels(), image.GetPixels())) {
      std::abort();
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto pixels = VYRMake<VYRPixelImage>();
  Exercise(*pixels, {data, size});
  if (!pixels->GetPixels().empty()) StreamInEveryFormat(*pixels);
  Exercise(*VYRMake<VYRVectorImage>(), {data, size});
  return 0;
}
