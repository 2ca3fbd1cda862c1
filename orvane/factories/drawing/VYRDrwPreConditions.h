#pragma once

#include "host/system/VYRHandle.h"
#include "orvane/support/VYRExport.h"

// Tests by which commands choose the objects that they accept. All answer false for null.

// Whether the object is a 2D component.
VYR_EXPORT bool VYRDrwDetailPreCond(const VYRBaseUnknown_var& object);
// Whether it is an instance of a 2D component.
VYR_EXPORT bool VYRDrwDittoPreCond(const VYRBaseUnknown_var& object);
// Whether it is a feature placed directly in a sheet.
VYR_EXPORT bool VYRDrwViewCstrPreCond(const VYRBaseUnknown_var& object);
