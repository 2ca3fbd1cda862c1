/*
 * Reads the cutting line of a 3D sketch as a list of chords, judges its shape and turns it into
 * polyline vertices. RetrieveProfileFrom3DSketch is the one step that touches the sketch; the
 * others work on the chords alone. They rely on chain order, since neighbours in the list are
 * taken as neighbours in the profile. GetPointsFromProfile eats the list from the front, a corner
 * or a collinear run at a time.
 */
#include "orvane/views/profiles/Profile3D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/math/VYRMathLine2D.h"
#include "host/math/VYRTolerances.h"
#include "host/sketch/services/VYRSkmTopologicalAnalysis.h"

namespace {

// Absolute, whatever the scale of the session.
constexpr double kOverlapTolerance = 0.01;

// Imported geometry is refused even when it is a line or a point, and one such element rules out
// its whole domain.
bool IsPlainLineOrPoint(const VYRI2DWFGeometry_var& element) {
  return !element.Answers<VYRI2DImportedGeometry>() &&
         (element.Answers<VYRI2DLine>() || element.Answers<VYRI2DPoint>());
}

bool MakeAngle(const Chord& first, const Chord& second, double angle) {
  return std::abs(std::abs(first.GetVector().GetAngleTo(second.GetVector())) - angle) <= GetProfileAngleTolerance();
}

// A line drawn the other way makes an angle of pi instead of 0, and counts as parallel too.
bool AreParallel(const Chord& first, const Chord& second) {
  return MakeAngle(first, second, 0) || MakeAngle(first, second, VYRPI);
}

bool IsClearlyBelow(double low, double high) { return high - low > kOverlapTolerance; }

bool IsClearlyBetween(double value, double low, double high) {
  return IsClearlyBelow(low, value) && IsClearlyBelow(value, high);
}

// What a line covers of one coordinate.
struct Stretch {
  Stretch Mirrored() const { return {-from, -to}; }
  bool Rises() const { return IsClearlyBelow(from, to); }
  bool Straddles(double value) const { return IsClearlyBetween(value, std::min(from, to), std::max(from, to)); }

  bool IsCoveredBy(const Stretch& later) const {
    const auto near = [](double first, double second) { return std::abs(first - second) < kOverlapTolerance; };
    // The later stretch may run either way, so 10 to 0 covers 0 to 10.
    const bool hasSameEnds =
        (near(later.from, from) && near(later.to, to)) || (near(later.to, from) && near(later.from, to));
    // A stretch without length says nothing about overlap: an upright line has none in x, and
    // would otherwise match other upright lines there.
    return std::abs(to - from) > kOverlapTolerance && hasSameEnds;
  }

  // For a stretch that is taken to rise.
  bool IsReenteredBy(const Stretch& later) const {
    // For a stretch from 0 to 10, a later 8 to 15 re-enters, while 10 to 20 merely touches.
    if (IsClearlyBetween(later.from, from, to) || IsClearlyBetween(later.to, from, to)) return true;
    // This catches a later stretch with neither end inside: -5 to 15 passes over 0 to 10, but -5
    // to 0 stops at its start and does not count.
    const bool reachesBehind = IsClearlyBelow(std::min(later.from, later.to), std::min(from, to));
    return reachesBehind && (later.Straddles(from) || later.Straddles(to));
  }

