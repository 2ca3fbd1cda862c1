#pragma once

#include <optional>

#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "orvane/views/profiles/ProfileGeometry.h"

// The two curves of a broken line, and where each starts.
struct BreakCurves {
  // None unless both begin with a live curve. A null broken line raises VYRError.
  static std::optional<BreakCurves> Of(const VYRIDrwBrokenLines_var& brokenLine) {
    BreakCurves curves;
    if (FAILED(brokenLine->GetElements(curves.first, curves.second))) return std::nullopt;
    if (curves.first.IsEmpty() || curves.second.IsEmpty()) return std::nullopt;
    const std::optional<Chord> first = Chord::Of(curves.first[1]);
    const std::optional<Chord> second = Chord::Of(curves.second[1]);
    if (!first || !second) return std::nullopt;
    curves.firstStart = first->start;
    curves.secondStart = second->start;
    return curves;
  }

  VYRListValVYRISpecObject_var first;
  VYRListValVYRISpecObject_var second;
  VYRMathPoint2D firstStart;
  VYRMathPoint2D secondStart;
};
