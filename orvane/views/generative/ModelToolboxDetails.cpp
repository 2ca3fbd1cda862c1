// The services of the model toolbox on the profiles of details and clippings.

#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/math/VYRMathSetOfPointsND.h"
#include "host/system/VYRIUnknownList.h"
#include "orvane/brep/BrokenView.h"
#include "orvane/support/VYRDftGenEScaleServices.h"
#include "orvane/views/operators/BreakCurves.h"
#include "orvane/views/operators/OperatorLinks.h"
#include "orvane/views/profiles/VYRDftGenModelToolbox.h"

namespace {

// A point strictly inside gives S_OK, one on the circle or outside gives S_FALSE. Both are success
// codes, so a caller has to compare with S_OK and not use SUCCEEDED.
HRESULT IsInsideCircle(VYRI2DCircle& circle, const VYRMathPoint2D& point) {
  VYRMathPoint2D center;
  double radius = 1;
  circle.GetCircleData(center, radius);
  return point.DistanceTo(center) < radius ? S_OK : S_FALSE;
}

// Takes the start of each side as a corner, so the sides must follow one another round the
// profile. Fewer than three enclose no area and are an error. Any position other than kInside
// gives S_FALSE.
HRESULT IsInsidePolygon(const VYRList<VYRI2DLine_var>& sides, const VYRMathPoint2D& point) {
  constexpr double kBorderWidth = 0.001;
  if (sides.Size() <= 2) return E_UNEXPECTED;
  std::vector<VYRMathPoint2D> corners;
  for (const VYRI2DLine_var& side : sides) {
    const std::optional<Chord> chord = Chord::Of(side);
    if (!chord) return E_FAIL;
    corners.push_back(chord->start);
  }
  const double tolerance = VYRGenTolerance(DftGenToleranceType::kLength, kBorderWidth);
  return VYRLocateInPolygon(corners, point, tolerance) == PolygonPosition::kInside ? S_OK : S_FALSE;
}

// The corners of a polygonal profile, or the centre of a circular one with its radius.
struct DetailOutline {
  std::vector<VYRMathPoint2D> points;
  // Stays 0 for a polygon, so that inflating a box by it changes nothing.
  double radius = 0;
};

HRESULT ReadOutline(const VYRISketch_var& profile, DetailOutline& outline) {
  VYRListValVYRI2DCurve_var curves = profile->GetComponents<VYRI2DCurve>();
  if (curves.IsEmpty()) return E_INVALIDARG;
  // The first curve decides: a line means a polygon, anything else needs a circle as the last
  // curve.
  if (!curves[1].Answers<VYRI2DLine>()) {
    const VYRI2DCircle_var circle = curves[curves.Size()];
    if (!circle) return E_INVALIDARG;
    return SUCCEEDED(circle->GetCircleData(outline.points.emplace_back(), outline.radius)) ? S_OK : E_UNEXPECTED;
  }

  // The last side only leads back to the first corner.
  if (curves.Size() > 1) curves.RemovePosition(curves.Size());
  // A square of four sides reaches this loop with three; the first gives two corners and the
  // others one each, four in all. A lone line gives two.
  for (const VYRI2DCurve_var& curve : curves) {
    const std::optional<Chord> side = Chord::Of(curve);
    if (!side) return E_UNEXPECTED;
    if (outline.points.empty()) outline.points.push_back(side->start);
    outline.points.push_back(side->end);
  }
  return S_OK;
}

// A point that cannot be taken out of the broken layout stays where it is.
VYRMathBox2D GetUnbrokenBox(const DetailOutline& outline, const VYRIView_var& view) {
  VYRMathBox2D box;
  for (const VYRMathPoint2D& point : outline.points) {
    VYRMathPoint2D unbroken;
    box.AddInside(SUCCEEDED(GetPointInUnbreakView(view, point, unbroken)) ? unbroken : point);
  }
  return box;
}

// Compares along the axis that is nearer to the break direction.
bool ReachesInto(const VYRMathBox2D& profile, const BreakCurves& zone, const VYRMathVector2D& direction) {
  // Direction (1, 0) compares x and (0, 1) compares y; at exactly 45 degrees y is taken.
  const auto coordinate = std::abs(direction.y) < std::abs(direction.x) ? &VYRMathPoint2D::x : &VYRMathPoint2D::y;
  const VYRMathBox2D band(zone.firstStart, zone.secondStart);
  // Touching counts: a profile from 0 to 10 reaches a band from 10 to 12, but not one from 11 to
  // 12.
  return profile.GetLow().*coordinate <= band.GetHigh().*coordinate &&
         band.GetLow().*coordinate <= profile.GetHigh().*coordinate;
}

}  // namespace

