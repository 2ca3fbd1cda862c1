/*
 * Builds axis lines, center lines and threads on one or two elements of a view. Each creation
 * checks the elements against the view, resolves them to references, and makes a bare line that
 * either takes those references or is given the present geometry of the elements. The geometry is
 * read even for a line with references, because one that resolves to another place is cut loose
 * and set from that geometry. A connector may be discarded only after the line has had its chance
 * to take it, since what counts is whether anything points to it.
 */
#include "orvane/factories/lines/LineFactories.h"

#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/solid/interfaces/VYRITechResults.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/axislines/model/StoredLine.h"
#include "orvane/axislines/model/VYRIDrwAxisCenterModel.h"

namespace {

using Services = VYRDrwAxisLineServices;

// Empty for an element of another kind.
ReferenceGeometry GetDataOf(ElementDataKind kind, const VYRBaseUnknown_var& element) {
  ReferenceGeometry data;
  Services::GetDatas(kind, element, data);
  return data;
}

// The direction that a line keeps: its real reference, or the element itself. A generated item lives only until the
// next generation of its view, and no undo brings back a link to one that is gone, so one that no connector holds is
// left out.
VYRISpecObject_var DirectionToKeep(const VYRISpecObject_var& reference, const VYRBaseUnknown_var& direction) {
  if (reference) return reference;
  return direction.Answers<VYRIDrawItem>() ? nullptr : VYRISpecObject_var(direction);
}

// A connector stands for a whole cell, which can resolve to other items than those that were selected.
bool HasStrayed(const VYRIDrwAxisLine_var& line, const VYRMathLine2D& wanted) {
  // Without a stored line the wanted one is compared with itself, so nothing has strayed. A stored
  // origin that differs is still accepted when the drawn segment lies on the wanted line and spans
  // the wanted origin. The test takes 0 as the start of the segment and 1 as its end, so a
  // parameter of 0.4 passes and one of 1.2 means that the line has strayed.
  const std::optional<VYRMathLine2D> stored = ReadAxisLine(*VYRISpecAttrAccess_var(line));
  if (stored.value_or(wanted).GetOrigin().DistanceTo(wanted.GetOrigin()) <= LengthTolerance()) return false;
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  IDMCurve2D_var(line)->GetEndPoints(start, end);
  const VYRMathLine2D drawn(start, end);
  const double parameter = drawn.Project(wanted.GetOrigin());
  VYRMathPoint2D crossing;
  return wanted.Intersect(drawn, crossing) != LineIntersection::kCoincident || parameter < 0 || parameter > 1;
}

// Likewise. The line is then cut from its references.
bool ReleaseIfStrayed(const VYRIDrwCenterLine_var& line, const ReferenceGeometry& circle) {
  const VYRDrwCenterLineEnds drawn = line->GetCenterLineEnds();
  // Without a selected center or a drawn line there is nothing to compare, and the references
  // stay.
  if (!circle.center || drawn.modelization == CenterLineModelization::kNone) return false;
  if (drawn.center.DistanceTo(*circle.center) <= LengthTolerance()) return false;
  line->RemoveReferences();
  line->SetDirectionReference(nullptr);
  return true;
}

// Gives a line without references the geometry that it would have with them.
void BuildFree(const VYRIDrwCenterLine_var& line, const ReferenceGeometry& circle, const ReferenceGeometry& guide,
               double threadRadius, double secondaryExtent) {
  // The first axis serves when neither guide applies. Between two centers the direction keeps its
  // length: from a guide at (0, 0) to a circle at (3, 4) it is (3, 4), and the extent becomes 5,
  // whatever was passed in. The guide's line is tested first, since for an ellipse that is its own
  // guide the difference of the centers would be a zero vector.
  VYRMathVector2D direction = VYRMathI2D;
  if (guide.line) {
    direction = guide.line->GetDirection();
  } else if (guide.center && circle.center) {
    direction = *circle.center - *guide.center;
    secondaryExtent = direction.Norm();
  }
  Services::ModifyCenterLine(line, circle.center, circle.radius, direction, threadRadius, secondaryExtent);
  VYRISpecObject_var(line)->Build();
}

}  // namespace

