#pragma once

#include "host/drawing/interfaces/elements/VYRIDrwImageBase.h"
#include "host/drawing/interfaces/elements/VYRIDrwPicture.h"
#include "host/drawing/toolboxes/VYRDrwGenericFactory.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/graphics/images/VYRPixelImage.h"
#include "host/graphics/images/VYRVectorImage.h"

// Makes pictures in the view or 2D component that is its context. The creators answer null for a null image or a place
// that is not finite, and raise "MemoryAllocationFailed", leaving no feature behind, for one that cannot be stored.
class VYRDrwPictureFactory : public VYRDrwGenericFactory {
 public:
  using VYRDrwGenericFactory::VYRDrwGenericFactory;

  // A picture that is not set in context has no father yet, and will turn with the view that it is given to.
  VYRIDrwPicture_var CreatePictureFromPixelImage(const VYRPixelImage_var& image, double x, double y, bool setInContext);
  VYRIDrwPicture_var CreatePictureFromVectorImage(const VYRVectorImage_var& image, double x, double y);

  HRESULT GetStartUp(VYRISpecObject_var& startUp) override;
  HRESULT ApplyFactoryStyle(const VYRISpecObject_var& /*picture*/) override { return S_OK; }
  HRESULT AggregateInContext(const VYRISpecObject_var& picture) override;

 private:
  struct Description {
    VYRMathPoint2D position;
    double width;
    double height;
    PictureType type;
    bool setInContext;
  };

  VYRIDrwPicture_var Create(const VYRBaseUnknown_var& image, const Description& description);
  static void InitPictureAttributes(const Description& description, const VYRISpecAttrAccess_var& attributes);
};
