#include "host/graphics/images/ImageStream.h"

#include <cmath>
#include <limits>

namespace image_io {
namespace {
constexpr std::uint32_t kMagic = 0x49525956;  // "VYRI"

bool IsSize(float value) { return std::isfinite(value) && value >= 0; }

bool IsSound(const RecordHeader& header) {
  const bool known_format = header.format >= ImageStreamFormat::kRunLength && header.format <= ImageStreamFormat::kPng;
  return known_format && IsSize(header.x_size) && IsSize(header.y_size);
}
}  // namespace

std::optional<Record> ParseRecord(ByteView bytes) {
  FieldReader in(bytes);
  if (in.U32() != kMagic) return std::nullopt;
  const RecordHeader header{.kind = ImageKind{in.U8()},
                            .format = ImageStreamFormat{in.U8()},
                            .pixel_format = in.U8(),
                            .columns = in.I32(),
                            .rows = in.I32(),
                            .x_size = in.F32(),
                            .y_size = in.F32()};
  const std::uint32_t length = in.U32();
  if (in.IsOverrun() || length > in.Rest().size() || !IsSound(header)) return std::nullopt;
  return Record{header, in.Rest().first(length), bytes.size() - in.Rest().size() + length};
}

HRESULT WriteRecord(const RecordHeader& header, ByteView payload, VYRStreamer& streamer) {
  // Never write what could not be read back.
  if (!IsSound(header) || payload.size() > std::numeric_limits<std::uint32_t>::max()) return E_FAIL;
  Bytes bytes;
  FieldWriter out(bytes);
  out.U32(kMagic);
  out.U8(static_cast<std::uint8_t>(header.kind));
  out.U8(static_cast<std::uint8_t>(header.format));
  out.U8(header.pixel_format);
  out.U32(static_cast<std::uint32_t>(header.columns));
  out.U32(static_cast<std::uint32_t>(header.rows));
  out.F32(header.x_size);
  out.F32(header.y_size);
  out.U32(static_cast<std::uint32_t>(payload.size()));
  streamer.Write(bytes);
  streamer.Write(payload);
  return S_OK;
}

}  // namespace image_io
