#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/math/VYRBoxTree2D.h"
#include "host/sketch/operators/VYRI2DGeometricOperators.h"
#include "orvane/fills/search/AreaFillTolerance.h"

// A curve offered to a search, with what every stage asks of it read once.
struct BoundaryCurve {
  explicit BoundaryCurve(IDMCurve2D_var curve);

  VYRMathPoint2D PointAt(double parameter) const;
  VYRMathVector2D DerivativeAt(double parameter) const;
  // Signed; none when the curve cannot tell.
  std::optional<double> Length(double from, double to) const;
  bool AreCloser(double from, double to, double tolerance) const;

  // Reports a box that could not be read.
  bool CheckBox() const;

  IDMCurve2D_var handle;
  VYRMathBox2D box;  // Empty when it cannot be read or is not finite.
  double start = 0;  // The parameter range, in ascending order.
  double end = 0;
  VYRMathPoint2D startPoint;
  VYRMathPoint2D endPoint;
  double period = 0;  // 0 without one.
  bool isLine;
  bool isPolyline;
  bool isDrawItem;
};

// The curves of one attempt. The computation owns them.
using BoundaryCurves = std::vector<const BoundaryCurve*>;

// Finds the curves by their position in the list.
VYRBoxTree2D IndexByBox(std::span<const BoundaryCurve* const> curves);

// What the stages of one attempt work with.
struct SearchContext {
  // The operators' Intersect, in the mode of the tolerance type.
  HRESULT Intersect(const BoundaryCurve& first, const BoundaryCurve& second, VYRRawColldouble& onFirst,
                    VYRRawColldouble& onSecond, VYRList<CurveContact>& contacts) const;

  VYRI2DGeometricOperators_var operators;
  AFTolType toleranceType;
  double tolerance;
  int version;
};
