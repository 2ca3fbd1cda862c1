/*
 * Replaces a curve by an equivalent line or circle, either in space or as a parametric curve on
 * its supporting plane, as the mode asks. The cheapest way is tried first: a curve that is canonic
 * already, then its mathematical definition, then the exact conversion of an edge curve, and last
 * a fit through sampled points. Null means that no result could be made, while the fit hands back
 * the curve itself when it is neither a circle nor a line.
 */
#include "orvane/brep/CanonicCurve.h"

#include <cmath>
#include <optional>
#include <variant>

#include "host/drawing/document/VYRDrwSession.h"
#include "host/math/VYRMathSetOfPointsND.h"
#include "host/math/VYRTolerances.h"
#include "host/solid/geometry/VYRGeoFactory.h"
#include "host/solid/geometry/VYRGeoOperators.h"
#include "host/system/VYRError.h"
#include "orvane/support/VYRDftGenEScaleServices.h"

namespace {

// Samples are numbered from 0 to 20, which makes 21 points. The number has to stay even for the
// middle sample to lie halfway.
constexpr int kLastSample = 20;
constexpr int kMiddleSample = kLastSample / 2;
constexpr int kModellerFitToleranceSinceVersion = 5016006;
constexpr double kModellerTolerance = 0;

// Null without a session.
VYRGeoFactory_var GetTemporaryFactory() {
  const VYRDrwSession* session = VYRDrwSession::GetSession();
  return session != nullptr ? session->GetTmpContainer() : nullptr;
}

VYRPlane_var SupportOf(const VYRPCurve_var& curve) { return curve ? curve->GetSupport() : nullptr; }

// A circle is made from its radius and plane alone, without the limits of an arc, whereas a line
// keeps its two ends. std::get throws for a definition that is neither, and NullOnError does not
// cover this call.
VYRGeometry_var CreateFromDefinition(const VYRMathCurve& definition, const VYRGeoFactory& factory) {
  if (const auto* circle = std::get_if<VYRMathCircle>(&definition)) {
    return factory.CreateCircle(circle->GetRadius(), circle->GetPlane());
  }
  const auto& line = std::get<VYRMathLine>(definition);
  return factory.CreateLine(line.GetOrigin(), line.GetEnd());
}

VYRGeometry_var ConvertExactly(const VYREdgeCurve_var& curve, CanonicCurveMode mode) {
  VYRGeoFactory_var factory = curve->GetFactory();
  if (!factory || !factory->CanCreate()) factory = GetTemporaryFactory();

  const VYRPointOnEdgeCurve_var start = factory->CreatePointOnEdgeCurve(curve, curve->GetStartLimit());
  const VYRPointOnEdgeCurve_var end = factory->CreatePointOnEdgeCurve(curve, curve->GetEndLimit());
  // The mode decides both the argument and the getter: without a support the result is read as a
  // space curve, with one as a curve on that plane.
  if (mode == CanonicCurveMode::kInSpace) return VYRCreateCurveToCanonic(*curve, *start, *end, nullptr).GetResult();
  return VYRCreateCurveToCanonic(*curve, *start, *end, SupportOf(curve)).GetPResult();
}

// Only VYRError is turned into null; other exceptions pass through.
template <class Attempt>
VYRGeometry_var NullOnError(Attempt attempt) {
  try {
    return attempt();
  } catch (const VYRError&) {
    return nullptr;
  }
}

VYRMathSetOfPointsND Sample(const VYRCurve& curve) {
  VYRMathSetOfPointsND samples;
  for (int index = 0; index < kLastSample; ++index) {
    samples.AddPoint(curve.EvalPoint(curve.GetLimits().AtRatio(static_cast<double>(index) / kLastSample)));
  }
  // The last point is taken at the end limit itself, not at a computed ratio; the loop stops at
  // 19/20.
  samples.AddPoint(curve.EvalPoint(curve.GetEndLimit()));
  return samples;
}

std::optional<VYRMathCircle> FitCircle(const VYRMathSetOfPointsND& samples, int version) {
  const std::optional<VYRMathCircle> circle = samples.FindCircle(
      version < kModellerFitToleranceSinceVersion ? GetDrwTolerance(DrwToleranceType::kFit) : kModellerTolerance);
  const double smallestRadius = VYRGenTolerance(DftGenToleranceType::kEpsilon, VYRFunctionEpsg);
  // A circle that is too small counts as none, which lets the caller go on to test for a line.
  return circle && std::abs(circle->GetRadius()) > smallestRadius ? circle : std::nullopt;
}

VYRGeometry_var CreateArcOnSupport(const VYRMathCircle& circle, const VYRMathSetOfPointsND& samples,
                                   const VYRPlane_var& support, const VYRGeoFactory& factory) {
  // A sample may lie off the fitted circle by the tolerance, so it is moved onto the circle before
  // it is projected on the support.
  const auto onCircle = [&](int sample) -> std::optional<VYRSurParam> {
    const std::optional<double> angle = circle.Project(samples.GetPoint(sample));
    return angle ? std::optional(support->Project(circle.EvalPoint(*angle))) : std::nullopt;
  };
  const std::optional<VYRSurParam> start = onCircle(0);
  const std::optional<VYRSurParam> middle = onCircle(kMiddleSample);
  const std::optional<VYRSurParam> end = onCircle(kLastSample);
  // With start and end at the same place, three points do not fix an arc. A closed curve therefore
  // gives null here, though the same fit in space gives a circle.
  if (!start || !middle || !end || start->DistanceTo(*end) <= VYREpsilon) return nullptr;
  return factory.CreatePCircle(*start, *middle, *end, support);
}

}  // namespace

