/*
 * Turns the contours of a region into graphic primitives: hatch lines, dots, a solid polygon or a
 * bare outline. The hatching and the dotting get their lines and dots from the kernel calls, add a
 * primitive for each and count them; the count then decides whether an outline is needed, so
 * drawing comes before that test. The hatching also reads and rewrites the caller's flag, which
 * makes the order in which a fill's hatches are built matter. The shape works differently: it
 * stores its segments and draws them in DrawShading, with the attributes it has by then.
 */
#include "orvane/fills/display/VYRDrwFillReps.h"

#include "host/graphics/VYRRender.h"
#include "orvane/fills/display/KernelCalls.h"
#include "orvane/support/VYRDftGenEScaleServices.h"
#include "orvane/support/VYRDrwTraces.h"

namespace {

// Marks a fill whose pattern shows nothing.
constexpr int kEmptyFillThickness = 5;
constexpr double kFallbackPitch = 0.1;
constexpr int kDetailTraceLevel = 2;

// The first segment is the closing one, from the last point.
template <class Visit>
void ForEachSegment(VYRContours::Contour contour, Visit visit) {
  if (contour.empty()) return;
  // Starting from the last point closes the contour: points A, B, C give C-A, A-B, B-C, and a
  // single point gives one segment of no length. The test above keeps back() from being called on
  // an empty contour.
  VYRMathPoint2Df previous(contour.back());
  for (const VYRMathPoint2D& point : contour) {
    const VYRMathPoint2Df next(point);
    visit(std::exchange(previous, next), next);
  }
}

// Contours without points have the box of the origin.
VYR2DBoundingBox BoxOfOutline(const VYRContours& contours) {
  VYR2DBoundingBox box;
  for (const VYRContours::Contour contour : contours.Split()) {
    for (const VYRMathPoint2D& point : contour) box.Add(VYRMathPoint2Df(point));
  }
  return box.IsEmpty() ? VYR2DBoundingBox(0, 0, 0, 0) : box;
}

bool HasDegenerateOuterContour(const VYRContours& contours) {
  // Looks at the count of the outer contour alone. Having no contours at all does not count as
  // degenerate.
  return !contours.counts.empty() && contours.counts.front() < 2;
}

void DrawOutline(VYR2DCustomRep& rep, const VYRContours& contours, VYRGraphicAttributeSet attributes,
                 bool marksEmptyFill) {
  // `attributes` is a copy, so the changed thickness does not reach the caller's set.
  if (marksEmptyFill) attributes.SetThickness(kEmptyFillThickness);
  for (const VYRContours::Contour contour : contours.Split()) {
    ForEachSegment(contour, [&](const VYRMathPoint2Df& from, const VYRMathPoint2Df& to) {
      rep.AddGP(std::make_shared<VYR2DLineGP>(from, to), attributes);
    });
  }
  rep.SetBoundingElement(BoxOfOutline(contours));
}

double UsableHatchPitch(double pitch) {
  // The absolute value lets a negative pitch through with its sign: -3 stays -3, while 0 gets the
  // fallback.
  const bool isZero = std::abs(pitch) < VYRGenTolerance(DftGenToleranceType::kEpsilon, VYREpsilon);
  return isZero ? VYRGenTolerance(DftGenToleranceType::kEpsilon, kFallbackPitch) : pitch;
}

}  // namespace

VYRDrwHatchingRep::VYRDrwHatchingRep(const VYRContours& contours, const VYRGraphicAttributeSet& attributes,
                                     bool& outlineIfEmpty, double angle, double pitch, double offset,
                                     VYRDrwPatternType patternType) {
  DrawHatching(contours, attributes, angle, UsableHatchPitch(pitch), offset);
  const bool isEmpty = segmentCount_ == 0;
  // Reads the flag as the caller set it, so this must come before the flag is overwritten below.
  // kNone asks for the outline even where lines were drawn, and then the thickness stays that of
  // the attributes.
  const bool needsOutline = patternType == VYRDrwPatternType::kNone || (isEmpty && outlineIfEmpty);
  if (needsOutline && !HasDegenerateOuterContour(contours)) DrawOutline(*this, contours, attributes, isEmpty);
  outlineIfEmpty = isEmpty;
}

void VYRDrwHatchingRep::DrawHatching(const VYRContours& contours, const VYRGraphicAttributeSet& attributes,
                                     double angle, double pitch, double offset) {
  VYR2DBoundingBox box;
  for (const VYRHatchLine& line : ComputeHatchLines(contours, angle, pitch, offset)) {
    const VYRMathPoint2Df from(line.from);
    const VYRMathPoint2Df to(line.to);
    auto primitive = std::make_shared<VYR2DLineGP>(from, to);
    primitive->SetId(kHatchLineId);
    AddGP(std::move(primitive), attributes);
    box.Add(VYR2DBoundingBox(from, to));
    ++segmentCount_;
  }
  // Without lines the box is still empty and says nothing about the region, so it is not added.
  if (segmentCount_ > 0) AddBoundingElement(box);
}

