/*
 * Anchors an annotation on the strokes of a dimension and finds the place again from the reference
 * data. The mode kAlongDirection is worked out in ComputeReferenceData and its inverse; other
 * modes go on to ComputeLocalPoint and ComputeViewPoint. Those hand the value box to the base
 * class and most strokes to a short-lived DimensionStrokes, which reads the line's ends once. What
 * the stored numbers mean depends on mode and behaviour, so both must be the same when the data
 * are read.
 */
#include <algorithm>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/math/VYRTolerances.h"
#include "host/system/VYRRegistration.h"
#include "orvane/associativity/markup/DimensionExtensionLines.h"
#include "orvane/associativity/markup/VYRDrwAnnotationComponentForMarkupable.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Behavior = VYRAssPositioningBehavior;
using Mode = VYRAssProjectingMode;

// These replace the base class's thresholds of the same names when the anchor is on the value box.
constexpr int kSpanToleranceSinceVersion = 5;
constexpr int kSignedOffsetSinceVersion = 6;
constexpr int kOrderedCornersSinceVersion = 6;
// Both upper limits are inclusive. Version 7 orders the corners in both directions, version 10
// only when reference data are made, and version 13 in neither.
constexpr int kOrderedCornersForViewPointUntilVersion = 7;
constexpr int kOrderedCornersForReferenceUntilVersion = 12;

// What the local point of an anchor at an end of the dimension line holds as its position.
constexpr double kAtFirstEnd = 1.0;
constexpr double kAtSecondEnd = 2.0;
// The code of an anchor on the circle of a radius or a diameter, whose arc starts at the second end of the line.
constexpr double kArcToFoot = 0.0;
constexpr double kArcToFirstEnd = 1.0;

// An anchor, and the code of the stroke that it rests on where the mode has several.
struct CodedAnchor {
  DimensionAnchor anchor;
  double code = 0;
};

// An empty anchor stays empty, so a failed computation does not turn into an anchor with a code.
std::optional<CodedAnchor> WithCode(const std::optional<DimensionAnchor>& anchor, double code = 0) {
  return anchor ? std::optional(CodedAnchor{*anchor, code}) : std::nullopt;
}

// Both directions must fold the modes in this way, or data made for kProject or kFree would reach
// the default case when read.
Mode Normalized(Mode mode) { return mode == Mode::kProject || mode == Mode::kFree ? Mode::kExtensionLine : mode; }

// The strokes of one dimension as the places of an anchor. Each Anchor... has a Place... that is its inverse.
class DimensionStrokes {
 public:
  // The dimension must have a dimension line, because it is dereferenced here; callers test for
  // one first.
  DimensionStrokes(const VYRIDrwDimDimension_var& dimension, Behavior behavior)
      : dimension_(dimension), behavior_(behavior), ends_(dimension->GetDimensionLine()->GetPoints()) {}

  std::optional<CodedAnchor> AnchorOnExtension(const VYRMathPoint2D& point, std::optional<double> earlier) const {
    // Feet and ExtensionArc dereference the extension lines, so this test has to come before them.
    if (!dimension_->GetExtensionLines()) return std::nullopt;
    if (HasArcExtension(dimension_->GetDimensionType())) {
      // When the foot lies on the second end of the line, an arc between the two has no extent,
      // and the arc to the first end is used. The code records the choice, so that
      // PlaceOnExtension rebuilds the same arc without repeating the test.
      const bool footIsApart = DimensionSegment{ends_.second, Feet().second}.HasLength();
      const double code = footIsApart ? kArcToFoot : kArcToFirstEnd;
      return WithCode(ComputeArcReference(behavior_, ExtensionArc(code), point, earlier), code);
    }
    const DimensionExtensionLines lines(dimension_);
    const std::optional<DimensionExtensionLines::Code> code = lines.FindNearest(point);
    if (!code) return std::nullopt;
    // The nearest code is taken to have a segment; value() throws if it has none.
    const DimensionSegment segment = lines.GetSegment(*code).value();
    // Feet that coincide leave a single point, on which a position has no meaning, so the default
    // anchor is stored with the code.
    const bool isPoint = code == DimensionExtensionLines::Code::kBetweenFeet && !segment.HasLength();
    return WithCode(isPoint ? DimensionAnchor() : ComputeSegmentReference(behavior_, segment, point, earlier),
                    static_cast<double>(*code));
  }

