#include "host/graphics/VYRGraphicPrimitive.h"

#include <cmath>

#include "host/graphics/VYRRender.h"
#include "host/math/VYRMathConstants.h"

namespace {
constexpr double kLabelHeight = 5;

std::vector<VYRMathPoint2D> WidenAll(std::span<const VYRMathPoint2Df> points) {
  std::vector<VYRMathPoint2D> wide;
  wide.reserve(points.size());
  for (const VYRMathPoint2Df& point : points) wide.push_back(point.ToDouble());
  return wide;
}

VYR2DBoundingBox BoxOfPoints(std::span<const VYRMathPoint2Df> points) {
  VYR2DBoundingBox box;
  for (const VYRMathPoint2Df& point : points) box.Add(point);
  return box;
}

double Sweep(double start, double end) {
  return end >= start ? std::min(end - start, VYR2PI) : std::fmod(end - start, VYR2PI) + VYR2PI;
}

// Scales the unit axes, turns them and puts them at the origin.
DrawnFrame FrameAt(const VYRMathPoint2Df& origin, double xSize, double ySize, double angle) {
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  return {origin.ToDouble(), {xSize * cosine, xSize * sine}, {-ySize * sine, ySize * cosine}};
}
}  // namespace

void VYR2DLineGP::Draw(VYRRender& render) const {
  if (points_.size() < 2) return;
  if (kind_ != LineKind::kSegments) return render.Draw(DrawnPolyline{WidenAll(points_), kind_ == LineKind::kClosed});
  for (std::size_t i = 0; i + 1 < points_.size(); i += 2) {
    render.Draw(DrawnPolyline{WidenAll(std::span(points_).subspan(i, 2)), false});
  }
}

VYR2DBoundingBox VYR2DLineGP::GetBoundingBox() const { return BoxOfPoints(points_); }

void VYR2DMarkerGP::Draw(VYRRender& render) const {
  for (const VYRMathPoint2Df& point : points_) render.Draw(DrawnMarker{point.ToDouble(), symbol_});
}

VYR2DBoundingBox VYR2DMarkerGP::GetBoundingBox() const { return BoxOfPoints(points_); }

DrawnArc VYR2DArcCircleGP::ToShape() const {
  return {FrameAt(center_, radius_, radius_, 0), startAngle_, Sweep(startAngle_, endAngle_)};
}

void VYR2DArcCircleGP::Draw(VYRRender& render) const { render.Draw(ToShape()); }

VYR2DBoundingBox VYR2DArcCircleGP::GetBoundingBox() const { return BoxOf(ToShape()); }

VYR2DArcEllipseGP::VYR2DArcEllipseGP(const VYRMathPoint2Df& center, double majorRadius, double minorRadius,
                                     double axisAngle, double start, double end)
    : arc_{FrameAt(center, majorRadius, minorRadius, axisAngle), start, Sweep(start, end)} {}

void VYR2DArcEllipseGP::Draw(VYRRender& render) const { render.Draw(arc_); }

VYR2DPolygonGP::VYR2DPolygonGP(std::span<const int> counts, std::span<const VYRMathPoint2Df> points) {
  for (const int count : counts) {
    const auto contour = points.first(std::min(static_cast<std::size_t>(std::max(count, 0)), points.size()));
    contours_.emplace_back(contour.begin(), contour.end());
    points = points.subspan(contour.size());
  }
}

DrawnPolygon VYR2DPolygonGP::ToShape() const {
  DrawnPolygon polygon;
  for (const Contour& contour : contours_) {
    if (!contour.empty()) polygon.contours.push_back(WidenAll(contour));
  }
  return polygon;
}

void VYR2DPolygonGP::Draw(VYRRender& render) const { render.Draw(ToShape()); }

VYR2DBoundingBox VYR2DPolygonGP::GetBoundingBox() const {
  VYR2DBoundingBox box;
  for (const Contour& contour : contours_) box.Add(BoxOfPoints(contour));
  return box;
}

VYR2DGeometricTextGP::VYR2DGeometricTextGP(const VYRMathPoint2Df& position, VYRUnicodeString text, float height,
                                           TextAnchor anchor, double angle)
    : shape_{FrameAt(position, height, height, angle), std::move(text), anchor} {}

void VYR2DGeometricTextGP::Draw(VYRRender& render) const { render.Draw(shape_); }

void VYR2DAnnotationTextGP::Draw(VYRRender& render) const {
  const DrawnFrame frame{render.ToPaper(position_.ToDouble()), {kLabelHeight, 0}, {0, kLabelHeight}};
  render.DrawOnPaper(DrawnText{frame, text_, anchor_});
}
