// Read-only access to anything that has the geometry of a 2D point or curve: sketch elements, generated items, axis
// lines, projected and furtive geometry.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/math/VYRMathPoint2D.h"
#include "host/system/VYRHandle.h"

struct IDMPoint2D : virtual VYRBaseUnknown {
  virtual HRESULT GetPointData(VYRMathPoint2D& point) = 0;
};
using IDMPoint2D_var = VYRHandle<IDMPoint2D>;

// The queries on several points or parameters write one result for each. An empty span is an output that is not
// wanted; any other is at least as long as the input.
struct IDMCurve2D : virtual VYRBaseUnknown {
  // The identifier of IDMLine2D, IDMCircle2D, IDMEllipse2D or IDMPolyline2D, or of IDMCurve2D for a free form.
  virtual HRESULT GetCurveType(IID& type) = 0;
  virtual HRESULT GetBox(VYRMathPoint2D& lower, VYRMathPoint2D& upper) = 0;
  virtual HRESULT GetEndPoints(VYRMathPoint2D& start, VYRMathPoint2D& end) = 0;
  virtual HRESULT GetParameterRange(double& start, double& end) = 0;
  // `guesses` are parameters to start from, which a curve may ignore. The flags are 0.
  virtual HRESULT ProjectPoints(std::span<const VYRMathPoint2D> points, std::span<const double> guesses,
                                std::span<double> distances, std::span<double> parameters, std::span<int> flags) = 0;
  virtual HRESULT EvaluatePoints(std::span<const double> parameters, std::span<VYRMathPoint2D> points) = 0;
  virtual HRESULT EvaluateTangents(std::span<const double> parameters, std::span<VYRMathVector2D> tangents) = 0;
  virtual HRESULT EvaluateNormals(std::span<const double> parameters, std::span<VYRMathVector2D> normals,
                                  std::span<double> curvatures) = 0;
  virtual HRESULT EvaluateDerivatives(std::span<const double> parameters, std::span<VYRMathVector2D> first,
                                      std::span<VYRMathVector2D> second, std::span<VYRMathVector2D> third) = 0;
  virtual HRESULT GetParameterAtDistance(double from, double distance, double& parameter) = 0;
  // Negative when `to` is below `from`.
  virtual HRESULT GetLength(double from, double to, double& length) = 0;
  // How many derivatives are continuous, up to 2.
  virtual HRESULT GetContinuity(int& order) = 0;
  // The period of the carrier, which an arc has too, and the parameter at which it begins; (0, 0, false) without one.
  virtual HRESULT GetPeriod(double& period, double& origin, bool& isPeriodic) = 0;
  virtual HRESULT GetSegmentCount(int& count) = 0;

  // The same queries for one point or parameter.
  HRESULT ProjectPoint(const VYRMathPoint2D& point, double& parameter) {
    return ProjectPoints({&point, 1}, {}, {}, {&parameter, 1}, {});
  }
  HRESULT EvaluatePoint(double parameter, VYRMathPoint2D& point) {
    return EvaluatePoints({&parameter, 1}, {&point, 1});
  }
  HRESULT EvaluateTangent(double parameter, VYRMathVector2D& tangent) {
    return EvaluateTangents({&parameter, 1}, {&tangent, 1});
  }
  HRESULT EvaluateNormal(double parameter, VYRMathVector2D& normal) {
    return EvaluateNormals({&parameter, 1}, {&normal, 1}, {});
  }
};
using IDMCurve2D_var = VYRHandle<IDMCurve2D>;

struct IDMLine2D : virtual VYRBaseUnknown {
  // The direction is of unit length.
  virtual HRESULT GetLineData(VYRMathPoint2D& origin, VYRMathVector2D& direction) = 0;
};
using IDMLine2D_var = VYRHandle<IDMLine2D>;

struct IDMCircle2D : virtual VYRBaseUnknown {
  virtual HRESULT GetCircleData(VYRMathPoint2D& center, double& radius) = 0;
};
using IDMCircle2D_var = VYRHandle<IDMCircle2D>;

struct IDMEllipse2D : virtual VYRBaseUnknown {
  // The axis is as long as the major radius; the ratio is the minor radius over the major one.
  virtual HRESULT GetEllipseData(VYRMathPoint2D& center, VYRMathVector2D& majorAxis, double& ratio) = 0;
};
using IDMEllipse2D_var = VYRHandle<IDMEllipse2D>;

struct IDMPolyline2D : virtual VYRBaseUnknown {
  // A closed polyline does not repeat its first point.
  virtual HRESULT GetPolylineData(std::vector<VYRMathPoint2D>& points, bool& isClosed) = 0;
};
using IDMPolyline2D_var = VYRHandle<IDMPolyline2D>;

// The coordinates of a component that answers IDMPoint2D.
std::optional<VYRMathPoint2D> VYRGetPoint2D(const IDMPoint2D_var& point);