  HRESULT PlaceOnExtension(const CodedAnchor& stored, VYRMathPoint2D& point) const {
    if (!dimension_->GetExtensionLines()) return E_FAIL;
    if (HasArcExtension(dimension_->GetDimensionType())) {
      // ExtensionArc compares the code exactly: 1 means the arc to the first end, and any other
      // value the arc to the foot.
      point = ComputeArcViewPoint(behavior_, ExtensionArc(stored.code), stored.anchor);
      return S_OK;
    }
    const std::optional<DimensionSegment> segment =
        DimensionExtensionLines(dimension_).GetSegment(DimensionExtensionLines::ToCode(stored.code));
    return segment ? ComputeSegmentViewPoint(behavior_, *segment, stored.anchor, point) : E_FAIL;
  }

  // A tie goes to the first end. With ends (0, 0) and (10, 0), the point (12, 3) is nearer the
  // second end and gives position 2 and offset 2. PlaceOnEnd turns that into (12, 0), as the
  // distance from the tangent is not kept.
  DimensionAnchor AnchorOnEnd(const VYRMathPoint2D& point) const {
    const bool isFirst = point.DistanceTo(ends_.second) >= point.DistanceTo(ends_.first);
    const VYRMathLine2D tangent = TangentAtEnd(isFirst);
    return {isFirst ? kAtFirstEnd : kAtSecondEnd, tangent.Project(point)};
  }

  VYRMathPoint2D PlaceOnEnd(const DimensionAnchor& anchor) const {
    // A position that is neither 1 nor 2 means the second end on an angle and the first end on
    // other dimensions.
    const bool isFirst = IsAngle() ? anchor.position == kAtFirstEnd : anchor.position != kAtSecondEnd;
    return TangentAtEnd(isFirst).EvalPoint(anchor.offset);
  }

  std::optional<DimensionAnchor> AnchorOnLine(const VYRMathPoint2D& point, std::optional<double> earlier) const {
    // For an angle the line is an arc about its centre, from the first end to the second.
    return IsAngle() ? ComputeArcReference(behavior_, {ends_.first, ends_.second, ends_.center}, point, earlier)
                     : ComputeSegmentReference(behavior_, {ends_.first, ends_.second}, point, earlier);
  }

  HRESULT PlaceOnLine(const DimensionAnchor& anchor, VYRMathPoint2D& point) const {
    if (!IsAngle()) return ComputeSegmentViewPoint(behavior_, {ends_.first, ends_.second}, anchor, point);
    point = ComputeArcViewPoint(behavior_, {ends_.first, ends_.second, ends_.center}, anchor);
    return S_OK;
  }

 private:
  bool IsAngle() const { return dimension_->GetDimensionType() == DimensionType::kAngle; }
  VYRDimPoints Feet() const { return dimension_->GetExtensionLines()->GetPoints(); }

  DimensionArc ExtensionArc(double code) const {
    return {ends_.second, code == kArcToFirstEnd ? ends_.first : Feet().second, Feet().center};
  }

  // Its parameter is a length.
  VYRMathLine2D TangentAtEnd(bool isFirst) const {
    const VYRMathPoint2D& end = isFirst ? ends_.first : ends_.second;
    // On a straight line both tangents run from the first end to the second. Beyond the first end
    // the offset is thus negative, and beyond the second it is positive.
    return {end, VYRMathDirection2D(IsAngle() ? (end - ends_.center).Perpendicular() : ends_.second - ends_.first)};
  }

