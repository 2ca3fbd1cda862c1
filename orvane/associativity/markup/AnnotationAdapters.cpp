// The markup adapters of texts and symbols.

#include "host/annotation/VYRDftAnnotationToolBox.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/math/VYRTolerances.h"
#include "host/system/VYRRegistration.h"
#include "orvane/associativity/markup/OrientableAdapter.h"
#include "orvane/associativity/markup/VYRAnnHotPointsStrategy.h"
#include "orvane/associativity/markup/VYRDrwAnnotationComponentForMarkupable.h"
#include "orvane/support/VYRAssert.h"

namespace {

// The version 0 has them too.
constexpr int kHotPointsSinceVersion = 9;

// Builds the outline once and passes it to each strategy in turn. A derived class changes the hot
// points by choosing other strategies and leaves the version rule and the choice of box alone.
class VYREAnnMarkupableHotPoints : public VYRDrwAnnotationComponentForMarkupable {
 public:
  HRESULT ComputeHotPoints(int version, std::vector<VYRMathPoint2D>& hotPoints) override {
    // Versions 1 to 8 are refused, while 0 and those from 9 on go ahead.
    if (version > 0 && version < kHotPointsSinceVersion) return E_NOTIMPL;
    const VYRIDrwAnnotationComponent_var component(this);
    VYR_REQUIRE_HANDLE(component, E_UNEXPECTED);
    // Cleared once, after the checks: a refused call leaves the caller's list alone, and the
    // strategies then share one list.
    hotPoints.clear();
    const VYRIDrwPrivateText_var text(this);
    // A text gives the corners of its text box, which take precedence over those of the component.
    const AnnotationOutline box(text ? text->GetTextBoxCorners() : component->GetBoxCorners());
    for (const VYRAnnHotPointsStrategy* strategy : GetHotPointsStrategies()) strategy->ComputeHotPoints(box, hotPoints);
    return S_OK;
  }

 private:
  virtual HotPointsStrategies GetHotPointsStrategies() const {
    const VYRIDrwFrame_var frame = VYRIDrwAnnotationComponent_var(this)->GetFrame();
    // An annotation without a frame is treated as shape code 0.
    return GetHotPointsStrategiesOfShape(frame ? frame->GetShapeCode() : 0);
  }
};

// Uses the same two strategies whatever the frame, so the shape code is not read.
class VYREDatumTargetForMarkupable final : public VYREAnnMarkupableHotPoints {
  HotPointsStrategies GetHotPointsStrategies() const override {
    return {VYRAnnSideMiddlesStrategy::Get(), VYRAnnCentreQuarterStrategy::Get()};
  }
};

class VYREAnnMarkupableNoHotPoints final : public VYRDrwAnnotationComponentForMarkupable {};

// Gives the direction of the annotation itself, whatever the angle asked for.
class VYRDrwAnnotationComponentForOrientable final : public OrientableAdapter {
 public:
  // Adds one point and one direction together, so that the two lists stay matched by index. When
  // it finds nothing, it adds to neither.
  int ComputeDirections(const VYRMathPoint2D& origin, double /*degrees*/, Points& points, Directions& directions,
                        VYRAssProjectingMode /*mode*/, int /*version*/) override {
    const VYRIDrwAnnotationComponent_var component(this);
    VYR_REQUIRE_HANDLE(component, E_UNEXPECTED);
    const AnnotationOutline box(component->GetBoxCorners());
    // A box with a side of almost no length gives no line to project on.
    if (box.ShortestSide() <= LengthTolerance()) return kNotFound;

    // These values stand when the angle is already relative to the view, and subtracting 0 then
    // changes nothing.
    double viewScale = 1;
    double viewAngle = 0;
    if (!component->IsAngleRelativeToView()) {
      VYRDftAnnotationToolBox::GetViewScaleForAnnotVisu(component, viewScale, viewAngle);
    }
    points.push_back(box.ProjectOnFacingSide(origin));
    // The annotation's angle is in degrees and the view's in radians, so only the first is
    // converted. An angle of 90 in a view turned by 0.5 gives about 1.571 - 0.5 = 1.071.
    directions.emplace_back(VYRMathVector2D::FromRadians(VYRToRadians(component->GetAngle()) - viewAngle));
    return kFound;
  }
};

constexpr VYRClassKind kCode = VYRClassKind::kCodeExtension;
const VYRRegistration<VYREAnnMarkupableHotPoints, VYRIDrwMarkupable> texts{kCode,
                                                                           {DfDrwText, DfDrwSimpleText, DfDrwTable}};
const VYRRegistration<VYREAnnMarkupableNoHotPoints, VYRIDrwMarkupable> symbols{
    kCode, {DfDftGDT, DfDrwGDT, DfDftRough, DfDrwRough, DfDrwWelding, DfDrwAnnBroken, DfDrwTextBroken}};
const VYRRegistration<VYREDatumTargetForMarkupable, VYRIDrwMarkupable> datumTargets{
    kCode, {DfDrwDatumTarget, DfDftDatumTarget}};
const VYRRegistration<VYRDrwAnnotationComponentForOrientable, VYRIDrwOrientable> frames{kCode,
                                                                                        DfDrwAnnotationComponent};

}  // namespace
