/*
 * Finds the circle that best represents a face from the arcs among its items.
 * ComputeFaceCircleFromItems collects the arcs in item order; with a known centre it merges those
 * about it, otherwise it groups them by radius and then by centre, and compares the groups by the
 * angle they cover. ComputeArcUnion measures that angle, so overlapping arcs count once. Item
 * order matters, since the last arc supplies the radius in the first case and settles ties between
 * centres in the second.
 */
#include "orvane/brep/FaceCircle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/math/VYRTolerances.h"
#include "orvane/brep/CanonicCurve.h"

namespace {

using Arcs = VYRList<VYRPCircle_var>;

// Generations before this version compare radii exactly, so that their views keep the same choice
// of arcs.
constexpr int kTolerantRadiiSinceVersion = 5020001;
constexpr double kAngleRounding = 1e-12;

// Concentric arcs, taken together.
struct Coverage {
  VYRMathPoint2D center;
  double radius = 0;
  double startAngle = 0;
  double sweptAngle = 0;
};

// An end at or before the start means that the arc passes through angle 0: from 5.5 to 0.5 gives
// -5 + 2 pi, about 1.28. Equal angles give a full turn, not an empty arc.
double SweepOf(const VYRPCircle& arc) {
  const double sweep = arc.GetEndAngle() - arc.GetStartAngle();
  return sweep > 0 ? sweep : VYR2PI + sweep;
}

// The ends of all arcs cut the turn into intervals. Interval k ends at cut k, so the first wraps around.
std::vector<bool> MarkCoveredIntervals(const Arcs& arcs, const std::vector<double>& cuts) {
  std::vector<bool> covered(cuts.size());
  const auto afterCut = [&](double angle) {
    // The angle must be normalised just as the cuts were. It is then found among them exactly, and
    // the result is at most the end of the list.
    return covered.begin() + (std::ranges::lower_bound(cuts, NormalizeAngleTo2Pi(angle)) - cuts.begin()) + 1;
  };
  for (const VYRPCircle_var& arc : arcs) {
    const auto from = afterCut(arc->GetStartAngle());
    // Rounding may put the end of a full circle just past its start, where it would cover next to nothing.
    const auto to = SweepOf(*arc) >= VYR2PI - kAngleRounding ? from : afterCut(arc->GetEndAngle());
    // With arcs 1 to 3 and 5 to 2 the cuts are 1, 2, 3, 5. The first arc marks intervals 1 and 2;
    // the second wraps and marks 0 and 1. Only interval 3, from 3 to 5, stays open.
    if (from < to) {
      std::fill(from, to, true);
    } else {
      std::fill(from, covered.end(), true);
      std::fill(covered.begin(), to, true);
    }
  }
  return covered;
}

double MeasureUnion(const Arcs& arcs) {
  std::vector<double> cuts;
  for (const VYRPCircle_var& arc : arcs) {
    cuts.push_back(NormalizeAngleTo2Pi(arc->GetStartAngle()));
    cuts.push_back(NormalizeAngleTo2Pi(arc->GetEndAngle()));
  }
  std::ranges::sort(cuts);

  const std::vector<bool> covered = MarkCoveredIntervals(arcs, cuts);
  double measure = 0;
  for (std::size_t index = 0; index < cuts.size(); ++index) {
    // Interval 0 runs from the last cut through angle 0 to the first. For the cuts 1, 2, 3, 5 it
    // measures 1 + 2 pi - 5, about 2.28; with intervals 1 and 2 the union is about 4.28. Equal
    // cuts add nothing.
    if (covered[index]) measure += index == 0 ? cuts.front() + VYR2PI - cuts.back() : cuts[index] - cuts[index - 1];
  }
  return measure;
}

Arcs CollectArcs(const VYRListValVYRIDrawItem& items, int version) {
  Arcs arcs;
  for (const VYRIDrawItem_var& item : items) {
    if (const VYRPCircle_var arc = GetCanonicCurveFromDrawEdge(item, CanonicCurveMode::kOnSupport, version)) {
      arcs.Append(arc);
    }
  }
  return arcs;
}

template <class Predicate>
std::vector<VYRPCircle_var> Select(const Arcs& arcs, Predicate isWanted) {
  std::vector<VYRPCircle_var> selected;
  for (const VYRPCircle_var& arc : arcs) {
    if (isWanted(*arc)) selected.push_back(arc);
  }
  return selected;
}

bool IsAbout(const VYRPCircle& arc, const VYRMathPoint2D& center) {
  const double tolerance = LengthTolerance();
  const VYRMathVector2D offset = arc.GetCenter() - center;
  return std::abs(offset.x) < tolerance && std::abs(offset.y) < tolerance;
}

bool HasRadius(const VYRPCircle& arc, double radius, int version) {
  if (version < kTolerantRadiiSinceVersion) return arc.GetRadius() == radius;
  return std::abs(arc.GetRadius() - radius) < LengthTolerance();
}

Coverage Cover(const Arcs& arcs, const VYRMathPoint2D& center, double radius) {
  Coverage coverage{center, radius};
  ComputeArcUnion(arcs, coverage.startAngle, coverage.sweptAngle);
  return coverage;
}

// Arcs of one radius may lie about several centres. Of equally wide groups, that of the last arc wins.
Coverage FindWidestGroup(const Arcs& arcs, double radius, int version) {
  std::vector<VYRPCircle_var> remaining =
      Select(arcs, [&](const VYRPCircle& arc) { return HasRadius(arc, radius, version); });
  // Puts the last arc first, so that its group is measured first and a later group must be
  // strictly wider to replace it.
  std::ranges::reverse(remaining);

  Coverage widest{VYRMathO2D, radius};
  while (!remaining.empty()) {
    const VYRMathPoint2D center = remaining.front()->GetCenter();
    const auto others = std::stable_partition(remaining.begin() + 1, remaining.end(),
                                              [&](const VYRPCircle_var& arc) { return IsAbout(*arc, center); });
    const Coverage group = Cover(Arcs(remaining.begin(), others), center, radius);
    if (group.sweptAngle > widest.sweptAngle) widest = group;
    // The front arc always leaves with its group, so the loop ends and no arc is counted about two
    // centres.
    remaining.erase(remaining.begin(), others);
  }
  return widest;
}

// Up to half a turn, the wider coverage wins, by more than the angular tolerance. Beyond it, only
// the radius counts: radius 10 covering 4 radians beats radius 8 covering 6, yet radius 8 covering
// 2.5 beats radius 10 covering 2.
bool IsBetter(const Coverage& candidate, const Coverage& chosen) {
  if (candidate.sweptAngle <= VYRPI) {
    return candidate.sweptAngle - chosen.sweptAngle > GetDrwTolerance(DrwToleranceType::kAngle);
  }
  return chosen.sweptAngle <= VYRPI || candidate.radius > chosen.radius;
}

Coverage ChooseAmongRadii(const Arcs& arcs, int version) {
  VYRRawColldouble radii;
  for (const VYRPCircle_var& arc : arcs) radii.Append(arc->GetRadius());
  radii.RemoveDuplicates();

  Coverage chosen;
  for (const double radius : radii) {
    const Coverage candidate = FindWidestGroup(arcs, radius, version);
    if (IsBetter(candidate, chosen)) chosen = candidate;
  }
  return chosen;
}

}  // namespace

