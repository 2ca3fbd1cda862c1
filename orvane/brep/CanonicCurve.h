#pragma once

// Recognises the line or circle that a generated curve follows. The version is that of the view's generation.

#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/solid/VYRSolidHandles.h"
#include "orvane/support/VYRExport.h"

enum class CanonicCurveMode {
  kInSpace = 0,   // A VYRLine or a VYRCircle.
  kOnSupport = 1  // A VYRPLine or a VYRPCircle on the plane of the given curve.
};

// An item's own curve when that is a line or a circle, in either mode. Otherwise the converted curve, or null; or the
// item's curve again when it was sampled and found to be neither.
VYR_EXPORT VYRGeometry_var GetCanonicCurveFromDrawEdge(const VYRIDrawItem_var& item, CanonicCurveMode mode,
                                                       int version);

// Asks the modeller for an exact conversion, and falls back on the fit. Null without a drafting session.
VYRGeometry_var ConvertToCanonicCurve(const VYRCurve_var& curve, CanonicCurveMode mode, int version);

// The circle or line that passes samples of the curve, or the curve itself when none does. In space a circle is always
// a full one. On the support it is an arc, so a closed curve gives null there, as does a curve without a support.
VYRGeometry_var FitCanonicCurveThroughSamples(const VYRCurve_var& curve, CanonicCurveMode mode, int version);
