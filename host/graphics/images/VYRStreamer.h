#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// A queue of bytes: objects append themselves to its end and read themselves back from its front.
class VYRStreamer {
 public:
  VYRStreamer() = default;
  explicit VYRStreamer(std::span<const std::uint8_t> bytes) { Write(bytes); }

  void Write(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

  // What has been written and not yet consumed.
  std::span<const std::uint8_t> GetBytes() const { return std::span(bytes_).subspan(consumed_); }

  void Consume(std::size_t count) { consumed_ += std::min(count, GetBytes().size()); }

  // Hands over the unconsumed bytes and leaves the streamer empty.
  std::vector<std::uint8_t> TakeBytes() {
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(std::exchange(consumed_, 0)));
    return std::exchange(bytes_, {});
  }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t consumed_ = 0;
};