VYRIDrwAxisLine_var VYRDrwAxisLineFactory::CreateAxisLineFromReferences(const VYRBaseUnknown_var& first,
                                                                        const VYRBaseUnknown_var& second) {
  if (FAILED(CheckReferencesInView(first, second))) return nullptr;
  // A lone element has the first rank. Of two elements, both have the second rank, the first one
  // included.
  const RealReference start =
      MakeRealReference(VYRDrwAxisLineType::kAxisLine, first, second ? ReferenceRank::kSecond : ReferenceRank::kFirst);
  // A refusal does not return at once when the line is missing: a connector made before
  // CreateBareLine failed must still reach the discard below.
  const VYRIDrwAxisLine_var line = start.IsRefused() ? nullptr : CreateBareLine();

  // Stays false for a lone element without a reference and for a second element that is refused.
  // The line then counts as not built, and its geometry is not even asked for.
  bool hasSource = false;
  if (line && second) {
    const RealReference end = MakeRealReference(VYRDrwAxisLineType::kAxisLine, second, ReferenceRank::kSecond);
    hasSource = !end.IsRefused() && BuildBetween(line, start, end);
    // Only after BuildBetween, which may have made the line point to this connector.
    end.DiscardIfUnused();
  } else if (line && start.reference) {
    line->AddReference(start.reference);
    VYRISpecObject_var(line)->Build();
    hasSource = true;
  }
  start.DiscardIfUnused();
  if (!line) return nullptr;

  const bool isBuilt = hasSource && SUCCEEDED(line->IsGeometryComputed());
  // Without a dress-up there is nobody to remove a failed line, and the caller gets it as it is.
  return isBuilt || GetDressUp() ? VYRIDrwAxisLine_var(Finish(line, isBuilt)) : line;
}

// Answers whether the line has references or a geometry of its own.
bool VYRDrwAxisLineFactory::BuildBetween(const VYRIDrwAxisLine_var& line, const RealReference& first,
                                         const RealReference& second) {
  // The references go in as a pair or not at all. With one element that has only its present
  // geometry, the line rests on the stored axis alone.
  const bool isAssociative = first.isAssociative && second.isAssociative;
  if (isAssociative) {
    line->AddReference(first.reference);
    line->AddReference(second.reference);
  }
  // Stored first, since it tells the build which items of a face were meant.
  const std::optional<VYRMathLine2D> wanted =
      ComputeAxisBetween(GetDataOf(ElementDataKind::kLine, first.selected),
                         GetDataOf(ElementDataKind::kLine, second.selected), GetModelVersion(line));
  if (wanted) line->SetAxisLine2D(*wanted);
  VYRISpecObject_var(line)->Build();
  // The build can have moved the stored line away from the wanted one, which is why it is set a
  // second time, after the isolation.
  if (wanted && HasStrayed(line, *wanted)) {
    VYRIIsolate_var(line)->Isolate();
    line->SetAxisLine2D(*wanted);
  }
  // Two associative elements without a computable axis still answer true, and the caller then
  // learns from the built line whether it has a geometry.
  return isAssociative || wanted;
}

