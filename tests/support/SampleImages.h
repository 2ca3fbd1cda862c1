/*
 * Makes a patterned image for tests and compares two images by layout and pixels.
 */
#pragma once

#include <algorithm>

#include "host/graphics/images/VYRPixelImage.h"

// Neighbouring pixels differ in every channel. A pixel is 0.25 wide and high.
inline VYRPixelImage_var MakeSampleImage(int width, int height,
                                         VYRPixelImageFormat format = VYRPixelImageFormat::kRgb) {
  auto image = VYRMake<VYRPixelImage>(width, height, format);
  image->SetPixelSize(0.25F, 0.25F);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // Each channel mixes column and row with its own factors, so a shifted or transposed image
      // shows. Pixel (2, 1) gets 5, 15, 27 and 35.
      image->SetPixel(
          column, row,
          VYRColor::FromChannels(column + 3 * row, 7 * column + row, 11 * column + 5 * row, 17 * column + row));
    }
  }
  return image;
}

// Equal pixel data in a different layout does not count as the same.
inline bool HaveSamePixels(const VYRPixelImage& first, const VYRPixelImage& second) {
  return first.GetLayout() == second.GetLayout() && std::ranges::equal(first.GetPixels(), second.GetPixels());
}
