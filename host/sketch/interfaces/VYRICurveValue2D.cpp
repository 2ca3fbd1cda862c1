/*
 * Turns a component into a curve value. A component that answers VYRICurveValue2D hands its value
 * over; any other is read through IDMCurve2D: end points, a test for a line, evenly spaced
 * samples, then conic data. Failed end points, range or samples give nullopt, while failed conic
 * data only falls back on the samples, which become a chord or a spline.
 */
#include "host/sketch/interfaces/VYRICurveValue2D.h"

namespace {

// The number of pieces of the spline that stands for a free form known only by its points.
constexpr int kSamplePieces = 64;

std::optional<VYREllipseShape2D> ReadConic(const VYRBaseUnknown_var& component) {
  VYREllipseShape2D conic;
  // The radius lands in majorAxis.x; the rest of the shape keeps its defaults.
  if (const IDMCircle2D_var circle(component); circle) {
    if (SUCCEEDED(circle->GetCircleData(conic.center, conic.majorAxis.x))) return conic;
  } else if (const IDMEllipse2D_var ellipse(component); ellipse) {
    if (SUCCEEDED(ellipse->GetEllipseData(conic.center, conic.majorAxis, conic.ratio))) return conic;
  }
  return std::nullopt;
}

// The part of a conic that the samples cover, whichever way they run.
VYRCurve2D ArcThrough(const VYREllipseShape2D& conic, std::span<const VYRMathPoint2D> samples) {
  const VYRCurve2D whole = VYRCurve2D::FromConjugateAxes(conic.center, conic.majorAxis, conic.MinorAxis(), {0, VYR2PI});
  if (!whole.IsConic()) return VYRCurve2D::Polyline(samples);
  if (samples.front().DistanceTo(samples.back()) <= VYREpsilon) return whole.Trimmed(0.0, VYR2PI);
  // The samples may run clockwise, so their sense is read from the first two. From 90 to 0 degrees
  // on a unit circle, (0, 1) cross (0.02, 1) is negative, so the last sample gives the start, 0,
  // and the first gives the end, 90.
  const bool turnsLeft = (samples[0] - conic.center).Cross(samples[1] - conic.center) > 0.0;
  const double start = whole.Project(turnsLeft ? samples.front() : samples.back());
  const double end = whole.Project(turnsLeft ? samples.back() : samples.front());
  return whole.Trimmed(start, VYRNormalizeAngle(end, start));
}

std::optional<VYRCurve2D> ReadCurve(const IDMCurve2D_var& curve) {
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  VYRParameterRange range;
  if (FAILED(curve->GetEndPoints(start, end))) return std::nullopt;
  if (curve->Answers<IDMLine2D>()) return VYRCurve2D::Line(start, end);
  if (FAILED(curve->GetParameterRange(range.start, range.end))) return std::nullopt;

  std::vector<double> parameters;
  // Both ends are included, 65 samples in all, since ArcThrough takes the first and last as the
  // ends of the arc.
  for (int piece = 0; piece <= kSamplePieces; ++piece) {
    parameters.push_back(std::lerp(range.start, range.end, static_cast<double>(piece) / kSamplePieces));
  }
  std::vector<VYRMathPoint2D> samples(parameters.size());
  if (FAILED(curve->EvaluatePoints(parameters, samples))) return std::nullopt;

  // Asked before the chord test, so that a very flat arc stays a conic.
  if (const std::optional<VYREllipseShape2D> conic = ReadConic(curve)) return ArcThrough(*conic, samples);
  const VYRCurve2D chord = VYRCurve2D::Line(start, end);
  const auto isOnChord = [&chord](const VYRMathPoint2D& point) { return chord.DistanceTo(point) <= VYREpsilon; };
  return std::all_of(samples.begin(), samples.end(), isOnChord) ? chord : VYRCurve2D::Spline(samples);
}

}  // namespace

std::optional<VYRMathPoint2D> VYRGetPoint2D(const IDMPoint2D_var& point) {
  VYRMathPoint2D coordinates;
  if (!point || FAILED(point->GetPointData(coordinates))) return std::nullopt;
  return coordinates;
}

std::optional<VYRCurve2D> VYRGetCurve2D(const VYRBaseUnknown_var& component) {
  if (const VYRICurveValue2D_var value(component); value) return value->GetCurveValue();
  const IDMCurve2D_var curve(component);
  return curve ? ReadCurve(curve) : std::nullopt;
}
