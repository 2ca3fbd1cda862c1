// Tells whether the curves of a sketch can serve as the profile of an operator.

#include <algorithm>
#include <cmath>
#include <functional>

#include "host/math/VYRTolerances.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "host/sketch/operators/VYRI2DGeometricOperators.h"
#include "orvane/views/profiles/Profile3D.h"
#include "orvane/views/profiles/VYRDftGenModelToolbox.h"

namespace {

using Diagnosis = VYRDftSketchAnalysisDiagnosis;
using Provenance = VYRDftProfileProvenance;
using ProfileType = VYRDftProfileType;
using Curves = VYRListValVYRI2DWFGeometry_var;

// Also the size at which each side of a closed contour touches both others.
constexpr int kFewestSides = 3;

// An open curve. The curves of a drafting sketch are attached by the points that they share, those of a 3D sketch by
// where they end.
struct ProfileCurve {
  Chord chord;
  // Both points stay null for a line of a 3D sketch, where Meet looks at the chord instead.
  VYRI2DPoint_var start = nullptr;
  VYRI2DPoint_var end = nullptr;
};

// None for a closed curve.
std::optional<ProfileCurve> ReadOpenCurve(const VYRI2DCurve_var& curve) {
  const std::optional<Chord> chord = Chord::Of(curve);
  // A missing end point marks the curve as closed. Among several curves that leads to
  // kAnalysisFailed, while a single closed curve passes CheckPointsAttachment.
  if (!chord || !curve->GetStartPoint() || !curve->GetEndPoint()) return std::nullopt;
  return ProfileCurve{*chord, curve->GetStartPoint(), curve->GetEndPoint()};
}

bool Meet(const ProfileCurve& first, const ProfileCurve& second, Provenance provenance) {
  if (provenance == Provenance::kDraftingSketch) {
    // Points are compared by identity, so two ends that lie on the same spot but own separate
    // points do not meet.
    const auto isEndOfSecond = [&](const VYRI2DPoint_var& end) { return end == second.start || end == second.end; };
    return isEndOfSecond(first.start) || isEndOfSecond(first.end);
  }
  const auto distanceToSecond = [&](const VYRMathPoint2D& end) {
    return std::min(end.DistanceTo(second.chord.start), end.DistanceTo(second.chord.end));
  };
  // The closest of the four pairs of ends decides, whichever way the lines are drawn.
  return std::min(distanceToSecond(first.chord.start), distanceToSecond(first.chord.end)) <= LengthTolerance();
}

// A line of a 3D sketch may be drawn either way.
bool RunsBack(const Chord& curve, const Chord& first, Provenance provenance) {
  const VYRMathVector2D direction = curve.GetVector().Normalized();
  const VYRMathVector2D reference = first.GetVector().Normalized();
  const bool isOpposite = VYRPI - std::abs(direction.GetAngleTo(reference)) <= GetProfileAngleTolerance();
  if (provenance == Provenance::k3DSketch && isOpposite) return false;
  // On unit vectors the product is the cosine: a right angle gives 0 and passes, 120 degrees gives
  // -0.5 and runs back. The exactly opposite case, -1, has already been let through for a 3D
  // sketch.
  return direction.Dot(reference) < -LengthTolerance();
}

// The first fault in the order of the list decides.
Diagnosis CheckPointsAttachment(const std::vector<std::optional<ProfileCurve>>& curves, ProfileType type,
                                Provenance provenance) {
  // A lone curve has nothing to be attached to.
  if (curves.size() < 2) return Diagnosis::kValid;
  for (const std::optional<ProfileCurve>& curve : curves) {
    if (!curve) return Diagnosis::kAnalysisFailed;
    // Reading the front curve is possible here because the first pass has already returned if it
    // is none.
    if (type == ProfileType::kStepped && RunsBack(curve->chord, curves.front()->chord, provenance)) {
      return Diagnosis::kDetached;
    }
    const auto endsSearch = [&](const std::optional<ProfileCurve>& other) {
      // A curve is told from itself by its address. An unreadable curve also ends the search, so
      // it gives kAnalysisFailed even if a real neighbour comes after it.
      return &other != &curve && (!other || Meet(*curve, *other, provenance));
    };
    const auto neighbour = std::ranges::find_if(curves, endsSearch);
    if (neighbour == curves.end()) return Diagnosis::kDetached;
    if (!*neighbour) return Diagnosis::kAnalysisFailed;
  }
  return Diagnosis::kValid;
}

// A stepped profile holds a right angle between each two consecutive lines.
Diagnosis CheckConstraints(const VYRI2DConstraintAnalysis_var& sketch, const Curves& curves) {
  VYRListValVYRI2DConstraint_var inside;
  VYRListValVYRI2DConstraint_var outside;
  if (!sketch || FAILED(sketch->GetConstraints(curves, inside, outside))) return Diagnosis::kAnalysisFailed;
  const auto rightAngles = std::ranges::count_if(inside, [](const VYRI2DConstraint_var& constraint) {
    return constraint->GetConstraintType() == ConstraintType::kPerpendicular;
  });
  // The number must match exactly: three lines need two perpendicular constraints, and a third one
  // is refused as well.
  return rightAngles == curves.Size() - 1 ? Diagnosis::kValid : Diagnosis::kNotAtRightAngles;
}

// The number of steps from curve to curve, always by the same end, until a free end or the limit.
int WalkContour(VYRI2DTopologicalOperators& sketch, VYRI2DCurve_var curve, VYRI2DPoint_var (VYRI2DCurve::*exit)(),
                int limit) {
  int steps = 0;
  // The limit is what ends the walk on a closed contour, which has no free end.
  for (; steps < limit; ++steps) {
    VYRListValVYRI2DCurve_var meeting;
    // Fewer than two curves at the point mean a free end.
    if (FAILED(sketch.GetCurvesAtPoint(std::invoke(exit, *curve), meeting)) || meeting.Size() < 2) break;
    // The list holds the current curve too, so the other of its first two entries is the next one.
    curve = meeting[1] == curve ? meeting[2] : meeting[1];
  }
  return steps;
}

// The curves reached from the first. A closed profile counts one more, also when it starts at a free end.
int ComputeNbOfContourLines(VYRI2DTopologicalOperators& sketch, const Curves& curves, ProfileType type) {
  const bool isClosed = type == ProfileType::kClosed;
  const int backward = WalkContour(sketch, curves[1], &VYRI2DCurve::GetStartPoint, curves.Size());
  // Four sides of a square give four steps back, up to the limit, and so a count of 5. That one
  // extra is what CheckClosedProfile looks for.
  if (isClosed && backward > 0) return 1 + backward;
  const int forward = WalkContour(sketch, curves[1], &VYRI2DCurve::GetEndPoint, curves.Size());
  // An open chain of three lines, begun at its first, gives 1 + 0 + 2 = 3. A closed type that
  // starts at a free end with three steps forward gives 1 + 0 + 3 + 1 = 5.
  return 1 + backward + forward + (isClosed && forward < curves.Size() ? 1 : 0);
}

Diagnosis CheckClosedProfile(const VYRISketch_var& sketch, const Curves& curves, int contourLines) {
  // A circle closes by itself, so neither the count nor crossings matter.
  if (!sketch->GetComponents<VYRI2DCircle>().IsEmpty()) return Diagnosis::kValid;
  // A contour through all curves counts one more than there are; an equal or smaller number means
  // that the walk stopped short.
  if (contourLines <= curves.Size()) return Diagnosis::kWrongLineCount;
  Diagnosis crossings = Diagnosis::kValid;
  if (FAILED(VYRDftGenModelToolbox::DetectCrossings(sketch, curves, crossings))) return Diagnosis::kAnalysisFailed;
  // Whatever DetectCrossings reports other than kValid becomes kCrossing, also its kAnalysisFailed
  // for too few curves, which arrives with S_OK.
  return crossings == Diagnosis::kValid ? Diagnosis::kValid : Diagnosis::kCrossing;
}

Diagnosis AnalyzeDraftingSketch(const VYRISketch_var& sketch, const Curves& curves, ProfileType type) {
  std::vector<std::optional<ProfileCurve>> openCurves;
  for (const VYRI2DWFGeometry_var& curve : curves) openCurves.push_back(ReadOpenCurve(curve));
  // Attachment is settled before the contour is walked, and the first fault found is the one
  // reported.
  Diagnosis diagnosis = CheckPointsAttachment(openCurves, type, Provenance::kDraftingSketch);
  // A single line has no neighbour to be square to, so its constraints are not read.
  if (diagnosis == Diagnosis::kValid && type == ProfileType::kStepped && curves.Size() >= 2) {
    diagnosis = CheckConstraints(sketch, curves);
  }
  if (diagnosis != Diagnosis::kValid) return diagnosis;

  const VYRI2DTopologicalOperators_var topology(sketch);
  if (!topology) return Diagnosis::kAnalysisFailed;
  const int contourLines = ComputeNbOfContourLines(*topology, curves, type);
  if (type == ProfileType::kClosed) return CheckClosedProfile(sketch, curves, contourLines);
  // Lines and offsets alternate, and a stepped profile ends on a line like the one it began with,
  // hence the odd number: 3 passes, 2 and 4 do not. The count may be one less than the number of
  // curves.
  const bool isOddChain = contourLines >= curves.Size() - 1 && contourLines % 2 == 1;
  return type == ProfileType::kStepped && !isOddChain ? Diagnosis::kWrongLineCount : Diagnosis::kValid;
}

Diagnosis Analyze3DSketch(const VYRISketch_var& sketch, ProfileType type) {
  const std::vector<Chord> lines = RetrieveProfileFrom3DSketch(sketch);
  if (lines.empty()) return Diagnosis::kAnalysisFailed;
  std::vector<std::optional<ProfileCurve>> curves;
  for (const Chord& line : lines) curves.emplace_back(ProfileCurve{line});
  const Diagnosis attachment = CheckPointsAttachment(curves, type, Provenance::k3DSketch);
  if (attachment != Diagnosis::kValid || type != ProfileType::kStepped) return attachment;
  // Right angles are measured on the geometry here, not read from constraints as for a drafting
  // sketch. A profile that doubles back gets the same diagnosis as an oblique one.
  const bool isStepped = CheckLinesOrthogonality(lines) && !IsProfileDirectionReversed(lines);
  return isStepped ? Diagnosis::kValid : Diagnosis::kNotAtRightAngles;
}

Diagnosis CheckPair(VYRI2DGeometricOperators& operators, const IDMCurve2D_var& first, const IDMCurve2D_var& second) {
  if (!first || !second) return Diagnosis::kAnalysisFailed;
  VYRRawColldouble onFirst;
  VYRRawColldouble onSecond;
  VYRList<CurveContact> contacts;
  operators.Intersect(first, second, onFirst, onSecond, contacts, IntersectionMode::kFine, /*tolerance=*/0);
  // Any contact counts, so neighbours, which share an end, must not be passed in.
  return contacts.IsEmpty() ? Diagnosis::kValid : Diagnosis::kCrossing;
}

Diagnosis FindCrossing(VYRI2DGeometricOperators& operators, const Curves& curves, bool isClosed) {
  const int count = curves.Size();
  // In a triangle each side adjoins both others, which leaves no pair to test.
  if (count == kFewestSides) return Diagnosis::kValid;
  for (int first = 1; first <= count - 2; ++first) {
    // Consecutive curves are skipped and the pair of first and last is held back. Five curves give
    // 1-3, 1-4, 2-4, 2-5 and 3-5, then 1-5 if the sketch is open.
    for (int second = first + 2; second <= (first == 1 ? count - 1 : count); ++second) {
      const Diagnosis diagnosis = CheckPair(operators, curves[first], curves[second]);
      if (diagnosis != Diagnosis::kValid) return diagnosis;
    }
  }
  // In a closed profile the last curve is a neighbour of the first.
  return isClosed ? Diagnosis::kValid : CheckPair(operators, curves[1], curves[count]);
}

}  // namespace

