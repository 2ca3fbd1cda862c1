#pragma once

#include <optional>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwImageBase.h"
#include "host/drawing/interfaces/elements/VYRIDrwPicture.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/graphics/images/VYRPixelImage.h"

// The behaviour of a "DrwPicture". Its state lies in the feature's attributes; the two members are caches.
class VYRDrwPicture : public VYRIDrwPicture, public VYRIDrwImageBase, public VYRIDibPicture, public VYRIDrwUndoRedo {
 public:
  HRESULT GetPosition(double& x, double& y) override;
  HRESULT SetPosition(double x, double y) override;
  HRESULT GetSize(double& width, double& height) override;
  HRESULT SetSize(double width, double height) override;
  HRESULT GetOriginalSize(double& width, double& height) override;
  HRESULT GetLockRatio(bool& locked) override;
  HRESULT SetLockRatio(bool locked) override;
  // Vector pictures have no crops. Those of a pixel picture are stored unchecked.
  HRESULT GetCrops(double& top, double& bottom, double& left, double& right) override;
  HRESULT SetCrops(double top, double bottom, double left, double right) override;
  HRESULT GetPictureType(PictureType& type) override;
  bool IsCurrentModelVersion() override;
  HRESULT GetPictureCorners(VYRMathPoint2D& first, VYRMathPoint2D& second, VYRMathPoint2D& third,
                            VYRMathPoint2D& fourth) override;

  HRESULT GetAngle(double& angle) override;
  HRESULT SetAngle(double angle) override;
  HRESULT GetOrientationReference(OrientationReference& reference) override;
  HRESULT SetOrientationReference(OrientationReference reference) override;

  // These are in VYRDrwPictureImage.cpp.
  HRESULT GetImage(VYRBaseUnknown_var& image) override { return GetPictureImage(image); }
  HRESULT GetPictureImage(VYRBaseUnknown_var& image) override;
  HRESULT GetPictureCompression(int& code, int& size, double& ratio) override;
  HRESULT SetPictureCompression(int code, int& size, double& ratio) override;

  HRESULT OnUndoRedo() override { return AfterUndoRedo(); }

 private:
  // The image last decoded, and the stored bytes that it came from.
  struct Decoded {
    std::weak_ptr<VYROctets::element_type> bytes;
    VYRPixelImage_var image;
  };

  HRESULT AfterUndoRedo();
  OrientationReference DeriveOrientationReference(const VYRISpecAttrAccess& attributes, int version);
  HRESULT ReadStoredBytes(VYROctets& bytes) const;
  VYRPixelImage_var DecodePixels(const VYROctets& bytes);

  // It outlasts a change of the picture's father or image.
  std::optional<OrientationReference> orientationReference_;
  Decoded decoded_;
};
