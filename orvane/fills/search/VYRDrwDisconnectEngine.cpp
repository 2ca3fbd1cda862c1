/*
 * Answers what the engine asks about break segments: where a piece lies relative to a loop, which
 * way a loop turns, and which box holds a piece. For the first, a loop is walked piece by piece
 * into a contour, which walkedLoops_ keeps for later questions. For the second, the model version
 * chooses between the signed area of the loop and the sum of its turns. Both go through
 * OrientedLoop, which may reverse the caller's two arrays.
 */
#include "orvane/fills/search/VYRDrwDisconnectEngine.h"

#include <algorithm>
#include <cmath>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "orvane/support/VYRAssert.h"

namespace {

constexpr LoopOrientation kOrientationOnFailure = LoopOrientation::kCounterClockwise;
constexpr double kHalfTurnInDegrees = 180;

LoopOrientation CounterClockwiseIf(bool condition) {
  return condition ? LoopOrientation::kCounterClockwise : LoopOrientation::kClockwise;
}

bool HasNull(std::span<const VYRSkinCellClientId> loop) { return std::ranges::find(loop, nullptr) != loop.end(); }

// A curve run by rising parameter counts as counter-clockwise. A backward sense and a falling
// parameter range each turn the answer round, and together they cancel out.
LoopOrientation OrientationOfClosedCurve(VYRSkinCellClientId skinCell, SkinCellSense sense) {
  VYR_REQUIRE_PLAIN(skinCell, "No  break  elem  pointer  valid", kOrientationOnFailure);
  const BoundaryCurve* curve = VYRDrwBreakSegment::Of(skinCell).curve;
  VYR_REQUIRE_PLAIN(curve, "This  is  not  an  IDMCurve??", kOrientationOnFailure);
  double start = 0;
  double end = 0;
  curve->handle->GetParameterRange(start, end);
  return CounterClockwiseIf((sense == SkinCellSense::kForward) == (end > start));
}

}  // namespace

// The caller's two arrays, seen as segments with a direction of travel.
class VYRDrwDisconnectEngine::OrientedLoop {
 public:
  // The spans refer to the caller's arrays, so even a copy of this object, as the methods below
  // receive it, reorders the originals.
  OrientedLoop(std::span<VYRSkinCellClientId> segments, std::span<SkinCellSense> senses)
      : segments_(segments), senses_(senses) {}

  size_t Size() const { return segments_.size(); }
  const VYRDrwBreakSegment& Segment(size_t i) const { return VYRDrwBreakSegment::Of(segments_[i]); }
  bool IsForward(size_t i) const { return senses_[i] != SkinCellSense::kBackward; }
  const VYRMathPoint2D& Entry(size_t i) const { return IsForward(i) ? Segment(i).startPoint : Segment(i).endPoint; }
  const VYRMathPoint2D& Exit(size_t i) const { return IsForward(i) ? Segment(i).endPoint : Segment(i).startPoint; }
  bool HasMissingSegment() const { return HasNull(segments_); }

  // Needs at least two segments; loops of one are answered before this is called. Only the first
  // joint is tested: if the exit of segment 0 is not at the entry of segment 1, the list runs
  // against the direction of travel.
  void PutInTravelOrder(double tolerance) {
    if (Exit(0).SquareDistanceTo(Entry(1)) > tolerance * tolerance) ReverseLoop();
  }

 private:
  // Only the listing was backward: each segment keeps its sense.
  void ReverseLoop() {
    // The two arrays are reversed together, because a segment and its sense are matched by index.
    std::ranges::reverse(segments_);
    std::ranges::reverse(senses_);
  }

  std::span<VYRSkinCellClientId> segments_;
  std::span<SkinCellSense> senses_;
};