// S_OK says only that the analysis ran; the verdict is in the diagnosis. A sketch without curves
// of its own gives E_FAIL while the diagnosis reads kValid, so callers must look at both.
HRESULT VYRDftGenModelToolbox::AnalyzeSketch(const VYRISketch_var& sketch, Provenance provenance, ProfileType type,
                                             Diagnosis& diagnosis) {
  if (!sketch) return E_INVALIDARG;
  diagnosis = Diagnosis::kValid;
  Curves curves;
  for (const VYRI2DWFGeometry_var& curve : sketch->GetComponents(kIid<VYRI2DCurve>)) {
    // Imported curves do not count. For a 3D sketch this list merely guards against an empty one,
    // since Analyze3DSketch gathers its lines itself.
    if (curve->IsA() != VYRSketchCatalog::kImportedCurve) curves.Append(curve);
  }
  if (curves.IsEmpty()) return E_FAIL;

  if (provenance == Provenance::kDraftingSketch) diagnosis = AnalyzeDraftingSketch(sketch, curves, type);
  if (provenance == Provenance::k3DSketch) diagnosis = Analyze3DSketch(sketch, type);
  return S_OK;
}

HRESULT VYRDftGenModelToolbox::DetectCrossings(const VYRISketch_var& sketch, const Curves& curves,
                                               Diagnosis& diagnosis) {
  if (!sketch) return E_INVALIDARG;
  diagnosis = Diagnosis::kValid;
  const VYRI2DGeometricOperators_var operators(sketch);
  if (!operators) return E_FAIL;
  // Too few curves is a verdict and returns S_OK, whereas a pair that cannot be examined ends in
  // E_FAIL below.
  if (curves.Size() < kFewestSides) {
    diagnosis = Diagnosis::kAnalysisFailed;
    return S_OK;
  }
  diagnosis = FindCrossing(*operators, curves, sketch->IsClosed());
  return diagnosis == Diagnosis::kAnalysisFailed ? E_FAIL : S_OK;
}

HRESULT VYRDftGenModelToolbox::Process3DSketch(const VYRISketch_var& sketch, const Curves& profile) {
  if (!sketch) return E_INVALIDARG;
  // Only the numbers are compared, and neither the sketch nor the profile is changed.
  return sketch->GetComponents<VYRI2DLine>().Size() == profile.Size() ? S_OK : E_FAIL;
}