  VYRIDrwDimDimension_var dimension_;
  Behavior behavior_;
  VYRDimPoints ends_;
};

// Anchors an annotation on the part of a dimension that the projecting mode names. The local point is (position, code).
// In the mode kAlongDirection it holds a direction instead: the shift is then the distance from the dimension line
// along that direction, and the tangent delta the distance of the foot from the line's second end.
class VYRDrwDimDimensionForMarkupable final : public VYRDrwAnnotationComponentForMarkupable {
  using Box = VYRDrwAnnotationComponentForMarkupable;

 public:
  HRESULT ComputeReferenceData(VYRMathPoint2D& localPoint, double& shift, double& tangentDelta,
                               const VYRMathPoint2D& viewPoint, Behavior behavior, Mode mode, bool keepWithinLimits,
                               int version) override {
    // Only in the mode kAlongDirection is the local point purely an input; it holds the direction
    // and is left unchanged.
    if (mode != Mode::kAlongDirection) {
      return ComputeLocalPoint(localPoint, shift, viewPoint, behavior, mode, keepWithinLimits, version);
    }
    VYRDimPoints ends;
    VYR_RETURN_IF_FAILED(ReadDistinctEnds(ends));
    // The ray runs from the view point against the direction, back to the dimension line. With
    // ends (0, 0) and (10, 0), direction (0, 1) and view point (4, 3), the shift is 3 and the
    // tangent delta 6, counted from the second end.
    const VYRMathLine2D ray(viewPoint, VYRMathDirection2D(-localPoint.AsVector()));
    if (BackwardLine(ends).Intersect(ray, tangentDelta, shift) != LineIntersection::kCrossing) {
      // Without a crossing, as when the direction is parallel to the line, both values become half
      // the distance to the nearer end: 8 gives 4 and 4.
      shift = tangentDelta = std::min(viewPoint.DistanceTo(ends.first), viewPoint.DistanceTo(ends.second)) / 2;
    }
    return S_OK;
  }

  HRESULT ComputeViewPointFromReferenceData(VYRMathPoint2D& viewPoint, const VYRMathPoint2D& localPoint, double shift,
                                            double tangentDelta, Behavior behavior, Mode mode, int version) override {
    if (mode != Mode::kAlongDirection) return ComputeViewPoint(viewPoint, localPoint, shift, behavior, mode, version);
    VYRDimPoints ends;
    VYR_RETURN_IF_FAILED(ReadDistinctEnds(ends));
    // The direction is normalized because the shift is a length. The example above leads back: (10
    // - 6, 0) + 3 * (0, 1) = (4, 3).
    viewPoint = BackwardLine(ends).EvalPoint(tangentDelta) + shift * localPoint.AsVector().Normalized();
    return S_OK;
  }

  HRESULT ComputeLocalPoint(VYRMathPoint2D& localPoint, double& offset, const VYRMathPoint2D& viewPoint,
                            Behavior behavior, Mode mode, bool keepWithinLimits, int version) override {
    if (mode == Mode::kValueBox) {
      // The call names the base class, since an unqualified one would come back to this override
      // without end. The version matters only on this path.
      return Box::ComputeLocalPoint(localPoint, offset, viewPoint, behavior, mode, keepWithinLimits, version);
    }
    // The local point is input as well as output: its old position is read here, before the result
    // overwrites it.
    const std::optional<double> earlier = keepWithinLimits ? std::optional(localPoint.x) : std::nullopt;
    const std::optional<CodedAnchor> found = AnchorOnStroke(viewPoint, behavior, mode, earlier);
    if (!found) return E_FAIL;
    localPoint = {found->anchor.position, found->code};
    offset = found->anchor.offset;
    return S_OK;
  }

