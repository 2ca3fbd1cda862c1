/*
 * Holds the toolbar's state, a blocked flag and the current values, and answers the manager
 * interface from it.
 */
#pragma once

#include "host/drawing/interfaces/VYRIDrwPropTBManager.h"

// The properties toolbar, without its widgets. Hand it to `VYRDrwSession::SetPropertiesToolbar`.
class VYRDrwPropertiesToolbar final : public VYRIDrwPropTBManager {
 public:
  void SetBlocked(bool blocked) { blocked_ = blocked; }
  // Changes made through this reference count from the next GetCurrentColor or
  // ApplyCurrentProperties.
  VYRVisPropertiesValues& CurrentValues() { return values_; }

  bool IsBlocked() override { return blocked_; }
  std::optional<VYRColor> GetCurrentColor() override;
  HRESULT ApplyCurrentProperties(const VYRBaseUnknown_var& element, VisGeometryType geometry,
                                 VisPropertyType property) override;

 private:
  // Only reported: the other methods don't look at it, so callers ask IsBlocked first.
  bool blocked_ = false;
  VYRVisPropertiesValues values_;
};
