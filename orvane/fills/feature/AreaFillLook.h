// What the display, the style and the properties of an area fill share about its pattern.
#pragma once

#include <cstdint>

#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "orvane/fills/patterns/VYRIDrwPattern.h"

inline constexpr const char* kAreaFillStyleType = "AreaFill";

// The look of a fill that has no pattern, or whose style names none.
VYRHatchingPattern MakeDefaultHatching();

// The colour of each hatch, or the one of a dotting or a coloring. None for any other kind, and for null.
std::vector<std::uint32_t> ListPatternColors(const VYRPatternVisu* value);

// Recolours a pattern feature, every hatch of a hatching. A motif has no colour.
void SetPatternColor(const VYRBaseUnknown_var& pattern, std::uint32_t color);

// Shows a changed look at once if the fill is displayed, and like any change of visual properties sends no event.
void RedrawAreaFill(const VYRBaseUnknown_var& fill);
