#pragma once

#include "host/system/VYRHandle.h"

// An export works on a copy of the drawing, and has each copied feature take up its references again. The host exports
// nothing: the context is the caller's.

class VYRBaseUnknown_Associations;

enum class VYRExportState { kExported = 0, kLeftOut = 1, kPending = 2 };

struct VYRIPVQPDFExportContext : virtual VYRBaseUnknown {
  virtual HRESULT GetExportState(const VYRBaseUnknown_var& element, VYRExportState& state) = 0;
};
using VYRIPVQPDFExportContext_var = VYRHandle<VYRIPVQPDFExportContext>;

struct VYRIPVQPDFExportData : virtual VYRBaseUnknown {
  // S_FALSE while a reference is pending, E_FAIL when one is left out.
  virtual HRESULT RefreshReferences(const VYRBaseUnknown_Associations& associations,
                                    const VYRIPVQPDFExportContext_var& context) = 0;
};
using VYRIPVQPDFExportData_var = VYRHandle<VYRIPVQPDFExportData>;
