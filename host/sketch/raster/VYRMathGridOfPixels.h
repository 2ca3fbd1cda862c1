#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "host/sketch/raster/PixelMask.h"

// A position in a grid of pixels; it may lie outside the grid.
struct VYRPixel {
  int column = 0;
  int row = 0;

  bool operator==(const VYRPixel&) const = default;
};

// A raster over a window of the plane, on which curves are drawn with a value each, and which tells the values that
// border a flooded region. It is watertight: strokes are 8-connected and the flood is 4-connected.
//
// The grid keeps one bit a pixel and the strokes that were drawn. No value is ever overwritten by a later one, and
// the largest grid takes a megabyte or two.
class VYRMathGridOfPixels {
 public:
  static constexpr int kMinSide = 2;
  static constexpr int kMaxSide = 3000;

  // The sides are brought within the limits. The window is the unit square.
  VYRMathGridOfPixels(int columns, int rows);

  void SetWindow(double xMin, double xMax, double yMin, double yMax);

  // The window's upper edges belong to the last column and row. Conversions saturate.
  VYRPixel ConvertToPixel(double x, double y) const;
  int ConvertToPixel(double length) const;

  void DrawLine(VYRPixel from, VYRPixel to, int value);
  void DrawPolyLine(std::span<const VYRPixel> points, int value);
  void DrawCircle(VYRPixel center, int radius, int value);
  // Joins exactly `start` to `end` through `middle`, however far the rounded circle misses them.
  void DrawArc(VYRPixel center, int radius, VYRPixel start, VYRPixel end, VYRPixel middle, int value);

  static constexpr int GetEmptyValue() { return -1; }
  // The value drawn last on the pixel. Outside the grid everything is empty.
  int GetPixel(VYRPixel pixel) const;

  // Floods the empty region that holds the pixel, in place of any earlier flood.
  void FloodFill(VYRPixel seed);
  // Sets flag v to 1 when a pixel of value v is one of the eight neighbours of a flooded pixel, else to 0.
  void GetFloodFillBoundary(std::span<std::int16_t> flags) const;

 private:
  struct Stroke {
    VYRPixel from;
    VYRPixel to;
    int value;
  };

  // A rectangle of pixels, both corners included.
  struct Bounds {
    VYRPixel low;
    VYRPixel high;

    bool Contains(VYRPixel pixel) const;
    bool Misses(const Stroke& stroke) const;
  };

  struct Span {
    int first;
    int last;
    int row;
  };

  // The flooded pixels and their neighbours, in a mask no larger than they need.
  struct Flood {
    Bounds reach;
    PixelMask reached;  // From the low corner of `reach`.
  };

  Bounds Whole() const { return {{0, 0}, {columns_ - 1, rows_ - 1}}; }
  void DrawSweep(VYRPixel center, int radius, VYRPixel from, VYRPixel to, double sweep, int value);
  std::deque<Span> FindRegion(VYRPixel seed);

  template <typename Predicate>
  static bool AnyPixel(const Stroke& stroke, const Bounds& bounds, Predicate predicate);

  int columns_;
  int rows_;
  double xMin_ = 0;
  double yMin_ = 0;
  double width_ = 1;
  double height_ = 1;
  PixelMask drawn_;
  std::vector<Stroke> strokes_;
  std::optional<Flood> flood_;
};
