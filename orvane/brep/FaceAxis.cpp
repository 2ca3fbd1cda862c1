/*
 * Shortens or extends a projected face axis to the stretch that the face's items occupy, and
 * decides whether it is worth drawing. RelimitAxisLineOnItems shifts the segment into the broken
 * layout, shrinks it to almost nothing and grows it over each item's box, while a slightly
 * enlarged common box is gathered for the visibility test. CheckAxisLineAgainstFaceBox runs that
 * first and turns to the face's own box on S_FALSE alone. The segment is changed in place, so it
 * may differ from the input even when the answer is S_FALSE.
 */
#include "orvane/brep/FaceAxis.h"

#include <array>
#include <cmath>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/VYRAnnViewContAccessTool.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/solid/topology/VYRCell.h"

namespace {

// Of an item's width and height, on each side.
constexpr double kItemBoxMargin = 0.005;

// False when the axis starts and ends in bands that the view leaves out.
bool MoveIntoBrokenLayout(VYRMathLine2D& segment, const VYRIDrwEltInView_var& item) {
  const VYRIView_var view = GetViewOf(item);
  if (!view) return true;

  VYRMathPoint2D moved;
  const HRESULT status = VYRAnnViewContAccessTool::ComputeCoordsInBrokenView(view, segment.GetOrigin(), moved);
  if (status == S_FALSE) {
    return VYRAnnViewContAccessTool::ComputeCoordsInBrokenView(view, segment.GetEnd(), moved) == S_OK;
  }
  // Moving the origin is enough: the caller keeps the direction and finds the length anew from the
  // items.
  if (SUCCEEDED(status)) segment.SetOrigin(moved);
  return true;
}

// The direction must be a unit vector, as the dot product serves as a distance along it. From
// length 4, a point at 6 gives length 6, while one at -3 moves the origin back by 3 and gives
// length 7, so the far end stays put.
void StretchOver(VYRMathLine2D& segment, const VYRMathPoint2D& point) {
  const double reach = segment.GetDirection().Dot(point - segment.GetOrigin());
  if (reach > segment.GetScale()) {
    segment.SetScale(reach);
  } else if (reach < 0) {
    segment.SetOrigin(segment.ProjectPoint(point));
    segment.SetScale(segment.GetScale() - reach);
  }
}

// A segment that is still shorter than the tolerance has found no extent yet, and starts afresh at the box.
void StretchOver(VYRMathLine2D& segment, const VYRMathBox2D& box) {
  const VYRMathPoint2D& low = box.GetLow();
  const VYRMathPoint2D& high = box.GetHigh();
  if (segment.GetScale() < LengthTolerance()) {
    segment.SetOrigin(segment.ProjectPoint(low));
  } else {
    StretchOver(segment, low);
  }
  // For low (2, 3), high (6, 5) and an axis pointing right at y = 4, a fresh segment starts at (2,
  // 4) and the high corner makes its length 4. All four corners are needed because a slanted axis
  // may reach furthest at either of the last two.
  for (const VYRMathPoint2D& corner : {high, VYRMathPoint2D(low.x, high.y), VYRMathPoint2D(high.x, low.y)}) {
    StretchOver(segment, corner);
  }
}

// The margin is a share of the box's own size: a box 200 wide and 0 high gains 1 at the left and
// right, but nothing above or below.
VYRMathBox2D Enlarged(const VYRMathBox2D& box) {
  const VYRMathVector2D margin = (box.GetHigh() - box.GetLow()) * kItemBoxMargin;
  return {box.GetLow() - margin, box.GetHigh() + margin};
}

bool RunsAlongASide(const VYRMathLine2D& segment, const VYRMathBox2D& box) {
  const auto isUnit = [](double component) {
    return std::abs(std::abs(component) - 1) < GetDrwTolerance(DrwToleranceType::kAngle);
  };
  const auto isAtEither = [](double value, double low, double high) {
    const double tolerance = GetDrwTolerance(DrwToleranceType::kFit);
    return std::abs(value - low) < tolerance || std::abs(value - high) < tolerance;
  };
  const VYRMathPoint2D& origin = segment.GetOrigin();
  return (isUnit(segment.GetDirection().x) && isAtEither(origin.y, box.GetYMin(), box.GetYMax())) ||
         (isUnit(segment.GetDirection().y) && isAtEither(origin.x, box.GetXMin(), box.GetXMax()));
}

bool Passes(AxisVisibilityTest test, const VYRMathLine2D& segment, const VYRMathBox2D& box) {
  if (test != AxisVisibilityTest::kCrossesBox && test != AxisVisibilityTest::kCrossesBoxOffItsSides) return true;
  if (!box.IsIntersecting(segment.GetOrigin(), segment.GetEnd())) return false;
  return test == AxisVisibilityTest::kCrossesBox || !RunsAlongASide(segment, box);
}

}  // namespace

