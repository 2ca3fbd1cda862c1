#include "host/graphics/images/VYRPixelImage.h"

#include <algorithm>
#include <cmath>

#include "host/graphics/images/BmpCodec.h"
#include "host/graphics/images/ImageFile.h"
#include "host/graphics/images/ImageStream.h"
#include "host/graphics/images/PixelCodecs.h"

using image_io::Bytes;

namespace {
std::uint8_t Luminance(VYRColor color) {
  return static_cast<std::uint8_t>((299 * color.red + 587 * color.green + 114 * color.blue) / 1000);
}

// The source index under the middle of a zoomed pixel.
int NearestSource(int index, int zoomedCount, int sourceCount) {
  return static_cast<int>((2 * std::int64_t{index} + 1) * sourceCount / (2 * std::int64_t{zoomedCount}));
}
}  // namespace

int VYRPixelLayout::BytesPerPixel() const {
  switch (format) {
    case VYRPixelImageFormat::kRgb: return 3;
    case VYRPixelImageFormat::kRgba: return 4;
    case VYRPixelImageFormat::kGrey: return 1;
  }
  return 0;
}

bool VYRPixelLayout::IsValid() const {
  const bool sidesFit = width > 0 && width <= kMaxSide && height > 0 && height <= kMaxSide;
  return sidesFit && BytesPerPixel() > 0 && ByteCount() <= kMaxByteCount;
}

VYRPixelImage::VYRPixelImage(int width, int height, VYRPixelImageFormat format) {
  const VYRPixelLayout layout{width, height, format};
  if (!layout.IsValid()) return;
  layout_ = layout;
  pixels_ = std::make_shared<Bytes>(layout.ByteCount());
}

VYRPixelImage::VYRPixelImage(const VYRPixelLayout& layout, Bytes pixels) {
  if (!layout.IsValid() || pixels.size() != layout.ByteCount()) return;
  layout_ = layout;
  pixels_ = std::make_shared<Bytes>(std::move(pixels));
}

VYRPixelImage_var VYRPixelImage::CreateFromFile(const std::filesystem::path& path) {
  return image_io::DecodeBmp(image_io::ReadFile(path));
}

VYRPixelImage_var VYRPixelImage::ReadMemBMPPixelImage(std::span<const std::uint8_t> bytes) {
  return image_io::DecodeBmp(bytes);
}

Bytes VYRPixelImage::WriteMemBMP() const { return pixels_ ? image_io::EncodeBmp(*this) : Bytes(); }

HRESULT VYRPixelImage::WriteToFile(const std::filesystem::path& path) const {
  return pixels_ && image_io::WriteFile(path, WriteMemBMP()) ? S_OK : E_FAIL;
}

void VYRPixelImage::SetPixelSize(float xSize, float ySize) {
  xPixelSize_ = xSize;
  yPixelSize_ = ySize;
}

std::span<const std::uint8_t> VYRPixelImage::GetPixels() const {
  if (!pixels_) return {};
  return *pixels_;
}

