// Whatever the BMP reader accepts must be a whole image that survives being written and read again.
#include <algorithm>
#include <cstdlib>

#include "host/graphics/images/VYRPixelImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const VYRPixelImage_var image = VYRPixelImage::ReadMemBMPPixelImage({data, size});
  if (!image) return 0;
  const VYRPixelImage_var again = VYRPixelImage::ReadMemBMPPixelImage(image->WriteMemBMP());
  if (!again || !std::ranges::equal(again->GetPixels(), image->GetPixels())) std::abort();
  return 0;
}
