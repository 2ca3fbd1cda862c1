/*
 * Keeps the corner look and the arrow attachment of a line callout in attributes, and ignores a
 * number outside its range, so that the old value stays. Corner length and arrow position fall
 * back on a default where the attribute has no value. A change of attachment also moves geometry:
 * both arrows slide first, then the texts are mirrored. The build reads attachment and corner
 * length back when it places arrows and new texts.
 */
#include "orvane/callouts/VYRDrwLineCallout.h"

#include <optional>

#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/math/VYRMathLine2D.h"
#include "host/math/VYRMathTransformation2D.h"
#include "orvane/support/VYRDftGenEScaleServices.h"

namespace {

const VYRAttrKey kCornerThickness = "CornerThickness";
const VYRAttrKey kCornerLinetype = "CornerLinetype";
const VYRAttrKey kCornerLength = "CornerLength_double";
// Older drawings have a whole number here. It is never written.
const VYRAttrKey kWholeCornerLength = "CornerLength";
const VYRAttrKey kArrowsAttachement = "ArrowsAttachement";
const VYRAttrKey kArrowPosition = "ArrowPosition";

constexpr int kLastLineCode = 127;
constexpr int kLastArrowPosition = 100;
constexpr int kDefaultArrowPosition = 50;
constexpr double kDefaultCornerLength = 1;
constexpr double kSubstituteCornerLength = 0.1;
constexpr double kLongestCorner = 1e6;

bool IsLineCode(int code) { return code >= 1 && code <= kLastLineCode; }

// The real attribute wins once it has a value: after a length of 2.5 is set, an older whole 4 is
// no longer read.
double ReadCornerLength(const VYRISpecAttrAccess& attributes) {
  if (attributes.IsValuated(kCornerLength)) return attributes.GetDouble(kCornerLength);
  return attributes.IsValuated(kWholeCornerLength) ? attributes.GetInteger(kWholeCornerLength) : kDefaultCornerLength;
}

// Answers the line that crosses the arrow, at a right angle, where it touches the profile.
VYRMathLine2D SlideArrow(VYRIDrwMarkupArrow& arrow, bool toHead) {
  // This points from the tail to the head. With angle 0, length 10 and the tail on the profile at
  // (0, 0), a slide to the head takes the head from (10, 0) to (0, 0), and the answer is the
  // vertical line through that point.
  const VYRMathVector2D direction = VYRMathVector2D::FromDegrees(arrow.GetAngle());
  const VYRMathPoint2D oldHead = GetHeadOf(arrow);
  const VYRMathPoint2D newHead = oldHead + direction * (toHead ? -arrow.GetLength() : arrow.GetLength());
  SetHeadOf(arrow, newHead);
  VYRDfsVisuEventsToolbox::DispatchModify(&arrow);
  return {toHead ? newHead : oldHead, direction.Perpendicular()};
}

void MirrorText(const VYRIDrwAnnotationComponent_var& text, const VYRMathLine2D& mirror) {
  if (!text) return;
  text->SetPosition(VYRMathTransformation2D::Symmetry(mirror) * text->GetPosition());
  if (const VYRISpecObject_var feature = text) feature->Build();
}

}  // namespace

void VYRDrwLineCallout::SetProfileThickness(int thickness) {
  if (IsLineCode(thickness)) VYRDrwArrowCallout::SetProfileThickness(thickness);
}

void VYRDrwLineCallout::SetProfileLinetype(int lineType) {
  if (IsLineCode(lineType)) VYRDrwArrowCallout::SetProfileLinetype(lineType);
}

int VYRDrwLineCallout::GetCornerThickness() { return Attributes().GetInteger(kCornerThickness); }

void VYRDrwLineCallout::SetCornerThickness(int thickness) {
  if (IsLineCode(thickness)) Attributes().SetInteger(kCornerThickness, thickness);
}

int VYRDrwLineCallout::GetCornerLinetype() { return Attributes().GetInteger(kCornerLinetype); }

void VYRDrwLineCallout::SetCornerLinetype(int lineType) {
  // Under rules that store no corner linetype, as those of the projection callout, the call does
  // nothing.
  if (rules_.storesCornerLinetype && IsLineCode(lineType)) Attributes().SetInteger(kCornerLinetype, lineType);
}

double VYRDrwLineCallout::GetCornerLength() {
  const double length = ReadCornerLength(Attributes());
  // Only the answer is replaced, not the stored value. A stored 0 is answered as 0.1, taken
  // through VYRGenTolerance like the limit.
  const bool isTooShort = length < VYRGenTolerance(DftGenToleranceType::kLength, rules_.shortestCorner);
  return isTooShort ? VYRGenTolerance(DftGenToleranceType::kLength, kSubstituteCornerLength) : length;
}

void VYRDrwLineCallout::SetCornerLength(double length) {
  // A length that is not a number fails the comparison and is ignored too.
  if (length > 0 && length < VYRGenTolerance(DftGenToleranceType::kExtent, kLongestCorner)) {
    Attributes().SetDouble(AddAttribute(kCornerLength, TCKind::kReal), length);
  }
}

bool VYRDrwLineCallout::GetArrowsAttachement() { return Attributes().GetInteger(kArrowsAttachement) != 0; }

void VYRDrwLineCallout::SetArrowsAttachement(bool byHead) {
  // Read before the write, or old and new would agree and nothing would slide.
  const bool wasByHead = GetArrowsAttachement();
  Attributes().SetInteger(kArrowsAttachement, byHead ? 1 : 0);
  // A repeated value must stop here, or the arrows would slide by a further length, off the
  // profile.
  if (wasByHead == byHead) return;

  std::optional<VYRMathLine2D> startMirror;
  std::optional<VYRMathLine2D> endMirror;
  if (const VYRIDrwMarkupArrow_var arrow = GetStartArrow()) startMirror = SlideArrow(*arrow, byHead);
  if (const VYRIDrwMarkupArrow_var arrow = GetEndArrow()) endMirror = SlideArrow(*arrow, byHead);
  // A text moves only if its arrow did, since the mirror line comes from that arrow.
  if (startMirror) MirrorText(GetText1(), *startMirror);
  if (endMirror) MirrorText(GetText2(), *endMirror);
}

int VYRDrwLineCallout::GetArrowPosition() {
  return Attributes().IsValuated(kArrowPosition) ? Attributes().GetInteger(kArrowPosition) : kDefaultArrowPosition;
}

void VYRDrwLineCallout::SetArrowPosition(int position) {
  if (position >= 0 && position <= kLastArrowPosition) {
    Attributes().SetInteger(AddAttribute(kArrowPosition, TCKind::kInteger), position);
  }
}
