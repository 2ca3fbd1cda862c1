/*
 * Checks pixel and vector images in memory, in the library's own stream formats and as BMP files.
 * Good images must come back with the same pixels and sizes. Damaged bytes must be refused without
 * touching the image being read into. The damage is made by writing a valid image to bytes and
 * then cutting it short or overwriting four bytes at a known offset.
 */
#include <gtest/gtest.h>

#include <limits>

#include "host/graphics/images/LittleEndian.h"
#include "host/graphics/images/VYRVectorImage.h"
#include "tests/support/SampleImages.h"

namespace {
using image_io::Bytes;

constexpr VYRPixelImageFormat kPixelFormats[] = {VYRPixelImageFormat::kRgb, VYRPixelImageFormat::kRgba,
                                                 VYRPixelImageFormat::kGrey};
constexpr ImageStreamFormat kStreamFormats[] = {ImageStreamFormat::kRunLength, ImageStreamFormat::kRaw,
                                                ImageStreamFormat::kDeflate, ImageStreamFormat::kPng};
constexpr VYRColor kRed{255, 0, 0};
constexpr VYRColor kBlue{0, 0, 255};

// The EXPECT does not stop the test, so after a failed write the caller goes on with whatever
// bytes were written.
Bytes StreamOf(const VYRPixelImage& image, ImageStreamFormat format) {
  VYRStreamer streamer;
  EXPECT_EQ(image.Stream(streamer, format), S_OK);
  return streamer.TakeBytes();
}

HRESULT Read(VYRImage& image, std::span<const std::uint8_t> bytes) {
  VYRStreamer streamer(bytes);
  return image.UnStream(streamer);
}

// Takes the bytes by value, so the caller's stay whole. The value goes in lowest byte first:
// 0x7FC00000 becomes 00 00 C0 7F. Nothing checks the offset, so offset + 3 must lie within the
// bytes.
Bytes Patched(Bytes bytes, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
  return bytes;
}

// A file three pixels wide, with the palette red, blue and no resolution.
Bytes IndexedBmp(int height, std::uint16_t bits, const Bytes& rows) {
  Bytes bytes{'B', 'M'};
  image_io::FieldWriter out(bytes);
  // Two letters and fifteen words of 4 bytes make 62, which is the third word, where the rows
  // start. One word packs two 16-bit fields: with 8 bits it is 0x80001, one plane below and the
  // depth above. The last two are the palette, stored blue first, so 0xFF0000 is red.
  for (const int word : {0, 0, 62, 40, 3, height, 1 | bits << 16, 0, 0, 0, 0, 2, 0, 0xFF0000, 0x0000FF}) out.U32(word);
  bytes.insert(bytes.end(), rows.begin(), rows.end());
  return bytes;
}

TEST(PixelImage, CopySharesPixelsUntilWritten) {
  const auto image = MakeSampleImage(4, 3);
  const auto copy = image->Clone();
  // Equal addresses show that Clone copied no pixels; the write to the copy must then part the two
  // and leave the original alone.
  EXPECT_EQ(copy->GetPixels().data(), image->GetPixels().data());
  copy->SetPixel(1, 2, kRed);
  EXPECT_EQ(copy->GetPixel(1, 2), kRed);
  EXPECT_TRUE(HaveSamePixels(*image, *MakeSampleImage(4, 3)));
}

TEST(PixelImage, SubImageExcludesItsUpperBounds) {
  const auto image = MakeSampleImage(8, 6);
  // Columns 2 to 7 and rows 1 to 3 are taken, so 8 - 2 by 4 - 1 gives 6 by 3. An upper bound may
  // equal the width of 8 but not pass it, and an empty range is refused.
  const auto part = image->CreateSubImage(2, 1, 8, 4);
  EXPECT_EQ(part->GetLayout(), (VYRPixelLayout{6, 3}));
  EXPECT_EQ(part->GetPixel(0, 0), image->GetPixel(2, 1));
  EXPECT_EQ(part->GetPixel(5, 2), image->GetPixel(7, 3));
  EXPECT_EQ(part->GetXPixelSize(), 0.25F);
  EXPECT_FALSE(image->CreateSubImage(2, 1, 2, 4));
  EXPECT_FALSE(image->CreateSubImage(2, 1, 9, 4));
  EXPECT_FALSE(image->CreateSubImage(-1, 1, 4, 4));
}

TEST(PixelImage, ZoomTakesTheNearestPixelAndRefusesBadFactors) {
  const auto image = MakeSampleImage(4, 3);
  const auto zoomed = image->CreateZoomedImage(2);
  EXPECT_EQ(zoomed->GetLayout(), (VYRPixelLayout{8, 6}));
  // Halving the target position and rounding down gives the source: 7 / 2 is 3 and 2 / 2 is 1.
  EXPECT_EQ(zoomed->GetPixel(7, 2), image->GetPixel(3, 1));
  EXPECT_EQ(zoomed->GetYPixelSize(), 0.25F);
  // 0.01 would leave less than one pixel, 1e4 asks for 40000 by 30000, 1e30 does not fit an int,
  // and NaN makes every ordinary comparison false.
  for (const float factor : {0.0F, -2.0F, 0.01F, 1e4F, 1e30F, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_FALSE(image->CreateZoomedImage(factor)) << factor;
  }
}

TEST(ImageStream, EveryFormatGivesBackTheSameImage) {
  for (const VYRPixelImageFormat pixelFormat : kPixelFormats) {
    for (const ImageStreamFormat format : kStreamFormats) {
      const auto image = MakeSampleImage(13, 7, pixelFormat);
      VYRStreamer streamer(StreamOf(*image, format));
      // Looks at the format without using up the bytes, since UnStream reads the same streamer
      // next. Once the image is read, nothing is left and there is no format.
      EXPECT_EQ(VYRPixelImage::GetStreamFormat(streamer), format);
      const auto read = VYRMake<VYRPixelImage>(2, 2);
      ASSERT_EQ(read->UnStream(streamer), S_OK);
      EXPECT_TRUE(HaveSamePixels(*read, *image));
      EXPECT_EQ(read->GetXPixelSize(), 0.25F);
      EXPECT_EQ(VYRPixelImage::GetStreamFormat(streamer), std::nullopt);
    }
  }
}

// Four million equal pixels shrink to very few bytes. A reader that limits how far data may expand
// must still let such an honest image through.
TEST(ImageStream, ABlankImageIsWithinTheExpansionLimit) {
  const auto blank = VYRMake<VYRPixelImage>(2000, 2000, VYRPixelImageFormat::kGrey);
  for (const ImageStreamFormat format : kStreamFormats)
    EXPECT_EQ(Read(*VYRMake<VYRPixelImage>(), StreamOf(*blank, format)), S_OK);
}

TEST(ImageStream, DamageIsRefusedAndTheTargetKept) {
  // These offsets hold for the four formats alike; a change to the fields ahead of the pixel data
  // has to be followed here.
  constexpr std::size_t kWidthOffset = 7;
  constexpr std::size_t kPixelSizeOffset = 15;
  constexpr std::size_t kLengthOffset = 23;
  const auto target = MakeSampleImage(2, 2);
  for (const ImageStreamFormat format : kStreamFormats) {
    const Bytes bytes = StreamOf(*MakeSampleImage(5, 4), format);
    for (std::size_t size = 0; size < bytes.size(); ++size)
      EXPECT_EQ(Read(*target, std::span(bytes).first(size)), E_FAIL);
    // The true width is 5. Its neighbours 4 and 6 no longer match the pixel data, and 0xFFFFFFFB
    // is -5 when read as a signed number.
    for (const std::uint32_t width : {0U, 4U, 6U, 60000U, 0x7FFFFFFFU, 0xFFFFFFFBU}) {
      EXPECT_EQ(Read(*target, Patched(bytes, kWidthOffset, width)), E_FAIL) << width;
    }
    // 0x7FC00000 is the bit pattern of a float NaN.
    EXPECT_EQ(Read(*target, Patched(bytes, kPixelSizeOffset, 0x7FC00000)), E_FAIL);
    EXPECT_EQ(Read(*target, Patched(bytes, kLengthOffset, 10)), E_FAIL);
    EXPECT_EQ(Read(*VYRMake<VYRVectorImage>(), bytes), E_FAIL);
  }
  // The same target went through each failed read above, so a single partial write would show
  // here.
  EXPECT_TRUE(HaveSamePixels(*target, *MakeSampleImage(2, 2)));
}

TEST(VectorImage, GoesThroughAFileAndRefusesAnImpossiblePointCount) {
  const auto image = VYRMake<VYRVectorImage>(10.5F, 20);
  image->AddPolygon({{0, 0}, {10.5, 0}, {5, 20}}, kRed);
  const auto path = std::filesystem::path(testing::TempDir()) / "triangle.vyrimage";
  ASSERT_EQ(image->WriteToFile(path), S_OK);
  EXPECT_EQ(VYRImage::IsValidFile(path), ImageKind::kVector);
  EXPECT_FALSE(VYRPixelImage::CreateFromFile(path));
  const auto read = VYRVectorImage::CreateFromFile(path);
  read->SetSize(21, 10);
  ASSERT_EQ(read->GetShapes().size(), 1U);
  EXPECT_EQ(read->GetShapes()[0].color, kRed);
  // Resizing scales the points: from 10.5 by 20 to 21 by 10, x doubles and y halves, so (5, 20)
  // becomes (10, 10).
  EXPECT_EQ(read->GetShapes()[0].points[2], VYRMathPoint2Df(10, 10));

  constexpr std::size_t kFirstCountOffset = 32;
  VYRStreamer streamer;
  image->Stream(streamer);
  // The count promises far more points than there are bytes, so it has to be checked before memory
  // is set aside for them. The image read earlier keeps its width of 21.
  EXPECT_EQ(Read(*read, Patched(streamer.TakeBytes(), kFirstCountOffset, 0xFFFFFFFF)), E_FAIL);
  EXPECT_EQ(read->GetWidth(), 21);
}

TEST(Bmp, KeepsFormatPixelsAndResolution) {
  const auto path = std::filesystem::path(testing::TempDir()) / "sample.bmp";
  for (const VYRPixelImageFormat format : kPixelFormats) {
    const auto image = MakeSampleImage(5, 3, format);
    ASSERT_EQ(image->WriteToFile(path), S_OK);
    EXPECT_EQ(VYRImage::IsValidFile(path), ImageKind::kPixel);
    const auto read = VYRPixelImage::CreateFromFile(path);
    EXPECT_TRUE(HaveSamePixels(*read, *image));
    EXPECT_EQ(read->GetXPixelSize(), 0.25F);
  }
  // A directory exists as a path but holds no image, so the answer is kNone.
  EXPECT_EQ(VYRImage::IsValidFile(testing::TempDir()), ImageKind::kNone);
}

TEST(Bmp, ReadsPalettesInBothRowOrders) {
  // The first stored row is blue, red, blue; the second is red.
  const std::pair<std::uint16_t, Bytes> files[] = {
      {1, {0xA0, 0, 0, 0, 0, 0, 0, 0}}, {4, {0x10, 0x10, 0, 0, 0, 0, 0, 0}}, {8, {1, 0, 1, 0, 0, 0, 0, 0}}};
  for (const auto& [bits, rows] : files) {
    // A positive height stores the bottom row first and a negative one the top row. Image rows
    // count from the bottom, so the first stored row is row 0 for 2 and row 1 for -2.
    for (const int height : {2, -2}) {
      const auto image = VYRPixelImage::ReadMemBMPPixelImage(IndexedBmp(height, bits, rows));
      const int row = height > 0 ? 0 : 1;
      EXPECT_EQ(image->GetFormat(), VYRPixelImageFormat::kRgb);
      EXPECT_EQ(image->GetPixel(1, row), kRed);
      EXPECT_EQ(image->GetPixel(2, row), kBlue);
      EXPECT_EQ(image->GetPixel(2, 1 - row), kRed);
      EXPECT_EQ(image->GetXPixelSize(), VYRPixelImage::kDefaultPixelSize);
    }
  }
}

TEST(Bmp, RefusesWhatItsBytesCannotHold) {
  const Bytes good = IndexedBmp(1, 8, {1, 0, 1, 0});
  // The whole file is 66 bytes, 62 of header and palette and 4 for a row with one byte of padding;
  // every shorter length must be refused.
  for (std::size_t size = 0; size < good.size(); ++size)
    EXPECT_FALSE(VYRPixelImage::ReadMemBMPPixelImage(std::span(good).first(size)));
  // Several values aim at arithmetic: 14 + 0xFFFFFFF8 wraps to 6 in 32 bits, and 0x80000000 is the
  // one height whose sign cannot be turned. 0x100001 is one plane with 16 bits. The palette has
  // entries 0 and 1, so index 2 is the first beyond it.
  const std::tuple<const char*, std::size_t, std::uint32_t> damages[] = {{"rows beyond the end", 10, 0xFFFFFFFF},
                                                                         {"rows inside the header", 10, 4},
                                                                         {"header size", 14, 0xFFFFFFF8},
                                                                         {"width", 18, 0x7FFFFFFF},
                                                                         {"lowest height", 22, 0x80000000},
                                                                         {"16 bits", 26, 0x100001},
                                                                         {"compressed", 30, 1},
                                                                         {"index beyond the palette", 62, 2}};
  for (const auto& [what, offset, value] : damages)
    EXPECT_FALSE(VYRPixelImage::ReadMemBMPPixelImage(Patched(good, offset, value))) << what;
}
}  // namespace
