/*
 * Keeps an annotation's position, angle and box in attributes and draws its frame and characters
 * from them. A build takes the anchor and direction from the associative ties, refreshes the
 * content, stores the box corners and then builds the leaders. The box is laid out anew from the
 * attributes whenever it is asked for, so drawing needs no earlier build to have cached it.
 */
#include "host/annotation/core/VYRDrwAnnotationExt.h"

#include <algorithm>
#include <cmath>

#include "host/annotation/AnnotationCatalog.h"
#include "host/annotation/VYRDftAnnotationToolBox.h"
#include "host/annotation/core/ViewContext.h"
#include "host/annotation/display/Strokes.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/math/VYRTolerances.h"
#include "host/system/VYRRegistration.h"

namespace {

using Keys = AnnotationKeys;

// The room between the characters and their frame, in font sizes.
constexpr double kFrameMargin = 0.4;
// The shortest side of a box, in length tolerances.
constexpr double kShortestSide = 10;

// An empty label has no width, and its box would otherwise collapse into a line.
VYRMathVector2D NoThinnerThanTolerance(const VYRMathVector2D& size) {
  const double shortest = kShortestSide * LengthTolerance();
  return {std::max(size.x, shortest), std::max(size.y, shortest)};
}

// The text height serves as the font size. Text of 12 by 5 has margins of 2 * 0.4 * 5 = 4 in all:
// a frame of 16 by 9, or a circle of diameter 13 + 4 = 17, where 13 is the diagonal of the text.
VYRMathVector2D SizeOfFrame(int shape, const VYRMathVector2D& textSize) {
  if (shape == FrameShape::kNone) return textSize;
  const double margins = 2 * kFrameMargin * textSize.y;
  if (shape != FrameShape::kCircle) return {textSize.x + margins, textSize.y + margins};
  const double diameter = textSize.Norm() + margins;
  return {diameter, diameter};
}

void DrawFrame(VYR2DCustomRep& rep, int shape, const AnnotationBox& box) {
  if (shape == FrameShape::kCircle) {
    const double radius = std::max(box.size.x, box.size.y) / 2;
    rep.AddGP(std::make_shared<VYR2DArcCircleGP>(VYRMathPoint2Df(box.Center()), radius, 0, VYR2PI));
  } else if (shape != FrameShape::kNone) {
    const auto [lowerLeft, lowerRight, upperLeft, upperRight] = box.Corners();
    // Corners come as two rows from left to right; the upper pair is swapped here so that the
    // outline runs round the box without crossing itself.
    AddPolyline(rep, std::array{lowerLeft, lowerRight, upperRight, upperLeft}, LineKind::kClosed);
  }
}

// A viewer's font may be narrower than the box allows for, so the characters cling to the side of the anchor.
void DrawLabel(VYR2DCustomRep& rep, const VYRUnicodeString& label, const AnnotationBox& box,
               const VYRMathPoint2D& anchor) {
  // Derived from `up` and not from `right`, which is reversed in a mirrored box and would turn the
  // characters upside down.
  const VYRMathVector2D reading = -box.up.Perpendicular();
  const double side = reading.Dot(anchor - box.Center());
  VYRMathPoint2D base = box.Center() - box.up * (box.textSize.y / 2);
  TextAnchor alignment = TextAnchor::kBaseCenter;
  // For text 40 wide, an anchor 20 to the left of the centre gives a side of -20, beyond the limit
  // of 10, so the base moves to the left end and the text is left-aligned. Nearer the centre it
  // stays centred.
  if (std::abs(side) > box.textSize.x / 4) {
    base += reading * std::copysign(box.textSize.x / 2, side);
    alignment = side < 0 ? TextAnchor::kBaseLeft : TextAnchor::kBaseRight;
  }
  rep.AddGP(std::make_shared<VYR2DGeometricTextGP>(VYRMathPoint2Df(base), label, static_cast<float>(box.textSize.y),
                                                   alignment, reading.GetPolarAngle()));
}

const VYRRegistration<VYRDrwAnnotationExt, VYRISpecObject, LifeCycleObject, VYRIDrwSubscriber, VYRIDrwUndoRedo,
                      VYRIDftVMUObserver, VYRIDrwAnnotation, VYRIDrwAnnotationComponent, VYRIDrwFrame>
    registration{VYRClassKind::kDataExtension, DfDrwAnnotationComponent};

}  // namespace

