// Line types and thicknesses as standards, patterns and features store them.
#pragma once

#include "host/graphics/VYRGraphicAttributeSet.h"

inline constexpr int kSolidLine = static_cast<int>(LineType::kSolid);
inline constexpr int kShortDashedLine = 3;
inline constexpr int kChainLine = static_cast<int>(LineType::kAxis);

inline constexpr int kThinLine = 1;
inline constexpr int kMediumLine = 2;
inline constexpr int kThickLine = 4;
