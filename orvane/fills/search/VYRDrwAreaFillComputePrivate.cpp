// The search: which curves count, the sequence of attempts, and the choice of the cell.

#include "orvane/fills/search/VYRDrwAreaFillComputePrivate.h"

#include <algorithm>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/graphics/visu/VYRPathElement.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/system/session/VYREnvironment.h"
#include "orvane/support/VYRAssert.h"

namespace {

// When a failed attempt had kept a smaller share of the curves than this, it may have dropped the wrong ones.
constexpr double kDoubtfulShare = 0.3;

bool IsKnown(AFTolType type) { return type == AFTolType::kCoarse || type == AFTolType::kFine; }

// The ends of the curve and the places where it meets a curve of the contours, in order.
std::vector<double> FindPlacesOnContours(const BoundaryCurve& curve,
                                         std::span<const VYRDrwAreaFillComputePrivate::Contour> contours,
                                         const SearchContext& context) {
  // With its own ends in the list, a curve that meets nothing still forms one stretch.
  std::vector<double> places{curve.start, curve.end};
  VYRRawColldouble onCurve;
  VYRRawColldouble onPiece;
  VYRList<CurveContact> contacts;
  std::vector<const BoundaryCurve*> met;
  for (const VYRDrwAreaFillComputePrivate::Contour& contour : contours) {
    for (const VYRDrwBreakSegment* segment : contour) {
      const BoundaryCurve& other = *segment->curve;
      // Several pieces can come from one curve, and the intersection is with the whole curve, so
      // one turn for each curve is enough.
      if (std::ranges::find(met, &other) != met.end()) continue;
      met.push_back(&other);
      if (!other.box.Inflated(context.tolerance).IsIntersecting(curve.box)) continue;
      if (FAILED(context.Intersect(curve, other, onCurve, onPiece, contacts))) continue;
      places.insert(places.end(), onCurve.begin(), onCurve.end());
    }
  }
  // Equal or nearly equal places stay in the list; ReachesInto passes over the short stretches
  // between them.
  std::ranges::sort(places);
  return places;
}

}  // namespace

VYRDrwAreaFillComputePrivate::VYRDrwAreaFillComputePrivate(AFTolType toleranceType) : toleranceType_(toleranceType) {
  VYRCheck(IsKnown(toleranceType));
}

bool VYRDrwAreaFillComputePrivate::IsSupportedBoundaryCurve(const VYRBaseUnknown_var& element) {
  VYR_REQUIRE_POINTER(element, false);
  if (const VYRIDrawItem_var item(element); item && SUCCEEDED(item->QueryExcluded())) return false;
  return !element.Answers<VYRIDrwAxisLine>();
}

HRESULT VYRDrwAreaFillComputePrivate::GetSupportedCurve(const VYRPathElement* path, VYRBaseUnknown_var& curve) {
  VYR_REQUIRE_POINTER(path, E_UNEXPECTED);
  // Cleared first, so the output is null whenever the search for a curve fails.
  curve = nullptr;
  const IDMCurve2D_var found = path->FindElement<IDMCurve2D>();
  if (!found || !IsSupportedBoundaryCurve(found)) return E_FAIL;
  curve = found;
  return S_OK;
}

HRESULT VYRDrwAreaFillComputePrivate::FindClosedArea(const VYRListValVYRBaseUnknown_var& curves,
                                                     const std::optional<VYRMathPoint2D>& seed, bool freezeOrder,
                                                     int version) {
  // The old answer is given up before anything can fail, so CheckComputed reports after a failed
  // search. The view must be cleared as well, since ValidateBoundaryCurves sets it only when it is
  // null.
  isComputed_ = false;
  view_ = nullptr;
  seed_ = seed;
  ClearComputation();
  if (!IsKnown(toleranceType_)) return E_UNEXPECTED;

  // A copy, because validation filters the list in place and the caller's list is const.
  VYRListValVYRBaseUnknown_var valid = curves;
  VYR_REQUIRE_PLAIN(SUCCEEDED(ValidateBoundaryCurves(valid)), "Entry geometry isn't valid", E_FAIL);
  // ReadCurves makes one BoundaryCurve for each entry, so a curve listed twice would otherwise
  // enter the search as two.
  valid.RemoveDuplicates();
  if (valid.IsEmpty()) return E_FAIL;

  const HRESULT status = TryAttempts(ReadCurves(valid), freezeOrder, version);
  isComputed_ = SUCCEEDED(status);
  return status;
}

