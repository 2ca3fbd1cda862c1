#pragma once

#include <unordered_map>

#include "host/graphics/VYR3DRep.h"

// An object that is shown in space.
struct VYRI3DGeoVisu : virtual VYRBaseUnknown {
  // A new representation, or null. Nothing is cached.
  virtual std::shared_ptr<VYR3DRep> BuildRep() = 0;
  // The current representation, built if need be, as are those of the objects in it.
  virtual std::shared_ptr<VYR3DRep> GetRep() = 0;
  // The representation that GetRep gave last, or null.
  virtual std::shared_ptr<VYR3DRep> GiveRep() const = 0;
};
using VYRI3DGeoVisu_var = VYRHandle<VYRI3DGeoVisu>;

// A place in which objects are shown in space. VYRVisManager attaches them to it.
class VYR3DViewpoint {
 public:
  bool IsShowing(const VYRBaseUnknown& object) const { return attached_.contains(object.GetSerial()); }

 private:
  friend class VYRVisManager;
  std::unordered_map<std::uint64_t, std::shared_ptr<VYR3DRep>> attached_;
};