VYRIDrwCenterLine_var VYRDrwCenterLineFactory::CreateCenterLineFromReferences(const VYRBaseUnknown_var& circle,
                                                                              const VYRBaseUnknown_var& direction) {
  if (FAILED(CheckReferencesInView(circle, direction))) return nullptr;
  const RealReference center = MakeRealReference(VYRDrwAxisLineType::kCenterLine, circle, ReferenceRank::kFirst);
  // Nothing needs cleaning up here: a refusal means that there is no reference, and no line has
  // been made yet.
  if (center.IsRefused()) return nullptr;
  const VYRIDrwCenterLine_var line = CreateBareLine();
  // In a view without dress-up the caller gets the bare line, with neither references nor
  // geometry. The guide is resolved only after this exit, so there is just one connector to
  // discard.
  if (!line || !GetDressUp()) {
    center.DiscardIfUnused();
    return line;
  }

  const RealReference guide = MakeRealReference(VYRDrwAxisLineType::kCenterLine, direction, ReferenceRank::kSecond);
  // A refused guide does not stop the line. It counts as associative, and DirectionToKeep then
  // falls back on the selected element itself.
  const bool isAssociative = center.isAssociative && guide.isAssociative;
  if (isAssociative) {
    line->AddReference(center.reference);
    line->SetDirectionReference(DirectionToKeep(guide.reference, direction));
  }
  const ReferenceGeometry data = GetDataOf(ElementDataKind::kCenter, circle);
  // The release is tried only on a line that took references. Either way BuildFree then has a line
  // without any, which it can set freely.
  if (!isAssociative || ReleaseIfStrayed(line, data)) {
    const double extent = data.secondaryExtent.value_or(0);
    // An ellipse is its own guide.
    BuildFree(line, data, extent != 0 ? data : GetDataOf(ElementDataKind::kLine, direction), 0, extent);
  }
  // After a possible release, so that connectors which the line has just let go can be deleted
  // too.
  center.DiscardIfUnused();
  guide.DiscardIfUnused();
  return Finish(line, SUCCEEDED(line->IsGeometryComputed()));
}

HRESULT VYRDrwThreadFactory::CreateThreadInstance(VYRIDrwThread_var& thread) {
  if (thread) return E_INVALIDARG;
  if (!GetContextObject().Answers<VYRIView>()) return E_FAIL;
  // Tested before the creation, because CreateBareLine would also make a thread outside a
  // dress-up. Callers have to test the handle as well as the result.
  if (!GetDressUp()) return S_OK;
  thread = CreateBareLine();
  return thread ? S_OK : E_FAIL;
}

VYRIDrwThread_var VYRDrwThreadFactory::CreateThreadFromReferences(const VYRBaseUnknown_var& circle,
                                                                  const VYRBaseUnknown_var& direction, ThreadType type,
                                                                  int quadrant) {
  if (FAILED(CheckReferencesInView(circle, direction))) return nullptr;
  VYRIDrwThread_var thread;
  if (FAILED(CreateThreadInstance(thread)) || !thread) return nullptr;
  if (const VYRIHlrView_var hlrView = VYRGetHlrView(GetContextObject())) hlrView->PrepareHlrResult();

  VYRISpecObject_var support;
  Services::RetrieveFeature(circle, support);
  // A technological result goes into the making of the reference. Any other support is instead
  // added to the thread as a reference of its own, after the center.
  const bool isOnResult = support.Answers<VYRITerTechResBase>();
  const RealReference center =
      MakeRealReference(VYRDrwAxisLineType::kThread, circle, ReferenceRank::kFirst, isOnResult ? support : nullptr);
  // The thread exists already, unlike a center line at this point, so a refusal has to delete it.
  if (center.IsRefused()) return Finish(thread, false);
  thread->SetThreadTypeAndQuadrant(quadrant, type);

  const RealReference guide = MakeRealReference(VYRDrwAxisLineType::kThread, direction, ReferenceRank::kSecond);
  const bool isAssociative = center.isAssociative || (direction && guide.isAssociative);
  if (isAssociative) {
    thread->AddReference(center.reference);
    if (center.reference && !isOnResult) thread->AddReference(support);
    thread->SetDirectionReference(DirectionToKeep(guide.reference, direction));
  }
  const ReferenceGeometry data = GetDataOf(ElementDataKind::kCenter, circle);
  if (!isAssociative || ReleaseIfStrayed(thread, data)) {
    // The second element also gives the thread radius: one with a radius of 5 gives 5, and one
    // without a radius gives 0.
    const ReferenceGeometry second = GetDataOf(ElementDataKind::kLine, direction);
    BuildFree(thread, data, second, second.radius.value_or(0), 0);
  }
  guide.DiscardIfUnused();
  return Finish(thread, SUCCEEDED(thread->IsGeometryComputed()));
}
