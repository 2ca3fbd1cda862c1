#pragma once

#include <optional>

#include "host/graphics/images/LittleEndian.h"
#include "host/graphics/images/VYRPixelImage.h"

namespace image_io {

// Packs pixels in one of the three compressed formats. The PNG payload is a complete PNG file.
std::optional<Bytes> CompressPixels(const VYRPixelLayout& layout, ByteView pixels, ImageStreamFormat format);

// The pixels of a payload in any format; none unless it holds exactly those of the layout.
std::optional<Bytes> ExpandPixels(const VYRPixelLayout& layout, ByteView payload, ImageStreamFormat format);

}  // namespace image_io
