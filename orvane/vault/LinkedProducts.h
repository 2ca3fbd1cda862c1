#pragma once

// The products that a generated view leads to.

#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/solid/interfaces/VYRIProduct.h"

// The instances that the view was limited to, or else its source; none when it shows no product.
VYRListValVYRBaseUnknown_var ListLinkedProducts(VYRIDftGenViewLinks& links);

// Every product below one, and then that one itself: the order in which the vault is told of them.
VYRList<VYRIProductInSession_var> ListSubProductsThenSelf(const VYRIProductInSession_var& top);
