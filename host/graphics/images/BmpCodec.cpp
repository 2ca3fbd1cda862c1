/*
 * Reads and writes uncompressed BMP files. Parse checks the headers and cuts out the palette and
 * rows, and the later steps index into these without further range checks, except for palette
 * indexes. Decoding then picks a pixel format from the content and converts pixel by pixel;
 * encoding writes the headers, a grey palette for one-byte pixels, and padded rows. Image rows run
 * from the bottom, as in a BMP file with positive height, and the blue, green, red order of the
 * file is swapped on the way.
 */
#include "host/graphics/images/BmpCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace image_io {
namespace {
constexpr std::uint16_t kSignature = 0x4D42;  // "BM"
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kPaletteEntrySize = 4;
constexpr std::uint32_t kGreyLevels = 256;
constexpr double kMillimetresPerMetre = 1000;

// A file whose palette and rows are known to lie within its bytes.
struct BmpFile {
  int width = 0;
  int height = 0;
  bool topDown = false;
  unsigned bits = 0;
  std::int32_t xPixelsPerMetre = 0;
  std::int32_t yPixelsPerMetre = 0;
  ByteView palette;
  ByteView rows;
};

// Rows are padded to whole 32-bit words.
std::size_t Stride(int width, unsigned bits) { return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4; }

bool IsIndexed(unsigned bits) { return bits == 1 || bits == 4 || bits == 8; }

std::optional<ByteView> Slice(ByteView bytes, std::uint64_t offset, std::uint64_t size) {
  // Compares the size with what remains instead of adding it to the offset, which could wrap
  // around. In 12 bytes, offset 10 with size 5 is refused because only 2 remain.
  if (offset > bytes.size() || size > bytes.size() - offset) return std::nullopt;
  return bytes.subspan(offset, size);
}

// The fields of both headers, as the file states them.
struct BmpHeaders {
  std::uint32_t rowsOffset = 0;
  std::uint32_t infoSize = 0;
  std::int32_t width = 0;
  std::int32_t signedHeight = 0;
  std::uint16_t planes = 0;
  unsigned bits = 0;
  std::uint32_t compression = 0;
  std::int32_t xPixelsPerMetre = 0;
  std::int32_t yPixelsPerMetre = 0;
  std::uint32_t coloursUsed = 0;
};

// The reads follow the file's layout, so a skipped field must still be read to keep the later ones
// in place.
std::optional<BmpHeaders> ReadHeaders(ByteView bytes) {
  FieldReader in(bytes);
  if (in.U16() != kSignature) return std::nullopt;
  in.U32();  // The file size, which many writers get wrong.
  in.U32();  // Reserved.
  BmpHeaders headers;
  headers.rowsOffset = in.U32();
  headers.infoSize = in.U32();
  headers.width = in.I32();
  headers.signedHeight = in.I32();
  headers.planes = in.U16();
  headers.bits = in.U16();
  headers.compression = in.U32();
  in.U32();  // The size of the rows, optional without compression.
  headers.xPixelsPerMetre = in.I32();
  headers.yPixelsPerMetre = in.I32();
  headers.coloursUsed = in.U32();
  // One check is enough, since an overrun stays marked and the reads after it give 0.
  if (in.IsOverrun()) return std::nullopt;
  return headers;
}

bool IsSupported(const BmpHeaders& headers) {
  // A longer info header is accepted; its extra bytes are passed over because the palette is
  // looked for after the stated size.
  if (headers.infoSize < kInfoHeaderSize || headers.planes != 1 || headers.compression != kUncompressed) return false;
  if (!IsIndexed(headers.bits) && headers.bits != 24 && headers.bits != 32) return false;
  // Comes before std::abs, which has no result for the most negative 32-bit value.
  if (headers.signedHeight < -VYRPixelLayout::kMaxSide) return false;
  // The final format depends on the palette and rows, which are not located yet, so the test
  // assumes four bytes per pixel, the most that decoding produces.
  return VYRPixelLayout{headers.width, std::abs(headers.signedHeight), VYRPixelImageFormat::kRgba}.IsValid();
}

// Finds the palette and the rows, which must lie within the bytes, the rows after the palette.
bool LocatePaletteAndRows(ByteView bytes, const BmpHeaders& headers, BmpFile& file) {
  const std::uint32_t mostColours = IsIndexed(file.bits) ? 1U << file.bits : 0;
  // A count of 0 stands for the full palette, and a larger count is cut to what the depth can
  // address: at 4 bits, 0 gives 16 colours and 64 bytes. At 24 and 32 bits the result is 0, so the
  // palette is empty.
  const std::uint64_t colours = headers.coloursUsed == 0 ? mostColours : std::min(headers.coloursUsed, mostColours);
  const std::uint64_t paletteOffset = std::uint64_t{kFileHeaderSize} + headers.infoSize;
  const auto palette = Slice(bytes, paletteOffset, colours * kPaletteEntrySize);
  const auto rows =
      Slice(bytes, headers.rowsOffset, Stride(file.width, file.bits) * static_cast<std::size_t>(file.height));
  // A gap between palette and rows is allowed, an overlap is not.
  if (!palette || !rows || headers.rowsOffset < paletteOffset + palette->size()) return false;
  file.palette = *palette;
  file.rows = *rows;
  return true;
}

std::optional<BmpFile> Parse(ByteView bytes) {
  const std::optional<BmpHeaders> headers = ReadHeaders(bytes);
  if (!headers || !IsSupported(*headers)) return std::nullopt;
  BmpFile file{.width = headers->width,
               .height = std::abs(headers->signedHeight),
               .topDown = headers->signedHeight < 0,
               .bits = headers->bits,
               .xPixelsPerMetre = headers->xPixelsPerMetre,
               .yPixelsPerMetre = headers->yPixelsPerMetre};
  if (!LocatePaletteAndRows(bytes, *headers, file)) return std::nullopt;
  return file;
}

// The blue, green and red bytes of a pixel, and the fourth if it has one. Empty for an index beyond the palette.
ByteView ChannelsAt(const BmpFile& file, int column, int row) {
  // Row 0 is the bottom one. In a top-down file of height 10 it is stored row 9.
  const auto storedRow = static_cast<std::size_t>(file.topDown ? file.height - 1 - row : row);
  const std::size_t bit = static_cast<std::size_t>(column) * file.bits;
  const ByteView bytes = file.rows.subspan(storedRow * Stride(file.width, file.bits) + bit / 8);
  if (!IsIndexed(file.bits)) return bytes.first(file.bits / 8);
  // The leftmost pixel sits in the highest bits of a byte. At 4 bits, column 3 starts at bit 12,
  // which is byte 1 with a shift of 8 - 4 - 4 = 0, so the mask 15 takes the low half.
  const std::uint64_t index = (bytes[0] >> (8 - file.bits - bit % 8)) & ((1U << file.bits) - 1);
  // The palette may have fewer entries than the depth can address, so the index needs its own
  // check.
  return Slice(file.palette, index * kPaletteEntrySize, kPaletteEntrySize).value_or(ByteView());
}

bool HasOnlyGreys(ByteView palette) {
  // The palette is cut in whole entries of four bytes, so the reads at i + 1 and i + 2 stay
  // inside. The fourth byte of an entry plays no part.
  for (std::size_t i = 0; i < palette.size(); i += kPaletteEntrySize) {
    if (palette[i] != palette[i + 1] || palette[i] != palette[i + 2]) return false;
  }
  return true;
}

// Writers that have no opacity leave the fourth byte 0.
bool UsesFourthChannel(ByteView rows) {
  // Rows of 32-bit pixels have no padding, so stepping by 4 from byte 3 meets exactly the fourth
  // byte of each pixel.
  for (std::size_t i = 3; i < rows.size(); i += 4) {
    if (rows[i] != 0) return true;
  }
  return false;
}

VYRPixelImageFormat FormatOf(const BmpFile& file) {
  // Palettes of 1 and 4 bits are not tested, so such files become RGB even when they hold only
  // greys.
  if (file.bits == 8 && HasOnlyGreys(file.palette)) return VYRPixelImageFormat::kGrey;
  if (file.bits == 32 && UsesFourthChannel(file.rows)) return VYRPixelImageFormat::kRgba;
  return VYRPixelImageFormat::kRgb;
}

float PixelSize(std::int32_t pixelsPerMetre) {
  // Zero or less counts as no stated resolution.
  if (pixelsPerMetre <= 0) return VYRPixelImage::kDefaultPixelSize;
  // For example, 10000 pixels per metre give 0.1 mm.
  return static_cast<float>(kMillimetresPerMetre / pixelsPerMetre);
}

std::uint32_t PixelsPerMetre(float pixelSize) {
  // Written as a negation so that NaN is caught too.
  if (!(pixelSize > 0)) return 0;
  const double count = std::round(kMillimetresPerMetre / pixelSize);
  // A count too large for the signed field is written as 0, which PixelSize reads back as the
  // default size.
  return count <= std::numeric_limits<std::int32_t>::max() ? static_cast<std::uint32_t>(count) : 0;
}

void WriteHeaders(const VYRPixelImage& image, unsigned bits, FieldWriter& out) {
  const std::uint32_t colours = IsIndexed(bits) ? kGreyLevels : 0;
  // The rows start at 14 + 40 + 256 * 4 = 1078 in a grey file and at 54 in the others.
  const std::uint32_t rowsOffset = kFileHeaderSize + kInfoHeaderSize + colours * kPaletteEntrySize;
  const auto rowsSize = static_cast<std::uint32_t>(Stride(image.GetWidth(), bits) * image.GetHeight());
  out.U16(kSignature);
  out.U32(rowsOffset + rowsSize);
  out.U32(0);
  out.U32(rowsOffset);
  out.U32(kInfoHeaderSize);
  out.U32(static_cast<std::uint32_t>(image.GetWidth()));
  // A positive height declares the bottom row first, which is the order EncodeBmp writes.
  out.U32(static_cast<std::uint32_t>(image.GetHeight()));
  out.U16(1);
  out.U16(static_cast<std::uint16_t>(bits));
  out.U32(kUncompressed);
  out.U32(rowsSize);
  out.U32(PixelsPerMetre(image.GetXPixelSize()));
  out.U32(PixelsPerMetre(image.GetYPixelSize()));
  out.U32(colours);
  out.U32(0);
  // Entry 0x12 becomes 0x121212, stored as 12 12 12 00. An index thus equals its grey level, and
  // grey pixels need no translation.
  for (std::uint32_t level = 0; level < colours; ++level) out.U32(level * 0x010101);
}
}  // namespace

