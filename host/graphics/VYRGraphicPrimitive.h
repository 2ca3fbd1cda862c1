// The primitives that representations are made of. They hold geometry only, never change their shape, and may be
// shared: the attributes with which one is drawn belong to the representation that holds it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/graphics/VYR2DBoundingBox.h"
#include "host/graphics/VYRDrawnShape.h"
#include "host/system/VYRUnicodeString.h"

class VYRRender;

class VYRGraphicPrimitive {
 public:
  virtual ~VYRGraphicPrimitive() = default;

  // Draws with the render's current attributes and matrix.
  virtual void Draw(VYRRender& render) const = 0;
  virtual VYR2DBoundingBox GetBoundingBox() const = 0;
  virtual std::shared_ptr<VYRGraphicPrimitive> Clone() const = 0;

  // A value by which its maker recognises the primitive; 0 at first.
  std::uint32_t GetId() const { return id_; }
  void SetId(std::uint32_t id) { id_ = id; }

 private:
  std::uint32_t id_ = 0;
};

template <class Primitive>
class VYRClonablePrimitive : public VYRGraphicPrimitive {
 public:
  std::shared_ptr<VYRGraphicPrimitive> Clone() const override {
    return std::make_shared<Primitive>(static_cast<const Primitive&>(*this));
  }
};

enum class LineKind { kSegments = 0, kOpen = 1, kClosed = 2 };

// Separate segments, one for each pair of points, or a polyline.
class VYR2DLineGP : public VYRClonablePrimitive<VYR2DLineGP> {
 public:
  VYR2DLineGP(const VYRMathPoint2Df& from, const VYRMathPoint2Df& to) : points_{from, to} {}
  VYR2DLineGP(std::vector<VYRMathPoint2Df> points, LineKind kind) : points_(std::move(points)), kind_(kind) {}

  const std::vector<VYRMathPoint2Df>& GetPoints() const { return points_; }
  LineKind GetKind() const { return kind_; }

  void Draw(VYRRender& render) const override;
  VYR2DBoundingBox GetBoundingBox() const override;

 private:
  std::vector<VYRMathPoint2Df> points_;
  LineKind kind_ = LineKind::kSegments;
};

// The same symbol at each of some points. Its size on paper is fixed.
class VYR2DMarkerGP : public VYRClonablePrimitive<VYR2DMarkerGP> {
 public:
  VYR2DMarkerGP(const VYRMathPoint2Df& point, VYRSymbolType symbol) : points_{point}, symbol_(symbol) {}
  VYR2DMarkerGP(std::vector<VYRMathPoint2Df> points, VYRSymbolType symbol)
      : points_(std::move(points)), symbol_(symbol) {}

  const std::vector<VYRMathPoint2Df>& GetPoints() const { return points_; }
  VYRSymbolType GetSymbol() const { return symbol_; }

  void Draw(VYRRender& render) const override;
  VYR2DBoundingBox GetBoundingBox() const override;

 private:
  std::vector<VYRMathPoint2Df> points_;
  VYRSymbolType symbol_;
};

// Runs counter-clockwise from the start angle to the end angle, in radians; an end below the start is one turn later.
class VYR2DArcCircleGP : public VYRClonablePrimitive<VYR2DArcCircleGP> {
 public:
  VYR2DArcCircleGP(const VYRMathPoint2Df& center, double radius, double startAngle, double endAngle)
      : center_(center), radius_(radius), startAngle_(startAngle), endAngle_(endAngle) {}

  const VYRMathPoint2Df& GetCenter() const { return center_; }
  double GetRadius() const { return radius_; }
  double GetStartAngle() const { return startAngle_; }
  double GetEndAngle() const { return endAngle_; }

  void Draw(VYRRender& render) const override;
  VYR2DBoundingBox GetBoundingBox() const override;

 private:
  DrawnArc ToShape() const;

  VYRMathPoint2Df center_;
  double radius_;
  double startAngle_;
  double endAngle_;
};

// Its start and end are parameters, counted from the major axis, and run as a circle's angles do.
class VYR2DArcEllipseGP : public VYRClonablePrimitive<VYR2DArcEllipseGP> {
 public:
  VYR2DArcEllipseGP(const VYRMathPoint2Df& center, double majorRadius, double minorRadius, double axisAngle,
                    double start, double end);

  void Draw(VYRRender& render) const override;
  VYR2DBoundingBox GetBoundingBox() const override { return BoxOf(arc_); }

 private:
  DrawnArc arc_;
};

// A filled polygon. Its contours close implicitly; the first is the outline and the others are holes.
class VYR2DPolygonGP : public VYRClonablePrimitive<VYR2DPolygonGP> {
 public:
  using Contour = std::vector<VYRMathPoint2Df>;

  explicit VYR2DPolygonGP(Contour outline) : contours_{std::move(outline)} {}
  explicit VYR2DPolygonGP(std::vector<Contour> contours) : contours_(std::move(contours)) {}
  // The points of all contours one after another, and how many each has. Counts beyond the points are cut short.
  VYR2DPolygonGP(std::span<const int> counts, std::span<const VYRMathPoint2Df> points);

  const std::vector<Contour>& GetContours() const { return contours_; }
  DrawnPolygon ToShape() const;

  void Draw(VYRRender& render) const override;
  VYR2DBoundingBox GetBoundingBox() const override;

 private:
  std::vector<Contour> contours_;
};

// One line of text that is scaled and turned with the geometry around it. The angle is in radians.
class VYR2DGeometricTextGP : public VYRClonablePrimitive<VYR2DGeometricTextGP> {
 public:
  VYR2DGeometricTextGP(const VYRMathPoint2Df& position, VYRUnicodeString text, float height,
                       TextAnchor anchor = TextAnchor::kBaseLeft, double angle = 0);

  const VYRUnicodeString& GetText() const { return shape_.text; }
  const DrawnText& GetShape() const { return shape_; }

  void Draw(VYRRender& render) const override;
  VYR2DBoundingBox GetBoundingBox() const override { return BoxOf(shape_); }

 private:
  DrawnText shape_;
};

// A horizontal label of a fixed size on paper. Only its position counts for its box.
class VYR2DAnnotationTextGP : public VYRClonablePrimitive<VYR2DAnnotationTextGP> {
 public:
  VYR2DAnnotationTextGP(const VYRMathPoint2Df& position, VYRUnicodeString text,
                        TextAnchor anchor = TextAnchor::kBaseLeft)
      : position_(position), text_(std::move(text)), anchor_(anchor) {}

  const VYRMathPoint2Df& GetPosition() const { return position_; }
  const VYRUnicodeString& GetText() const { return text_; }

  void Draw(VYRRender& render) const override;
  VYR2DBoundingBox GetBoundingBox() const override { return {position_, position_}; }

 private:
  VYRMathPoint2Df position_;
  VYRUnicodeString text_;
  TextAnchor anchor_;
};
