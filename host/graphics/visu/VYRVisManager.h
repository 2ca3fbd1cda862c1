#pragma once

#include <memory>
#include <optional>

#include "host/graphics/VYR2DRep.h"
#include "host/graphics/visu/VYRPathElement.h"

class VYR3DViewpoint;

// A place in which objects are shown. It has no window: it holds their representations in a bag.
class VYR2DViewpoint {
 public:
  VYR2DBagRep& GetBag() { return bag_; }

 private:
  VYR2DBagRep bag_;
};

// Shows objects in viewpoints, and turns picks into selections.
class VYRVisManager {
 public:
  static VYRVisManager& GetVisManager();

  // Builds the representation of the path's leaf and puts it into the viewpoint. E_FAIL when it has none.
  HRESULT AttachTo(const VYRPathElement& path, VYR2DViewpoint& viewpoint) const;
  // E_FAIL when the leaf is not attached. Its representation stays cached.
  HRESULT DetachFrom(const VYRPathElement& path, VYR2DViewpoint& viewpoint) const;
  // The same in space, through VYRI3DGeoVisu.
  HRESULT AttachTo(const VYRPathElement& path, VYR3DViewpoint& viewpoint) const;
  HRESULT DetachFrom(const VYRPathElement& path, VYR3DViewpoint& viewpoint) const;

  // The selection of what lies nearest to a point of the paper, if anything lies within the distance.
  std::optional<VYRPathElement> Select(const VYR2DRep& rep, const VYRMathPoint2D& point, double distance) const;
};
