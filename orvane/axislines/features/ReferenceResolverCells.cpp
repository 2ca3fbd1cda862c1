// The half of ReferenceResolver that works on faces and edges.

#include <algorithm>
#include <cmath>

#include "host/drawing/views/VYRViewQueries.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/solid/interfaces/VYRIBRepAccess.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/topology/VYRBody.h"
#include "orvane/axislines/features/ReferenceResolver.h"
#include "orvane/axislines/features/VYRDrwAxisCenterExt.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/axislines/model/StoredLine.h"
#include "orvane/axislines/model/VYRIDrwAxisCenterModel.h"
#include "orvane/brep/VYRDrwFaceAnalyzer.h"
#include "orvane/support/VYRAssert.h"
#include "orvane/views/profiles/VYRDftGenModelToolbox.h"

namespace {

// Hidden items count as drawn here; just those marked as not drawn are left out.
bool IsDrawn(const VYRIDrawItem_var& item) { return item->GetKindLetter() != ItemKind::kNotDrawn; }

// A line has no sense, so a negative angle is turned by half a turn.
double WithoutSense(double angle) { return angle < 0 ? angle + VYRPI : angle; }

std::optional<ReferenceGeometry> AnalyseCircle(VYRDrwFaceAnalyzer& analyzer, const VYRIView_var& view,
                                               bool isGenerated) {
  double angle = 0;
  double radius = 0;
  VYRMathPoint2D center;
  // A face that does not yield both an angle and a radius is not seen as a circle, and the caller
  // goes on to the next.
  if (analyzer.GetAngle(angle) != S_OK || FAILED(analyzer.GetRadius(radius))) return std::nullopt;
  analyzer.GetCenter(center);
  // The generation marks no centre that a clipping has cut off together with most of its circle.
  const bool isShortArc = (VYRPI - std::abs(angle)) * radius > LengthTolerance();
  // An arc is short if it lacks more than the tolerance to a half turn: a quarter turn of radius
  // 10 lacks about 15.7. It is dropped just on a clear S_FALSE, so a failed clipping test keeps
  // the centre.
  if (isGenerated && isShortArc && VYRDftGenModelToolbox::IsInsideClipping(view, center) == S_FALSE) {
    return std::nullopt;
  }
  return ReferenceGeometry{.center = center, .radius = radius};
}

std::optional<ReferenceGeometry> AnalyseAxis(VYRDrwFaceAnalyzer& analyzer, const VYRIHlrView_var& hlrView,
                                             bool isGenerated) {
  VYRMathLine2D axis;
  // Just generated drawings ask for a visibility test, so elsewhere an axis is not turned down by
  // one.
  const AxisVisibilityTest test = isGenerated ? AxisVisibilityTest::kCrossesBox : AxisVisibilityTest::kNone;
  if (analyzer.GetRelimitedAxis2D(axis, test, GetGenerationVersion(hlrView)) != S_OK) return std::nullopt;
  return ReferenceGeometry{.line = axis};
}

VYREdge_var GetDelegateOrSelf(const VYREdge_var& edge) {
  const VYRIDelegation_var delegation(edge);
  VYRBaseUnknown_var delegate;
  // Without a delegation, or if it fails, the edge stands for itself.
  return delegation && SUCCEEDED(delegation->GetDelegate(delegate)) ? VYREdge_var(delegate) : edge;
}

VYRMathLine2D ExtendOver(const VYRMathLine2D& segment, const VYRMathLine2D& piece) {
  // With 0 and 1 among the values the segment can grow but not shrink. For a segment from 0 to 10
  // and a piece from 12 to 15, the projections are 1.2 and 1.5, so the result runs from 0 to 15.
  // The sense of the segment is kept, whichever way the piece runs. The list form of minmax
  // returns values, so nothing refers to the temporaries.
  const auto [low, high] = std::minmax({0.0, 1.0, segment.Project(piece.GetOrigin()), segment.Project(piece.GetEnd())});
  return {segment.EvalPoint(low), segment.EvalPoint(high)};
}

}  // namespace

