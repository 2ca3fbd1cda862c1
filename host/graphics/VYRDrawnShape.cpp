#include "host/graphics/VYRDrawnShape.h"

#include <cmath>
#include <numbers>

namespace {
using std::numbers::pi;

struct Mapper {
  const VYRMathTransformation2D& matrix;

  void Map(std::vector<VYRMathPoint2D>& points) const {
    for (VYRMathPoint2D& point : points) point = matrix * point;
  }
  void Map(DrawnFrame& frame) const { frame = {matrix * frame.origin, matrix * frame.u, matrix * frame.v}; }

  void operator()(DrawnPolyline& line) const { Map(line.points); }
  void operator()(DrawnArc& arc) const { Map(arc.frame); }
  void operator()(DrawnMarker& marker) const { marker.point = matrix * marker.point; }
  void operator()(DrawnText& text) const { Map(text.frame); }
  void operator()(DrawnImage& image) const { Map(image.frame); }
  void operator()(DrawnPolygon& polygon) const {
    for (auto& contour : polygon.contours) Map(contour);
    Map(polygon.materialFrame);
  }
};

struct BoxGrower {
  VYR2DBoundingBox& box;

  void Add(const std::vector<VYRMathPoint2D>& points) const {
    for (const VYRMathPoint2D& point : points) box.Add(VYRMathPoint2Df(point));
  }

  void operator()(const DrawnPolyline& line) const { Add(line.points); }
  void operator()(const DrawnMarker& marker) const { box.Add(VYRMathPoint2Df(marker.point)); }
  void operator()(const DrawnText& text) const { Add(CornersOf(text.Cell())); }
  void operator()(const DrawnImage& image) const { Add(CornersOf(image.frame)); }
  void operator()(const DrawnPolygon& polygon) const {
    for (const auto& contour : polygon.contours) Add(contour);
  }
  void operator()(const DrawnArc& arc) const {
    Add({arc.At(arc.start), arc.At(arc.start + arc.sweep)});
    const double rightmost = std::atan2(arc.frame.v.x, arc.frame.u.x);
    const double topmost = std::atan2(arc.frame.v.y, arc.frame.u.y);
    for (const double extreme : {rightmost, rightmost + pi, topmost, topmost + pi}) {
      const double fromStart = extreme - arc.start;
      if (fromStart - 2 * pi * std::floor(fromStart / (2 * pi)) <= arc.sweep) box.Add(VYRMathPoint2Df(arc.At(extreme)));
    }
  }
};

// The anchor's place in the text's cell, as fractions of its width and height.
VYRMathPoint2D PlaceOf(TextAnchor anchor) {
  constexpr int kColumns = 3;
  const int column = static_cast<int>(anchor) % kColumns;
  const int row = static_cast<int>(anchor) / kColumns;
  return {0.5 * column, 0.5 * row};
}
}  // namespace

VYRMathPoint2D DrawnArc::At(double parameter) const { return frame.At(std::cos(parameter), std::sin(parameter)); }

bool DrawnArc::IsClosed() const { return sweep > 2 * pi - 1e-6; }

DrawnFrame DrawnText::Cell() const {
  const double width = kAdvance * text.GetLengthInChar();
  const VYRMathPoint2D place = PlaceOf(anchor);
  return {frame.At(-place.x * width, -place.y), frame.u * width, frame.v};
}

void Transform(DrawnShape& shape, const VYRMathTransformation2D& matrix) { std::visit(Mapper{matrix}, shape); }

std::vector<VYRMathPoint2D> CornersOf(const DrawnFrame& frame) {
  return {frame.At(0, 0), frame.At(1, 0), frame.At(1, 1), frame.At(0, 1)};
}

VYR2DBoundingBox BoxOf(const DrawnShape& shape) {
  VYR2DBoundingBox box;
  std::visit(BoxGrower{box}, shape);
  return box;
}

VYR2DBoundingBox Transformed(const VYR2DBoundingBox& box, const VYRMathTransformation2D& matrix) {
  VYR2DBoundingBox result;
  if (box.IsEmpty()) return result;
  for (const float x : {box.GetXMin(), box.GetXMax()}) {
    for (const float y : {box.GetYMin(), box.GetYMax()}) result.Add(VYRMathPoint2Df(matrix * VYRMathPoint2D(x, y)));
  }
  return result;
}
