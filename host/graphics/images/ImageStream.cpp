/*
 * Frames an image payload in a stream as a little-endian record: magic number, header fields,
 * payload length, payload. ParseRecord and WriteRecord must keep the same field order and widths,
 * and both apply IsSound. The payload itself is neither packed nor unpacked here.
 */
#include "host/graphics/images/ImageStream.h"

#include <cmath>
#include <limits>

namespace image_io {
namespace {
constexpr std::uint32_t kMagic = 0x49525956;  // "VYRI"

bool IsSize(float value) { return std::isfinite(value) && value >= 0; }

bool IsSound(const RecordHeader& header) {
  // The format is cast from a raw byte and may match no enumerator. A new format outside this
  // range would be refused in both directions.
  const bool knownFormat = header.format >= ImageStreamFormat::kRunLength && header.format <= ImageStreamFormat::kPng;
  return knownFormat && IsSize(header.xSize) && IsSize(header.ySize);
}
}  // namespace

std::optional<Record> ParseRecord(ByteView bytes) {
  FieldReader in(bytes);
  if (in.U32() != kMagic) return std::nullopt;
  // Braced initializers are evaluated from left to right, so the reads happen in the order
  // written.
  const RecordHeader header{.kind = ImageKind{in.U8()},
                            .format = ImageStreamFormat{in.U8()},
                            .pixelFormat = in.U8(),
                            .columns = in.I32(),
                            .rows = in.I32(),
                            .xSize = in.F32(),
                            .ySize = in.F32()};
  const std::uint32_t length = in.U32();
  // The length is checked against the remaining bytes before first() relies on it.
  if (in.IsOverrun() || length > in.Rest().size() || !IsSound(header)) return std::nullopt;
  // The fields before the payload take 27 bytes, so a payload of 100 gives a byteCount of 127,
  // where a following record would start.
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
  out.U8(header.pixelFormat);
  out.U32(static_cast<std::uint32_t>(header.columns));
  out.U32(static_cast<std::uint32_t>(header.rows));
  out.F32(header.xSize);
  out.F32(header.ySize);
  out.U32(static_cast<std::uint32_t>(payload.size()));
  streamer.Write(bytes);
  streamer.Write(payload);
  return S_OK;
}

}  // namespace image_io
