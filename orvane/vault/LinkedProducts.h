#pragma once

// The products that a generated view leads to.

#include <functional>

#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/solid/interfaces/VYRIProduct.h"

// The instances that the view was limited to, or else its source; none when it shows no product.
VYRListValVYRBaseUnknown_var ListLinkedProducts(VYRIDftGenViewLinks& links);

// Every product below one, each before its own children, and then that one itself: the order in which the vault is
// told of them. Each is visited as soon as it is reached, while what it holds is still at hand, rather than after all
// were listed; a large assembly is so walked once and not three times. The visit must not change the tree.
void ForEachSubProductThenSelf(const VYRIProductInSession_var& top,
                               const std::function<void(const VYRIProductInSession_var&)>& visit);
