// Copies the cutting line of a 3D sketch into the profile sketch of a section.

#include <unordered_set>

#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/math/VYRMathTransformation.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"
#include "orvane/views/profiles/Profile3D.h"
#include "orvane/views/profiles/VYRDftGenModelToolbox.h"

namespace {

template <class Feature>
void DeleteLastToFirst(const VYRList<Feature>& features) {
  // Positions count from 1, and an empty list deletes nothing.
  for (int position = features.Size(); position >= 1; --position) VYRDftModelToolbox::DeleteSpec(features[position]);
}

VYRListValVYRI2DWFGeometry_var ListCurves(const VYRISketch_var& sketch) {
  return sketch->GetComponents(kIid<VYRI2DCurve>);
}

void EraseSketch(const VYRISketch_var& sketch) { DeleteLastToFirst(ListCurves(sketch)); }

void EraseConstraints(const VYRISketch_var& sketch) {
  VYRListValVYRI2DConstraint_var inside;
  VYRListValVYRI2DConstraint_var outside;
  // If the sketch offers no constraint analysis, the list stays empty and nothing is deleted.
  if (const VYRI2DConstraintAnalysis_var analysis = sketch)
    analysis->GetConstraints(ListCurves(sketch), inside, outside);
  DeleteLastToFirst(inside);
}

// Whether the target has as many curves as the source has profile lines, or curves in all.
bool CompareNbSegment(const VYRISketch_var& source, std::span<const Chord> sourceLines, const VYRISketch_var& target) {
  const int count = ListCurves(target).Size();
  // Either match will do. Four lines of which two are collinear match four target curves here, but
  // form three segments and then fail HasOneLinePerSegment.
  return std::ssize(sourceLines) == count || ListCurves(source).Size() == count;
}

// A circle or an arc cannot be laid on a segment.
bool HasOneLinePerSegment(const VYRISketch_var& target, std::span<const VYRMathPoint2D> points) {
  const auto segments = std::ssize(points) - 1;
  return ListCurves(target).Size() == segments && target->GetComponents<VYRI2DLine>().Size() == segments;
}

// Lines that share their ends in any other way would drag each other along.
bool ShareOnlyHeadToTail(const VYRListValVYRI2DCurve_var& lines) {
  std::unordered_set<VYRI2DPoint_var> seen;
  VYRI2DPoint_var previousEnd;
  for (const VYRI2DCurve_var& line : lines) {
    // A start point may be known already only if it is the end of the line just before.
    if (line->GetStartPoint() != previousEnd && !seen.insert(line->GetStartPoint()).second) return false;
    previousEnd = line->GetEndPoint();
    // An end point must be new in every case, so a closed loop is refused: its last end is the
    // first start.
    if (!seen.insert(previousEnd).second) return false;
  }
  return true;
}

void MoveLines(const VYRISketch_var& target, std::span<const VYRMathPoint2D> points) {
  // Constraints go first, so that those set by an earlier copy neither hold the points nor pile up
  // with the new ones.
  EraseConstraints(target);
  for (const VYRI2DLine_var& line : target->GetComponents<VYRI2DLine>()) {
    line->GetStartPoint()->SetPointData(points[0]);
    line->GetEndPoint()->SetPointData(points[1]);
    // The window moves on by one point per line, which needs one point more than there are lines;
    // HasOneLinePerSegment has checked that. A point shared by two lines is set twice to the same
    // value.
    points = points.subspan(1);
  }
}

void RedrawLines(const VYRISketch_var& target, std::span<const VYRMathPoint2D> points) {
  EraseSketch(target);
  VYRI2DWFFactory_var(target)->CreateChain(points, /*closed=*/false);
}

// From the coordinates of the source into those of the target, as the target's plane sees the placed source.
VYRMathTransformation2D ComputePlacement(const SketchAxis& source, const VYRMathTransformation& placement,
                                         const SketchAxis& target) {
  const VYRMathPlane plane = target.GetPlane();
  // The origin and the tips of both axes are three points, enough to fix a plane transformation.
  const auto seenInPlane = [&plane](const SketchAxis& axis) {
    return std::array{plane.Project(axis.origin), plane.Project(axis.origin + axis.horizontal),
                      plane.Project(axis.origin + axis.vertical)};
  };
  const SketchAxis placed{placement * source.origin, placement * source.horizontal, placement * source.vertical};
  // The target's own axes are mapped onto the placed axes of the source. If the source's origin
  // falls on (10,5) with its axes parallel to the target's, the source point (2,3) becomes (12,8).
  return VYRMathTransformation2D::FromPoints(seenInPlane(target), seenInPlane(placed));
}

void ChainAndConstrain(const VYRISketch_var& target, VYRDftProfileType type) {
  const VYRListValVYRI2DCurve_var curves = target->GetComponents<VYRI2DCurve>();
  if (curves.Size() < 2) return;
  const VYRI2DConstraintFactory_var factory(target);
  // The first and last curves are pinned, the ones between them are held by their neighbours. A
  // single curve has returned above without constraints.
  factory->CreateConstraint({{{curves[1]}}}, ConstraintType::kFixed);
  for (int position = 2; position <= curves.Size(); ++position) {
    const VYRI2DCurve_var& previous = curves[position - 1];
    // Sharing the point object, not just its position, is what the attachment check of a drafting
    // sketch asks for, and it lets the next copy move these lines instead of redrawing them.
    curves[position]->SetStartPoint(previous->GetEndPoint());
    if (type == VYRDftProfileType::kStepped) {
      // This makes one constraint fewer than there are curves, the number that CheckConstraints
      // expects.
      factory->CreateConstraint({{{previous}, {curves[position]}}}, ConstraintType::kPerpendicular);
    }
  }
  factory->CreateConstraint({{{curves[curves.Size()]}}}, ConstraintType::kFixed);
}

}  // namespace

HRESULT VYRDftGenModelToolbox::Copy3DProfileInSketch(const VYRISketch_var& source, VYRDftProfileType type,
                                                     const VYRMathTransformation& placement,
                                                     const VYRISketch_var& target) {
  // A closed profile is refused because the chain is always drawn open.
  if (!source || !target || type == VYRDftProfileType::kClosed) return E_INVALIDARG;
  // The edition lives until the function returns, so each change to the target falls within it.
  const VYRSketchEdition edition(target);
  const std::vector<Chord> lines = RetrieveProfileFrom3DSketch(source);
  const std::vector<VYRMathPoint2D> points = GetPointsFromProfile(lines);
  if (points.size() < 2 || !target.Answers<VYRI2DWFFactory>()) {
    // The old curves are removed before failing, so a failed copy does not leave an outdated
    // profile behind.
    EraseSketch(target);
    return E_FAIL;
  }

  // Existing lines are kept and moved only when all three tests hold; otherwise they are replaced.
  if (CompareNbSegment(source, lines, target) && HasOneLinePerSegment(target, points) &&
      ShareOnlyHeadToTail(target->GetComponents<VYRI2DCurve>())) {
    MoveLines(target, points);
  } else {
    RedrawLines(target, points);
  }
  // Up to here the lines lie in source coordinates. They must be moved before ChainAndConstrain
  // fixes the outer ones, and are listed anew because redrawing replaces them.
  TransformCurves(target, ListCurves(target),
                  ComputePlacement(SketchAxis::Of(source), placement, SketchAxis::Of(target)));
  ChainAndConstrain(target, type);
  return S_OK;
}
