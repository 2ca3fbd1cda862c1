#include "orvane/vault/LinkedProducts.h"

#include "host/features/VYRIContainer.h"
#include "host/system/VYRIUnknownList.h"

namespace {

using Visit = std::function<void(const VYRIProductInSession_var&)>;

void VisitDescendants(const VYRIProduct& product, const Visit& visit) {
  VYRProductList children = product.GetChildren();
  for (VYRIProduct_var& listed : children) {
    // Let go while the child is still at hand, and not in one more walk over all of them at the end.
    const VYRIProduct_var child = std::move(listed);
    if (const VYRIProductInSession_var instance = child) visit(instance);
    VisitDescendants(*child, visit);
  }
}

}  // namespace

VYRListValVYRBaseUnknown_var ListLinkedProducts(VYRIDftGenViewLinks& links) {
  if (links.HasInstanceList()) return links.ListLinks(kIid<VYRILinkableObject>)->Items();
  const VYRBaseUnknown_var source = links.GetSourceProduct();
  return source ? VYRListValVYRBaseUnknown_var{source} : VYRListValVYRBaseUnknown_var();
}

void ForEachSubProductThenSelf(const VYRIProductInSession_var& top, const Visit& visit) {
  if (const VYRIProduct_var product = top) VisitDescendants(*product, visit);
  visit(top);
}
