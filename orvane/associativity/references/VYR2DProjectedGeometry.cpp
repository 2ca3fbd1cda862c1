/*
 * Evaluates a projected curve and finds parameters on it by way of its p-curve. A 2D point is
 * first lifted onto the supporting plane, and the search for the nearest point then runs in space.
 */
#include "orvane/associativity/references/VYR2DProjectedGeometry.h"

#include "host/solid/geometry/VYRGeoOperators.h"
#include "host/solid/geometry/VYRSurface.h"
#include "host/system/VYRError.h"
#include "orvane/support/VYRAssert.h"

VYRPCurve_var VYR2DProjectedCurve::GetProjectedPCurve() const {
  VYRPCurve_var curve = curve_.GetProjectedPCurve();
  // The check reports a missing curve but does not leave the method, so callers get null and have
  // to test for it.
  VYRCheck(curve, "Impossible to get associated PCurve", kAssertPlain);
  return curve;
}

VYRCurveJet2D VYR2DProjectedCurve::Eval(double parameter) const {
  const VYRPCurve_var curve = GetProjectedPCurve();
  VYR_REQUIRE_PLAIN(curve, "No PCurve associated", {});
  return curve->Eval(parameter);
}

HRESULT VYR2DProjectedCurve::ParameterOf2DPoint(const VYRMathPoint2D& point, double& parameter) const {
  const VYRPCurve_var curve = GetProjectedPCurve();
  VYR_REQUIRE_PLAIN(curve, "No PCurve associated", E_FAIL);
  const VYRPlane_var plane = curve->GetSupport();
  VYR_REQUIRE_PLAIN(plane, "Curve associated surface is not a plane", E_FAIL);
  return ParameterOf3DPoint(plane->EvalPoint(point), parameter);
}

HRESULT VYR2DProjectedCurve::ParameterOf3DPoint(const VYRMathPoint& point, double& parameter) const {
  const VYRPCurve_var curve = GetProjectedPCurve();
  VYR_REQUIRE_PLAIN(curve, "No PCurve associated", E_FAIL);
  try {
    // The search reports failure by throwing. The handler turns that into a status, and the
    // parameter keeps its old value.
    parameter = VYRCreateDistanceMin(point, *curve).parameter.GetParam();
    return S_OK;
  } catch (const VYRError&) {
    return E_FAIL;
  }
}