ContourPosition VYRDrwDisconnectEngine::CheckClosedSkinCells(VYRSkinCellClientId skinCell,
                                                             std::span<const VYRSkinCellClientId> loop) {
  VYR_REQUIRE_POINTER(skinCell, ContourPosition::kOn);
  VYR_REQUIRE_PLAIN(!loop.empty() && !HasNull(loop), "Invalid pointers", ContourPosition::kOn);
  const std::optional<std::vector<VYRContourPiece>>& contour = WalkOnce(loop);
  if (!contour) return ContourPosition::kOn;
  const VYRI2DGeometricOperators_var operators = FindOperators(VYRDrwBreakSegment::Of(loop.back()));
  VYR_REQUIRE_PLAIN(operators, "Unable to retrieve geometric operator", ContourPosition::kOn);

  ContourPosition position{};
  // The ends of a piece may lie on the loop itself, so the point halfway along it is located. For
  // the seed marker, which has no curve, this is the seed.
  const VYRMathPoint2D point = VYRDrwBreakSegment::Of(skinCell).GetHalfwayPoint();
  return operators->LocatePoint(point, *contour, tolerance_, position) == S_OK ? position : ContourPosition::kOn;
}

// The engine asks about each loop once for every piece of the drawing, so a loop is walked, and a break in it
// reported, only the first time.
const std::optional<std::vector<VYRContourPiece>>& VYRDrwDisconnectEngine::WalkOnce(
    std::span<const VYRSkinCellClientId> loop) {
  // The entry is made before the walk and starts without a contour, so a loop that fails below is
  // remembered as failed. The key is the sequence of segment addresses: the same loop listed from
  // another segment is walked again. Map entries do not move, so the reference returned stays
  // valid when other loops are added.
  const auto [walked, isNew] = walkedLoops_.try_emplace(std::vector(loop.begin(), loop.end()));
  if (!isNew) return walked->second;
  const std::optional<VYRMathPoint2D> walkStart = FindWalkStart(loop);
  VYR_REQUIRE_PLAIN(walkStart, "Break segments non continus", walked->second);
  walked->second = WalkLoop(loop, *walkStart);
  return walked->second;
}

// The end of the first segment that is away from the second one.
std::optional<VYRMathPoint2D> VYRDrwDisconnectEngine::FindWalkStart(std::span<const VYRSkinCellClientId> loop) const {
  const VYRDrwBreakSegment& first = VYRDrwBreakSegment::Of(loop[0]);
  if (loop.size() == 1) return first.startPoint;
  const auto gapFrom = [&second = VYRDrwBreakSegment::Of(loop[1])](const VYRMathPoint2D& point) {
    return std::min(point.DistanceTo(second.startPoint), point.DistanceTo(second.endPoint));
  };
  // For a first piece from (0, 0) to (1, 0) and a second from (1, 0) to (1, 1) the gaps are 1 and
  // 0, so the walk starts at (0, 0). In a loop of two pieces both ends may touch the second one;
  // on a tie the walk starts at the end point and runs the first piece backward.
  const double atStart = gapFrom(first.startPoint);
  const double atEnd = gapFrom(first.endPoint);
  if (std::min(atStart, atEnd) > tolerance_) return std::nullopt;
  return atStart <= atEnd ? first.endPoint : first.startPoint;
}

