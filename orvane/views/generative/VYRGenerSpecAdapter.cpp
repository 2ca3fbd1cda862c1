/*
 * Reads and moves the projection plane of a view, which is the axis data of the view taken as a
 * sketch. A change goes through three steps in a fixed order: capture the old coordinates, set the
 * new axis, then rewrite the annotation positions so that they keep their place in space.
 */
#include "orvane/views/generative/VYRGenerSpecAdapter.h"

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/toolboxes/VYRDrwCoordConverter.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "orvane/views/profiles/ProfileGeometry.h"

namespace {

// Directions are compared by angle and not by component, so a tiny rotation within the drawing
// tolerance counts as no change.
bool AreSameAxis(const SketchAxis& first, const SketchAxis& second) {
  const double tolerance = GetDrwTolerance(DrwToleranceType::kAngle);
  return AreSameOrigin(first.origin, second.origin) && first.horizontal.GetAngleTo(second.horizontal) <= tolerance &&
         first.vertical.GetAngleTo(second.vertical) <= tolerance;
}

bool IsAttached(VYRIDrwAnnotation& annotation) {
  const VYRIDrwAssociativePosition_var position = annotation.GetAssociativePosition();
  return position && position->GetPositionalReference();
}

// The converter is that of the view before it moved.
void KeepAnnotationsInSpace(const VYRDrwCoordConverter& before, const VYRIView_var& view) {
  const VYRIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
  if (!dressUp) return;
  const VYRDrwCoordConverter after(view);
  const auto keepInSpace = [&](VYRIDrwAnnotation& annotation) {
    // If the origin moves by 10 along the horizontal at scale 1, a text at (15, 0) is rewritten to
    // (5, 0), the same point in space.
    annotation.SetPosition(after.SpaceToView(before.ViewToSpace(annotation.GetPosition())));
  };

  for (const VYRIDrwAnnotation_var& text : VYRQueryAll<VYRIDrwAnnotation>(dressUp->GetTexts())) {
    if (!IsAttached(*text)) keepInSpace(*text);
  }
  VYRListValVYRISpecObject_var dimensions;
  dressUp->GetDimensions(dimensions);
  // Dimensions are moved without the attachment test that texts go through.
  for (const VYRIDrwAnnotation_var& dimension : VYRQueryAll<VYRIDrwAnnotation>(dimensions)) keepInSpace(*dimension);
}

}  // namespace

VYRMathPlane VYRGenerSpecAdapter::GetProjectionPlane() { return SketchAxis::Of(this).GetPlane(); }

void VYRGenerSpecAdapter::SetProjectionPlane(const VYRMathPlane& plane) {
  SketchAxis target{plane.GetOrigin(), plane.GetFirstDirection(), plane.GetSecondDirection()};
  // Replaces the origin of the given plane when the view has an axis system. The status is ignored
  // on purpose of the fallback: without one, the plane's own origin stands.
  ReadAxisSystemOrigin(target.origin);
  const VYRISketch_var sketch(this);
  if (AreSameAxis(target, SketchAxis::Of(sketch))) return;

  // Must come before SetAxisData, which changes the axis that the old positions refer to.
  const VYRDrwCoordConverter before(sketch);
  sketch->SetAxisData(target.origin, target.horizontal, target.vertical);
  KeepAnnotationsInSpace(before, sketch);
}

VYRISpecObject_var VYRGenerSpecAdapter::FindAxisSystem() const {
  return VYRISpecAttrAccess_var(this)->GetSpecObject(VYRKeySetDraftCatalog::GetKeyViewAxisSysteme());
}

HRESULT VYRGenerSpecAdapter::ReadAxisSystemOrigin(VYRMathPoint& origin) const {
  const VYRISpecObject_var feature = FindAxisSystem();
  if (!feature) return E_FAIL;
  const VYRIDftAxisSysteme_var axisSystem(feature);
  // E_NOINTERFACE tells a feature of the wrong kind from a missing one, which gives E_FAIL.
  return axisSystem ? axisSystem->GetOrigin(origin) : E_NOINTERFACE;
}
