#pragma once

#include "host/features/VYRISpecObject.h"

class VYRDftAnnotationToolBox {
 public:
  // The scale and the angle, in radians, of the view that shows an annotation: 1 and 0 outside any view.
  static void GetViewScaleForAnnotVisu(const VYRBaseUnknown_var& annotation, double& scale, double& angle);
};

class VYRDrwAnnComponentServices {
 public:
  static constexpr int kCurrentVersion = 1;

  // Stamps the early data of a dimension. E_INVALIDARG for anything else.
  static HRESULT SetCurrentVersionNumber(const VYRBaseUnknown_var& earlyData);
};
