#pragma once

#include <cstdint>

// A colour with its opacity. Packed into a word, red is the highest byte and alpha the lowest.
struct VYRColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;

  static constexpr VYRColor Unpack(std::uint32_t word) { return FromChannels(word >> 24, word >> 16, word >> 8, word); }

  // Keeps the low byte of each channel.
  static constexpr VYRColor FromChannels(unsigned red, unsigned green, unsigned blue, unsigned alpha = 255) {
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue),
            static_cast<std::uint8_t>(alpha)};
  }

  constexpr std::uint32_t Pack() const {
    return std::uint32_t{red} << 24 | std::uint32_t{green} << 16 | std::uint32_t{blue} << 8 | alpha;
  }

  bool operator==(const VYRColor&) const = default;
};