VYRGeometry_var GetCanonicCurveFromDrawEdge(const VYRIDrawItem_var& item, CanonicCurveMode mode, int version) {
  const VYRPCurve_var curve = item ? item->GetCurve() : nullptr;
  // These come back as they are in both modes, so a caller that asks for a curve in space can
  // still receive one on a plane.
  if (!curve || curve.Answers<VYRPLine>() || curve.Answers<VYRPCircle>()) return curve;
  const VYRGeoFactory_var factory = GetTemporaryFactory();
  if (!factory) return nullptr;

  if (mode == CanonicCurveMode::kInSpace) {
    if (const std::optional<VYRMathCurve> definition = curve->GetMathCurve()) {
      return CreateFromDefinition(*definition, *factory);
    }
  } else if (!curve.Answers<VYRPSpline>()) {
    // On the plane only splines are worth converting; other kinds end in null.
    return nullptr;
  }
  return ConvertToCanonicCurve(curve, mode, version);
}

VYRGeometry_var ConvertToCanonicCurve(const VYRCurve_var& curve, CanonicCurveMode mode, int version) {
  if (VYRDrwSession::GetSession() == nullptr) return nullptr;
  if (const VYREdgeCurve_var edgeCurve = curve) {
    // Null from the exact conversion, whether by an error or for want of a result, leads on to the
    // fit.
    if (VYRGeometry_var exact = NullOnError([&] { return ConvertExactly(edgeCurve, mode); })) return exact;
  }
  return NullOnError([&] { return FitCanonicCurveThroughSamples(curve, mode, version); });
}

VYRGeometry_var FitCanonicCurveThroughSamples(const VYRCurve_var& curve, CanonicCurveMode mode, int version) {
  const VYRGeoFactory_var factory = GetTemporaryFactory();
  if (!curve || !factory) return nullptr;
  const VYRMathSetOfPointsND samples = Sample(*curve);
  const VYRPlane_var support = SupportOf(curve);

  // The circle is tested before the line, and once one is found the line is not tried, even if a
  // missing support then gives null.
  if (const std::optional<VYRMathCircle> circle = FitCircle(samples, version)) {
    if (mode == CanonicCurveMode::kInSpace) return factory->CreateCircle(circle->GetRadius(), circle->GetPlane());
    return support ? CreateArcOnSupport(*circle, samples, support, *factory) : nullptr;
  }
  // Callers cannot take a result that is not null as proof of a line or circle.
  if (!samples.IsLinear(GetDrwTolerance(DrwToleranceType::kFit))) return curve;

  const VYRMathPoint& start = samples.GetPoint(0);
  const VYRMathPoint& end = samples.GetPoint(kLastSample);
  if (mode == CanonicCurveMode::kInSpace) return factory->CreateLine(start, end);
  return support ? factory->CreatePLine(support->Project(start), support->Project(end), support) : nullptr;
}
