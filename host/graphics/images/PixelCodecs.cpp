/*
 * Packs and unpacks the pixels of an image, either as PNG through libpng or as a bare zlib stream.
 * The caller supplies the layout when expanding, and a payload that does not yield exactly that
 * layout is refused. Failures from either library come back as an empty optional.
 */
#include "host/graphics/images/PixelCodecs.h"

#define ZLIB_CONST
#include <png.h>
#include <zlib.h>

namespace image_io {
namespace {
// No deflate stream expands further, so a header that claims more is refused before its pixels are allocated.
constexpr std::size_t kMaxDeflateRatio = 1032;
constexpr int kZlibMemoryLevel = 8;

// The strategy steers just the compressor, so Inflate needs no knowledge of it.
std::optional<Bytes> Deflate(ByteView pixels, int strategy) {
  z_stream stream{};
  // Sized before zlib takes its own memory, so that a failed allocation leaks nothing.
  Bytes packed(deflateBound(nullptr, pixels.size()));
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS, kZlibMemoryLevel, strategy) != Z_OK) {
    return std::nullopt;
  }
  stream.next_in = pixels.data();
  stream.avail_in = static_cast<uInt>(pixels.size());
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  // One call is enough, because the buffer has the upper bound from deflateBound. Any status but
  // Z_STREAM_END means the stream is incomplete.
  const int status = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  // Runs before the status is looked at, so zlib's memory is released on failure too.
  deflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  return packed;
}

std::optional<Bytes> Inflate(const VYRPixelLayout& layout, ByteView payload) {
  Bytes pixels(layout.ByteCount());
  uLongf size = pixels.size();
  // The size goes in as the room available and comes out as the bytes produced. Data that would
  // exceed the room is an error, and data that falls short is caught by the next check.
  if (uncompress(pixels.data(), &size, payload.data(), payload.size()) != Z_OK) return std::nullopt;
  if (size != pixels.size()) return std::nullopt;
  return pixels;
}

png_uint_32 PngFormat(VYRPixelImageFormat format) {
  if (format == VYRPixelImageFormat::kGrey) return PNG_FORMAT_GRAY;
  return format == VYRPixelImageFormat::kRgba ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
}

// Negative, because our rows run from the bottom.
png_int_32 PngStride(const VYRPixelLayout& layout) { return -static_cast<png_int_32>(layout.RowSize()); }

// Frees what libpng holds on whichever path a function returns. Copying is barred because two
// copies would free the same memory.
struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
  ~PngImage() { png_image_free(this); }
};

std::optional<Bytes> EncodePng(const VYRPixelLayout& layout, ByteView pixels) {
  PngImage png;
  png.width = static_cast<png_uint_32>(layout.width);
  png.height = static_cast<png_uint_32>(layout.height);
  png.format = PngFormat(layout.format);
  // An upper bound for the allocation; the write below replaces it with the actual size.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  Bytes packed(size);
  if (!png_image_write_to_memory(&png, packed.data(), &size, 0, pixels.data(), PngStride(layout), nullptr)) {
    return std::nullopt;
  }
  packed.resize(size);
  return packed;
}

std::optional<Bytes> DecodePng(const VYRPixelLayout& layout, ByteView payload) {
  PngImage png;
  if (!png_image_begin_read_from_memory(&png, payload.data(), payload.size())) return std::nullopt;
  const bool sameSize = std::cmp_equal(png.width, layout.width) && std::cmp_equal(png.height, layout.height);
  // The output buffer is sized from the layout, so the file must agree with it before anything is
  // decoded. A PNG of another format is refused, not converted.
  if (!sameSize || png.format != PngFormat(layout.format)) return std::nullopt;
  Bytes pixels(layout.ByteCount());
  if (!png_image_finish_read(&png, nullptr, pixels.data(), PngStride(layout), nullptr)) return std::nullopt;
  return pixels;
}
}  // namespace

std::optional<Bytes> CompressPixels(const VYRPixelLayout& layout, ByteView pixels, ImageStreamFormat format) {
  if (format == ImageStreamFormat::kPng) return EncodePng(layout, pixels);
  // Z_RLE looks for runs of equal bytes only, but the result is still an ordinary zlib stream.
  return Deflate(pixels, format == ImageStreamFormat::kRunLength ? Z_RLE : Z_DEFAULT_STRATEGY);
}

std::optional<Bytes> ExpandPixels(const VYRPixelLayout& layout, ByteView payload, ImageStreamFormat format) {
  if (!layout.IsValid()) return std::nullopt;
  if (format == ImageStreamFormat::kRaw) {
    if (payload.size() != layout.ByteCount()) return std::nullopt;
    return Bytes(payload.begin(), payload.end());
  }
  // A payload of 100 bytes can stand for at most 103200 bytes of pixels. This holds for PNG as
  // well, whose pixel data is also deflated.
  if (layout.ByteCount() > payload.size() * kMaxDeflateRatio) return std::nullopt;
  return format == ImageStreamFormat::kPng ? DecodePng(layout, payload) : Inflate(layout, payload);
}

}  // namespace image_io
