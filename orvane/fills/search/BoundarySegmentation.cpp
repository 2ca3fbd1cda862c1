// One attempt of the search: from curves to break segments, and from those to the cells of the engine.

#include <cmath>

#include "host/math/VYRTolerances.h"
#include "orvane/fills/search/BoundaryCuts.h"
#include "orvane/fills/search/CurvePreselection.h"
#include "orvane/fills/search/VYRDrwAreaFillComputePrivate.h"
#include "orvane/fills/search/VYRDrwConnectionList.h"
#include "orvane/support/VYRAssert.h"

namespace {

constexpr short kOptimisationMode = 1;

// A curve whose box cannot be read adds nothing, so the seed test in DisconnectCurves rests on the
// readable boxes alone.
VYRMathBox2D BoxAround(const BoundaryCurves& curves) {
  VYRMathBox2D box;
  for (const BoundaryCurve* curve : curves) {
    if (curve->CheckBox()) box.AddInside(curve->box);
  }
  return box;
}

}  // namespace

HRESULT VYRDrwAreaFillComputePrivate::DisconnectCurves(BoundaryCurves& curves, Attempt& attempt) {
  const SearchContext context{view_, toleranceType_, GetAreaFillTolerance(toleranceType_), attempt.version};
  ClearComputation();
  engine_.emplace(context.tolerance, view_, attempt.version);

  VYR_REQUIRE(!curves.empty(), "", E_UNEXPECTED);
  if (seed_ && !BoxAround(curves).IsContaining(*seed_)) return E_FAIL;
  VYR_REQUIRE_HANDLE(context.operators, E_UNEXPECTED);
  // Preselection may shorten and reorder the list, so it has to run before the cuts, which are
  // matched to the curves by position from here on.
  if (attempt.preselect) PreselectCurves(curves, seed_, attempt.refine, context);

  const std::vector<CutList> cuts = ComputeBoundaryCuts(curves, context);
  BuildBreakSegments(curves, cuts);
  if (breakSegments_.empty()) return E_FAIL;
  AddSkinCellsAndConnections(context, curves, cuts);

  try {
    engine_->SetOptimisationMode(kOptimisationMode);
    if (attempt.freezeOrder) engine_->FreezeClientSkinCellsOrderForInjection();
    return engine_->Disconnect() > 0 ? S_OK : E_FAIL;
  } catch (const VYRError&) {
    return E_FAIL;
  }
}

void VYRDrwAreaFillComputePrivate::BuildBreakSegments(const BoundaryCurves& curves, const std::vector<CutList>& cuts) {
  for (size_t i = 0; i < curves.size(); ++i) {
    // Neighbouring cuts bound a segment, so a curve with fewer than two cuts yields none.
    for (size_t k = 1; k < cuts[i].size(); ++k) {
      const Cut& from = cuts[i][k - 1];
      const Cut& to = cuts[i][k];
      // Merged cuts carry summed flags, so the sign is tested rather than one value. With cuts at
      // 0 (plain), 2 (overlap start), 5 (overlap end) and 9 (plain), the curve keeps 0 to 2 and 5
      // to 9.
      const bool belongsToOtherCurve = from.flag < 0 && to.flag > 0;
      if (!belongsToOtherCurve) AddBreakSegment(*curves[i], from.parameter, to.parameter);
    }
  }
}

void VYRDrwAreaFillComputePrivate::AddBreakSegment(const BoundaryCurve& curve, double from, double to) {
  if (std::abs(to - from) < GetDftTolerance(DrwToleranceType::kCloseness)) return;
  breakSegments_.emplace_back(curve, from, to);
}

void VYRDrwAreaFillComputePrivate::AddSkinCellsAndConnections(const SearchContext& context,
                                                              const BoundaryCurves& curves,
                                                              const std::vector<CutList>& cuts) {
  // The list refers to the segments by pointer, so breakSegments_ must not change until
  // AddConnections has read them.
  VYRDrwConnectionList connections(context.tolerance);
  if (seed_) {
    VYRDrwBreakSegment& marker = seedMarker_.emplace(*seed_);
    marker.skinCell = engine_->AddSkinCell(&marker);
    connections.AddConnection(marker, *seed_);
  }

  // The segments come curve by curve, in list order.
  auto segment = breakSegments_.begin();
  for (size_t i = 0; i < curves.size(); ++i) {
    bool isClosed = false;
    // A failed query counts as closed, so no segment of that curve is refused.
    if (FAILED(context.operators->IsClosed(curves[i]->handle, isClosed))) isClosed = true;
    // Two cuts bound one segment at most, and a closed one needs no neighbour, so its ends are not
    // registered.
    const bool isLoopByItself = isClosed && cuts[i].size() <= 2;
    for (; segment != breakSegments_.end() && segment->curve == curves[i]; ++segment) {
      // On a closed curve with more cuts the ends are still registered, but a refusal is ignored.
      const bool isRefused = !isLoopByItself && !connections.AddSegmentEnds(*segment) && !isClosed;
      if (!isRefused) segment->skinCell = engine_->AddSkinCell(&*segment);
    }
  }
  // Has to wait for the loop, since the ends of a segment are registered before its skin cell is
  // known.
  AddConnections(connections);
}

void VYRDrwAreaFillComputePrivate::AddConnections(const VYRDrwConnectionList& connections) {
  std::vector<VYRDisconnectEngine::ConnectedEnd> ends;
  for (const auto& [point, segments] : connections.GetConnections()) {
    ends.clear();
    for (const VYRDrwBreakSegment* segment : segments) {
      // The nearer end is attached. On a tie it is kEnd.
      const bool startsHere = point.DistanceTo(segment->endPoint) > point.DistanceTo(segment->startPoint);
      ends.push_back({segment->skinCell, startsHere ? SkinCellEnd::kStart : SkinCellEnd::kEnd});
    }
    engine_->AddConnection(ends);
  }
}
