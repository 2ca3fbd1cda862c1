#pragma once

#include <optional>

#include "host/graphics/images/LittleEndian.h"
#include "host/graphics/images/VYRImage.h"

namespace image_io {

struct RecordHeader {
  ImageKind kind = ImageKind::kNone;
  ImageStreamFormat format = ImageStreamFormat::kRaw;
  std::uint8_t pixelFormat = 0;
  std::int32_t columns = 0;
  std::int32_t rows = 0;
  // The size of one pixel, or of the whole of a vector image.
  float xSize = 0;
  float ySize = 0;
};

// One image in a stream. The payload points into the parsed bytes.
struct Record {
  RecordHeader header;
  ByteView payload;
  std::size_t byteCount = 0;
};

// The record at the start of the bytes; none when it is foreign, truncated or of an unknown format.
std::optional<Record> ParseRecord(ByteView bytes);

HRESULT WriteRecord(const RecordHeader& header, ByteView payload, VYRStreamer& streamer);

}  // namespace image_io
