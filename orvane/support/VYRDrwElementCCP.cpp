/*
 * Lets copy and paste of an element take its special path only when the format is not plain
 * native. In that format BoundaryExtract declines, Create records an association with null, and
 * PostProcessPaste does nothing more.
 */
#include "orvane/support/VYRDrwElementCCP.h"

#include "orvane/support/VYRAssert.h"

bool VYRDrwElementCCP::BoundaryExtract(VYRListValVYRBaseUnknown_var& toCopy,
                                       const VYRListValVYRBaseUnknown_var& selection, const VYRFormat* format) {
  VYR_REQUIRE_POINTER(format, false);
  return !format->IsPlainNative() && ObjectCCP_SPEC::BoundaryExtract(toCopy, selection, format);
}

bool VYRDrwElementCCP::Create(VYRBaseUnknown_Associations& associations, const VYRFormat* format) {
  VYR_REQUIRE_POINTER(format, false);
  if (!format->IsPlainNative()) return ObjectCCP_SPEC::Create(associations, format);
  // Returning true without this entry would leave the element out of the associations.
  associations.AddAssociation(this, nullptr);
  return true;
}

HRESULT VYRDrwElementPostProcess::PostProcessPaste(const VYRListValVYRBaseUnknown_var& /*pasted*/,
                                                   const VYRFormat* format, VYRPasteContext context,
                                                   VYRPasteMode mode) {
  // Tested before the format, so a null format is reported only for a paste that would use it.
  if (context != VYRPasteContext::kWithFather || mode == VYRPasteMode::kIntoClipboard) return S_OK;
  VYR_REQUIRE_POINTER(format, E_UNEXPECTED);
  if (!format->IsPlainNative()) PostProcessAdd(*format);
  return S_OK;
}
