#pragma once

#include <optional>

#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/math/VYRMathLine2D.h"

// Which drawn piece of the straight extension lines of a dimension gives its direction to an annotation at a point.
// The piece runs from the parameter 0 to 1. The dimension has extension lines and a dimension line, and answers
// VYRIDftGraphicDimension.

// For older models, which tell the pieces apart by their number.
std::optional<VYRMathLine2D> ChooseExtensionLineByCount(const VYRIDrwDimDimension_var& dimension,
                                                        const VYRMathPoint2D& point);

// Takes the nearer side, and there the piece that the point faces. The slanting piece of a funnel is passed over.
std::optional<VYRMathLine2D> ChooseExtensionLineBySide(const VYRIDrwDimDimension_var& dimension,
                                                       const VYRMathPoint2D& point);
