#pragma once

#include <cstdint>

// A run of bits in a packed integer attribute.
struct PackedField {
  int firstBit;
  int bitCount;

  constexpr int Read(int word) const {
    return static_cast<int>((static_cast<std::uint32_t>(word) & Mask()) >> firstBit);
  }

  // The word with this field replaced and all other bits kept.
  constexpr int Write(int word, int value) const {
    const std::uint32_t bits = (static_cast<std::uint32_t>(value) << firstBit) & Mask();
    return static_cast<int>((static_cast<std::uint32_t>(word) & ~Mask()) | bits);
  }

  constexpr std::uint32_t Mask() const { return ((1U << bitCount) - 1) << firstBit; }
};

inline constexpr PackedField kAssociativeVersionField{8, 8};
