#pragma once

#include <cstdint>
#include <filesystem>

#include "host/graphics/images/VYRStreamer.h"
#include "host/system/VYRHandle.h"

enum class ImageKind : std::uint8_t { kNone = 0, kPixel = 1, kVector = 2 };

// How the pixels are packed in an image stream. All four are lossless.
enum class ImageStreamFormat : std::uint8_t { kRunLength = 2, kRaw = 3, kDeflate = 4, kPng = 5 };

// What pixel and vector images have in common: they write themselves into a stream and read themselves back.
// The stream is described in docs/images.md.
class VYRImage : public virtual VYRBaseUnknown {
 public:
  // Appends the image in its default format. On failure nothing is appended.
  virtual HRESULT Stream(VYRStreamer& streamer) const = 0;

  // Replaces the whole image, size and format included. On failure neither the image nor the streamer changes.
  virtual HRESULT UnStream(VYRStreamer& streamer) = 0;

  // The kind of image that a file announces: a BMP file holds pixels, a vector file is a vector image's stream.
  static ImageKind IsValidFile(const std::filesystem::path& path);
};