HRESULT VYRDrwAreaFillComputePrivate::RecomputeOn(const VYRListValVYRBaseUnknown_var& curves) {
  BoundaryCurves boundary = ReadCurves(curves);
  // Without preselection the pixel filter has no say, and the frozen order is requested as well.
  // The view and the seed are those of the last search.
  Attempt attempt{.freezeOrder = true, .version = GetAreaFillVersion(), .preselect = false};
  return DisconnectCurves(boundary, attempt);
}

HRESULT VYRDrwAreaFillComputePrivate::ValidateBoundaryCurves(VYRListValVYRBaseUnknown_var& curves) {
  std::vector<VYRBaseUnknown_var> kept;
  // Positions count from 1. The walk goes backwards so that the last supported curve sets the
  // view: with A and C in one view and B in another, the list A, B, C keeps C, then A, and the
  // reversal below restores A, C.
  for (int position = curves.Size(); position >= 1; --position) {
    const VYRBaseUnknown_var& curve = curves[position];
    if (!curve.Answers<IDMCurve2D>() || !IsSupportedBoundaryCurve(curve)) continue;
    const VYRIDrwEltInView_var element(curve);
    VYR_REQUIRE_HANDLE(element, E_UNEXPECTED);
    const VYRIView_var view = element->GetElementView();
    if (!view_) view_ = view;
    VYR_REQUIRE_HANDLE(view_, E_UNEXPECTED);
    if (view == view_) kept.push_back(curve);
  }
  std::ranges::reverse(kept);
  curves = std::move(kept);
  return S_OK;
}

BoundaryCurves VYRDrwAreaFillComputePrivate::ReadCurves(const VYRListValVYRBaseUnknown_var& curves) {
  // The engine, the marker and the break segments point into the curves and have to go before
  // these are replaced.
  ClearComputation();
  curves_.clear();
  // The list handed on holds addresses of the elements, so the vector must not reallocate while it
  // grows.
  curves_.reserve(curves.Size());
  BoundaryCurves read;
  for (const VYRBaseUnknown_var& curve : curves) read.push_back(&curves_.emplace_back(curve));
  return read;
}

HRESULT VYRDrwAreaFillComputePrivate::TryAttempts(const BoundaryCurves& curves, bool freezeOrder, int version) {
  BoundaryCurves selected;
  Attempt refined{freezeOrder, version, /*preselect=*/true, /*refine=*/!VYRIsEnvSet("VYR_AFNoCurveRefinement")};
  HRESULT status = SearchAmong(curves, refined, selected);
  // The second attempt starts again from all the curves and overwrites the selection. The share
  // tested further down is thus that of the last attempt made.
  if (FAILED(status) && refined.refine) {
    Attempt unrefined{freezeOrder, version, /*preselect=*/true};
    status = SearchAmong(curves, unrefined, selected);
  }
  if (SUCCEEDED(status)) {
    const BoundaryCurves widened = FindCurvesMissedByThePixels(curves, selected);
    // Widening only adds curves, so an equal size means that none was missed and that the cells
    // already computed stand. Otherwise the plane is split again, and that attempt's status is
    // final.
    if (widened.size() == selected.size()) return status;
    Attempt onWidened{freezeOrder, version, /*preselect=*/false};
    return SearchAmong(widened, onWidened, selected);
  }
  // Keeping 2 of 10 curves gives 0.2 and a last attempt on all of them; keeping 4 gives 0.4 and
  // leaves the failure as it is. The division needs a list that is not empty, which FindClosedArea
  // ensures.
  if (static_cast<double>(selected.size()) / static_cast<double>(curves.size()) < kDoubtfulShare) {
    Attempt onAllCurves{freezeOrder, version, /*preselect=*/false};
    status = SearchAmong(curves, onAllCurves, selected);
  }
  return status;
}

