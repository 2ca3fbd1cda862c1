#pragma once

#include <memory>

#include "host/features/events/VYRModelEvents.h"

class VYR2DRep;
class VYRPathElement;
class VYRPickPath;

// An object that is shown in two dimensions. Implement it by deriving from VYRExtIVisu, and register this interface
// alone: the host then passes on the model events for as long as there is a representation. One that must hear them
// without a representation, as a bag that passes them on to members shown on their own, registers VYRIModelDisplay too.
struct VYRI2DGeoVisu : VYRIModelDisplay {
  // A new representation, or null. Nothing is cached.
  virtual std::shared_ptr<VYR2DRep> BuildRep() = 0;
  // The current representation. The first call builds it and gives it the object's visual properties.
  virtual std::shared_ptr<VYR2DRep> GetRep() = 0;
  // The current representation, or null when none has been built.
  virtual std::shared_ptr<VYR2DRep> GiveRep() const = 0;
  // Gives the current representation the visual properties that are set on the object.
  virtual void SetGraphicAttribut() = 0;
  // Adds to the path what a pick in this object's representation stands for.
  virtual HRESULT DecodeGraphic(const VYRPickPath& pick, VYRPathElement& path) = 0;
};
using VYRI2DGeoVisu_var = VYRHandle<VYRI2DGeoVisu>;
