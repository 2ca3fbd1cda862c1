#pragma once

#include "host/system/VYRHandle.h"
#include "orvane/support/VYRExport.h"

// Applies a drafting standard, by name, to the drawing or 2D layout that holds an element. Nothing happens for an
// element outside any, or for an unknown name.
VYR_EXPORT void DRW_SET_STANDARD(const VYRBaseUnknown_var& element, const VYRUnicodeString& standardName);