// The remainder takes the sign of the angle, so -0.5 is lifted to about 5.78.
double NormalizeAngleTo2Pi(double angle) {
  const double rest = std::fmod(angle, VYR2PI);
  return rest < 0 || (rest == 0 && angle > 0) ? rest + VYR2PI : rest;
}

HRESULT ComputeArcUnion(const Arcs& arcs, double& startAngle, double& sweptAngle) {
  if (arcs.IsEmpty()) return E_INVALIDARG;
  if (arcs.Size() == 1) {
    if (!arcs[1]) return E_FAIL;
    startAngle = NormalizeAngleTo2Pi(arcs[1]->GetStartAngle());
    sweptAngle = SweepOf(*arcs[1]);
    return S_OK;
  }

  const Arcs present = VYRQueryAll<VYRPCircle>(arcs);
  if (arcs[1]) startAngle = arcs[1]->GetStartAngle();
  for (const VYRPCircle_var& arc : present)
    startAngle = std::min(startAngle, NormalizeAngleTo2Pi(arc->GetStartAngle()));
  sweptAngle = MeasureUnion(present);
  return S_OK;
}

HRESULT ComputeFaceCircleFromItems(VYRAnnCircle2D& circle, const VYRListValVYRIDrawItem& items,
                                   const VYRMathPoint2D* center, int version) {
  Arcs arcs = CollectArcs(items, version);
  if (center != nullptr) arcs = Select(arcs, [&](const VYRPCircle& arc) { return IsAbout(arc, *center); });
  if (arcs.IsEmpty()) return E_FAIL;

  const Coverage chosen =
      center != nullptr ? Cover(arcs, *center, arcs[arcs.Size()]->GetRadius()) : ChooseAmongRadii(arcs, version);
  // The circle takes its centre, the vector from there to its start point, and its sweep. The cap
  // is needed because summed intervals can exceed a full turn by rounding.
  circle = VYRAnnCircle2D(VYRAnnPoint2D(chosen.center), VYRMathVector2D::FromRadians(chosen.startAngle) * chosen.radius,
                          std::min(chosen.sweptAngle, VYR2PI));
  return S_OK;
}