// Each piece is entered at the end nearer to the point reached so far, and its other end becomes
// the next such point. A piece travelled backward goes into the contour with its parameters
// exchanged.
std::vector<VYRContourPiece> VYRDrwDisconnectEngine::WalkLoop(std::span<const VYRSkinCellClientId> loop,
                                                              VYRMathPoint2D from) const {
  const VYRMathPoint2D walkStart = from;
  // Where the walk goes after the piece at an index: on to the next piece, or back to its start.
  const auto reachesOnward = [&](size_t index, const VYRMathPoint2D& point) {
    if (index + 1 == loop.size()) return point.DistanceTo(walkStart) < tolerance_;
    const VYRDrwBreakSegment& next = VYRDrwBreakSegment::Of(loop[index + 1]);
    return std::min(point.DistanceTo(next.startPoint), point.DistanceTo(next.endPoint)) < tolerance_;
  };

  std::vector<VYRContourPiece> contour;
  contour.reserve(loop.size());
  for (size_t index = 0; index < loop.size(); ++index) {
    const VYRDrwBreakSegment& segment = VYRDrwBreakSegment::Of(loop[index]);
    const IDMCurve2D_var curve = segment.curve ? segment.curve->handle : nullptr;
    const double toStart = from.DistanceTo(segment.startPoint);
    const double toEnd = from.DistanceTo(segment.endPoint);
    bool isForward = toStart <= toEnd;
    // Both ends of a piece shorter than twice the tolerance may touch the walk; the nearer one is then no guide, and
    // the wrong one would leave the rest of the loop out of the contour.
    if (toStart < tolerance_ && toEnd < tolerance_) {
      const VYRMathPoint2D& exit = isForward ? segment.endPoint : segment.startPoint;
      const VYRMathPoint2D& entry = isForward ? segment.startPoint : segment.endPoint;
      // Turned only if the chosen exit leads nowhere and the other end leads on. With a tolerance
      // of 0.1, a walk at (0.08, 0) is nearer to the end of a piece from (0, 0) to (0.15, 0), and
      // would leave it at (0, 0). If the next piece runs from (0.2, 0) to (5, 0), only (0.15, 0)
      // reaches it, so the piece is taken forward.
      if (!reachesOnward(index, exit) && reachesOnward(index, entry)) isForward = !isForward;
    }
    if (isForward && toStart < tolerance_) {
      contour.push_back({curve, segment.startParameter, segment.endParameter});
      from = segment.endPoint;
    } else if (!isForward && toEnd < tolerance_) {
      contour.push_back({curve, segment.endParameter, segment.startParameter});
      from = segment.startPoint;
    } else {
      // The piece is left out and the walk stays where it was, so the next piece is measured from
      // the last one that joined.
      VYRReportAssertion("No continuity on break elems");
    }
  }
  return contour;
}

// The operators given at construction take precedence; without them, those of the view of the
// curve serve. What is found here is not stored, so ComputeSignedLoopArea depends on the operators
// from construction.
VYRI2DGeometricOperators_var VYRDrwDisconnectEngine::FindOperators(const VYRDrwBreakSegment& segment) const {
  if (operators_ || !segment.curve) return operators_;
  return GetViewOf(segment.curve->handle);
}

LoopOrientation VYRDrwDisconnectEngine::GetLoopOrientation(std::span<VYRSkinCellClientId> loop,
                                                           std::span<SkinCellSense> senses) {
  VYR_REQUIRE(!loop.empty(), "", kOrientationOnFailure);
  VYR_REQUIRE_POINTER(senses.size() == loop.size(), kOrientationOnFailure);
  if (OrientsLoopsByArea(modelVersion_)) return ComputeSignedLoopArea({loop, senses});
  // A single closed curve has no joint between two segments, so its direction comes from its
  // parameters and its sense.
  return loop.size() == 1 ? OrientationOfClosedCurve(loop[0], senses[0]) : SumConnectionAngles({loop, senses});
}

// Adds up the turns along the loop, positive to the left; only the sign of the total counts. A
// square of four lines gives 4 times 90 degrees, or -360 when run the other way. The index before
// the first is the last, so the closing joint is counted too.
LoopOrientation VYRDrwDisconnectEngine::SumConnectionAngles(OrientedLoop loop) const {
  VYR_REQUIRE_POINTER(!loop.HasMissingSegment(), kOrientationOnFailure);
  loop.PutInTravelOrder(tolerance_);
  double totalTurn = 0;
  for (size_t current = 0, previous = loop.Size() - 1; current < loop.Size(); previous = current++) {
    const VYRMathPoint2D& entry = loop.Entry(previous);
    const VYRMathPoint2D& joint = loop.Exit(previous);
    const VYRMathPoint2D& exit = loop.Exit(current);
    if (!loop.Segment(previous).IsStraight()) {
      // A curved piece is taken as two chords through its halfway point, and the turn between them
      // is added. A circle of two half circles gets all its turn here, 90 degrees from each, as
      // its two joints double back.
      const VYRMathPoint2D halfway = loop.Segment(previous).GetHalfwayPoint();
      totalTurn += (halfway - entry).AngleTo(joint - halfway);
    }
    // A chord shorter than the tolerance has no usable direction, and a path that returns to where
    // the previous piece began encloses nothing there. In a loop of two pieces such a return is
    // normal, hence the test of the size.
    const bool isDegenerate =
        joint.DistanceTo(exit) < tolerance_ || (loop.Size() > 2 && entry.DistanceTo(exit) < tolerance_);
    if (isDegenerate) return LoopOrientation::kClockwise;
    const double turn = (joint - entry).AngleTo(exit - joint);
    // A turn of half a circle may come out as 180 or -180 by rounding alone, so it would tip the
    // sum at random.
    const bool doublesBack = kHalfTurnInDegrees - std::abs(turn) < tolerance_;
    if (!doublesBack) totalTurn += turn;
  }
  return CounterClockwiseIf(totalTurn > 0);
}

