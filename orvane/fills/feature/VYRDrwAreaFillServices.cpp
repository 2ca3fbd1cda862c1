/*
 * Reads the type, tolerance, contours and curves of an area fill and turns contours into flat
 * lists of coordinates. For a whole fill, the type, tolerance and version are read once from the
 * model, and each contour then goes through ReadContour, which copies stored corners or hands
 * curve pieces to DiscretiseContour. GetListPointFromCurves offers the same discretisation to
 * callers that bring their own curves and end values instead of a fill. Results go to output
 * parameters, several of which are appended to and not replaced.
 */
#include "orvane/fills/feature/VYRDrwAreaFillServices.h"

#include "orvane/fills/feature/AreaFillStorage.h"
#include "orvane/fills/feature/VYRIDrwBreakElem.h"
#include "orvane/fills/search/ContourDiscretisation.h"
#include "orvane/fills/search/VYRDrwAreaFillComputePrivate.h"
#include "orvane/support/VYRAssert.h"

namespace {

// The two reals of an element are a corner for a fill on points, and the start and end on the
// curve otherwise. One feature that is no break element fails the whole contour, and corners read
// before it stay in the output, so the caller passes a list made for this contour alone.
HRESULT ReadContour(const VYRListValVYRISpecObject_var& breakElements, AFType type, double tolerance, int version,
                    VYRRawColldouble& coordinates) {
  std::vector<VYRContourPiece> pieces;
  for (const VYRISpecObject_var& feature : breakElements) {
    const VYRIDrwBreakElem_var element(feature);
    if (!element) return E_FAIL;
    if (type == AFType::kPoints) {
      coordinates.AppendAll({element->GetVecteurX(), element->GetVecteurY()});
    } else {
      pieces.push_back({element->GetCurve(), element->GetVecteurX(), element->GetVecteurY()});
    }
  }
  return type == AFType::kPoints ? S_OK : DiscretiseContour(pieces, tolerance, version, coordinates);
}

}  // namespace

HRESULT VYRDrwAreaFillServices::GetToleranceType(const VYRIDrwAreaFill_var& fill, AFTolType& type) {
  // Set ahead of the checks, so that the output holds a valid type even when the call fails.
  type = AFTolType::kCoarse;
  VYR_REQUIRE_POINTER(fill, E_UNEXPECTED);
  const VYRIDrwAreaFillModel_var model(fill);
  VYR_REQUIRE_HANDLE(model, E_UNEXPECTED);
  return model->GetToleranceType(type);
}

HRESULT VYRDrwAreaFillServices::GetType(const VYRIDrwAreaFill_var& fill, AFType& type) {
  VYR_REQUIRE_POINTER(fill, E_UNEXPECTED);
  const VYRIDrwAreaFillModel_var model(fill);
  VYR_REQUIRE_HANDLE(model, E_UNEXPECTED);
  return model->GetType(type);
}

HRESULT VYRDrwAreaFillServices::GetContourListOfPointsCoord(const VYRIDrwAreaFill_var& fill, VYRRawCollint& counts,
                                                            VYRRawColldouble& coordinates) {
  VYR_REQUIRE_POINTER(fill, E_UNEXPECTED);
  // The failure branch below empties both lists completely, which would also destroy entries that
  // the caller had brought along.
  VYR_REQUIRE(counts.IsEmpty() && coordinates.IsEmpty(), "", E_UNEXPECTED);
  const VYRIDrwAreaFillModel_var model(fill);
  VYR_REQUIRE_HANDLE(model, E_UNEXPECTED);
  const int version = model->GetVersion();
  AFType type = AFType::kCurves;
  AFTolType toleranceType = AFTolType::kCoarse;
  // SUCCEEDED also accepts the S_FALSE that GetType gives for a fill without break elements; type
  // then keeps its initial value.
  VYR_REQUIRE(SUCCEEDED(model->GetType(type)) && SUCCEEDED(model->GetToleranceType(toleranceType)), "", E_UNEXPECTED);
  const double tolerance = GetAreaFillTolerance(toleranceType);
  const std::vector<VYRListValVYRISpecObject_var> contours = ReadAllContourElements(*VYRISpecAttrAccess_var(fill));
  VYR_REQUIRE(!contours.empty(), "", E_UNEXPECTED);

  HRESULT status = S_OK;
  for (const VYRListValVYRISpecObject_var& contour : contours) {
    // A fresh list for each contour, so that a hole that fails halfway leaves no coordinates in
    // the output.
    VYRRawColldouble polygon;
    if (SUCCEEDED(ReadContour(contour, type, tolerance, version, polygon))) {
      // Two reals make a point: a contour with 8 coordinates counts as 4.
      counts.Append(polygon.Size() / 2);
      coordinates.AppendAll(polygon);
    } else if (&contour != &contours.front() && SurvivesBrokenHoles(version)) {
      status = S_FALSE;
    } else {
      counts.RemoveAll();
      coordinates.RemoveAll();
      return E_FAIL;
    }
  }
  return status;
}

