#pragma once

#include "host/sketch/interfaces/VYRICurveValue2D.h"
#include "host/system/VYRRegistration.h"

// Answers IDMCurve2D from a curve value. A class derives from it and supplies GetCurveValue.
//
// A component made from such a class also answers IDMLine2D, IDMCircle2D, IDMEllipse2D or IDMPolyline2D, whichever
// fits its value at the time. Where the class is an extension, register it for IDMCurve2D and VYRICurveValue2D and add
// a VYRCurveKindRegistration for its late type.
class VYRCurve2DAdapter : public virtual IDMCurve2D, public virtual VYRICurveValue2D {
 public:
  HRESULT GetCurveType(IID& type) override;
  HRESULT GetBox(VYRMathPoint2D& lower, VYRMathPoint2D& upper) override;
  HRESULT GetEndPoints(VYRMathPoint2D& start, VYRMathPoint2D& end) override;
  HRESULT GetParameterRange(double& start, double& end) override;
  HRESULT ProjectPoints(std::span<const VYRMathPoint2D> points, std::span<const double> guesses,
                        std::span<double> distances, std::span<double> parameters, std::span<int> flags) override;
  HRESULT EvaluatePoints(std::span<const double> parameters, std::span<VYRMathPoint2D> points) override;
  HRESULT EvaluateTangents(std::span<const double> parameters, std::span<VYRMathVector2D> tangents) override;
  HRESULT EvaluateNormals(std::span<const double> parameters, std::span<VYRMathVector2D> normals,
                          std::span<double> curvatures) override;
  HRESULT EvaluateDerivatives(std::span<const double> parameters, std::span<VYRMathVector2D> first,
                              std::span<VYRMathVector2D> second, std::span<VYRMathVector2D> third) override;
  HRESULT GetParameterAtDistance(double from, double distance, double& parameter) override;
  HRESULT GetLength(double from, double to, double& length) override;
  HRESULT GetContinuity(int& order) override;
  HRESULT GetPeriod(double& period, double& origin, bool& isPeriodic) override;
  HRESULT GetSegmentCount(int& count) override;
};

// Makes the objects of a late type that answer VYRICurveValue2D answer the IDM interface of their kind of curve too.
struct VYRCurveKindRegistration {
  explicit VYRCurveKindRegistration(VYRLateType lateType);
};

// The condition of a registration that serves one kind of curve.
template <VYRCurveKind2D kKind>
bool VYRIsCurveOfKind(const VYRBaseUnknown& object) {
  const VYRICurveValue2D_var value(&object);
  return value && value->GetCurveValue().Kind() == kKind;
}

// A curve that is nothing but its geometry, for passing a value where a component is asked for.
class VYRTransientCurve2D : public VYRCurve2DAdapter {
 public:
  explicit VYRTransientCurve2D(VYRCurve2D curve) : curve_(std::move(curve)) {}
  const VYRCurve2D& GetCurveValue() override { return curve_; }

 private:
  VYRCurve2D curve_;
};
