#pragma once

#include <filesystem>

#include "host/graphics/images/LittleEndian.h"

namespace image_io {

// The bytes of a regular file; none when it cannot be read or is larger than any image can be.
Bytes ReadFile(const std::filesystem::path& path);

bool WriteFile(const std::filesystem::path& path, ByteView bytes);

}  // namespace image_io