HRESULT VYRDrwAreaFillComputePrivate::SearchAmong(const BoundaryCurves& curves, Attempt& attempt,
                                                  BoundaryCurves& selected) {
  // DisconnectCurves narrows this copy in place, so it serves as both input and result, and the
  // caller's list stays whole for later attempts.
  selected = curves;
  VYR_RETURN_IF_FAILED(DisconnectCurves(selected, attempt));
  int cell = 0;
  return FindAreaCell(cell, /*checkClosed=*/true);
}

// Pixels can close a narrow part of the seed's region, and so drop curves that bound it, while those kept still close
// a larger area around the seed. The true cell lies in the one found, so every curve that bounds it reaches into that
// one: the curves kept and those, in list order, give the same cell as all curves would.
BoundaryCurves VYRDrwAreaFillComputePrivate::FindCurvesMissedByThePixels(const BoundaryCurves& curves,
                                                                         const BoundaryCurves& selected) {
  if (selected.size() == curves.size()) return selected;
  int cell = 0;
  // The attempt that has just succeeded already checked that the seed lies inside, so the check is
  // not repeated.
  if (FAILED(FindAreaCell(cell, /*checkClosed=*/false))) return selected;
  const std::vector<Contour> contours = GetContours(cell);
  VYRMathBox2D cellBox;
  for (const VYRDrwBreakSegment* segment : contours.front()) {
    // When the engine gives no box for the piece, that of the whole curve takes its place. It may
    // be larger than needed, which lets more curves through to the exact test but loses none.
    cellBox.AddInside(engine_->GetSkinCellBox(segment).value_or(segment->curve->box));
  }

  std::vector<bool> isSelected(curves.size());
  // The pointers lead into the curve vector, so the difference is the curve's index there. This
  // needs the list passed in to be the full one from ReadCurves, where entry and element share an
  // index.
  for (const BoundaryCurve* curve : selected) isSelected[curve - curves_.data()] = true;
  BoundaryCurves widened;
  for (size_t i = 0; i < curves.size(); ++i) {
    // The cheap box test comes first, because ReachesInto intersects the curve with those of the
    // contours.
    const bool isMissed = !isSelected[i] && curves[i]->box.IsIntersecting(cellBox) && ReachesInto(*curves[i], contours);
    if (isSelected[i] || isMissed) widened.push_back(curves[i]);
  }
  return widened;
}

// Between two places where it meets the contours, a curve lies on one side of each.
bool VYRDrwAreaFillComputePrivate::ReachesInto(const BoundaryCurve& curve, std::span<const Contour> contours) {
  const SearchContext context{view_, toleranceType_, GetAreaFillTolerance(toleranceType_), GetAreaFillVersion()};
  const std::vector<double> places = FindPlacesOnContours(curve, contours, context);
  // The engine takes loops of client ids, so each contour is copied into that form once, before
  // the stretches are tested. The outer loop stays at the front, as GetContours orders them.
  std::vector<std::vector<VYRSkinCellClientId>> loops;
  for (const Contour& contour : contours) loops.emplace_back(contour.begin(), contour.end());

  const auto isInside = [&](const VYRDrwBreakSegment& piece) {
    // Being inside takes a place within the outer loop and outside all the holes. A piece that
    // lies on a loop satisfies neither test, so a stretch that runs along the contour does not
    // count as reaching in.
    if (engine_->CheckClosedSkinCells(&piece, loops.front()) != ContourPosition::kInside) return false;
    return std::none_of(loops.begin() + 1, loops.end(), [&](const std::vector<VYRSkinCellClientId>& hole) {
      return engine_->CheckClosedSkinCells(&piece, hole) != ContourPosition::kOutside;
    });
  };
  for (size_t i = 1; i < places.size(); ++i) {
    // Places 0, 3, 3 and 10 give the stretches 0 to 3 and 3 to 10; the one from 3 to 3 is too
    // short to have a side.
    if (curve.AreCloser(places[i - 1], places[i], context.tolerance)) continue;
    if (isInside(VYRDrwBreakSegment(curve, places[i - 1], places[i]))) return true;
  }
  return false;
}

void VYRDrwAreaFillComputePrivate::ClearComputation() {
  // Goes from the user to the used: the engine refers to the marker and the segments, so it is
  // destroyed before them.
  engine_.reset();
  seedMarker_.reset();
  breakSegments_.clear();
}

