#pragma once

#include "host/graphics/VYRColor.h"
#include "host/graphics/images/VYRImage.h"
#include "host/math/VYRMathPoint2Df.h"

class VYRVectorImage;
using VYRVectorImage_var = VYRHandle<VYRVectorImage>;

// An image of coloured polylines and polygons, drawn in order in the rectangle from (0, 0) to (width, height).
class VYRVectorImage : public VYRImage {
 public:
  struct Shape {
    bool filled = false;
    VYRColor color;
    std::vector<VYRMathPoint2Df> points;
  };

  VYRVectorImage() = default;
  VYRVectorImage(float width, float height) : width_(width), height_(height) {}

  // A vector file holds the image's stream. Null when it cannot be read.
  static VYRVectorImage_var CreateFromFile(const std::filesystem::path& path);
  HRESULT WriteToFile(const std::filesystem::path& path) const;

  float GetWidth() const { return width_; }
  float GetHeight() const { return height_; }
  // Stretches the shapes with the rectangle.
  void SetSize(float width, float height);

  void AddPolyline(std::vector<VYRMathPoint2Df> points, VYRColor color);
  void AddPolygon(std::vector<VYRMathPoint2Df> points, VYRColor color);
  const std::vector<Shape>& GetShapes() const { return shapes_; }

  HRESULT Stream(VYRStreamer& streamer) const override;
  HRESULT UnStream(VYRStreamer& streamer) override;

 private:
  float width_ = 0;
  float height_ = 0;
  std::vector<Shape> shapes_;
};
