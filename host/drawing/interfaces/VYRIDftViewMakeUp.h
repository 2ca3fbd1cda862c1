#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// Position, scale and angle (radians) on the sheet. A view answers it by forwarding to its make-up, and fails
// without one.
struct VYRIDftViewPositioning : virtual VYRBaseUnknown {
  virtual HRESULT GetPosition(double& x, double& y) = 0;
  virtual HRESULT SetPosition(double x, double y) = 0;
  virtual HRESULT GetScale(double& scale) = 0;
  // E_INVALIDARG unless the scale is positive.
  virtual HRESULT SetScale(double scale) = 0;
  virtual HRESULT GetAngle(double& angle) = 0;
  virtual HRESULT SetAngle(double angle) = 0;
};
using VYRIDftViewPositioning_var = VYRHandle<VYRIDftViewPositioning>;

// Ties the position of a view to another view.
struct VYRIDftPositionLink : virtual VYRBaseUnknown {
  virtual VYRIView_var GetReferenceView() = 0;
};
using VYRIDftPositionLink_var = VYRHandle<VYRIDftPositionLink>;

// The feature that shows a view or a 2D component on a sheet: the one store of its position, scale and angle.
struct VYRIDftViewMakeUp : virtual VYRIDftViewPositioning {
  virtual HRESULT GetView(VYRIView_var& view) = 0;

  // The link and the relation that drives it are only stored; nothing moves the view. E_FAIL without a link.
  virtual HRESULT GetPositionLink(VYRIDftPositionLink_var& link, VYRBaseUnknown_var& relation) = 0;
  virtual HRESULT SetPositionLink(const VYRIView_var& referenceView, const VYRISpecObject_var& relation) = 0;
};
