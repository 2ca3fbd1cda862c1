/*
 * Moves points, and the translation of graphic bags, between the two layouts of a broken view.
 * Each conversion asks VYRBrokenLayout for the layout of the view afresh, and the overloads that
 * take a feature find the view through its father.
 */
#include "orvane/brep/BrokenView.h"

#include <optional>

#include "host/drawing/interfaces/VYRIView.h"
#include "host/graphics/VYR2DRep.h"
#include "host/projection/view/VYRBrokenLayout.h"

HRESULT GetPointInBrokenView(const VYRIView_var& view, const VYRMathPoint2D& point, VYRMathPoint2D& converted) {
  const std::optional<VYRBrokenLayout> layout = VYRBrokenLayout::Of(view);
  return layout ? layout->ToBroken(point, converted) : E_FAIL;
}

HRESULT GetPointInUnbreakView(const VYRIView_var& view, const VYRMathPoint2D& point, VYRMathPoint2D& converted) {
  const std::optional<VYRBrokenLayout> layout = VYRBrokenLayout::Of(view);
  return layout ? layout->ToUnbroken(point, converted) : E_FAIL;
}

HRESULT TranslateWithBroken(const VYRIView_var& view, std::span<const VYRMathPoint2D> points,
                            std::span<VYRMathPoint2D> converted) {
  if (!view || converted.size() < points.size()) return E_INVALIDARG;
  if (points.empty()) return E_FAIL;
  const std::optional<VYRBrokenLayout> layout = VYRBrokenLayout::Of(view);
  if (!layout) return E_FAIL;

  HRESULT status = S_OK;
  // S_FALSE does not stop the loop, and the next point overwrites it: a point in a removed band
  // followed by a visible one gives S_OK. Points converted before a failure stay in the output.
  for (std::size_t index = 0; index < points.size(); ++index) {
    VYRMathPoint2D moved;
    status = layout->ToBroken(points[index], moved);
    if (FAILED(status)) break;
    converted[index] = moved;
  }
  return status;
}

HRESULT TranslateWithBroken(const VYRISpecObject_var& feature, std::span<const VYRMathPoint2D> points,
                            std::span<VYRMathPoint2D> converted) {
  if (!feature) return E_INVALIDARG;
  const VYRISpecObject_var father = feature->GetFather();
  // The cast selects the overload for views; passing the father as it is would call this function
  // again. A father that is not a view becomes a null handle and gives E_INVALIDARG.
  return father ? TranslateWithBroken(VYRIView_var(father), points, converted) : E_FAIL;
}

HRESULT TranslateBagRepWithPoint(VYR2DBagRep* bag, const VYRMathPoint2D& point, const VYRIView_var& view) {
  if (bag == nullptr) return E_INVALIDARG;
  VYRMathPoint2D moved;
  if (FAILED(GetPointInBrokenView(view, point, moved))) return E_FAIL;

  VYR3x3Matrix matrix = bag->GetMatrix().value_or(VYR3x3Matrix());
  // The origin is replaced and not added to, so a repeated call with the same point does not move
  // the bag further. A point that goes from (120, 40) to (90, 40) gives the origin (-30, 0); the
  // rest of the matrix is kept.
  matrix.origin = VYRMathPoint2Df(VYRMathO2D + (moved - point));
  bag->SetMatrix(matrix);
  return S_OK;
}

HRESULT TranslateBagRepWithPoint(VYR2DBagRep* bag, const VYRMathPoint2D& point, const VYRISpecObject_var& feature) {
  return TranslateBagRepWithPoint(bag, point, VYRIView_var(feature ? feature->GetFather() : nullptr));
}
