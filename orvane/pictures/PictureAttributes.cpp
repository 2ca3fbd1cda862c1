/*
 * Reads and writes two real attributes as one value, and raises the error for an image that cannot
 * be kept. Read and Write check that both attributes exist before they touch the caller's values
 * or the stored ones.
 */
#include "orvane/pictures/PictureAttributes.h"

#include <cmath>

#include "host/system/VYRDrwError.h"
#include "host/system/session/VYRMsgCatalog.h"
#include "orvane/support/VYRAssert.h"

HRESULT RealPair::Read(const VYRISpecAttrAccess_var& attributes, double& firstValue, double& secondValue) const {
  VYR_REQUIRE_HANDLE(attributes, E_UNEXPECTED);
  VYR_REQUIRE(attributes->HasAttribute(first) && attributes->HasAttribute(second), "", E_UNEXPECTED);
  firstValue = attributes->GetDouble(first);
  secondValue = attributes->GetDouble(second);
  return S_OK;
}

HRESULT RealPair::Write(const VYRISpecAttrAccess_var& attributes, double firstValue, double secondValue) const {
  VYR_REQUIRE_HANDLE(attributes, E_UNEXPECTED);
  // Any finite place or size is stored as given; one that is not would spread into every corner and pixel.
  if (!std::isfinite(firstValue) || !std::isfinite(secondValue)) return E_INVALIDARG;
  // The comparison is exact, without a tolerance, so even the smallest change is stored.
  if (attributes->GetDouble(first) == firstValue && attributes->GetDouble(second) == secondValue) return S_FALSE;
  VYR_REQUIRE(attributes->HasAttribute(first) && attributes->HasAttribute(second), "", E_UNEXPECTED);
  const HRESULT status = attributes->SetDouble(first, firstValue);
  // The second value is written only once the first has been accepted, and its status is then the
  // answer.
  return FAILED(status) ? status : attributes->SetDouble(second, secondValue);
}

void RaiseMemoryAllocationFailed() {
  // The one key both identifies the error and finds its text in the catalog.
  constexpr const char* kKey = "MemoryAllocationFailed";
  throw VYRDrwError(kKey, VYRMsgCatalog::BuildMessage("OrvaneErrorCatalog", kKey).ConvertToChar());
}
