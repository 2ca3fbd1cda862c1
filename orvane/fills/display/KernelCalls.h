// Fetches hatch lines and dots from the platform's kernels. Angles are those of the lines or rows, in degrees.
#pragma once

#include "host/sketch/hatch/VYRFillGenerators.h"

// The words in which the kernels take contours, as docs/hatching.md lays them out. Nothing when a count or a position
// does not fit its 16 bits; such contours go to the generators behind the kernels directly.
std::optional<std::vector<std::uint64_t>> PackContours(const VYRContours& contours);

std::vector<VYRHatchLine> ComputeHatchLines(const VYRContours& contours, double angle, double pitch, double offset);

// A dotting of 1,000,000 dots or more is logged and gives none.
std::vector<VYRMathPoint2D> ComputeDots(const VYRContours& contours, double angle, double pitch, bool zigZag);
