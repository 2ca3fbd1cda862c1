// The interfaces of pictures that this library defines.
#pragma once

#include "host/system/VYRHandle.h"
#include "orvane/support/VYRExport.h"

// Pictures of the first version ignore the placement of the dittos that show them, except for its angle.
inline constexpr int kFirstPictureVersion = 0;
inline constexpr int kCurrentPictureVersion = 4;

struct VYR_EXPORT VYRIDrwPictureModel : virtual VYRBaseUnknown {
  virtual HRESULT SetCurrentVersion() = 0;
  virtual int GetVersion() = 0;
  // Takes a VYRPixelImage or a VYRVectorImage. The picture's stored type decides how it is read back.
  virtual HRESULT StoreImage(const VYRBaseUnknown_var& image) = 0;
};
using VYRIDrwPictureModel_var = VYRHandle<VYRIDrwPictureModel>;

struct VYR_EXPORT VYRIDduPictureModelListener : virtual VYRBaseUnknown {
  virtual HRESULT OnPositionModified() = 0;
  virtual HRESULT OnAngleModified() = 0;
};
using VYRIDduPictureModelListener_var = VYRHandle<VYRIDduPictureModelListener>;

// Holds its listeners weakly, and tells the last one added first.
struct VYR_EXPORT VYRIDduPictureModelObservable : virtual VYRBaseUnknown {
  virtual HRESULT AddListener(const VYRBaseUnknown_var& listener) = 0;
  virtual HRESULT RemoveListener(const VYRBaseUnknown_var& listener) = 0;
  virtual HRESULT NotifyPositionModified() = 0;
  virtual HRESULT NotifyAngleModified() = 0;
};
using VYRIDduPictureModelObservable_var = VYRHandle<VYRIDduPictureModelObservable>;
