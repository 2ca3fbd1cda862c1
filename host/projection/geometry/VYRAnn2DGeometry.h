// The 2D geometry that annotations measure, as copyable values in view coordinates.
#pragma once

#include <optional>
#include <variant>

#include "host/math/VYRMathLine2D.h"
#include "host/math/VYRMathPlane.h"
#include "host/projection/geometry/VYRAnnConfiguration.h"
#include "host/sketch/geometry/VYRCurve2D.h"
#include "host/solid/VYRSolidHandles.h"

enum class Geometry2DType { kNone = 0, kPoint = 1, kLine = 2, kCircle = 3, kEllipse = 4, kCurve = 5 };

// The base of the annotation modeller's values.
class VYRAnnValue {
 public:
  explicit VYRAnnValue(const VYRAnnConfiguration& configuration) : configuration_(configuration) {}
  const VYRAnnConfiguration& GetConfiguration() const { return configuration_; }

 private:
  VYRAnnConfiguration configuration_;
};

class VYRAnnPoint2D : public VYRAnnValue {
 public:
  explicit VYRAnnPoint2D(const VYRMathPoint2D& point = {},
                         const VYRAnnConfiguration& configuration = VYRAnnConfiguration::AnnRLTConfig)
      : VYRAnnValue(configuration), point_(point) {}

  const VYRMathPoint2D& AsPoint() const { return point_; }

 private:
  VYRMathPoint2D point_;
};

class VYRAnnCurve2D : public VYRAnnValue {
 public:
  explicit VYRAnnCurve2D(VYRCurve2D curve, const VYRMathPlane& viewPlane = {},
                         const VYRAnnConfiguration& configuration = VYRAnnConfiguration::AnnRLTConfig)
      : VYRAnnValue(configuration), curve_(std::move(curve)), viewPlane_(viewPlane) {}

  const VYRCurve2D& GetCurve() const { return curve_; }
  // The same curve, with the same parameters, on the view plane.
  VYRPCurve_var GetProjectedPCurve() const;
  // Whether a point lies on the curve, within the length tolerance; or, when not `withinLimits`, on its whole carrier.
  bool IsIncluded(const VYRMathPoint2D& point, bool withinLimits = true) const;

 private:
  VYRCurve2D curve_;
  VYRMathPlane viewPlane_;
};

class VYRAnnLine2D : public VYRAnnCurve2D {
 public:
  explicit VYRAnnLine2D(const VYRAnnConfiguration& configuration = VYRAnnConfiguration::AnnRLTConfig)
      : VYRAnnCurve2D({}, {}, configuration) {}
  VYRAnnLine2D(const VYRMathPoint2D& start, const VYRMathPoint2D& end,
               const VYRAnnConfiguration& configuration = VYRAnnConfiguration::AnnRLTConfig)
      : VYRAnnCurve2D(VYRCurve2D::Line(start, end), {}, configuration) {}

  VYRMathPoint2D GetStartPoint() const { return GetCurve().StartPoint(); }
  VYRMathPoint2D GetEndPoint() const { return GetCurve().EndPoint(); }
  // Parameter 1 is the end.
  VYRMathLine2D AsLine() const { return {GetStartPoint(), GetEndPoint()}; }

 private:
  friend class VYRAnn2DGeometry;
  explicit VYRAnnLine2D(const VYRAnnCurve2D& line) : VYRAnnCurve2D(line) {}
};

class VYRAnnCircle2D : public VYRAnnCurve2D {
 public:
  // Of no radius and no sweep.
  explicit VYRAnnCircle2D(const VYRAnnConfiguration& configuration = VYRAnnConfiguration::AnnRLTConfig)
      : VYRAnnCircle2D(VYRAnnPoint2D(), {}, 0.0, configuration) {}
  // The start vector is as long as the radius; the sweep is counter-clockwise, in radians.
  VYRAnnCircle2D(const VYRAnnPoint2D& center, const VYRMathVector2D& startVector, double sweptAngle,
                 const VYRAnnConfiguration& configuration = VYRAnnConfiguration::AnnRLTConfig);

  VYRMathPoint2D GetCenter() const { return GetCurve().As<VYRCircleShape2D>()->center; }
  double GetRadius() const { return GetCurve().As<VYRCircleShape2D>()->radius; }
  // In [0, 2 pi).
  double GetStartAngle() const { return GetCurve().Range().start; }
  double GetSweptAngle() const { return GetCurve().Range().Width(); }

 private:
  friend class VYRAnn2DGeometry;
  explicit VYRAnnCircle2D(const VYRAnnCurve2D& circle) : VYRAnnCurve2D(circle) {}
};

class VYRAnnEllipse2D : public VYRAnnCurve2D {
 private:
  friend class VYRAnn2DGeometry;
  explicit VYRAnnEllipse2D(const VYRAnnCurve2D& ellipse) : VYRAnnCurve2D(ellipse) {}
};

// A point, a curve, or nothing.
class VYRAnn2DGeometry {
 public:
  VYRAnn2DGeometry() = default;
  VYRAnn2DGeometry(const VYRAnnPoint2D& point) : value_(point) {}
  VYRAnn2DGeometry(const VYRAnnCurve2D& curve) : value_(curve) {}
  // A copy of anything that answers IDMPoint2D or IDMCurve2D; nothing for any other component.
  explicit VYRAnn2DGeometry(const VYRBaseUnknown_var& element,
                            const VYRAnnConfiguration& configuration = VYRAnnConfiguration::AnnRLTConfig);

  Geometry2DType GetGeometryType() const;
  // None when the geometry is of another type. Every type of curve answers AsCurve.
  std::optional<VYRAnnPoint2D> AsPoint() const;
  std::optional<VYRAnnCurve2D> AsCurve() const;
  std::optional<VYRAnnLine2D> AsLine() const { return As<VYRAnnLine2D>(Geometry2DType::kLine); }
  std::optional<VYRAnnCircle2D> AsCircle() const { return As<VYRAnnCircle2D>(Geometry2DType::kCircle); }
  std::optional<VYRAnnEllipse2D> AsEllipse() const { return As<VYRAnnEllipse2D>(Geometry2DType::kEllipse); }

  // Of one type and, within the length tolerance, in one place.
  bool IsIdentical(const VYRAnn2DGeometry& other) const;

 private:
  template <class Typed>
  std::optional<Typed> As(Geometry2DType type) const {
    if (GetGeometryType() != type) return std::nullopt;
    return Typed(std::get<VYRAnnCurve2D>(value_));
  }

  std::variant<std::monostate, VYRAnnPoint2D, VYRAnnCurve2D> value_;
};
