#pragma once

#include <optional>

#include "host/drawing/interfaces/elements/VYRIDftDittoVisu.h"
#include "host/graphics/VYR2DRep.h"
#include "host/graphics/images/VYRPixelImage.h"
#include "host/graphics/images/VYRVectorImage.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "orvane/support/VYRExport.h"

struct PictureFrame;

// Shows anything that answers VYRIDrwImageBase as a bag: its content lies in the picture's own frame, and its matrix
// places it. A display matrix is the placement of a ditto, or null. Derived classes supply BuildRep.
class VYR_EXPORT VYRDrwPictureVisuBase : public VYRExtIVisu, public VYRIDftDittoVisu {
 public:
  // Never null.
  std::shared_ptr<VYR2DRep> BuildRepInDitto(const VYRHandle<VYRI2DDitto>& ditto, const VYR3x3Matrix& placement,
                                            int componentVersion) override;

 protected:
  // Fetches the image anew. The bag is empty when there is nothing to draw, and null for an object that is no picture.
  std::shared_ptr<VYR2DBagRep> MyBuildRep(const VYR3x3Matrix* display);
  // Rebuilds the content from the image last fetched, and places it; empties it for a picture out of bounds.
  void ModifyRepOnScale(VYR2DBagRep& bag, const VYR3x3Matrix* display);
  void ModifyRepOnMove(VYR2DBagRep& bag, const VYR3x3Matrix* display);

  // A picture that is horizontal on the sheet is drawn as pixels, any other as a textured polygon.
  virtual HRESULT ModifyRepBitmap(VYR2DBagRep& bag, VYRPixelImage& image, const VYR3x3Matrix* display,
                                  bool forceTexture);
  virtual HRESULT ModifyRepVector(VYR2DBagRep& bag, const VYRVectorImage& image);

 private:
  // The ends are exclusive.
  struct PixelBounds {
    int firstColumn = 0;
    int firstRow = 0;
    int endColumn = 0;
    int endRow = 0;

    bool operator==(const PixelBounds&) const = default;
  };

  // The part of an image that was last cut out, so that moving a cropped picture copies no pixels.
  struct Cutout {
    VYRPixelImage_var source;
    PixelBounds bounds;
    VYRPixelImage_var part;
  };

  static std::optional<PixelBounds> CropInPixels(const VYRPixelImage& image, const PictureFrame& frame);
  HRESULT AddPixels(VYR2DBagRep& bag, VYRPixelImage& image, const PictureFrame& frame);
  VYRPixelImage_var CutOut(const VYRPixelImage& image, const PictureFrame& frame);

  VYRBaseUnknown_var image_;
  Cutout cutout_;
};
