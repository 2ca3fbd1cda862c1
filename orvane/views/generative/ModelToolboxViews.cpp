// The services of the model toolbox on whole views.

#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "orvane/brep/FilletSurface.h"
#include "orvane/views/generative/PositionLink.h"
#include "orvane/views/operators/OperatorLinks.h"
#include "orvane/views/operators/ViewingSide.h"
#include "orvane/views/profiles/VYRDftGenModelToolbox.h"

namespace {

// Along the first line of a section or an auxiliary projection; none without such a line.
std::optional<VYRMathVector> FindProfileDirection(const VYRISpecObject_var& viewOperator) {
  // The profile is the sketch the operator was built from. Its first line is in 2D coordinates of
  // that sketch, so both branches below have to carry it into space.
  const VYRISketch_var profile = GetProfileOf(viewOperator);
  const std::optional<Chord> line = FindFirstProfileLine(profile);
  if (!line) return std::nullopt;
  const SketchAxis axis = SketchAxis::Of(profile);
  // A section subtracts the two end points after mapping each into space. The other operators map
  // the 2D vector of the line through the sketch plane, with no need of end points.
  if (viewOperator.Answers<VYRISection>()) return axis.ToSpace(line->end) - axis.ToSpace(line->start);
  return axis.GetPlane().EvalVector(line->GetVector());
}

// A section, an auxiliary view or a true detail.
bool IsDrawnInAnotherView(VYRIGenerSpec& view) {
  // A detail feature counts only while the clipping number is 0. A view with a detail feature and
  // a clipping number of 1 is therefore not held to be drawn in another view.
  return view.GetSectionFeature() || view.GetProjectionFeature() ||
         (view.GetDetailFeature() && view.GetClippingNumber() == 0);
}

// A link that no relation drives does not count, since PositionLink::Of answers nothing for it.
bool IsPositionedOn(const VYRIGenerSpec_var& view, const VYRIView_var& reference) {
  const std::optional<PositionLink> position = PositionLink::Of(view);
  return position && position->link->GetReferenceView() == reference;
}

}  // namespace

// Measures the profile line of the view in the plane of the callout view, the view where the
// profile is drawn, and not in the plane of the view itself.
HRESULT VYRDftGenModelToolbox::GetOrientationAccordingToProfile(const VYRIView_var& view, double& angle) {
  if (!view) return E_INVALIDARG;
  const VYRIGenerSpec_var spec = view->GetGenerativeSpec();
  if (!spec) return E_FAIL;
  const VYRISpecObject_var section = spec->GetSectionFeature();
  // The section wins when a view has both features, and the mode below is read with the matching
  // key.
  const VYRISpecObject_var viewOperator = section ? section : spec->GetProjectionFeature();
  const std::optional<VYRMathVector> direction = FindProfileDirection(viewOperator);
  const VYRISketch_var calloutView = GetCalloutViewOf(viewOperator);
  if (!direction || !calloutView) return E_FAIL;

  const UprightMode mode = ReadUprightMode(viewOperator, section ? kSectionMode : kProjectionMode);
  angle = GetLineAngle(SketchAxis::Of(calloutView).GetPlane(), *direction, mode);
  // The angle is already written when the as-folded mode answers E_FAIL, so callers must go by the
  // status and not by the value.
  return mode == UprightMode::kAsFolded ? E_FAIL : S_OK;
}

HRESULT VYRDftGenModelToolbox::ChangeProjectionPlaneEnabled(const VYRIGenerSpec_var& view, bool& enabled) {
  if (!view) return E_INVALIDARG;
  if (!view.Answers<VYRIView>()) return E_FAIL;
  // One reason is enough to disable the change: a component view, a lock, a view drawn in another
  // one, or a position link driven by a relation.
  enabled = !VYRIView_var(view)->IsComponentView() && !IsViewLocked(view) && !IsDrawnInAnotherView(*view) &&
            !PositionLink::Of(view);
  return S_OK;
}

HRESULT VYRDftGenModelToolbox::ComputeSheetRepairing(const VYRIView_var& view) {
  if (!view) return E_INVALIDARG;
  if (view->IsComponentView()) return E_FAIL;
  const VYRISheet_var sheet = VYRISpecObject_var(view)->GetFather();
  // A view whose father is no sheet has no siblings to repair, which counts as success.
  if (!sheet) return S_OK;
  HRESULT status = S_OK;
  for (const VYRISpecObject_var& sibling : sheet->GetViews()) {
    // A failure is remembered but does not end the loop. If the second of three views fails, the
    // third is still computed and the answer is E_FAIL.
    if (FAILED(VYRDftGenerativeModelToolbox::ComputeRepairing(sibling))) status = E_FAIL;
  }
  return status;
}

HRESULT VYRDftGenModelToolbox::GetResultingView(const VYRIDrwCallout_var& callout, VYRIView_var& view) {
  if (!callout) return E_INVALIDARG;
  // The feature behind a callout is the view operator, and the father of that operator is the view
  // it produces.
  const VYRISpecObject_var viewOperator = callout->GetFeatureDef();
  const VYRISpecObject_var father = viewOperator ? viewOperator->GetFather() : nullptr;
  return father ? VYROutHandle(view).Assign(father) : E_FAIL;
}

HRESULT VYRDftGenModelToolbox::GetViewsLinkedByPosition(const VYRIGenerSpec_var& view,
                                                        VYRListValVYRISpecObject_var& linkedViews) {
  if (!view) return E_INVALIDARG;
  const VYRIView_var reference(view);
  const VYRISheet_var ownSheet = reference ? reference->GetSheet() : nullptr;
  const VYRIDrawing_var drawing = ownSheet ? ownSheet->GetDrawing() : nullptr;
  if (!drawing) return E_FAIL;

  // The walk covers the sheets of the whole drawing, so a view that is positioned on this one from
  // another sheet is found too.
  for (const VYRISheet_var sheet : drawing->GetSheets()) {
    for (const VYRIGenerSpec_var& other : VYRQueryAll<VYRIGenerSpec>(sheet->GetViews())) {
      // Views are appended without emptying the list first, so whatever the caller left in it
      // stays in front.
      if (IsPositionedOn(other, reference) && !IsDrawnInAnotherView(*other)) linkedViews.Append(other);
    }
  }
  return S_OK;
}

HRESULT VYRDftGenModelToolbox::InitGraphicProperties(const VYRIDrawItem_var& item) {
  const VYRIVisProperties_var properties(item);
  if (!properties) return E_FAIL;
  // Everything that is not a point gets the properties of a line.
  const VisGeometryType geometry = item->IsPoint() ? VisGeometryType::kPoint : VisGeometryType::kLine;
  return SUCCEEDED(properties->SetPropertiesAtt({}, VisPropertyType::kAll, geometry)) ? S_OK : E_FAIL;
}

// The leading :: picks the free function. Without it the name would resolve to this member, which
// would call itself without end.
bool VYRDftGenModelToolbox::IsAFilletSurface(const VYRGeometry_var& geometry) { return ::IsAFilletSurface(geometry); }
