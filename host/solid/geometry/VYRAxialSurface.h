// The surfaces that a meridian sweeps as it turns about an axis.
#pragma once

#include "host/math/VYRMathAxis.h"
#include "host/sketch/geometry/VYRCurve2D.h"
#include "host/solid/geometry/VYRSurface.h"

inline constexpr VYRParameterRange kFullTurn{0, VYR2PI};

// The meridian is a segment or arc in (radius, height along the third direction). The parameter u is the angle from the
// first direction and v is the meridian's own. The normal lies on the right of the meridian: away from the axis on a
// cylinder or cone, away from the centre on a sphere or torus.
class VYRAxialSurface : public VYRSurface {
 public:
  const VYRMathAxis& GetAxis() const { return axis_; }
  const VYRCurve2D& GetMeridian() const { return meridian_; }
  // In radians.
  const VYRParameterRange& GetAngularLimits() const { return angles_; }
  // The heights that the meridian spans.
  VYRParameterRange GetAxialLimits() const;
  // The whole surface as a rectangle of (u, v).
  VYRMathBox2D GetLimits() const;

  // The plane of the meridian at an angle: its coordinates are (radius, height).
  VYRMathPlane GetMeridianPlane(double angle) const;
  // The smallest box around a rectangle of (u, v).
  VYRMathBox GetPatchBox(const VYRMathBox2D& patch) const;

  VYRMathBox GetBoundingBox() const override { return GetPatchBox(GetLimits()); }
  VYRMathPoint EvalPoint(const VYRSurParam& parameters) const override;
  VYRMathVector EvalNormal(const VYRSurParam& parameters) const override;
  // u lies within one turn from the start angle, whatever the end angle.
  VYRSurParam Project(const VYRMathPoint& point) const override;
  std::vector<double> Intersect(const VYRMathLine& line) const override;

 protected:
  VYRAxialSurface(const VYRMathAxis& axis, VYRCurve2D meridian, VYRParameterRange angles);

 private:
  VYRMathAxis axis_;
  VYRCurve2D meridian_;
  VYRParameterRange angles_;
};
using VYRAxialSurface_var = VYRHandle<VYRAxialSurface>;

// A cylinder, a cone, a sphere or a torus; never a plane.
class VYRElementarySurface : public VYRAxialSurface {
 protected:
  using VYRAxialSurface::VYRAxialSurface;
};
using VYRElementarySurface_var = VYRHandle<VYRElementarySurface>;

class VYRCylinder final : public VYRElementarySurface {
 public:
  VYRCylinder(const VYRMathAxis& axis, double radius, VYRParameterRange heights, VYRParameterRange angles = kFullTurn)
      : VYRElementarySurface(axis, {VYRLineShape2D{{radius, 0}, VYRMathJ2D}, heights}, angles) {}

  double GetRadius() const { return GetMeridian().StartPoint().x; }

  GeometryClass GetGeometryClass() const override { return GeometryClass::kCylinder; }
  std::string_view GetClassName() const override { return "VYRCylinderQKN"; }
};
using VYRCylinder_var = VYRHandle<VYRCylinder>;

class VYRCone final : public VYRElementarySurface {
 public:
  // The radius is that at the origin. The cone angle, between the axis and the meridian, is in radians and positive
  // for a cone that widens along its axis.
  VYRCone(const VYRMathAxis& axis, double radius, double coneAngle, VYRParameterRange heights,
          VYRParameterRange angles = kFullTurn);

  double GetRadius() const { return radius_; }
  double GetConeAngle() const { return coneAngle_; }
  // The inner angle between the base and the meridian, in degrees: above 90 for a cone that widens.
  double GetBaseAngle() const { return 90 + VYRToDegrees(coneAngle_); }

  GeometryClass GetGeometryClass() const override { return GeometryClass::kCone; }

 private:
  double radius_;
  double coneAngle_;
};
using VYRCone_var = VYRHandle<VYRCone>;

// Centred on the origin; v is the latitude.
class VYRSphere final : public VYRElementarySurface {
 public:
  VYRSphere(const VYRMathAxis& axis, double radius, VYRParameterRange latitudes = {-VYRPIBY2, VYRPIBY2},
            VYRParameterRange angles = kFullTurn)
      : VYRElementarySurface(axis, {VYRCircleShape2D{VYRMathO2D, radius}, latitudes}, angles) {}

  const VYRMathPoint& GetCenter() const { return GetAxis().GetOrigin(); }
  double GetRadius() const { return GetMeridian().As<VYRCircleShape2D>()->radius; }
};
using VYRSphere_var = VYRHandle<VYRSphere>;

// Centred on the origin; v is the angle around the tube, 0 on the outer equator.
class VYRTorus final : public VYRElementarySurface {
 public:
  VYRTorus(const VYRMathAxis& axis, double majorRadius, double minorRadius, VYRParameterRange tubeAngles = kFullTurn,
           VYRParameterRange angles = kFullTurn)
      : VYRElementarySurface(axis, {VYRCircleShape2D{{majorRadius, 0}, minorRadius}, tubeAngles}, angles) {}

  double GetMajorRadius() const { return GetMeridian().As<VYRCircleShape2D>()->center.x; }
  double GetMinorRadius() const { return GetMeridian().As<VYRCircleShape2D>()->radius; }
};
using VYRTorus_var = VYRHandle<VYRTorus>;

// A surface that makes no claim to be elementary. A meridian that is no segment or arc raises VYRError.
class VYRRevolutionSurface final : public VYRAxialSurface {
 public:
  VYRRevolutionSurface(const VYRMathAxis& axis, VYRCurve2D meridian, VYRParameterRange angles = kFullTurn)
      : VYRAxialSurface(axis, std::move(meridian), angles) {}
};
using VYRRevolutionSurface_var = VYRHandle<VYRRevolutionSurface>;
