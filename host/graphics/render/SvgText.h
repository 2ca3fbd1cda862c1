// The spellings of values in SVG.
#pragma once

#include <string>

#include "host/graphics/VYRDrawnShape.h"
#include "host/graphics/VYRGraphicAttributeSet.h"

namespace svg {

// Independent of the locale; a value that is not finite is written as 0.
std::string Number(double value);
std::string Point(const VYRMathPoint2D& point);
std::string Color(VYRColor color);
// A transform that maps the unit axes onto the frame's.
std::string Matrix(const DrawnFrame& frame);
std::string Escaped(const VYRUnicodeString& text);
// The image as a data address. Its top row comes first, as SVG expects.
std::string DataAddress(const VYRPixelImage& image);
// The attributes of a stroke: colour, width and dashes.
std::string Stroke(const VYRGraphicAttributeSet& attributes);

}  // namespace svg
