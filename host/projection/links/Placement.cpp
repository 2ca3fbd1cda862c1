/*
 * Multiplies relative positions from an instance up to a given product, which brings the instance
 * into the space of a view's source; where that walk does not meet the source, the absolute
 * position serves.
 */
#include "host/projection/links/Placement.h"

#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/solid/interfaces/VYRIProduct.h"

std::optional<VYRMathTransformation> FindPlacementUnder(const VYRIProduct_var& instance, const VYRIProduct_var& top) {
  VYRMathTransformation placement;
  for (VYRIProduct_var product = instance; product; product = product->GetFatherProduct()) {
    if (product == top) return placement;
    // Fathers multiply on the left: an instance P in a sub-assembly S below top gives S * P, and
    // top's own position stays out.
    placement = VYRIMovable_var(product)->GetRelativePosition() * placement;
  }
  return std::nullopt;
}

VYRMathTransformation GetPlacementInView(const VYRIProduct_var& instance, const VYRBaseUnknown_var& view) {
  if (!instance) return {};
  VYRIDftGenViewLinks_var links;
  if (const VYRIDftGenView_var generated = VYRGetHlrView(view); generated && SUCCEEDED(generated->GetLinks(links))) {
    if (const auto placement = FindPlacementUnder(instance, links->GetSourceProduct())) return *placement;
  }
  return VYRIMovable_var(instance)->GetAbsolutePosition();
}
