#pragma once

#include <type_traits>

#include "host/annotation/interfaces/VYRIAnnFactory.h"
#include "orvane/support/VYRAssert.h"

// Hands a call to the annotation modeler's factory of a view. A view without one is reported, and gives E_UNEXPECTED or
// a null handle.
template <class Call>
auto AskModeler(const VYRIAnnFactory_var& modeler, const Call& call, VYRAssertionPlace place = VYRAssertionPlace()) {
  using Result = decltype(call(*modeler));
  if (VYRCheckHandle(modeler, place)) return call(*modeler);
  if constexpr (std::is_same_v<Result, HRESULT>) {
    return E_UNEXPECTED;
  } else {
    return Result();
  }
}
