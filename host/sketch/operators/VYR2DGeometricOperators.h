/*
 * Declares the component that answers geometric questions about sketch curves. Results come back
 * through reference parameters and the HRESULT tells whether they count, so callers must look at
 * it before they read them.
 */
#pragma once

#include "host/sketch/operators/VYRI2DGeometricOperators.h"

// The geometric operators of every sketch. They keep no state, and work as a component of their own too.
class VYR2DGeometricOperators final : public VYRI2DGeometricOperators {
 public:
  HRESULT Intersect(const IDMCurve2D_var& first, const IDMCurve2D_var& second, VYRRawColldouble& onFirst,
                    VYRRawColldouble& onSecond, VYRList<CurveContact>& contacts, IntersectionMode mode,
                    double tolerance) override;
  // Takes no tolerance and works with the length tolerance. Both parameters are also written with
  // S_FALSE, when the contact lies on an extension.
  HRESULT IntersectNear(const IDMCurve2D_var& first, const IDMCurve2D_var& second, const VYRMathPoint2D& near,
                        double& onFirst, double& onSecond) override;
  HRESULT IsClosed(const IDMCurve2D_var& curve, bool& isClosed) override;
  HRESULT GetDistance(const VYRMathPoint2D& point, const IDMCurve2D_var& curve, double& distance) override;
  HRESULT LocatePoint(const VYRMathPoint2D& point, std::span<const VYRContourPiece> contour, double tolerance,
                      ContourPosition& position) override;
  HRESULT Discretize(const IDMCurve2D_var& curve, double start, double end, double tolerance,
                     std::vector<VYRMathPoint2D>& points) override;
};
