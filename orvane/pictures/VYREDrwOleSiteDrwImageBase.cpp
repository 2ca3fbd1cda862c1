// An embedded object seen as a picture: one of pixels, without crops, angle or original size.
#include <limits>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/embedded/VYRIInsertedObject.h"
#include "host/graphics/images/VYRPixelImage.h"
#include "host/system/VYRRegistration.h"
#include "host/system/session/VYREnvironment.h"
#include "orvane/pictures/PictureAttributes.h"
#include "orvane/pictures/PictureFrame.h"
#include "orvane/support/VYRAssert.h"

namespace {
RealPair Position() { return {"XPos", "YPos"}; }
RealPair Size() { return {"Width", "Height"}; }

// Folds every success code, S_FALSE included, into S_OK; failures pass through as they are.
HRESULT WithoutUnchanged(HRESULT status) { return FAILED(status) ? status : S_OK; }

// Null when the file is not found on the graphic path.
VYRPixelImage_var ReadIcon() {
  const std::string path = VYRFindPath("OLEObject.bmp", VYRGraphicPath());
  return path.empty() ? nullptr : VYRPixelImage::CreateFromFile(path);
}

// The image itself when the factor asks for no zoom or for an impossible one.
VYRPixelImage_var Zoomed(const VYRPixelImage_var& image, double factor) {
  // Also false for NaN. The upper bound matters for the cast below, which is undefined for a
  // double beyond the range of float.
  const bool fitsSinglePrecision = factor > 0 && factor <= std::numeric_limits<float>::max();
  if (!image || factor == 1 || !fitsSinglePrecision) return image;
  const VYRPixelImage_var zoomed = image->CreateZoomedImage(static_cast<float>(factor));
  // A zoom that fails falls back to the image in its own size.
  return zoomed ? zoomed : image;
}

// Position and size are read from and written to attributes of the object itself. What such an
// object cannot offer as a picture answers E_NOTIMPL.
class VYREDrwOleSiteDrwImageBase : public VYRIDrwImageBase {
 public:
  HRESULT GetPosition(double& x, double& y) override { return Position().Read(this, x, y); }
  HRESULT SetPosition(double x, double y) override { return WithoutUnchanged(Position().Write(this, x, y)); }
  HRESULT GetSize(double& width, double& height) override { return Size().Read(this, width, height); }
  HRESULT SetSize(double width, double height) override { return WithoutUnchanged(Size().Write(this, width, height)); }
  HRESULT GetImage(VYRBaseUnknown_var& image) override { return GetOleSiteImage(image); }
  // Leaves both arguments untouched, so a caller must look at the status before using them.
  HRESULT GetOriginalSize(double& /*width*/, double& /*height*/) override { return E_NOTIMPL; }
  HRESULT SetCrops(double /*top*/, double /*bottom*/, double /*left*/, double /*right*/) override { return E_NOTIMPL; }
  bool IsCurrentModelVersion() override { return false; }

  HRESULT GetLockRatio(bool& locked) override {
    locked = false;
    return S_OK;
  }

  HRESULT GetCrops(double& top, double& bottom, double& left, double& right) override {
    // The zeros are written despite the failing status, so a caller that ignores it sees a picture
    // without crops rather than stale values.
    top = bottom = left = right = 0;
    return E_NOTIMPL;
  }

  HRESULT GetPictureType(PictureType& type) override {
    type = PictureType::kPixel;
    return S_OK;
  }

  HRESULT GetPictureCorners(VYRMathPoint2D& first, VYRMathPoint2D& second, VYRMathPoint2D& third,
                            VYRMathPoint2D& fourth) override {
    return ComputeCornersInView(*this, first, second, third, fourth);
  }

 private:
  // Clears the result first, so the early returns leave it null. An iconic object needs only its
  // attributes; the inserted object is asked for solely when its rendering is wanted.
  HRESULT GetOleSiteImage(VYRBaseUnknown_var& image) const {
    image = nullptr;
    const VYRISpecAttrAccess_var attributes(this);
    VYR_REQUIRE_HANDLE(attributes, E_UNEXPECTED);
    VYRPixelImage_var pixels;
    if (attributes->GetBoolean("IconicRepresentation")) {
      pixels = ReadIcon();
    } else {
      const VYRIOleInsertedObject_var object(this);
      VYR_REQUIRE_HANDLE(object, E_UNEXPECTED);
      pixels = VYRPixelImage::ReadMemBMPPixelImage(object->GetBmpRendering());
    }
    // The zoom applies to the icon and the rendering alike. Pixels that could not be read pass
    // through as null and end in E_FAIL.
    image = Zoomed(pixels, attributes->GetDouble("ZoomFactor"));
    return image ? S_OK : E_FAIL;
  }
};

// The class is local to this file, so this object, constructed when the library is loaded, is what
// makes it reachable for DfOleSite.
const VYRRegistration<VYREDrwOleSiteDrwImageBase, VYRIDrwImageBase> registration{VYRClassKind::kCodeExtension,
                                                                                 DfOleSite};
}  // namespace
