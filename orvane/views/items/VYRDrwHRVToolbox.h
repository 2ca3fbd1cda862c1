#pragma once

#include <memory>

#include "host/drawing/interfaces/VYRIView.h"
#include "host/graphics/VYRGraphicPrimitive.h"
#include "orvane/support/VYRExport.h"

// Services for the views that are held as graphics. A new primitive takes over the identifier of its source; where none
// is made, the result is the source itself.
class VYR_EXPORT VYRDrwHRVToolbox {
 public:
  using Primitive = std::shared_ptr<VYRGraphicPrimitive>;

  // For one segment, a polyline or an arc. Any arc comes back as a closed polyline.
  static HRESULT CreateZigZagGP(const Primitive& source, Primitive& result);
  // Recovers a polyline from its zig-zag, in which each of its inner vertices is doubled.
  static HRESULT CreateUnZigZagGP(const Primitive& source, Primitive& result);
  // S_OK when every breakout of the view, and every further one, cuts square to the view and towards the viewer.
  static HRESULT IsBreakoutViewCompatibleWithHRV(const VYRIView_var& view,
                                                 const VYRListValVYRISpecObject_var& furtherBreakOuts = {});
};