HRESULT RelimitAxisLineOnItems(VYRMathLine2D& segment, const VYRListValVYRIDrawItem& items, AxisVisibilityTest test) {
  if (segment.GetScale() == 0 || items.IsEmpty()) return E_INVALIDARG;
  if (!MoveIntoBrokenLayout(segment, items[1])) return S_FALSE;

  // A length under the tolerance makes StretchOver start afresh at the first box. With the
  // projected length kept, the axis could grow but never become shorter.
  segment.SetScale(LengthTolerance() / 2);
  VYRMathBox2D itemsBox;
  for (const VYRIDrawItem_var& item : items) {
    if (!item) continue;
    const VYRMathBox2D box = item->GetBox2D();
    itemsBox.AddInside(Enlarged(box));
    StretchOver(segment, box);
  }
  return Passes(test, segment, itemsBox) ? S_OK : S_FALSE;
}

HRESULT CheckAxisLineAgainstFaceBox(VYRMathLine2D& segment, const VYRListValVYRIDrawItem& items,
                                    const VYRFace_var& face, const VYRMathPlane& viewPlane,
                                    const VYRMathTransformation* placement, AxisVisibilityTest test) {
  if (!face) return E_INVALIDARG;
  const HRESULT status = RelimitAxisLineOnItems(segment, items, AxisVisibilityTest::kCrossesBox);
  // Success and failure both end here; only an axis that misses its items goes on to the face box.
  if (status != S_FALSE) return status;

  const VYRMathBox faceBox = face->GetBoundingBox();
  if (faceBox.IsEmpty()) return S_FALSE;
  VYRMathBox2D projected;
  for (const VYRMathPoint& corner : faceBox.GetCorners()) {
    projected.AddInside(viewPlane.Project(placement != nullptr ? *placement * corner : corner));
  }
  // The face box is tested for kCrossesBox only. With another test, a box that is not empty is
  // enough for S_OK.
  return test != AxisVisibilityTest::kCrossesBox || Passes(test, segment, projected) ? S_OK : S_FALSE;
}

HRESULT GetItemsUnfoldTransformation(VYRMathTransformation& unfolding, const VYRListValVYRIDrawItem& items,
                                     bool unfold) {
  if (!unfold) return E_FAIL;
  for (const VYRIDrawItem_var& item : items) {
    VYRMathTransformation found;
    // Identities are passed over, so that an item in an unmoved part of the section does not hide
    // a moved one after it.
    if (item && SUCCEEDED(GetDepliTransfo(item->GetGeneratingElement(), found)) && !found.IsIdentity()) {
      unfolding = found;
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT GetDepliTransfo(const VYRISpecObject_var& profileElement, VYRMathTransformation& unfolding) {
  const VYRISketchElement_var element = profileElement;
  const VYRISpecObject_var sketch = element ? element->GetSketch() : nullptr;
  const VYRISection_var section = sketch ? sketch->GetFather() : nullptr;
  return section ? section->GetUnfoldTransformation(element, unfolding) : E_FAIL;
}
