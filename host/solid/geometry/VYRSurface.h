// The base of all surfaces, the plane, and the surfaces that wrap another. Turned surfaces are in VYRAxialSurface.h.
#pragma once

#include <vector>

#include "host/math/VYRMathBox2D.h"
#include "host/math/VYRMathPlane.h"
#include "host/solid/geometry/VYRGeometry.h"

class VYRCurve2D;

// The smallest box around a curve that is drawn in a plane.
VYRMathBox VYRGetBoxInSpace(const VYRMathPlane& plane, const VYRCurve2D& curve);

class VYRSurface : public VYRGeometry {
 public:
  // The surface that says what this one is: itself, unless it is a fillet or lies on a base surface.
  virtual VYRSurface_var GetSupport() const { return this; }
  // The plane or VYRAxialSurface that gives the points and parameters, under whatever wraps it.
  virtual const VYRSurface& GetCarrier() const { return *this; }
  // The name that the implementation reports.
  virtual std::string_view GetClassName() const { return IsA().Text(); }

  virtual VYRMathPoint EvalPoint(const VYRSurParam& parameters) const = 0;
  // Of unit length.
  virtual VYRMathVector EvalNormal(const VYRSurParam& parameters) const = 0;
  // The parameters of the nearest point.
  virtual VYRSurParam Project(const VYRMathPoint& point) const = 0;
  // The parameters of the line at which it crosses the surface, ascending. A line that lies in the surface crosses
  // nowhere, and one that only touches it may or may not. Angular limits are left to the face.
  virtual std::vector<double> Intersect(const VYRMathLine& line) const = 0;
};

class VYRPlane final : public VYRSurface {
 public:
  explicit VYRPlane(const VYRMathPlane& frame) : frame_(frame) {}

  const VYRMathPlane& GetFrame() const { return frame_; }

  GeometryClass GetGeometryClass() const override { return GeometryClass::kPlane; }
  VYRMathBox GetBoundingBox() const override { return {}; }
  VYRMathPoint EvalPoint(const VYRSurParam& parameters) const override { return frame_.EvalPoint(parameters); }
  VYRMathVector EvalNormal(const VYRSurParam&) const override { return frame_.GetNormal(); }
  VYRSurParam Project(const VYRMathPoint& point) const override { return frame_.Project(point); }
  std::vector<double> Intersect(const VYRMathLine& line) const override;

 private:
  VYRMathPlane frame_;
};

// A surface with the points of another but none of its canonical properties. Used as it stands, it is the surface of
// kind "other".
class VYRWrappedSurface : public VYRSurface {
 public:
  explicit VYRWrappedSurface(VYRSurface_var inner) : inner_(std::move(inner)) {}

  const VYRSurface& GetCarrier() const override { return inner_->GetCarrier(); }
  VYRMathBox GetBoundingBox() const override { return inner_->GetBoundingBox(); }
  VYRMathPoint EvalPoint(const VYRSurParam& parameters) const override { return inner_->EvalPoint(parameters); }
  VYRMathVector EvalNormal(const VYRSurParam& parameters) const override { return inner_->EvalNormal(parameters); }
  VYRSurParam Project(const VYRMathPoint& point) const override { return inner_->Project(point); }
  std::vector<double> Intersect(const VYRMathLine& line) const override { return inner_->Intersect(line); }

 protected:
  const VYRSurface_var& GetInner() const { return inner_; }

 private:
  VYRSurface_var inner_;
};

// Marks a cylinder or a torus as a rounded edge.
class VYRFilletSurface final : public VYRWrappedSurface {
 public:
  using VYRWrappedSurface::VYRWrappedSurface;

  GeometryClass GetGeometryClass() const override { return GeometryClass::kFillet; }
  VYRSurface_var GetSupport() const override { return GetInner()->GetSupport(); }
};

// A surface that is built on a base surface, in one of the two classes that have one.
class VYRSurfaceOnBase final : public VYRWrappedSurface {
 public:
  explicit VYRSurfaceOnBase(VYRSurface_var base, GeometryClass type = GeometryClass::kOnBaseSurface)
      : VYRWrappedSurface(std::move(base)), type_(type) {}

  GeometryClass GetGeometryClass() const override { return type_; }
  VYRSurface_var GetBaseSurface() const override { return GetInner(); }
  VYRSurface_var GetSupport() const override { return GetInner()->GetSupport(); }

 private:
  GeometryClass type_;
};

class VYRPointOnSurface final : public VYRPoint {
 public:
  VYRPointOnSurface(VYRSurface_var support, const VYRSurParam& parameters)
      : VYRPoint(support->EvalPoint(parameters)), support_(std::move(support)), parameters_(parameters) {}

  VYRSurface_var GetSupport() const { return support_; }
  const VYRSurParam& GetSurParam() const { return parameters_; }

 private:
  VYRSurface_var support_;
  VYRSurParam parameters_;
};
using VYRPointOnSurface_var = VYRHandle<VYRPointOnSurface>;
