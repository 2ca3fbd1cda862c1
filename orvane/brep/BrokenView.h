#pragma once

// Converts between the full projection of a broken view and its broken layout, in which the pieces are moved together.
// Every function answers E_FAIL, and leaves its output alone, for a view that is not broken. An output may be the
// input itself.

#include <span>

#include "host/drawing/interfaces/VYRDraftingHandles.h"
#include "host/features/VYRISpecObject.h"
#include "host/math/VYRMathPoint2D.h"
#include "host/system/VYRStatus.h"
#include "orvane/support/VYRExport.h"

class VYR2DBagRep;

// S_FALSE for a point in a removed band, its borders included; it goes to the nearer border.
VYR_EXPORT HRESULT GetPointInBrokenView(const VYRIView_var& view, const VYRMathPoint2D& point,
                                        VYRMathPoint2D& converted);
// S_FALSE for a point strictly inside a gap; it goes to the nearer border of the band that the gap stands for.
VYR_EXPORT HRESULT GetPointInUnbreakView(const VYRIView_var& view, const VYRMathPoint2D& point,
                                         VYRMathPoint2D& converted);

// Takes points into the broken layout, up to the first that fails, and answers the status of the last one tried.
// E_INVALIDARG for a null view or too short an output; E_FAIL without points.
VYR_EXPORT HRESULT TranslateWithBroken(const VYRIView_var& view, std::span<const VYRMathPoint2D> points,
                                       std::span<VYRMathPoint2D> converted);
// The same in the view that is the feature's father.
VYR_EXPORT HRESULT TranslateWithBroken(const VYRISpecObject_var& feature, std::span<const VYRMathPoint2D> points,
                                       std::span<VYRMathPoint2D> converted);

// Replaces the translation of a bag by the move that takes the point into the broken layout.
VYR_EXPORT HRESULT TranslateBagRepWithPoint(VYR2DBagRep* bag, const VYRMathPoint2D& point, const VYRIView_var& view);
// The same in the view that is the feature's father.
VYR_EXPORT HRESULT TranslateBagRepWithPoint(VYR2DBagRep* bag, const VYRMathPoint2D& point,
                                            const VYRISpecObject_var& feature);