HRESULT ReferenceResolver::ResolveCells(const VYRListValVYRBaseUnknown_var& cells,
                                        const VYRMathTransformation& placement, ReferenceGeometry& geometry) {
  // The methods for items below rely on both views, so they are set before any cell is looked at.
  view_ = GetViewOf(line_.GetImpl());
  hlrView_ = VYRGetHlrView(view_);
  if (cells.IsEmpty() || !hlrView_) return E_FAIL;
  hlrView_->PrepareHlrResult();

  // The first cell decides whether faces or edges are resolved; cells of the other sort are
  // skipped below.
  const bool areFaces = cells[1].Answers<VYRFace>();
  VYR_REQUIRE_PLAIN(areFaces || cells[1].Answers<VYREdge>(), "Unexpected case", E_FAIL);
  // All faces are compared here, whereas the loop below stops at the first cell that gives
  // geometry. That is why the order from ListCells matters there.
  if (areFaces && IsSoleSource()) return ComputeFaceGeometry(cells, placement, geometry);

  for (const VYRBaseUnknown_var& cell : cells) {
    const bool isLikeFirst = areFaces ? cell.Answers<VYRFace>() : cell.Answers<VYREdge>();
    if (!VYRCheck(isLikeFirst, "Unexpected geom", kAssertPlain)) continue;
    if (SUCCEEDED(areFaces ? ResolveItemsOfFace(cell, geometry) : ResolveItemsOfEdge(cell, geometry))) return S_OK;
  }
  return E_FAIL;
}

// Takes the face that is seen nearest to where the axis was; for a center line, nearest to the origin of the view.
HRESULT ReferenceResolver::ComputeFaceGeometry(const VYRListValVYRBaseUnknown_var& faces,
                                               const VYRMathTransformation& placement, ReferenceGeometry& geometry) {
  const VYRMathPoint2D anchor = GetStoredAxis().value_or(VYRMathLine2D()).GetOrigin();
  const VYRMathPlane plane = GetViewPlaneOf(view_);
  const bool wantsAxis = resolution_.kind == ResolutionKind::kAxis;
  const bool isGenerated = line_.IsOwnedByGeneratedDrawing();
  // The version test keeps the former analysis for lines of older models, and generated drawings
  // do not use the second configuration at all.
  const bool usesSecondConfiguration =
      !isGenerated && GetModelVersion(line_.GetImpl()) >= kSecondConfigurationSinceVersion;

  VYRFace_var chosen;
  double nearest = VYRMathInfinite;
  for (const VYRFace_var face : faces) {
    current_.face = face;
    if (!VYRCheck(face, "Unexpected geom", kAssertPlain)) continue;
    VYRDrwFaceAnalyzer analyzer(face, plane, view_, current_.product, &placement, true, usesSecondConfiguration);
    const std::optional<ReferenceGeometry> seen =
        wantsAxis ? AnalyseAxis(analyzer, hlrView_, isGenerated) : AnalyseCircle(analyzer, view_, isGenerated);
    if (!seen) continue;
    const double distance = anchor.DistanceTo(wantsAxis ? seen->line.value().GetOrigin() : seen->center.value());
    // An equal distance replaces the earlier face: with distances 4, 2 and 2 the third is chosen.
    if (distance > nearest) continue;
    nearest = distance;
    chosen = face;
    geometry = *seen;
    // Success of GetShowMode is passed on as hidden. Each nearer circle sets the line type again,
    // so the one finally chosen decides.
    if (!wantsAxis) TakeLineType(SUCCEEDED(analyzer.GetShowMode()));
  }
  // The loop leaves the last face it visited in `current_`, so for an axis the chosen one is put
  // back.
  if (chosen && wantsAxis) current_.face = chosen;
  return chosen ? S_OK : E_FAIL;
}

std::optional<VYRMathLine2D> ReferenceResolver::GetStoredAxis() const {
  return axisLine_ ? ReadAxisLine(*VYRISpecAttrAccess_var(axisLine_)) : std::nullopt;
}