// Sums the cross products of consecutive points, which gives twice the signed area. The unit
// square run from (0, 0) through (1, 0), (1, 1) and (0, 1) gives 0 + 1 + 1 + 0 = 2, so
// counter-clockwise. A single segment is answered by its sense alone.
LoopOrientation VYRDrwDisconnectEngine::ComputeSignedLoopArea(OrientedLoop loop) const {
  VYR_REQUIRE_HANDLE(operators_, kOrientationOnFailure);
  if (loop.Size() == 1) return CounterClockwiseIf(loop.IsForward(0));
  VYR_REQUIRE_POINTER(!loop.HasMissingSegment(), kOrientationOnFailure);
  loop.PutInTravelOrder(tolerance_);

  // Points are taken relative to the loop's first one, which keeps the products small, and their
  // rounding too, for a loop far from the origin.
  const VYRMathPoint2D origin = loop.Entry(0);
  VYRMathPoint2D previous = origin;
  double twiceArea = 0;
  std::vector<VYRMathPoint2D> points;
  for (size_t i = 0; i < loop.Size(); ++i) {
    if (!Discretize(loop.Segment(i), points)) return kOrientationOnFailure;
    // Discretize lists the points by rising parameter, so a backward segment needs them turned
    // round.
    if (!loop.IsForward(i)) std::ranges::reverse(points);
    // The first point repeats the end of the previous segment. Discretize has made sure of two
    // points, so the rest is not empty.
    for (const VYRMathPoint2D& point : std::span(points).subspan(1)) {
      twiceArea += (previous - origin).Cross(point - origin);
      previous = point;
    }
  }
  return CounterClockwiseIf(twiceArea >= 0);
}

bool VYRDrwDisconnectEngine::Discretize(const VYRDrwBreakSegment& segment, std::vector<VYRMathPoint2D>& points) const {
  VYR_REQUIRE_HANDLE(segment.curve, false);
  // An empty range is refused as well as a falling one; the direction of travel belongs to the
  // sense, not to the parameters.
  VYR_REQUIRE(segment.endParameter > segment.startParameter, "", false);
  if (segment.IsStraight()) {
    points = {segment.startPoint, segment.endPoint};
    return true;
  }
  const HRESULT status =
      operators_->Discretize(segment.curve->handle, segment.startParameter, segment.endParameter, tolerance_, points);
  VYR_REQUIRE(status == S_OK, "", false);
  VYR_REQUIRE_PLAIN(points.size() >= 2, "Invalid number of discretized points", false);
  return true;
}

std::optional<VYRMathBox2D> VYRDrwDisconnectEngine::GetSkinCellBox(VYRSkinCellClientId skinCell) {
  const VYRDrwBreakSegment& segment = VYRDrwBreakSegment::Of(skinCell);
  if (!segment.curve || segment.IsStraight()) {
    return VYRMathBox2D(segment.startPoint, segment.endPoint).Inflated(tolerance_);
  }
  // No point of a piece is farther from the middle of its chord than half its length.
  const double length = segment.curve->Length(segment.startParameter, segment.endParameter).value_or(VYRMathInfinite);
  const VYRMathBox2D reach = VYRMathBox2D(segment.GetMiddlePoint(), segment.GetMiddlePoint()).Inflated(length / 2);
  // The box with the smaller diagonal is taken. A piece of length 2 has a reach of 2 by 2, with a
  // diagonal of about 2.83. An unknown length counts as infinite, which leaves the box of the
  // curve.
  return (reach.GetDiagonal() < segment.curve->box.GetDiagonal() ? reach : segment.curve->box).Inflated(tolerance_);
}