HRESULT VYRDftGenModelToolbox::IsInsideClipping(const VYRIView_var& view, const VYRMathPoint2D& point) {
  if (!view) return E_INVALIDARG;
  const VYRIGenerSpec_var spec = view->IsComponentView() ? nullptr : view->GetGenerativeSpec();
  const VYRISketch_var profile = spec ? GetProfileOf(spec->GetDetailFeature()) : nullptr;
  if (!profile) return E_UNEXPECTED;
  const VYRList<VYRI2DCircle_var> circles = profile->GetComponents<VYRI2DCircle>();
  return circles.IsEmpty() ? IsInsidePolygon(profile->GetComponents<VYRI2DLine>(), point)
                           : IsInsideCircle(*circles[1], point);
}

std::optional<VYRMathBox2D> VYRDftGenModelToolbox::FindDetailBE(const VYRIGenerSpec_var& view) {
  const VYRIDetail_var detail = view ? view->GetDetailFeature() : nullptr;
  // IsClipping answers with a status, so it is compared with S_OK; S_FALSE would pass a test for
  // success. A quick detail is accepted whatever the answer.
  if (!detail || (detail->IsClipping() != S_OK && !detail->IsAKindOf(DfQuickDetail))) return std::nullopt;
  const VYRISketch_var profile = detail->GetSketch();
  if (!profile) return std::nullopt;

  VYRMathBox2D box;
  for (const VYRI2DCurve_var& curve : profile->GetComponents<VYRI2DCurve>()) {
    VYRMathPoint2D low;
    VYRMathPoint2D high;
    // A curve without a box is passed over; if none has one, the box stays empty and the result is
    // nullopt.
    if (SUCCEEDED(curve->GetBox(low, high))) box.AddInside(VYRMathBox2D(low, high));
  }
  return box.IsEmpty() ? std::nullopt : std::optional(box);
}

HRESULT VYRDftGenModelToolbox::CheckDetailProfileBesidesBroken(const VYRIView_var& view, const VYRISketch_var& profile,
                                                               std::optional<VYRMathTransformation2D>& translation,
                                                               bool toBroken) {
  // The translation must come in empty, since on S_OK an empty one tells the caller that the
  // profile need not move.
  if (!view || !profile || translation) return E_INVALIDARG;
  DetailOutline outline;
  VYR_RETURN_IF_FAILED(ReadOutline(profile, outline));
  // One point, the first corner or the centre, stands for the whole profile, as the result is a
  // single translation.
  const VYRMathPoint2D& point = outline.points.front();
  VYRMathPoint2D converted;
  const HRESULT status =
      toBroken ? GetPointInBrokenView(view, point, converted) : GetPointInUnbreakView(view, point, converted);
  if (status != S_OK) return status == S_FALSE ? S_FALSE : E_FAIL;

  // A point at (10, 0) converted to (25, 0) gives a translation by (15, 0), provided that the
  // tolerance is smaller than 15.
  if (point.DistanceTo(converted) > VYRDftGenEScaleServices::GetGenScaledTolerance(DftGenToleranceType::kLength)) {
    translation = VYRMathTransformation2D::Translation(converted - point);
  }
  return S_OK;
}

HRESULT VYRDftGenModelToolbox::DetailProfileIntersectsBroken(const VYRIView_var& view, const VYRISketch_var& profile,
                                                             std::optional<bool>& intersects, bool toUnbroken) {
  // Empty means not known: it stays so with S_FALSE for a view without a break, and on errors
  // before the zones are read.
  intersects.reset();
  if (!view || !profile) return E_INVALIDARG;
  const VYRIGenerSpec_var spec = view->GetGenerativeSpec();
  if (!spec) return E_UNEXPECTED;
  const VYRIDrwBreakView_var breakView = spec->GetBreakViewFeature();
  if (!breakView) return S_FALSE;

  DetailOutline outline;
  VYR_RETURN_IF_FAILED(ReadOutline(profile, outline));
  const VYRMathBox2D extent =
      (toUnbroken ? GetUnbrokenBox(outline, view) : VYRMathBox2D(outline.points)).Inflated(outline.radius);
  VYRIUnknownList_var brokenLines;
  if (FAILED(breakView->GetBrokenLines(brokenLines))) return E_UNEXPECTED;

  intersects = false;
  for (const VYRBaseUnknown_var& brokenLine : brokenLines->Items()) {
    const std::optional<BreakCurves> zone = BreakCurves::Of(brokenLine);
    if (!zone) return E_FAIL;
    // The loop goes on after a hit, so an unreadable zone further on still gives E_FAIL; the value
    // counts only with S_OK.
    if (ReachesInto(extent, *zone, breakView->GetDirection())) intersects = true;
  }
  return S_OK;
}