  double from;
  double to;
};

// The later line is projected onto the carrier of the first, so its sideways offset plays no part.
// After (0,0)-(10,0), a line (10,5)-(20,5) goes on, but (8,5)-(20,5) comes back.
bool ComesBackOver(const Chord& first, const Chord& later) {
  const VYRMathLine2D carrier(first.start, first.end);
  const Chord shadow{carrier.ProjectPoint(later.start), carrier.ProjectPoint(later.end)};
  const Stretch firstX{first.start.x, first.end.x};
  const Stretch firstY{first.start.y, first.end.y};
  const Stretch laterX{shadow.start.x, shadow.end.x};
  const Stretch laterY{shadow.start.y, shadow.end.y};

  if (firstX.IsCoveredBy(laterX) || firstY.IsCoveredBy(laterY)) return true;
  if (firstX.Rises() || firstY.Rises()) return firstX.IsReenteredBy(laterX) || firstY.IsReenteredBy(laterY);
  // A first line too short to rise or fall in x or y has nothing to come back over.
  if (!firstX.Mirrored().Rises() && !firstY.Mirrored().Rises()) return false;
  // Negation makes a falling stretch rise, as IsReenteredBy expects: 10 to 0 becomes -10 to 0.
  return firstX.Mirrored().IsReenteredBy(laterX.Mirrored()) || firstY.Mirrored().IsReenteredBy(laterY.Mirrored());
}

// From the first line of a collinear run to its last: the pair of ends that lies farther apart than any other.
Chord SpanRun(const Chord& first, const Chord& last) {
  const std::array<Chord, 4> spans{
      {{first.start, last.start}, {first.start, last.end}, {first.end, last.start}, {first.end, last.end}}};
  for (const Chord& span : spans) {
    const auto isShorter = [&span](const Chord& other) { return other.GetVector().Norm() < span.GetVector().Norm(); };
    // The span must beat the three others strictly. For 0 to 10 followed by 10 to 20 the lengths
    // are 10, 20, 0 and 10, so 0 to 20 wins. On a tie the last span is answered.
    if (std::ranges::count_if(spans, isShorter) == std::ssize(spans) - 1) return span;
  }
  return spans.back();
}

// The free end of the first line, the corner, and the free end of the second; none when the lines do not touch.
std::optional<std::array<VYRMathPoint2D, 3>> FindCorner(const Chord& first, const Chord& second) {
  // Both lines are tried both ways. For (0,0)-(5,0) and (5,5)-(5,0) the second is reversed, giving
  // (0,0), (5,0), (5,5).
  for (const Chord& leaving : {second, second.Reversed()}) {
    for (const Chord& arriving : {first.Reversed(), first}) {
      if (arriving.end.DistanceTo(leaving.start) <= LengthTolerance()) {
        return std::array{arriving.start, arriving.end, leaving.end};
      }
    }
  }
  return std::nullopt;
}

VYRMathPoint2D GetFreeEnd(const Chord& line, const VYRMathPoint2D& corner) {
  // The nearer end is taken as the joined one, without a tolerance.
  return corner.DistanceTo(line.start) <= corner.DistanceTo(line.end) ? line.end : line.start;
}

// Both append the first vertex of at least two lines, and the remaining vertices when nothing is left to pair with.
// They answer the lines that come after that vertex's segment.
std::span<const Chord> TakeCorner(std::span<const Chord> lines, std::vector<VYRMathPoint2D>& points) {
  if (const auto corner = FindCorner(lines[0], lines[1])) {
    // With more than two lines only the free end is added, because the corner returns as the free
    // end of the next pair. The last pair adds all three points.
    points.insert(points.end(), corner->begin(), lines.size() == 2 ? corner->end() : corner->begin() + 1);
  }
  return lines.subspan(1);
}

std::span<const Chord> TakeCollinearRun(std::span<const Chord> lines, std::vector<VYRMathPoint2D>& points) {
  const auto continuesRun = [&lines](const Chord& line) { return AreParallel(lines[0], line); };
  // The search may start at the third line, since the caller has found the first two parallel.
  const std::span<const Chord> rest(std::find_if_not(lines.begin() + 2, lines.end(), continuesRun), lines.end());
  const Chord run = SpanRun(lines[0], lines[lines.size() - rest.size() - 1]);
  points.push_back(run.start);
  // With two or more lines left, the next step adds the run's end as its own first vertex. With
  // fewer there is no next step, so the remaining vertices are added here.
  if (rest.size() <= 1) points.push_back(run.end);
  if (rest.size() == 1) points.push_back(GetFreeEnd(rest[0], run.end));
  return rest;
}

}  // namespace

std::vector<Chord> RetrieveProfileFrom3DSketch(const VYRISketch_var& sketch) {
  const VYRSkmTopologicalAnalysis analysis(sketch);
  std::vector<Chord> lines;
  for (const VYRSkmTopologicalAnalysis::Domain& domain : analysis.GetDomains()) {
    if (domain.isConstruction || !std::ranges::all_of(domain.elements, IsPlainLineOrPoint)) continue;
    for (const VYRI2DWFGeometry_var& element : domain.elements) {
      if (const std::optional<Chord> line = Chord::Of(element)) lines.push_back(*line);
    }
    // Chords of two domains are never mixed; a domain of points alone yields none, and the search
    // goes on.
    if (!lines.empty()) break;
  }
  return lines;
}

bool CheckLinesOrthogonality(std::span<const Chord> lines) {
  const auto isOblique = [](const Chord& line, const Chord& next) {
    return !AreParallel(line, next) && !MakeAngle(line, next, VYRPIBY2);
  };
  if (std::ranges::adjacent_find(lines, isOblique) != lines.end()) return false;
  // Among alternating right angles this demands an odd number of lines: across, up, across passes,
  // but across, up does not.
  return lines.empty() || AreParallel(lines.back(), lines.front());
}

bool IsProfileDirectionReversed(std::span<const Chord> lines) {
  const auto comesBack = [&lines](const Chord& later) { return ComesBackOver(lines.front(), later); };
  // The test for emptiness must come first, as subspan(1) needs at least one line. Later lines are
  // compared with the first one, not with each other.
  return !lines.empty() && std::ranges::any_of(lines.subspan(1), comesBack);
}

std::vector<VYRMathPoint2D> GetPointsFromProfile(std::span<const Chord> lines) {
  if (lines.size() == 1) return {lines[0].start, lines[0].end};
  std::vector<VYRMathPoint2D> points;
  // Each step drops at least one line, so the loop ends. (0,0)-(5,0), (5,0)-(5,5), (5,5)-(10,5)
  // adds (0,0) first, then the other three vertices.
  while (lines.size() >= 2) {
    lines = AreParallel(lines[0], lines[1]) ? TakeCollinearRun(lines, points) : TakeCorner(lines, points);
  }
  return points;
}
