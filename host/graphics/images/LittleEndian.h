#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace image_io {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Reads little-endian fields in sequence. A read past the end gives 0 and marks the reader as overrun, so a
// parser checks once after a group of fields.
class FieldReader {
 public:
  explicit FieldReader(ByteView bytes) : rest_(bytes) {}

  std::uint8_t U8() { return static_cast<std::uint8_t>(Read(1)); }
  std::uint16_t U16() { return static_cast<std::uint16_t>(Read(2)); }
  std::uint32_t U32() { return Read(4); }
  std::int32_t I32() { return static_cast<std::int32_t>(Read(4)); }
  float F32() { return std::bit_cast<float>(Read(4)); }

  bool IsOverrun() const { return overrun_; }
  ByteView Rest() const { return rest_; }

 private:
  std::uint32_t Read(std::size_t size) {
    if (rest_.size() < size) {
      overrun_ = true;
      rest_ = {};
      return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t{rest_[i]} << (8 * i);
    rest_ = rest_.subspan(size);
    return value;
  }

  ByteView rest_;
  bool overrun_ = false;
};

// Appends little-endian fields to a buffer that outlives it.
class FieldWriter {
 public:
  explicit FieldWriter(Bytes& bytes) : bytes_(bytes) {}

  void U8(std::uint8_t value) { Write(value, 1); }
  void U16(std::uint16_t value) { Write(value, 2); }
  void U32(std::uint32_t value) { Write(value, 4); }
  void F32(float value) { Write(std::bit_cast<std::uint32_t>(value), 4); }

 private:
  void Write(std::uint32_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }

  Bytes& bytes_;
};

}  // namespace image_io
