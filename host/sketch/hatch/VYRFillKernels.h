// The platform's entries to the generators of VYRFillGenerators.h. They take the contours as packed words, which
// docs/hatching.md lays out, and leave their results in a stream that the caller reads and ends.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "host/system/VYRStatus.h"

using VYRResultStream = int;
// What a kernel answers for damaged words, and where the generator has no result.
inline constexpr VYRResultStream kNoResultStream = 0;

// The words before the first contour.
inline constexpr std::size_t kKernelPreambleSize = 4;

// The normal of the lines, and their offset.
using VYRKernelDirection = std::array<double, 3>;

// Each record is x1, y1, x2, y2. The offset comes twice and counts once.
VYRResultStream shzhat(std::span<const std::uint64_t> words, const VYRKernelDirection& direction,
                       const std::array<double, 2>& pitchAndOffset);
// Each record is x, y.
VYRResultStream shzdot(std::span<const std::uint64_t> words, const VYRKernelDirection& direction, double pitch,
                       bool zigZag);

// The number of records; 0 for a stream that is not open.
int gusinf(VYRResultStream stream);
// Records count from 1. E_INVALIDARG when there is no such record, or when the output has another size than it.
HRESULT gusrea(VYRResultStream stream, int number, std::span<double> record);
void gusend(VYRResultStream stream);