HRESULT VYRDrwAreaFillServices::GetListSupportGeometry(const VYRIDrwAreaFill_var& fill,
                                                       VYRListValVYRBaseUnknown_var& curves) {
  VYR_REQUIRE_HANDLE(fill, E_UNEXPECTED);
  AFType type = AFType::kCurves;
  if (FAILED(GetType(fill, type)) || type != AFType::kCurves) return S_FALSE;

  for (const VYRListValVYRISpecObject_var& contour : ReadAllContourElements(*VYRISpecAttrAccess_var(fill))) {
    for (const VYRISpecObject_var& feature : contour) {
      const VYRIDrwBreakElem_var element(feature);
      // Elements without a usable curve are passed over, so the list may be shorter than the
      // number of break elements. A curve that bounds the fill with two pieces is appended twice.
      if (!VYRCheck(element, "Failed to VYRIDrwBreakElem", kAssertPlain)) continue;
      const VYRI2DCurve_var curve = element->GetCurve();
      if (VYRCheck(curve, "Failed to GetCurve", kAssertPlain)) curves.Append(curve);
    }
  }
  VYR_REQUIRE_PLAIN(!curves.IsEmpty(), "List of support geometries is empty", E_FAIL);
  return S_OK;
}

HRESULT VYRDrwAreaFillServices::GetSupportedElement(const VYRPathElement* path, VYRBaseUnknown_var& element) {
  return VYRDrwAreaFillComputePrivate::GetSupportedCurve(path, element);
}

HRESULT VYRDrwAreaFillServices::GetListPointFromCurves(const VYRListValVYRBaseUnknown_var& curves,
                                                       const VYRRawColldouble& starts, const VYRRawColldouble& ends,
                                                       double tolerance, int version, VYRRawColldouble& coordinates) {
  // The loop below reads the three lists side by side, entry i of each making piece i, so their
  // sizes must agree.
  VYR_REQUIRE(starts.Size() == curves.Size() && ends.Size() == curves.Size(), "", E_UNEXPECTED);
  std::vector<VYRContourPiece> pieces;
  for (int i = 1; i <= curves.Size(); ++i) pieces.push_back({curves[i], starts[i], ends[i]});
  return DiscretiseContour(pieces, tolerance, version, coordinates);
}

HRESULT VYRDrwAreaFillServices::GetListPointFromCurves(const VYRListValVYRBaseUnknown_var& curves,
                                                       const VYRRawColldouble& starts, const VYRRawColldouble& ends,
                                                       double tolerance, int version,
                                                       std::vector<VYRMathPoint2D>& points) {
  // A local list keeps the points of the caller out of the discretisation: a failure, or a contour
  // with too few points, adds nothing and removes nothing.
  VYRRawColldouble coordinates;
  if (FAILED(GetListPointFromCurves(curves, starts, ends, tolerance, version, coordinates))) return E_FAIL;
  // The collection counts from 1, with x at the odd places. Four values give x = 1 and 3, hence
  // two points, and stopping before the size keeps x + 1 in range.
  for (int x = 1; x < coordinates.Size(); x += 2) points.emplace_back(coordinates[x], coordinates[x + 1]);
  return S_OK;
}
