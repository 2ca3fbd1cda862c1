/*
 * Moves whole files between disk and memory, reporting failure by an empty result or false instead
 * of an exception from the streams.
 */
#include "host/graphics/images/ImageFile.h"

#include <fstream>

#include "host/graphics/images/VYRPixelImage.h"

namespace image_io {
namespace {
// Leaves room for headers and row padding.
constexpr std::uintmax_t kMaxFileSize = 2 * VYRPixelLayout::kMaxByteCount;
}  // namespace

Bytes ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxFileSize) return {};
  Bytes bytes(size);
  std::ifstream file(path, std::ios::binary);
  // Also fails when the file has become shorter since its size was taken.
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return {};
  return bytes;
}

bool WriteFile(const std::filesystem::path& path, ByteView bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closed before the check, so that a failure to flush the last buffered bytes is reported.
  file.close();
  return file.good();
}

}  // namespace image_io
