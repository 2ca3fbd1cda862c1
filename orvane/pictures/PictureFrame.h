// A picture's rectangle in its own frame, as pictures, embedded objects and their display all need it.
#pragma once

#include <array>

#include "host/drawing/interfaces/elements/VYRIDrwImageBase.h"

struct PictureCrops {
  double top = 0;
  double bottom = 0;
  double left = 0;
  double right = 0;

  bool operator==(const PictureCrops&) const = default;
};

struct PictureFrame {
  double width = 0;
  double height = 0;
  PictureCrops crops;

  // Answers the status of the size. Crops that cannot be read are 0.
  HRESULT ReadFrom(VYRIDrwImageBase& image);

  // Counter-clockwise from the lower left.
  std::array<VYRMathPoint2D, 4> CroppedCorners() const;
};

// (0, 0) when the position cannot be read.
VYRMathPoint2D PositionOf(VYRIDrwImageBase& image);

// The body of GetPictureCorners. It refuses a size that is not positive, and crops that are negative or leave nothing.
HRESULT ComputeCornersInView(VYRIDrwImageBase& image, VYRMathPoint2D& first, VYRMathPoint2D& second,
                             VYRMathPoint2D& third, VYRMathPoint2D& fourth);
