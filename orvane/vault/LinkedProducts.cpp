#include "orvane/vault/LinkedProducts.h"

#include "host/features/VYRIContainer.h"
#include "host/system/VYRIUnknownList.h"

VYRListValVYRBaseUnknown_var ListLinkedProducts(VYRIDftGenViewLinks& links) {
  if (links.HasInstanceList()) return links.ListLinks(kIid<VYRILinkableObject>)->Items();
  const VYRBaseUnknown_var source = links.GetSourceProduct();
  return source ? VYRListValVYRBaseUnknown_var{source} : VYRListValVYRBaseUnknown_var();
}