VYRColor VYRPixelImage::GetPixel(int column, int row) const {
  if (!Contains(column, row)) return {};
  const auto pixel = GetPixels().subspan(OffsetOf(column, row));
  if (layout_.format == VYRPixelImageFormat::kGrey) return {pixel[0], pixel[0], pixel[0]};
  if (layout_.format == VYRPixelImageFormat::kRgb) return {pixel[0], pixel[1], pixel[2]};
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void VYRPixelImage::SetPixel(int column, int row, VYRColor color) {
  if (!Contains(column, row)) return;
  if (pixels_.use_count() > 1) pixels_ = std::make_shared<Bytes>(*pixels_);
  const bool grey = layout_.format == VYRPixelImageFormat::kGrey;
  const std::uint8_t channels[] = {grey ? Luminance(color) : color.red, color.green, color.blue, color.alpha};
  std::copy_n(channels, GetBytesPerPixel(), &(*pixels_)[OffsetOf(column, row)]);
}

VYRPixelImage_var VYRPixelImage::Clone() const {
  auto copy = VYRMake<VYRPixelImage>();
  copy->ShareContentOf(*this);
  return copy;
}

VYRPixelImage_var VYRPixelImage::CreateSubImage(int firstColumn, int firstRow, int endColumn, int endRow) const {
  if (!Contains(firstColumn, firstRow) || endColumn <= firstColumn || endRow <= firstRow) return {};
  if (!Contains(endColumn - 1, endRow - 1)) return {};
  const VYRPixelLayout layout{endColumn - firstColumn, endRow - firstRow, layout_.format};
  Bytes pixels;
  pixels.reserve(layout.ByteCount());
  for (int row = firstRow; row < endRow; ++row) {
    const auto run = GetPixels().subspan(OffsetOf(firstColumn, row), layout.RowSize());
    pixels.insert(pixels.end(), run.begin(), run.end());
  }
  return Derive(layout, std::move(pixels));
}

VYRPixelImage_var VYRPixelImage::CreateZoomedImage(float factor) const {
  const double width = std::round(static_cast<double>(factor) * layout_.width);
  const double height = std::round(static_cast<double>(factor) * layout_.height);
  const auto fits = [](double side) { return side >= 1 && side <= VYRPixelLayout::kMaxSide; };
  if (!fits(width) || !fits(height)) return {};
  const VYRPixelLayout layout{static_cast<int>(width), static_cast<int>(height), layout_.format};
  if (!layout.IsValid()) return {};

  Bytes pixels(layout.ByteCount());
  auto target = pixels.begin();
  for (int row = 0; row < layout.height; ++row) {
    const int sourceRow = NearestSource(row, layout.height, layout_.height);
    for (int column = 0; column < layout.width; ++column) {
      const std::size_t source = OffsetOf(NearestSource(column, layout.width, layout_.width), sourceRow);
      target = std::copy_n(&(*pixels_)[source], GetBytesPerPixel(), target);
    }
  }
  return Derive(layout, std::move(pixels));
}

HRESULT VYRPixelImage::Stream(VYRStreamer& streamer, ImageStreamFormat format) const {
  if (!pixels_) return E_FAIL;
  const image_io::RecordHeader header{.kind = ImageKind::kPixel,
                                      .format = format,
                                      .pixelFormat = static_cast<std::uint8_t>(layout_.format),
                                      .columns = layout_.width,
                                      .rows = layout_.height,
                                      .xSize = xPixelSize_,
                                      .ySize = yPixelSize_};
  if (format == ImageStreamFormat::kRaw) return image_io::WriteRecord(header, *pixels_, streamer);
  const auto payload = image_io::CompressPixels(layout_, *pixels_, format);
  return payload ? image_io::WriteRecord(header, *payload, streamer) : E_FAIL;
}

HRESULT VYRPixelImage::UnStream(VYRStreamer& streamer) {
  const auto record = image_io::ParseRecord(streamer.GetBytes());
  if (!record || record->header.kind != ImageKind::kPixel) return E_FAIL;
  const image_io::RecordHeader& header = record->header;
  const VYRPixelLayout layout{header.columns, header.rows, VYRPixelImageFormat{header.pixelFormat}};
  auto pixels = image_io::ExpandPixels(layout, record->payload, header.format);
  if (!pixels) return E_FAIL;

  pixels_ = std::make_shared<Bytes>(std::move(*pixels));
  layout_ = layout;
  SetPixelSize(header.xSize, header.ySize);
  streamer.Consume(record->byteCount);
  return S_OK;
}

std::optional<ImageStreamFormat> VYRPixelImage::GetStreamFormat(const VYRStreamer& streamer) {
  const auto record = image_io::ParseRecord(streamer.GetBytes());
  if (!record || record->header.kind != ImageKind::kPixel) return std::nullopt;
  return record->header.format;
}

void VYRPixelImage::ShareContentOf(const VYRPixelImage& source) {
  layout_ = source.layout_;
  pixels_ = source.pixels_;
  SetPixelSize(source.xPixelSize_, source.yPixelSize_);
}

bool VYRPixelImage::Contains(int column, int row) const {
  return column >= 0 && column < layout_.width && row >= 0 && row < layout_.height;
}

std::size_t VYRPixelImage::OffsetOf(int column, int row) const {
  return static_cast<std::size_t>(row) * layout_.RowSize() + static_cast<std::size_t>(column) * GetBytesPerPixel();
}

VYRPixelImage_var VYRPixelImage::Derive(const VYRPixelLayout& layout, Bytes pixels) const {
  auto image = VYRMake<VYRPixelImage>(layout, std::move(pixels));
  image->SetPixelSize(xPixelSize_, yPixelSize_);
  return image;
}