VYRDrwAnnotationExt::VYRDrwAnnotationExt()
    : FollowingFeature(VYRKeySetDraftCatalog::GetKeyDrwAnnotationAssocPos(),
                       VYRKeySetDraftCatalog::GetKeyDrwAnnotationAssocOri()) {}

VYRMathPoint2D VYRDrwAnnotationExt::GetPosition() {
  return {Attributes().GetDouble(Keys::kPosition, 1), Attributes().GetDouble(Keys::kPosition, 2)};
}

HRESULT VYRDrwAnnotationExt::SetPosition(const VYRMathPoint2D& position) {
  if (!position.IsFinite()) return E_INVALIDARG;
  // Stores the point that was reached, which can differ from the requested one when the position
  // is bound to its reference.
  FollowAnchor(Ties().MoveTo(position));
  return S_OK;
}

HRESULT VYRDrwAnnotationExt::AttachPosition(const VYRBaseUnknown_var& reference, const VYRAnnAttachment& attachment) {
  // The present position is the anchor, so attaching starts from where the annotation already
  // stands.
  VYR_RETURN_IF_FAILED(Ties().AttachPosition(reference, GetPosition(), attachment));
  return Build();
}

HRESULT VYRDrwAnnotationExt::AttachOrientation(const VYRBaseUnknown_var& reference, VYRAssProjectingMode mode) {
  VYR_RETURN_IF_FAILED(Ties().AttachOrientation(reference, GetPosition(), mode));
  return Build();
}

double VYRDrwAnnotationExt::GetAngle() { return Attributes().GetDouble(Keys::kAngle); }

HRESULT VYRDrwAnnotationExt::SetAngle(double angle) {
  return std::isfinite(angle) ? StoreReal(Attributes(), Keys::kAngle, angle) : E_INVALIDARG;
}

bool VYRDrwAnnotationExt::IsAngleRelativeToView() { return !Attributes().GetBoolean(Keys::kAngleOnSheet); }

void VYRDrwAnnotationExt::SetAngleRelativeToView(bool relative) {
  // The flag is stored the other way round: it is set when the angle is measured on the sheet.
  StoreInteger(Attributes(), Keys::kAngleOnSheet, relative ? 0 : 1);
}

bool VYRDrwAnnotationExt::IsMirrored() { return Attributes().GetBoolean(Keys::kMirrored); }

void VYRDrwAnnotationExt::SetMirrored(bool mirrored) { StoreInteger(Attributes(), Keys::kMirrored, mirrored ? 1 : 0); }

HRESULT VYRDrwAnnotationExt::SetSize(double width, double height) {
  // The size is stored in the annotation's own units; LayOutBox multiplies it by the unit of the
  // view.
  if (!VYRMathVector2D(width, height).IsFinite() || width <= 0 || height <= 0) return E_INVALIDARG;
  return StoreReals(Attributes(), Keys::kSize, {width, height});
}

int VYRDrwAnnotationExt::GetShapeCode() { return Attributes().GetInteger(Keys::kFrameShape); }

double VYRDrwAnnotationExt::GetUnit() {
  const auto mode = static_cast<TextScaleMode>(Attributes().GetInteger(Keys::kScaleMode));
  // In a view at scale 0.5 a paper millimetre is 2 units long, so a font of 5 is drawn 10 high in
  // the view and measures 5 on paper again.
  return mode == TextScaleMode::kOnPaper ? 1 / GetViewScaleOf(this) : 1;
}

void VYRDrwAnnotationExt::Draw(VYR2DCustomRep& rep) {
  const AnnotationBox box = GetBox();
  DrawFrame(rep, GetShapeCode(), box);
  const VYRUnicodeString label = GetLabel();
  // Inside a frame the text is centred. Without one it clings to the position, so a difference in
  // font width does not pull it away from there.
  if (!label.IsEmpty()) DrawLabel(rep, label, box, GetShapeCode() == FrameShape::kNone ? GetPosition() : box.Center());
}

