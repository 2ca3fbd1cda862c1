#pragma once

// Creates the lines of the generation of a view, which have the owner "GenDrw" and are given their geometry by the
// caller. Threads come from VYRDrwThreadFactory::CreateDrwThread.

#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/math/VYRMathLine2D.h"
#include "host/solid/VYRSolidHandles.h"
#include "orvane/support/VYRExport.h"

// Bare lines. All three fail in a view without dress-up, the first with its fatherless line in the output. The axis
// line and the thread are announced unless the caller announces them itself.
HRESULT CreateAxisLineInView(const VYRIView_var& view, VYRIDrwAxisLine_var& line, bool isAnnounced = true);
// It is not announced.
HRESULT CreateCenterLineInView(const VYRIView_var& view, VYRIDrwCenterLine_var& line);
// Into a handle that is still null.
HRESULT CreateThreadInView(const VYRIView_var& view, VYRIDrwThread_var& thread, bool isAnnounced = true);

// On a face, from which later builds compute it. Null, and nothing left behind, when it cannot be built. It is not
// announced.
VYR_EXPORT VYRIDrwAxisLine_var CreateDrwAxisLine(const VYRFace_var& face, const VYRBody_var& body,
                                                 const VYRIProduct_var& product, const VYRIView_var& view,
                                                 const VYRMathLine2D& axis);
// On a generation request and a cell, or the product when the body or the cell is null. It is built, and a failure
// leaves nothing behind. The output must still be null.
VYR_EXPORT HRESULT CreateDrwAxisLine(VYRIDrwAxisLine_var& line, const VYRIView_var& view,
                                     const VYRIProduct_var& product, const VYRBaseUnknown_var& request,
                                     const VYRMathLine2D& axis, const VYRBody_var& body, const VYRCell_var& cell);
// On a generation request and a product. It is not built, and may be in the output after a failure.
VYR_EXPORT HRESULT CreateDrwAxisLine(const VYRIView_var& view, const VYRIProduct_var& product,
                                     const VYRBaseUnknown_var& request, const VYRMathLine2D& axis,
                                     VYRIDrwAxisLine_var& line);

// On a face, from which later builds compute it. It is not announced.
VYR_EXPORT VYRIDrwCenterLine_var CreateDrwCenterLine(const VYRFace_var& face, const VYRBody_var& body,
                                                     const VYRIProduct_var& product, const VYRIView_var& view,
                                                     const VYRMathPoint2D& center, double radius);
// On a generation request and a product. It is announced but not built, and may be in the output after a failure.
VYR_EXPORT HRESULT CreateDrwCenterLine(const VYRIView_var& view, const VYRIProduct_var& product,
                                       const VYRBaseUnknown_var& request, const VYRMathPoint2D& center, double radius,
                                       VYRIDrwCenterLine_var& line);
