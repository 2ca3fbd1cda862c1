#pragma once

#include "host/graphics/images/LittleEndian.h"
#include "host/graphics/images/VYRPixelImage.h"

namespace image_io {

// Whether the bytes are an uncompressed BMP file of 1, 4, 8, 24 or 32 bits that holds all its rows.
bool IsBmp(ByteView bytes);

// Null for anything else. An 8-bit file with only greys gives a grey image, a 32-bit file that uses its fourth
// channel an RGBA image, any other an RGB image.
VYRPixelImage_var DecodeBmp(ByteView bytes);

Bytes EncodeBmp(const VYRPixelImage& image);

}  // namespace image_io
