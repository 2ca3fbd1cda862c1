// Pictures: the logo in the title block is a pixel image for the emblem and a vector image for the lettering.

#include <algorithm>
#include <cmath>

#include "examples/flange/Flange.h"
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/elements/VYRIDrwImageBase.h"
#include "host/graphics/images/VYRPixelImage.h"
#include "host/graphics/images/VYRVectorImage.h"

namespace {

constexpr VYRColor kBlue{28, 84, 148};
constexpr int kEmblemPixels = 240;
constexpr double kEmblemSize = 20;
constexpr double kLetteringWidth = 33;
constexpr double kLetteringHeight = 5;
// From the lower left corner of the title block.
constexpr VYRMathVector2D kEmblemOffset{12.5, 13};
constexpr VYRMathVector2D kLetteringOffset{6, 4.5};
constexpr int kPngCompression = 2;

// A ring of six swept vanes, each darker towards its trailing edge, on a clear ground.
VYRPixelImage_var PaintEmblem() {
  constexpr double kRadius = kEmblemPixels / 2.0;
  auto image = VYRMake<VYRPixelImage>(kEmblemPixels, kEmblemPixels, VYRPixelImageFormat::kRgba);
  for (int row = 0; row < kEmblemPixels; ++row) {
    for (int column = 0; column < kEmblemPixels; ++column) {
      const VYRMathVector2D offset(column + 0.5 - kRadius, row + 0.5 - kRadius);
      const double reach = offset.Norm();
      const double acrossVane = VYRNormalizeAngle(6 * (offset.GetPolarAngle() + reach / kRadius)) / VYR2PI;
      const auto shade = [&](std::uint8_t channel) {
        return static_cast<unsigned>(std::lerp(channel, 255, 0.7 * acrossVane));
      };
      const double cover = std::clamp(std::min(kRadius - reach, reach - 0.3 * kRadius), 0.0, 1.0);
      image->SetPixel(column, row,
                      VYRColor::FromChannels(shade(kBlue.red), shade(kBlue.green), shade(kBlue.blue),
                                             static_cast<unsigned>(255 * cover)));
    }
  }
  return image;
}

// "ORVANE" in strokes, on a grid on which a letter is 4 wide and 6 high.
VYRVectorImage_var DrawLettering() {
  using Stroke = std::vector<VYRMathPoint2Df>;
  const std::vector<std::vector<Stroke>> letters{
      {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}},
      {{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}}, {{2, 3}, {4, 0}}},
      {{{0, 6}, {2, 0}, {4, 6}}},
      {{{0, 0}, {2, 6}, {4, 0}}, {{0.5, 1.5}, {3.5, 1.5}}},
      {{{0, 0}, {0, 6}, {4, 0}, {4, 6}}},
      {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}};
  constexpr float kPitch = 6;
  auto image = VYRMake<VYRVectorImage>(34, 6);
  float left = 0;
  for (const std::vector<Stroke>& letter : letters) {
    for (Stroke stroke : letter) {
      for (VYRMathPoint2Df& point : stroke) point.x += left;
      image->AddPolyline(std::move(stroke), kBlue);
    }
    left += kPitch;
  }
  return image;
}

}  // namespace

void AddLogo(const FlangeDrawing& flange) {
  const VYRIDrwAnnotationFactory_var factory = VYRISheet_var(flange.sheet)->GetBackgroundView();

  // The picture keeps its own copy of the image, and is at first as large as the image says.
  VYRIDrwPicture_var emblem;
  const VYRMathPoint2D corner = flange.titleBlock.GetLow() + kEmblemOffset;
  Check(factory->CreatePixelPicture(PaintEmblem(), corner.x, corner.y, emblem, /*setInContext=*/true));
  Check(emblem->SetSize(kEmblemSize, kEmblemSize));
  int storedBytes = 0;
  double ratio = 0;
  Check(emblem->SetPictureCompression(kPngCompression, storedBytes, ratio));

  VYRIDrwPicture_var lettering;
  const VYRMathPoint2D start = flange.titleBlock.GetLow() + kLetteringOffset;
  Check(factory->CreateVectorPicture(DrawLettering(), start.x, start.y, lettering));
  Check(lettering->SetSize(kLetteringWidth, kLetteringHeight));

  // The setters only store; this is what redraws a picture that is already on display.
  for (const VYRIDrwProperties_var picture : {emblem, lettering}) Check(picture->OnPropertiesChanged());
}
