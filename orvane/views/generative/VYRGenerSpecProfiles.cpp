// Reads the profiles of a view's operators.

#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/toolboxes/VYRDrwCoordConverter.h"
#include "host/sketch/services/VYRProfileLines.h"
#include "host/system/VYRIUnknownList.h"
#include "orvane/views/generative/VYRGenerSpec.h"
#include "orvane/views/operators/OperatorLinks.h"
#include "orvane/views/profiles/ProfileGeometry.h"

// Empties the list first, so a view without a section leaves it empty, while unfold and direction
// keep what the caller put there.
void VYRGenerSpec::GetSection(std::vector<VYRMathPoint>& points, bool& unfold, VYRMathVector& direction) {
  points.clear();
  if (const VYRISection_var section = ExpectSection()) section->GetProfilePoints(points, unfold, direction);
}

// Takes the section points in space from GetSection and turns them into the coordinates of the
// view that carries the section's callout. The points are added to those already in the caller's
// list.
HRESULT VYRGenerSpec::GetSectionProfile(std::vector<VYRMathPoint2D>& points, bool& unfold, VYRMathVector& direction) {
  std::vector<VYRMathPoint> inSpace;
  GetSection(inSpace, unfold, direction);
  // A profile needs at least two points. The test also catches a view without a section, since
  // GetSection then hands back an empty list.
  if (inSpace.size() < 2) return E_FAIL;
  const VYRIView_var calloutView = GetCalloutViewOf(GetSectionFeature());
  const VYRIGenerSpec_var calloutSpec = calloutView ? calloutView->GetGenerativeSpec() : nullptr;
  if (!calloutSpec) return E_FAIL;

  const VYRMathPlane plane = calloutSpec->GetProjectionPlane();
  const VYRDrwCoordConverter converter(calloutView);
  // Each point is dropped onto the callout view's projection plane before the change of
  // coordinates. Order and number are kept: three points in space give three in the view.
  for (const VYRMathPoint& point : inSpace) points.push_back(converter.SpaceToView(plane.Projection(point)));
  return S_OK;
}

// Zero stands for a view without a section.
int VYRGenerSpec::GetSectionType() {
  const VYRISection_var section = ExpectSection();
  return section ? section->GetType() : 0;
}

// On failure, neither the ends nor the direction is written.
HRESULT VYRGenerSpec::GetProjectionProfile(std::array<VYRMathPoint, 2>& ends, VYRMathVector& direction) {
  const VYRIProjection_var projection = GetProjectionFeature();
  if (!projection) return E_FAIL;
  projection->GetProfileLine(ends, direction);
  return S_OK;
}

// A detail bounded by one circle gives its centre as the single point, and the radius. Another
// outline gives the start of each of its lines and leaves the radius untouched, so isCircle must
// be read before the radius.
HRESULT VYRGenerSpec::GetDetailProfile(bool& isCircle, std::vector<VYRMathPoint2D>& points, double& radius) {
  isCircle = false;
  const VYRISketch_var profile = GetProfileOf(GetDetailFeature());
  if (!profile) return E_FAIL;

  const VYRList<VYRI2DCircle_var> circles = profile->GetComponents<VYRI2DCircle>();
  // The circle form needs exactly one circle; with none or two, the lines are read instead. The
  // lists count from 1, so circles[1] is the first.
  isCircle = circles.Size() == 1;
  if (isCircle) return circles[1]->GetCircleData(points.emplace_back(), radius);
  for (const VYRI2DLine_var& line : VYRListProfileLines(profile)) {
    // Only starts are kept, as the end of a line is the start of the next one. Four lines that
    // form a rectangle give four points, with no corner repeated. A line without a chord is passed
    // over.
    if (const std::optional<Chord> chord = Chord::Of(line)) points.push_back(chord->start);
  }
  return points.empty() ? E_FAIL : S_OK;
}