HRESULT ReferenceResolver::ResolveItemsOfFace(const VYRFace_var& face, ReferenceGeometry& geometry) {
  current_.face = face;
  const VYRListValVYRIDrawItem items = hlrView_->GetItemsOfFace(face, current_.product);
  // Starts at the best match and goes on to the end, without returning to earlier items: with 3 as
  // the best of 5, it tries 3, 4 and 5. Without a match it starts at 1 and tries them all.
  for (int position = FindItemAlongAxis(items); position <= items.Size(); ++position) {
    if (IsDrawn(items[position]) && SUCCEEDED(ResolveNested(items[position], false, geometry))) return S_OK;
  }
  return E_FAIL;
}

// The position of the straight item that best agrees with the stored axis; 1 without either.
int ReferenceResolver::FindItemAlongAxis(const VYRListValVYRIDrawItem& items) {
  const std::optional<VYRMathLine2D> axis = GetStoredAxis();
  if (!axis) return 1;
  const double wanted =
      WithoutSense(axis->GetDirection().GetPolarAngle() + (resolution_.isPerpendicular ? VYRPIBY2 : 0));

  int best = 1;
  // Large enough for the first straight item to be accepted.
  double leastDeviation = VYR2PI;
  for (int position = 1; position <= items.Size(); ++position) {
    // A fresh result for each trial, so that probing leaves the caller's geometry alone and no
    // line remains from the item before.
    ReferenceGeometry seen;
    if (!IsDrawn(items[position]) || FAILED(ResolveNested(items[position], false, seen)) || !seen.line) continue;
    // 0 and pi count as far apart; stored drawings rely on the item that this chooses.
    const double deviation = std::abs(WithoutSense(seen.line->GetDirection().GetPolarAngle()) - wanted);
    // A tie keeps the earlier item, unlike the choice of faces. With 90 degrees wanted, items at
    // 80 and -95 deviate by 10 and 5, so the second wins.
    if (deviation >= leastDeviation) continue;
    leastDeviation = deviation;
    best = position;
  }
  return best;
}

HRESULT ReferenceResolver::ResolveItemsOfEdge(const VYREdge_var& edge, ReferenceGeometry& geometry) {
  const VYRListValVYRIDrawItem items = hlrView_->GetItemsOfEdge(GetDelegateOrSelf(edge), current_.product);
  // An axis between two references needs the whole edge and not just its first visible piece.
  // Older models keep the single item, which is also the fallback when the pieces cannot be
  // merged.
  if (resolution_.kind == ResolutionKind::kOneOfTwo && GetModelVersion(line_.GetImpl()) >= kMergedEdgesSinceVersion) {
    geometry.line = MergeCollinearItems(items);
    if (geometry.line) return S_OK;
  }
  for (const VYRIDrawItem_var& item : items) {
    if (!IsDrawn(item) || FAILED(ResolveNested(item, false, geometry))) continue;
    // Has an effect just where the edge alone places the line; TakeLineTypeOf checks that itself.
    TakeLineTypeOf(item);
    return S_OK;
  }
  return E_FAIL;
}

// An edge that is partly hidden, or broken, is drawn in several items. None unless they all lie on one line.
std::optional<VYRMathLine2D> ReferenceResolver::MergeCollinearItems(const VYRListValVYRIDrawItem& items) {
  std::optional<VYRMathLine2D> merged;
  for (const VYRIDrawItem_var& item : items) {
    // Tested before visibility, so even an undrawn item that is not straight prevents the merge.
    if (!item.Answers<IDMLine2D>()) return std::nullopt;
    if (!IsDrawn(item)) continue;
    ReferenceGeometry seen;
    ResolveNested(item, false, seen);
    VYR_REQUIRE(seen.line, "", std::nullopt);
    VYRMathPoint2D crossing;
    // The first piece has nothing to be compared with. Each later one must lie on the line merged
    // so far; being parallel to it is not enough.
    if (merged && merged->Intersect(*seen.line, crossing) != LineIntersection::kCoincident) return std::nullopt;
    // Gaps are bridged: pieces from 0 to 4 and from 6 to 10 give one line from 0 to 10. If no item
    // is drawn, the result stays empty.
    merged = merged ? ExtendOver(*merged, *seen.line) : *seen.line;
  }
  return merged;
}
