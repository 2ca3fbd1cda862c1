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

// The features of a pattern store its values and tell nobody, and fills may share one, so a change of one is followed
// by a modification of every fill that shows it: those that use it, and those that use a hatching that holds it as a
// further hatch.
void RedrawFillsShowing(const VYRISpecObject_var& pattern);
// The same as a change of visual properties, which sends no event.
void RedrawLookOfFillsShowing(const VYRISpecObject_var& pattern);

// Shows a changed look at once if the fill is displayed, and like any change of visual properties sends no event.
void RedrawAreaFill(const VYRBaseUnknown_var& fill);