void VYRDrwAnnotationExt::Recompute() {
  // The anchor comes first because BuildAnchor also re-aims the orientation that the next line
  // evaluates. Where either gives nothing, the stored value stays.
  if (const std::optional<VYRMathPoint2D> anchor = Ties().BuildAnchor()) FollowAnchor(*anchor);
  if (const std::optional<VYRMathVector2D> direction = Ties().BuildDirection()) FollowDirection(*direction);
  RecomputeContent();
  StorePoints(Attributes(), Keys::kBox, GetBoxCorners());
  // Built last, when the stored position and box are already up to date.
  for (const VYRISpecObject_var& leader : Attributes().GetSpecObjects(Keys::kLeaders)) leader->Build();
}

// A change in a leader thereby makes the annotation announce itself, even if its own attributes
// stayed the same.
int VYRDrwAnnotationExt::CountChangesOfParts() const {
  int changes = 0;
  for (const VYRISpecObject_var& leader : Attributes().GetSpecObjects(Keys::kLeaders))
    changes += leader->GetUpdateStamp();
  return changes;
}

void VYRDrwAnnotationExt::FollowAnchor(const VYRMathPoint2D& anchor) {
  StorePoints(Attributes(), Keys::kPosition, std::array{anchor});
}

void VYRDrwAnnotationExt::FollowDirection(const VYRMathVector2D& direction) {
  SetAngle(VYRMathI2D.AngleTo(direction) + GetAngleBias());
}

VYRMathVector2D VYRDrwAnnotationExt::LocateAnchor(const AnnotationBox& box) {
  switch (static_cast<TextAnchorPoint>(Attributes().GetInteger(Keys::kAnchorPoint))) {
    // Half the difference is the margin around the text: a box of 16 by 9 around text of 12 by 5
    // puts the anchor 2 in and 2 up. The default is the lower left corner.
    case TextAnchorPoint::kBaseStart: return (box.size - box.textSize) / 2;
    case TextAnchorPoint::kCenter: return box.size / 2;
    case TextAnchorPoint::kLowerRight: return {box.size.x, 0};
    default: return {};
  }
}

AnnotationBox VYRDrwAnnotationExt::LayOutBox(double unit) {
  AnnotationBox box;
  // With a stored angle of 75 on the sheet and a view turned by 30, the text reads at 45 in the
  // view. FollowDirection adds the same bias when it stores.
  const VYRMathVector2D reading = VYRMathVector2D::FromDegrees(GetAngle() - GetAngleBias());
  box.right = IsMirrored() ? -reading : reading;
  box.up = reading.Perpendicular();

  box.textSize = MeasureLabel(unit);
  box.size = SizeOfFrame(GetShapeCode(), box.textSize);
  // A fixed size replaces the one derived from the frame and the text, but the text keeps its own
  // size and may be larger than the box.
  if (const std::vector<VYRMathPoint2D> fixed = LoadPoints(Attributes(), Keys::kSize); !fixed.empty()) {
    box.size = NoThinnerThanTolerance(fixed.front().AsVector() * unit);
  }

  const VYRMathVector2D anchor = LocateAnchor(box);
  // Steps back from the position to the lower left corner. For a centred anchor in a box of 16 by
  // 9 that is 8 along `right` and 4.5 along `up`.
  box.origin = GetPosition() - box.right * anchor.x - box.up * anchor.y;
  return box;
}

VYRMathVector2D VYRDrwAnnotationExt::MeasureLabel(double unit) {
  const double height = Attributes().GetDouble(Keys::kFontSize) * unit;
  // The width is an estimate from the number of characters and a fixed advance, not a measurement
  // of the font. SizeOfFrame and DrawLabel both build on it.
  return NoThinnerThanTolerance({DrawnText::kAdvance * height * GetLabel().GetLengthInChar(), height});
}

double VYRDrwAnnotationExt::GetAngleBias() {
  // An angle relative to the view is already in view coordinates. Only one on the sheet includes
  // the rotation of the view.
  if (IsAngleRelativeToView()) return 0;
  double scale = 1;
  double viewAngle = 0;
  VYRDftAnnotationToolBox::GetViewScaleForAnnotVisu(this, scale, viewAngle);
  return VYRToDegrees(viewAngle);
}
