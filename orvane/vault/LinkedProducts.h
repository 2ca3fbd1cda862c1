#pragma once

// The products that a generated view leads to.

#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/solid/interfaces/VYRIProduct.h"

// The instances that the view was limited to, or else its source; none when it shows no product.
VYRListValVYRBaseUnknown_var ListLinkedProducts(VYRIDftGenViewLinks& links);

namespace linked_products_detail {

template <class Visit>
void VisitDescendants(const VYRIProduct& product, Visit& visit) {
  VYRProductList children = product.GetChildren();
  for (VYRIProduct_var& listed : children) {
    // Let go while the child is still at hand, and not in one more walk over all of them at the end.
    const VYRIProduct_var child = std::move(listed);
    if (const VYRIProductInSession_var instance = child) visit(instance);
    VisitDescendants(*child, visit);
  }
}

}  // namespace linked_products_detail

// Every product below one, each before its own children, and then that one itself: the order in which the vault is
// told of them. Each is visited as soon as it is reached, while what it holds is still at hand, rather than after all
// were listed; a large assembly is so walked once and not three times. The visit must not change the tree.
template <class Visit>
void ForEachSubProductThenSelf(const VYRIProductInSession_var& top, Visit visit) {
  if (const VYRIProduct_var product = top) linked_products_detail::VisitDescendants(*product, visit);
  visit(top);
}