  HRESULT ComputeViewPoint(VYRMathPoint2D& viewPoint, const VYRMathPoint2D& localPoint, double offset,
                           Behavior behavior, Mode mode, int version) override {
    if (mode == Mode::kValueBox) return Box::ComputeViewPoint(viewPoint, localPoint, offset, behavior, mode, version);
    // This must come before the strokes are built, because their constructor dereferences the
    // line.
    if (!GetDimensionLine()) return E_FAIL;
    const DimensionStrokes strokes(this, behavior);
    const DimensionAnchor anchor{localPoint.x, offset};
    switch (Normalized(mode)) {
      // Only the extension line reads the code in y; in the other cases below it was stored as 0.
      case Mode::kExtensionLine: return strokes.PlaceOnExtension({anchor, localPoint.y}, viewPoint);
      case Mode::kDimensionLineEnd: viewPoint = strokes.PlaceOnEnd(anchor); return S_OK;
      case Mode::kDimensionLine: return strokes.PlaceOnLine(anchor, viewPoint);
      case Mode::kValueLine: return ComputeGraphicPartViewPoint(this, behavior, anchor, viewPoint);
      default: return E_FAIL;
    }
  }

  // Dimensions offer no hot points, in keeping with the two switches, which send kHotPoint to
  // their failing default.
  HRESULT ComputeHotPoints(int /*version*/, std::vector<VYRMathPoint2D>& /*hotPoints*/) override { return E_FAIL; }

 private:
  bool MustOrderCorners(int version, bool forReference) const override {
    const int last = forReference ? kOrderedCornersForReferenceUntilVersion : kOrderedCornersForViewPointUntilVersion;
    return version >= kOrderedCornersSinceVersion && version <= last;
  }

  double GetSpanTolerance(int version) const override {
    return version >= kSpanToleranceSinceVersion ? LengthTolerance() : 0.0;
  }

  bool UsesSignedSideOffset(int version) const override { return version >= kSignedOffsetSinceVersion; }

  std::optional<CodedAnchor> AnchorOnStroke(const VYRMathPoint2D& point, Behavior behavior, Mode mode,
                                            std::optional<double> earlier) const {
    if (!GetDimensionLine()) return std::nullopt;
    const DimensionStrokes strokes(this, behavior);
    switch (Normalized(mode)) {
      case Mode::kExtensionLine: return strokes.AnchorOnExtension(point, earlier);
      case Mode::kDimensionLineEnd: return WithCode(strokes.AnchorOnEnd(point));
      case Mode::kDimensionLine: return WithCode(strokes.AnchorOnLine(point, earlier));
      case Mode::kValueLine: return WithCode(ComputeGraphicPartReference(this, behavior, point));
      default: return std::nullopt;
    }
  }

  // Null when the object does not answer as a dimension, so callers need only one test for both
  // cases.
  VYRIDrwDimDimensionLine_var GetDimensionLine() const {
    const VYRIDrwDimDimension_var dimension(this);
    return dimension ? dimension->GetDimensionLine() : nullptr;
  }

  HRESULT ReadDistinctEnds(VYRDimPoints& ends) const {
    const VYRIDrwDimDimensionLine_var line = GetDimensionLine();
    VYR_REQUIRE_POINTER(line, E_FAIL);
    ends = line->GetPoints();
    // Ends that coincide give BackwardLine no direction, so they are refused before it is called.
    VYR_REQUIRE(ends.first != ends.second, "", E_FAIL);
    return S_OK;
  }

  // Starts at the second end and runs towards the first, so a tangent delta is negative beyond the
  // second end. Making and reading the data must share this line.
  static VYRMathLine2D BackwardLine(const VYRDimPoints& ends) {
    return {ends.second, VYRMathDirection2D(ends.first - ends.second)};
  }
};

const VYRRegistration<VYRDrwDimDimensionForMarkupable, VYRIDrwMarkupable> registration{VYRClassKind::kCodeExtension,
                                                                                       DfDrwDimension};

}  // namespace
