#pragma once

#include "host/sketch/disconnect/VYRDisconnectEngine.h"
#include "orvane/fills/search/BoundaryCurve.h"

// The piece of a boundary curve between two consecutive cuts, and the client of one skin cell. The marker of the seed
// is a segment without curve from the seed to itself.
struct VYRDrwBreakSegment : VYRSkinCellClient {
  VYRDrwBreakSegment(const BoundaryCurve& onCurve, double from, double to)
      : startPoint(onCurve.PointAt(from)),
        endPoint(onCurve.PointAt(to)),
        startParameter(from),
        endParameter(to),
        curve(&onCurve) {}
  explicit VYRDrwBreakSegment(const VYRMathPoint2D& seed) : startPoint(seed), endPoint(seed) {}

  static const VYRDrwBreakSegment& Of(VYRSkinCellClientId client) {
    return *static_cast<const VYRDrwBreakSegment*>(client);
  }

  VYRMathPoint2D GetMiddlePoint() const { return VYRMidpoint(startPoint, endPoint); }
  // On the curve, which the middle of the chord is not.
  VYRMathPoint2D GetHalfwayPoint() const {
    return curve ? curve->PointAt((startParameter + endParameter) / 2) : GetMiddlePoint();
  }
  bool IsStraight() const { return curve && curve->isLine; }

  VYRMathPoint2D startPoint;
  VYRMathPoint2D endPoint;
  double startParameter = 0;
  double endParameter = 0;
  const BoundaryCurve* curve = nullptr;
  VYRSkinCell skinCell{};  // Once the segment is in an engine.
};
