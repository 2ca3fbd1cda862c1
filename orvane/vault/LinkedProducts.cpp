#include "orvane/vault/LinkedProducts.h"

#include "host/features/VYRIContainer.h"
#include "host/system/VYRIUnknownList.h"

VYRListValVYRBaseUnknown_var ListLinkedProducts(VYRIDftGenViewLinks& links) {
  if (links.HasInstanceList()) return links.ListLinks(kIid<VYRILinkableObject>)->Items();
  const VYRBaseUnknown_var source = links.GetSourceProduct();
  return source ? VYRListValVYRBaseUnknown_var{source} : VYRListValVYRBaseUnknown_var();
}

VYRList<VYRIProductInSession_var> ListSubProductsThenSelf(const VYRIProductInSession_var& top) {
  const VYRIProduct_var product = top;
  const std::optional<VYRProductList> below = product ? product->GetAllChildren() : std::nullopt;
  VYRList<VYRIProductInSession_var> products;
  if (below) products = VYRQueryAll<VYRIProductInSession>(*below);
  products.Append(top);
  return products;
}
