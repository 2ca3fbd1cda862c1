// From products and shapes to their bodies.
#pragma once

#include <cstdint>

#include "host/solid/interfaces/VYRIDftGenRequest.h"
#include "host/solid/interfaces/VYRIProduct.h"

struct VYRPlacedBody {
  VYRIProduct_var instance;  // Null for a shape that was asked by itself.
  VYRBody_var body;
  VYRMathTransformation placement;
};

// The finite bodies of a part, a tool or a legacy model (its shown solids); none for anything else.
VYRList<VYRBody_var> VYRListBodies(const VYRBaseUnknown_var& shape);
// The current body of that id in the product's own shape, or null.
VYRBody_var VYRFindBody(const VYRIProduct_var& product, const VYRTopologyId& bodyId);
// The bodies of a shape, or of a product and of all under it that is shown and represented in drawings, in the order
// of the tree and placed in the source's own space.
std::vector<VYRPlacedBody> VYRListShownBodies(const VYRBaseUnknown_var& source);
// The smallest box around the domains that the context wants, placed.
VYRMathBox VYRGetPlacedBox(const VYRPlacedBody& placed, const VYRDftGenContext& context);

// Changes with the product, with any product under it and with their shapes; 0 for null.
std::int32_t VYRGetChangeStamp(const VYRIProduct_var& product);
