#pragma once

#include <memory>
#include <optional>

#include "host/graphics/VYRColor.h"
#include "host/graphics/images/VYRImage.h"

enum class VYRPixelImageFormat : std::uint8_t { kRgb = 2, kRgba = 3, kGrey = 4 };

// The shape of a block of pixels. Rows have no padding and run from the bottom.
struct VYRPixelLayout {
  static constexpr int kMaxSide = 1 << 16;
  static constexpr std::size_t kMaxByteCount = std::size_t{1} << 29;

  int width = 0;
  int height = 0;
  VYRPixelImageFormat format = VYRPixelImageFormat::kRgb;

  // 0 for an unknown format.
  int BytesPerPixel() const;
  std::size_t RowSize() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(BytesPerPixel()); }
  std::size_t ByteCount() const { return RowSize() * static_cast<std::size_t>(height); }

  // Whether it is neither empty nor oversize.
  bool IsValid() const;

  bool operator==(const VYRPixelLayout&) const = default;
};

class VYRPixelImage;
using VYRPixelImage_var = VYRHandle<VYRPixelImage>;

// A raster image with the size of one pixel in model units. Copies share their pixels until one of them is written.
class VYRPixelImage : public VYRImage {
 public:
  // Millimetres, at 96 pixels to the inch.
  static constexpr float kDefaultPixelSize = 25.4F / 96;

  VYRPixelImage() = default;
  // All bytes 0. The image stays empty when the size is not valid.
  VYRPixelImage(int width, int height, VYRPixelImageFormat format = VYRPixelImageFormat::kRgb);
  // The image stays empty when the bytes do not fill the layout exactly.
  VYRPixelImage(const VYRPixelLayout& layout, std::vector<std::uint8_t> pixels);

  // Both read an uncompressed BMP image, and answer null for anything else.
  static VYRPixelImage_var CreateFromFile(const std::filesystem::path& path);
  static VYRPixelImage_var ReadMemBMPPixelImage(std::span<const std::uint8_t> bytes);
  // Empty for an empty image.
  std::vector<std::uint8_t> WriteMemBMP() const;
  HRESULT WriteToFile(const std::filesystem::path& path) const;

  const VYRPixelLayout& GetLayout() const { return layout_; }
  int GetWidth() const { return layout_.width; }
  int GetHeight() const { return layout_.height; }
  VYRPixelImageFormat GetFormat() const { return layout_.format; }
  int GetBytesPerPixel() const { return layout_.BytesPerPixel(); }

  float GetXPixelSize() const { return xPixelSize_; }
  float GetYPixelSize() const { return yPixelSize_; }
  void SetPixelSize(float xSize, float ySize);

  std::span<const std::uint8_t> GetPixels() const;
  bool SharesPixelsWith(const VYRPixelImage& other) const { return pixels_ == other.pixels_; }
  // Outside the image a pixel reads as black and a write is ignored.
  VYRColor GetPixel(int column, int row) const;
  void SetPixel(int column, int row, VYRColor color);

  VYRPixelImage_var Clone() const;
  // The upper bounds are exclusive. Null when the rectangle is empty or reaches outside.
  VYRPixelImage_var CreateSubImage(int firstColumn, int firstRow, int endColumn, int endRow) const;
  // Nearest neighbour, with the same pixel size. Null for a bad factor or an empty or oversize result.
  VYRPixelImage_var CreateZoomedImage(float factor) const;

  HRESULT Stream(VYRStreamer& streamer) const override { return Stream(streamer, ImageStreamFormat::kRaw); }
  HRESULT Stream(VYRStreamer& streamer, ImageStreamFormat format) const;
  HRESULT UnStream(VYRStreamer& streamer) override;
  // The format of the pixel image at the front of the streamer, if there is one.
  static std::optional<ImageStreamFormat> GetStreamFormat(const VYRStreamer& streamer);

 protected:
  void ShareContentOf(const VYRPixelImage& source);

 private:
  bool Contains(int column, int row) const;
  std::size_t OffsetOf(int column, int row) const;
  VYRPixelImage_var Derive(const VYRPixelLayout& layout, std::vector<std::uint8_t> pixels) const;

  VYRPixelLayout layout_;
  float xPixelSize_ = kDefaultPixelSize;
  float yPixelSize_ = kDefaultPixelSize;
  std::shared_ptr<std::vector<std::uint8_t>> pixels_;
};
