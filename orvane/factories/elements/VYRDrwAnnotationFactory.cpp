#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/system/VYRRegistration.h"
#include "orvane/pictures/VYRDrwPictureFactory.h"

namespace {
class VYRDrwAnnotationFactory : public VYRIDrwAnnotationFactory {
 public:
  HRESULT CreateVectorPicture(const VYRVectorImage_var& image, double x, double y,
                              VYRIDrwPicture_var& picture) override {
    picture = VYRDrwPictureFactory(this).CreatePictureFromVectorImage(image, x, y);
    return picture ? S_OK : E_FAIL;
  }

  HRESULT CreatePixelPicture(const VYRPixelImage_var& image, double x, double y, VYRIDrwPicture_var& picture,
                             bool setInContext) override {
    picture = VYRDrwPictureFactory(this).CreatePictureFromPixelImage(image, x, y, setInContext);
    return picture ? S_OK : E_FAIL;
  }
};

const VYRRegistration<VYRDrwAnnotationFactory, VYRIDrwAnnotationFactory> registration{VYRClassKind::kCodeExtension,
                                                                                      {"View", "DrwDetail", "ViewPVQ"}};
}  // namespace
