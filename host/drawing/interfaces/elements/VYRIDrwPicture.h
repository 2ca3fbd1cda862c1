/*
 * Declares a purely abstract interface to a placed image, whose methods return an HRESULT and hand
 * results back through reference parameters.
 */
#pragma once

#include "host/drawing/interfaces/VYRDraftingArguments.h"

// An image placed in a view by its lower left corner. Lengths are in view units.
struct VYRIDrwPicture : virtual VYRBaseUnknown {
  virtual HRESULT GetPosition(double& x, double& y) = 0;
  virtual HRESULT SetPosition(double x, double y) = 0;
  virtual HRESULT GetSize(double& width, double& height) = 0;
  virtual HRESULT SetSize(double width, double height) = 0;
  virtual HRESULT GetOriginalSize(double& width, double& height) = 0;
  virtual HRESULT GetLockRatio(bool& locked) = 0;
  virtual HRESULT SetLockRatio(bool locked) = 0;
  virtual HRESULT GetCrops(double& top, double& bottom, double& left, double& right) = 0;
  // Four doubles in the order top, bottom, left, right: swapped arguments still compile.
  virtual HRESULT SetCrops(double top, double bottom, double left, double right) = 0;
  virtual HRESULT GetPictureImage(VYRBaseUnknown_var& image) = 0;
  virtual HRESULT GetPictureCompression(int& format, int& size, double& ratio) = 0;
  // Size and ratio are non-const references even here, so a caller must pass variables, not
  // literals.
  virtual HRESULT SetPictureCompression(int format, int& size, double& ratio) = 0;
};
using VYRIDrwPicture_var = VYRHandle<VYRIDrwPicture>;
