#pragma once

// Fits the projected axis of a face to the items that a view generated for it.

#include "host/features/VYRISpecObject.h"
#include "host/math/VYRMathLine2D.h"
#include "host/math/VYRMathTransformation.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "orvane/support/VYRExport.h"

// What an axis must do against the box of its face's items to be worth drawing.
enum class AxisVisibilityTest {
  kNone = 0,
  kCrossesBox = 1,
  kCrossesBoxOffItsSides = 2,  // A horizontal or vertical axis must also not run along a side.
};

// Stretches the segment, along its line in the broken layout, over the items. S_FALSE when it is not to be drawn;
// E_INVALIDARG for a segment without length or without items.
HRESULT RelimitAxisLineOnItems(VYRMathLine2D& segment, const VYRListValVYRIDrawItem& items, AxisVisibilityTest test);

// The same, but an axis that misses its items is still drawn when it crosses the projected box of the face. The
// placement may be null.
HRESULT CheckAxisLineAgainstFaceBox(VYRMathLine2D& segment, const VYRListValVYRIDrawItem& items,
                                    const VYRFace_var& face, const VYRMathPlane& viewPlane,
                                    const VYRMathTransformation* placement, AxisVisibilityTest test);

// How an aligned section unfolded the first of the items that it moved. E_FAIL when it moved none.
HRESULT GetItemsUnfoldTransformation(VYRMathTransformation& unfolding, const VYRListValVYRIDrawItem& items,
                                     bool unfold);

// How an aligned section unfolds what lies behind one line of its profile. E_FAIL for any other feature.
VYR_EXPORT HRESULT GetDepliTransfo(const VYRISpecObject_var& profileElement, VYRMathTransformation& unfolding);
