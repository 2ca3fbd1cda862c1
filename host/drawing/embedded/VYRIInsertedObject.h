// An object of another application, inserted into a view as a "DrwOleSite". No such application runs here, so the
// object is the BMP rendering that it was last given.
#pragma once

#include <cstdint>
#include <vector>

#include "host/math/VYRMathPoint2D.h"
#include "host/system/VYRHandle.h"
#include "host/system/events/VYRNotification.h"

struct VYRIOleInsertedObject : virtual VYRBaseUnknown {
  // The bytes of a BMP file; empty when there is no rendering.
  virtual std::vector<std::uint8_t> GetBmpRendering() = 0;
  // Sends the content event while the object is observed.
  virtual HRESULT SetBmpRendering(std::vector<std::uint8_t> bytes) = 0;
};
using VYRIOleInsertedObject_var = VYRHandle<VYRIOleInsertedObject>;

// Observations are counted: the object reports changes while one has begun and not ended.
struct VYRIInsertedObject : virtual VYRBaseUnknown {
  virtual void BeginObservation() = 0;
  virtual void EndObservation() = 0;
};
using VYRIInsertedObject_var = VYRHandle<VYRIInsertedObject>;

struct VYRIContentObjectEvents : virtual VYRBaseUnknown {
  // The event that the object publishes when its content has changed.
  virtual VYREventName GetContentChangedEventName() const = 0;
};
using VYRIContentObjectEvents_var = VYRHandle<VYRIContentObjectEvents>;

// Adds an embedded object to a view's "OLESiteList" and announces it. Null for anything that is no view.
VYRIOleInsertedObject_var VYRInsertObject(const VYRBaseUnknown_var& view, std::vector<std::uint8_t> bmpRendering,
                                          const VYRMathPoint2D& position, double width, double height);