VYRDrwDottingRep::VYRDrwDottingRep(const VYRContours& contours, const VYRGraphicAttributeSet& attributes, double angle,
                                   double pitch, bool zigZag, VYRDrwPatternType patternType) {
  DrawDotting(contours, attributes, angle, pitch, zigZag);
  const bool isEmpty = dotCount_ == 0;
  if (patternType == VYRDrwPatternType::kNone || isEmpty) DrawOutline(*this, contours, attributes, isEmpty);
}

void VYRDrwDottingRep::DrawDotting(const VYRContours& contours, const VYRGraphicAttributeSet& attributes, double angle,
                                   double pitch, bool zigZag) {
  // A dot at (10, 20) with a pitch of 5 adds the box from (10, 20) to (15, 25). The cell is not
  // turned with the angle of the rows.
  VYR2DBoundingBox box;
  for (const VYRMathPoint2D& dot : ComputeDots(contours, angle, pitch, zigZag)) {
    AddGP(std::make_shared<VYR2DMarkerGP>(VYRMathPoint2Df(dot), VYRSymbolType::kDot), attributes);
    // A dot counts with its whole cell of the grid.
    box.Add(VYR2DBoundingBox(VYRMathPoint2Df(dot), VYRMathPoint2Df(dot + VYRMathVector2D(pitch, pitch))));
    ++dotCount_;
  }
  if (dotCount_ > 0) AddBoundingElement(box);
}

VYRDrwColoringRep::VYRDrwColoringRep(const VYRContours& contours, const VYRGraphicAttributeSet& attributes,
                                     VYRDrwPatternType patternType) {
  if (!HasDegenerateOuterContour(contours)) {
    if (patternType == VYRDrwPatternType::kNone) {
      DrawOutline(*this, contours, attributes, /*marksEmptyFill=*/false);
    } else {
      SetBoundingElement(BoxOfOutline(contours));
    }
  }
  DrawColoring(contours, attributes);
}

void VYRDrwColoringRep::DrawColoring(const VYRContours& contours, const VYRGraphicAttributeSet& attributes) {
  // Also true when there are no contours, so a polygon is added only if it has at least one point.
  if (std::ranges::all_of(contours.Split(), &VYRContours::Contour::empty)) return;
  AddGP(std::make_shared<VYR2DPolygonGP>(MakeFillPolygon(contours)), attributes);
}

VYR2DPolygonGP MakeFillPolygon(const VYRContours& contours) {
  std::vector<VYR2DPolygonGP::Contour> polygon;
  polygon.reserve(contours.counts.size());
  // Copying the points converts them to single precision. The contours keep their order, the outer
  // one first and the holes after it.
  for (const VYRContours::Contour contour : contours.Split()) polygon.emplace_back(contour.begin(), contour.end());
  return VYR2DPolygonGP(std::move(polygon));
}

VYRDrwShapeRep::VYRDrwShapeRep(const VYRContours& contours, VYRDrwPatternType patternType) {
  GetShapeRepTrace().Write("VYRDrwShapeRep(bmath)");
  if (patternType == VYRDrwPatternType::kNone) DrawContour(contours);
}

void VYRDrwShapeRep::DrawShading(VYRRender& render) const {
  if (!render.IsDrawable(GetGraphicAttributeSet(), GetBoundingElement(), *this)) return;
  for (const VYR2DLineGP& segment : segments_) segment.Draw(render);
}

void VYRDrwShapeRep::DrawContour(const VYRContours& contours) {
  const VYRTrace& trace = GetShapeRepTrace();
  // Asked once before the loops, so that with the trace off no trace call is made for the single
  // segments.
  const bool isTraced = trace.IsActive();
  trace.Write(" DrawContour");
  trace.WriteAtLevel(kDetailTraceLevel, " Number of contours =", contours.counts.size());

  int number = 0;
  for (const VYRContours::Contour contour : contours.Split()) {
    trace.WriteAtLevel(kDetailTraceLevel, " contour numero ", ++number, " nb points= ", contour.size());
    ForEachSegment(contour, [&](const VYRMathPoint2Df& from, const VYRMathPoint2Df& to) {
      if (isTraced) trace.WriteAtLevel(kDetailTraceLevel, " x1=", from.x, " y1=", from.y, " x2=", to.x, " y2=", to.y);
      segments_.emplace_back(from, to);
    });
  }
  AddBoundingElement(BoxOfOutline(contours));
}
