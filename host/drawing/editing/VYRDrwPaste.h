// Copy, cut and paste in a drawing, in one step and without a clipboard.
#pragma once

#include "host/features/paste/VYRICutAndPastable.h"

// Both paste the selection into a view or a sheet, or onto the curve that a fill shall take as its boundary. They
// answer the copies of the selected features that survive: one that cannot live in the target deletes itself.
VYRListValVYRBaseUnknown_var VYRDrwCopyAndPaste(const VYRListValVYRBaseUnknown_var& selection,
                                                const VYRBaseUnknown_var& target,
                                                const VYRFormat& format = VYRFormat::Direct());
VYRListValVYRBaseUnknown_var VYRDrwCutAndPaste(const VYRListValVYRBaseUnknown_var& selection,
                                               const VYRBaseUnknown_var& target,
                                               const VYRFormat& format = VYRFormat::Direct());

// The view that takes what is pasted into a target: the target itself, or the current view of a sheet.
VYRHandle<struct VYRIView> VYRGetPasteView(const VYRBaseUnknown_var& target);
