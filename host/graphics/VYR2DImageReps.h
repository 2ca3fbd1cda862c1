#pragma once

#include "host/graphics/VYR2DRep.h"
#include "host/graphics/VYRDrawnShape.h"
#include "host/graphics/images/VYRPixelImage.h"
#include "host/graphics/images/VYRVectorImage.h"

// A pixel image as it is at construction, with its lower left corner at the origin and each pixel at its own size.
class VYR2DImagePixelRep : public VYR2DRep {
 public:
  VYR2DImagePixelRep(const VYRMathPoint2Df& origin, const VYRPixelImage& image)
      : origin_(origin), image_(image.Clone()) {}

  const VYRMathPoint2Df& GetOrigin() const { return origin_; }
  const VYRPixelImage& GetImage() const { return *image_; }

  void DrawShading(VYRRender& render) const override;

 protected:
  VYR2DBoundingBox MeasureContent() const override { return BoxOf(ToShape()); }

 private:
  DrawnImage ToShape() const;

  VYRMathPoint2Df origin_;
  VYRPixelImage_var image_;
};

// The shapes of a vector image, in a bag whose matrix is left to the caller.
class VYR2DImageVectorRep : public VYR2DBagRep {
 public:
  explicit VYR2DImageVectorRep(const VYRVectorImage& image, const VYRMathPoint2Df& origin = {});
};
