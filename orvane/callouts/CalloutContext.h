// What a callout reads from its operator and from the view that holds it.
#pragma once

#include <span>
#include <vector>

#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/VYRIViewName.h"
#include "host/math/VYRMathPoint.h"
#include "host/math/VYRMathPoint2D.h"

// Whether the operator is drawn in one view and shapes another: a section, a projection or a detail.
bool HasCalloutView(const VYRBaseUnknown_var& viewOperator);

// The name of the view that an operator shapes. Null for an operator that lies in no view.
VYRIViewName_var FindShapedViewName(const VYRISpecObject_var& viewOperator);
// The parameter that holds the letter of a view. Null for a null name.
VYRISpecObject_var FindIdent(const VYRIViewName_var& name);

// The scale as the make-up stores it; 1 for what is no view or has no make-up.
double GetMakeUpScale(const VYRIView_var& view);
// The same, fit to divide by: 0 counts as 1.
double GetNonZeroMakeUpScale(const VYRIView_var& view);

// Projects points on the plane of a view, or on the default plane when it has none, and gives their view coordinates.
std::vector<VYRMathPoint2D> ProjectIntoView(std::span<const VYRMathPoint> points, const VYRIView_var& view);
