// The shapes that a render records. Each stays the same kind of shape under any affine map.
#pragma once

#include <array>
#include <memory>
#include <variant>
#include <vector>

#include "host/graphics/VYR2DBoundingBox.h"
#include "host/math/VYRMathTransformation2D.h"
#include "host/system/VYRHandle.h"
#include "host/system/VYRUnicodeString.h"

class VYRGraphicMaterial;
class VYRPixelImage;

enum class VYRSymbolType { kCross = 1, kPlus = 2, kCircle = 3, kFullCircle = 5, kFullSquare = 6, kStar = 7, kDot = 8 };

// Where a text's position lies on its box.
enum class TextAnchor { kBaseLeft, kBaseCenter, kBaseRight, kMiddleLeft, kCenter, kMiddleRight };

// An origin and two axes, of any length and angle.
struct DrawnFrame {
  VYRMathPoint2D origin;
  VYRMathVector2D u{1, 0};
  VYRMathVector2D v{0, 1};

  VYRMathPoint2D At(double x, double y) const { return origin + u * x + v * y; }
};

struct DrawnPolyline {
  std::vector<VYRMathPoint2D> points;
  bool closed = false;
};

// The points (cos t, sin t) of the frame, for t from start to start + sweep.
struct DrawnArc {
  DrawnFrame frame;
  double start = 0;
  double sweep = 0;

  VYRMathPoint2D At(double parameter) const;
  // Whether it is a whole turn, as nearly as single precision can say.
  bool IsClosed() const;
};

struct DrawnMarker {
  VYRMathPoint2D point;
  VYRSymbolType symbol = VYRSymbolType::kDot;
};

// Filled by the even-odd rule, with its colour or else with a texture that is mapped in the frame.
struct DrawnPolygon {
  std::vector<std::vector<VYRMathPoint2D>> contours;
  std::shared_ptr<const VYRGraphicMaterial> material;
  DrawnFrame materialFrame;
};

// In its frame a capital letter is 1 high and every character kAdvance wide.
struct DrawnText {
  static constexpr double kAdvance = 0.8;

  DrawnFrame frame;
  VYRUnicodeString text;
  TextAnchor anchor = TextAnchor::kBaseLeft;

  // The frame whose unit square the text fills.
  DrawnFrame Cell() const;
};

// The image fills the unit square of the frame.
struct DrawnImage {
  DrawnFrame frame;
  VYRHandle<VYRPixelImage> image;
};

using DrawnShape = std::variant<DrawnPolyline, DrawnArc, DrawnMarker, DrawnPolygon, DrawnText, DrawnImage>;

void Transform(DrawnShape& shape, const VYRMathTransformation2D& matrix);

// The corners of a frame's unit square, from its origin along its first axis.
std::vector<VYRMathPoint2D> CornersOf(const DrawnFrame& frame);

VYR2DBoundingBox BoxOf(const DrawnShape& shape);

// The box around a transformed box.
VYR2DBoundingBox Transformed(const VYR2DBoundingBox& box, const VYRMathTransformation2D& matrix);