// The radius is zeroed first, so that it reads 0 when there is no detail, no callout view or no
// circle. The centre is written only at the end, once the circle has been read.
void VYRGenerSpec::GetClipping(VYRMathPoint& center, double& radius, VYRMathVector& normal) {
  radius = 0.0;
  VYRISketch_var profile;
  GetClipping(profile, normal);
  const VYRIView_var calloutView = GetCalloutViewOf(GetDetailFeature());
  if (!profile || !calloutView) return;

  const VYRList<VYRI2DCircle_var> circles = profile->GetComponents<VYRI2DCircle>();
  VYRMathPoint2D inView;
  // Takes the last circle, as indices run from 1 to Size(), whereas GetDetailProfile accepts a
  // circle only when it is alone.
  if (circles.IsEmpty() || FAILED(circles[circles.Size()]->GetCircleData(inView, radius))) return;
  // The sketch holds the centre in the callout view's coordinates, hence the way back to space.
  // The radius is passed on as read.
  center = VYRDrwCoordConverter(calloutView).ViewToSpace(inView);
}

// Without a detail, both arguments stay as they were; the overload above relies on this to find
// its profile still null.
void VYRGenerSpec::GetClipping(VYRISketch_var& profile, VYRMathVector& normal) {
  const VYRIDetail_var detail = GetDetailFeature();
  if (!detail) return;
  normal = detail->GetProfileNormal();
  profile = detail->GetSketch();
}

// Gives the direction as the feature holds it, whereas GetBreakViewInfo normalizes it.
void VYRGenerSpec::GetBreakView(VYRMathVector2D& direction) {
  if (const VYRIDrwBreakView_var breakView = GetBreakViewFeature()) direction = breakView->GetDirection();
}

HRESULT VYRGenerSpec::GetBreakViewInfo(VYRMathVector2D& direction, VYRListValVYRISpecObject_var& firstCurves,
                                       VYRListValVYRISpecObject_var& secondCurves, VYRRawColldouble& firstTranslations,
                                       VYRRawColldouble& secondTranslations) {
  const VYRIDrwBreakView_var breakView = GetBreakViewFeature();
  if (!breakView) return E_FAIL;
  direction = breakView->GetDirection().Normalized();
  VYRIUnknownList_var brokenLines;
  if (FAILED(breakView->GetBrokenLines(brokenLines))) return E_FAIL;

  // Turns to S_OK as soon as one broken line gives its translation, so a single unreadable line
  // does not fail the call.
  HRESULT status = E_FAIL;
  for (const VYRIDrwBrokenLines_var& brokenLine : VYRQueryAll<VYRIDrwBrokenLines>(brokenLines->Items())) {
    VYRListValVYRISpecObject_var first;
    VYRListValVYRISpecObject_var second;
    brokenLine->GetElements(first, second);
    firstCurves.AppendAll(VYRQueryAll<VYRISpecObject>(first));
    secondCurves.AppendAll(VYRQueryAll<VYRISpecObject>(second));

    double before = 0;
    double after = 0;
    // The curves are already added at this point. With two broken lines of which the second has no
    // translation, the curve lists cover both and each translation list holds one value, so do not
    // pair them by index.
    if (FAILED(brokenLine->GetTranslation(before, after))) continue;
    firstTranslations.Append(before);
    secondTranslations.Append(after);
    status = S_OK;
  }
  return status;
}

HRESULT VYRGenerSpec::GetOriginCallout(VYRIDrwCalloutAccess_var& callout) {
  // The callout view comes from the first entry, so the order of the array is an order of
  // preference: projection, section, detail.
  const VYRListValVYRISpecObject_var origins =
      VYRQueryAll<VYRISpecObject>(std::array{GetProjectionFeature(), GetSectionFeature(), GetDetailFeature()});
  const VYRIView_var calloutView = origins.IsEmpty() ? nullptr : GetCalloutViewOf(origins[1]);
  if (!calloutView) return E_FAIL;

  VYRIDrwCallout_var lastMatch;
  for (const VYRIDrwCallout_var& candidate : VYRQueryAll<VYRIDrwCallout>(calloutView->GetCallouts())) {
    // The loop runs on after a match, so the last matching callout wins.
    if (origins.Contains(candidate->GetFeatureDef())) lastMatch = candidate;
  }
  return lastMatch ? VYROutHandle(callout).Assign(lastMatch) : E_FAIL;
}