HRESULT VYRDrwAreaFillComputePrivate::FindAreaCell(int& index, bool checkClosed) {
  // Set before the first exit, so that a failure of any kind leaves -1 and not an index from an
  // earlier call.
  index = -1;
  VYR_REQUIRE_POINTER(engine_, E_UNEXPECTED);
  const int count = engine_->GetNumberOfDisconnectCells();
  if (count < 1) return E_FAIL;
  if (!seed_) {
    // Without a seed any cell will do, and the last is taken; the closed check does not apply, as
    // there is no marker to test.
    index = count - 1;
    return S_OK;
  }

  for (int cell = 0; cell < count; ++cell) {
    const std::optional<VYRSkinCell> marker = FindSeedMarker(*engine_->GetDisconnectCell(cell));
    if (!marker) continue;
    if (checkClosed) {
      const Contour outer = GetContours(cell).front();
      const std::vector<VYRSkinCellClientId> loop(outer.begin(), outer.end());
      // The first cell with the marker decides. If the marker is not inside that cell's outer
      // loop, the search fails at once and no later cell is tried.
      if (engine_->CheckClosedSkinCells(&engine_->GetSegment(*marker), loop) != ContourPosition::kInside) return E_FAIL;
    }
    index = cell;
    return S_OK;
  }
  return E_FAIL;
}

std::optional<VYRSkinCell> VYRDrwAreaFillComputePrivate::FindSeedMarker(const VYRDisconnectCell& cell) const {
  const double tolerance = GetAreaFillTolerance(toleranceType_);
  for (const auto& [skinCell, contour] : cell.GetSkinCells()) {
    // A contour number below 0 marks a skin cell that belongs to no contour, and the seed's marker
    // is looked for among these alone.
    if (contour >= 0) continue;
    const VYRDrwBreakSegment& segment = engine_->GetSegment(skinCell);
    // Both ends must be near the seed, because an ordinary segment may well have one end there.
    // The seed must be set, which FindAreaCell checks before it calls.
    if (segment.startPoint.DistanceTo(*seed_) < tolerance && segment.endPoint.DistanceTo(*seed_) < tolerance) {
      return skinCell;
    }
  }
  return std::nullopt;
}

bool VYRDrwAreaFillComputePrivate::CheckComputed() const {
  return VYRCheck(isComputed_,
                  "Creation or modification called without success or call of IsThereAClosedAreaFromElements",
                  kAssertPlain);
}

int VYRDrwAreaFillComputePrivate::GetDisconnectCellCount() const {
  // The misuse is reported and answered with 0, so a loop over the cells does nothing and the
  // engine, which may be absent, is not touched.
  return CheckComputed() ? engine_->GetNumberOfDisconnectCells() : 0;
}

std::vector<VYRDrwAreaFillComputePrivate::Contour> VYRDrwAreaFillComputePrivate::GetContours(int cell) const {
  const VYRDisconnectCell* found = engine_ ? engine_->GetDisconnectCell(cell) : nullptr;
  if (!found) return {};
  // The last skin cell must carry the highest contour number: a 2 there makes three lists, the
  // outer contour and two holes. Entries below 0 get no list.
  std::vector<Contour> contours(found->GetSkinCells().back().contour + 1);
  for (const auto& [skinCell, contour] : found->GetSkinCells()) {
    if (contour >= 0) contours[contour].push_back(&engine_->GetSegment(skinCell));
  }
  return contours;
}

std::vector<CurveSide> VYRDrwAreaFillComputePrivate::GetOuterSides(int cell) const {
  const VYRDisconnectCell* found = engine_ ? engine_->GetDisconnectCell(cell) : nullptr;
  if (!found) return {};
  std::vector<CurveSide> sides;
  for (const auto& [skinCell, contour] : found->GetSkinCells()) {
    // The senses cover the outer contour alone, so they are indexed by the number of sides
    // gathered so far and not by the position in this loop. Skipping the other skin cells here
    // keeps the two in step.
    if (contour != VYRDisconnectCell::kOuterContour) continue;
    // The contour runs counter-clockwise, with the cell on its left.
    const bool isLeft = found->GetOuterSenses()[sides.size()] == SkinCellSense::kForward;
    sides.push_back({engine_->GetSegment(skinCell).curve->handle, isLeft});
  }
  return sides;
}
