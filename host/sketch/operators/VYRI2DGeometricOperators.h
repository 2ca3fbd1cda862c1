#pragma once

#include <span>
#include <vector>

#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/sketch/operators/ContourPosition.h"

enum class CurveContact {
  kOverlapStart = -1,  // Always followed by its end.
  kPoint = 0,
  kOverlapEnd = 1,
};

// The host answers both modes alike.
enum class IntersectionMode { kFine = 1, kCoarse = 3 };

// The part of a curve that a contour runs through, in either direction.
struct VYRContourPiece {
  IDMCurve2D_var curve;
  double entry = 0;
  double exit = 0;
};

// Answered by sketches and views, for sketch curves and generated items alike. A tolerance of 0 stands for the length
// tolerance. A null curve answers E_INVALIDARG, and so does one that is not the host's own, except in IntersectNear.
struct VYRI2DGeometricOperators : virtual VYRBaseUnknown {
  // One entry for each place where the curves cross, touch or come closer than the tolerance, by parameter on the
  // first curve; then two entries for each overlap. S_FALSE and empty lists when the curves do not meet.
  virtual HRESULT Intersect(const IDMCurve2D_var& first, const IDMCurve2D_var& second, VYRRawColldouble& onFirst,
                            VYRRawColldouble& onSecond, VYRList<CurveContact>& contacts, IntersectionMode mode,
                            double tolerance) = 0;

  // The intersection nearest to a point: S_OK on both curves, S_FALSE on the extension of a line or of an arc, and
  // E_FAIL when there is none.
  virtual HRESULT IntersectNear(const IDMCurve2D_var& first, const IDMCurve2D_var& second, const VYRMathPoint2D& near,
                                double& onFirst, double& onSecond) = 0;

  virtual HRESULT IsClosed(const IDMCurve2D_var& curve, bool& isClosed) = 0;

  // To the bounded curve.
  virtual HRESULT GetDistance(const VYRMathPoint2D& point, const IDMCurve2D_var& curve, double& distance) = 0;

  // Chords close the gaps between the pieces.
  virtual HRESULT LocatePoint(const VYRMathPoint2D& point, std::span<const VYRContourPiece> contour, double tolerance,
                              ContourPosition& position) = 0;

  // At least two points, from `start` to `end`, whose chords stay within the tolerance of the curve.
  virtual HRESULT Discretize(const IDMCurve2D_var& curve, double start, double end, double tolerance,
                             std::vector<VYRMathPoint2D>& points) = 0;
};
using VYRI2DGeometricOperators_var = VYRHandle<VYRI2DGeometricOperators>;