// Does not look at the pixels, so DecodeBmp can still return null for a file accepted here, when
// an index lies beyond its palette.
bool IsBmp(ByteView bytes) { return Parse(bytes).has_value(); }

VYRPixelImage_var DecodeBmp(ByteView bytes) {
  const auto file = Parse(bytes);
  if (!file) return {};
  const VYRPixelLayout layout{file->width, file->height, FormatOf(*file)};
  Bytes pixels(layout.ByteCount());
  auto target = pixels.begin();
  for (int row = 0; row < layout.height; ++row) {
    for (int column = 0; column < layout.width; ++column) {
      const ByteView source = ChannelsAt(*file, column, row);
      if (source.empty()) return {};
      // Reordered to red, green, blue, and the copy takes as many as the format has. A grey needs
      // just the first, and at 24 bits the last entry merely repeats red and is not copied.
      const std::uint8_t channels[] = {source[2], source[1], source[0], source.back()};
      target = std::copy_n(channels, layout.BytesPerPixel(), target);
    }
  }
  auto image = VYRMake<VYRPixelImage>(layout, std::move(pixels));
  image->SetPixelSize(PixelSize(file->xPixelsPerMetre), PixelSize(file->yPixelsPerMetre));
  return image;
}

Bytes EncodeBmp(const VYRPixelImage& image) {
  const auto bits = static_cast<unsigned>(8 * image.GetBytesPerPixel());
  Bytes bytes;
  FieldWriter out(bytes);
  WriteHeaders(image, bits, out);
  for (int row = 0; row < image.GetHeight(); ++row) {
    // Taken before the pixels are appended. Three pixels of 24 bits fill 9 bytes, and the resize
    // below adds zeros up to 12.
    const std::size_t rowEnd = bytes.size() + Stride(image.GetWidth(), bits);
    for (int column = 0; column < image.GetWidth(); ++column) {
      const VYRColor color = image.GetPixel(column, row);
      const std::uint8_t channels[] = {color.blue, color.green, color.red, color.alpha};
      std::copy_n(channels, image.GetBytesPerPixel(), std::back_inserter(bytes));
    }
    bytes.resize(rowEnd);
  }
  return bytes;
}

}  // namespace image_io
