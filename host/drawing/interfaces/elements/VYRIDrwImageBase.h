#pragma once

#include "host/math/VYRMathPoint2D.h"
#include "host/system/VYRHandle.h"

enum class PictureType { kInvalid = -1, kPixel = 0, kVector = 1 };

// Whether a picture's angle is measured on the sheet, or in its view so that it turns with the view.
enum class OrientationReference { kSheet = 0, kView = 1 };

// What pictures and embedded objects have in common: an image that spans (0, 0) to (width, height) in a frame of its
// own, whose origin is the position in the view.
struct VYRIDrwImageBase : virtual VYRBaseUnknown {
  virtual HRESULT GetPosition(double& x, double& y) = 0;
  virtual HRESULT SetPosition(double x, double y) = 0;
  virtual HRESULT GetSize(double& width, double& height) = 0;
  virtual HRESULT SetSize(double width, double height) = 0;
  // A new VYRPixelImage or VYRVectorImage.
  virtual HRESULT GetImage(VYRBaseUnknown_var& image) = 0;
  virtual HRESULT GetOriginalSize(double& width, double& height) = 0;
  virtual HRESULT GetLockRatio(bool& locked) = 0;
  // What is cut off inwards from each edge.
  virtual HRESULT GetCrops(double& top, double& bottom, double& left, double& right) = 0;
  virtual HRESULT SetCrops(double top, double bottom, double left, double right) = 0;
  virtual HRESULT GetPictureType(PictureType& type) = 0;
  virtual bool IsCurrentModelVersion() = 0;
  // Of what the crops leave, in view coordinates and counter-clockwise from the lower left.
  virtual HRESULT GetPictureCorners(VYRMathPoint2D& first, VYRMathPoint2D& second, VYRMathPoint2D& third,
                                    VYRMathPoint2D& fourth) = 0;
};
using VYRIDrwImageBase_var = VYRHandle<VYRIDrwImageBase>;

// A picture that can be turned about its position. Angles are in degrees.
struct VYRIDibPicture : virtual VYRBaseUnknown {
  virtual HRESULT GetPictureCorners(VYRMathPoint2D& first, VYRMathPoint2D& second, VYRMathPoint2D& third,
                                    VYRMathPoint2D& fourth) = 0;
  virtual HRESULT SetOrientationReference(OrientationReference reference) = 0;
  virtual HRESULT GetOrientationReference(OrientationReference& reference) = 0;
  // Stored in (-180, 180]. E_INVALIDARG for an angle that is not finite.
  virtual HRESULT SetAngle(double angle) = 0;
  virtual HRESULT GetAngle(double& angle) = 0;
};
using VYRIDibPicture_var = VYRHandle<VYRIDibPicture>;

// An element that is told when its properties have been edited.
struct VYRIDrwProperties : virtual VYRBaseUnknown {
  virtual HRESULT OnPropertiesChanged() = 0;
};
using VYRIDrwProperties_var = VYRHandle<VYRIDrwProperties>;
