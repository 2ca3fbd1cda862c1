// The cells of a body: faces, edges and vertices. Their body makes and links them; a cell holds its border, and knows
// what it borders only while that lives.
#pragma once

#include <optional>
#include <utility>
#include <variant>

#include "host/math/VYRMathTransformation.h"
#include "host/solid/geometry/VYRCurve.h"
#include "host/solid/geometry/VYRSurface.h"
#include "host/solid/topology/VYRPlanarRegion.h"

class VYRCell : public VYRGeometry {
 public:
  const VYRTopologyId& GetId() const { return id_; }
  virtual int GetDimension() const = 0;
  // The surface, curve or point that carries the cell.
  virtual VYRGeometry_var GetGeometry() const = 0;

  // Null once the body is gone.
  VYRBody_var GetBody() const;
  bool BelongsTo(const VYRBody& body) const;

 protected:
  explicit VYRCell(VYRTopologyId id) : id_(std::move(id)) {}

 private:
  friend class VYRBody;

  VYRTopologyId id_;
  VYRWeak<VYRBody> body_;
};

class VYRVertex final : public VYRCell {
 public:
  VYRVertex(VYRTopologyId id, const VYRMathPoint& point) : VYRCell(std::move(id)), point_(VYRMake<VYRPoint>(point)) {}

  const VYRMathPoint& GetMathPoint() const { return point_->GetMathPoint(); }

  int GetDimension() const override { return kPointDimension; }
  VYRGeometry_var GetGeometry() const override { return point_; }
  VYRMathBox GetBoundingBox() const override { return point_->GetBoundingBox(); }

 private:
  VYRPoint_var point_;
};

// A segment or a circular arc.
class VYREdge final : public VYRCell {
 public:
  VYREdge(VYRTopologyId id, VYRCurve_var curve) : VYRCell(std::move(id)), curve_(std::move(curve)) {}

  // A VYRLine or a VYRCircle.
  const VYRCurve_var& GetCurve() const { return curve_; }
  // None for a full circle.
  std::optional<std::pair<VYRMathPoint, VYRMathPoint>> GetEndPoints() const;
  // Start and end; null for a full circle.
  const std::pair<VYRVertex_var, VYRVertex_var>& GetVertices() const { return vertices_; }
  // Two on a solid, none on a wire.
  VYRListPtrVYRFace GetFaces() const;

  // It only parts two faces of one surface.
  bool IsSeam() const;
  // Its two faces meet without an angle, as along a fillet or a seam.
  bool IsSmooth() const;

  int GetDimension() const override { return kWireDimension; }
  VYRGeometry_var GetGeometry() const override { return curve_; }
  VYRMathBox GetBoundingBox() const override { return curve_->GetBoundingBox(); }

 private:
  friend class VYRBody;

  VYRCurve_var curve_;
  std::pair<VYRVertex_var, VYRVertex_var> vertices_;
  std::vector<VYRWeak<VYRFace>> faces_;
};

// The part of its surface that a face covers, in (u, v): a rectangle of a turned surface, or a region of a plane.
using VYRFaceTrim = std::variant<VYRMathBox2D, VYRPlanarRegion>;

// Where a line crosses a face.
struct VYRFaceHit {
  double parameter = 0;  // Of the line.
  VYRMathVector normal;  // Outward.
  bool isOnBorder = false;
};

class VYRFace final : public VYRCell {
 public:
  // A reversed face has its material on the side of the surface's normal. A trim that does not suit the surface raises
  // VYRError.
  VYRFace(VYRTopologyId id, VYRSurface_var surface, VYRFaceTrim trim, bool isReversed);

  const VYRSurface_var& GetSurface() const { return surface_; }
  const VYRFaceTrim& GetTrim() const { return trim_; }
  bool IsReversed() const { return isReversed_; }
  const VYRListPtrVYREdge& GetEdges() const { return edges_; }

  // At the nearest point of the surface.
  VYRMathVector GetOutwardNormal(const VYRMathPoint& point) const;
  // Where the foot of a point on the surface lies against the trim. The tolerance is a length.
  PolygonPosition Locate(const VYRMathPoint& point, double tolerance = VYREpsilon) const;
  // Along the whole line, ascending.
  std::vector<VYRFaceHit> Intersect(const VYRMathLine& line) const;
  // The smallest box around the face after a rigid motion.
  VYRMathBox GetPlacedBox(const VYRMathTransformation& placement) const;

  int GetDimension() const override { return kSkinDimension; }
  VYRGeometry_var GetGeometry() const override { return surface_; }
  VYRMathBox GetBoundingBox() const override { return box_; }

 private:
  friend class VYRBody;

  VYRSurface_var surface_;
  VYRFaceTrim trim_;
  bool isReversed_;
  VYRMathBox box_;
  VYRListPtrVYREdge edges_;
};
