// The display of callouts: the profile of the operator, the arrows and the texts.
#include <algorithm>
#include <array>

#include "host/annotation/core/ViewContext.h"
#include "host/annotation/display/Strokes.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/toolboxes/VYRDrwCoordConverter.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/VYRRegistration.h"

namespace {

using Points = std::vector<VYRMathPoint2D>;

// A code that was never set draws a thin solid line.
VYRGraphicAttributeSet MakePen(int lineType, int thickness) {
  constexpr int kLastDrawnCode = 63;
  VYRGraphicAttributeSet pen;
  pen.SetLineType(std::clamp(lineType, 1, kLastDrawnCode));
  pen.SetThickness(std::clamp(thickness, 1, kLastDrawnCode));
  return pen;
}

VYRGraphicAttributeSet GetProfilePen(VYRIDrwProfileCallout& callout) {
  return MakePen(callout.GetProfileLinetype(), callout.GetProfileThickness());
}

template <class Range>
std::shared_ptr<VYR2DBagRep> BagOf(const Range& members, const VYRMathVector2D& shift = {}) {
  auto bag = std::make_shared<VYR2DBagRep>();
  for (const VYRI2DGeoVisu_var& member : VYRQueryAll<VYRI2DGeoVisu>(members)) bag->AddChild(member->GetRep());
  bag->SetMatrix(VYR3x3Matrix(VYRMathTransformation2D::Translation(shift)));
  return bag;
}

// The curves are shown through their own representations, which follow every edit and undo.
template <class Range>
void AddCurves(VYR2DBagRep& bag, const Range& curves, const VYRGraphicAttributeSet& pen,
               const VYRMathVector2D& shift = {}) {
  const std::shared_ptr<VYR2DBagRep> group = BagOf(curves, shift);
  group->SetGraphicAttributeSet(pen);
  group->SetInheritanceMode(kImposeLineType | kImposeThickness);
  bag.AddChild(group);
}

void AddSketch(VYR2DBagRep& bag, const VYRISketch_var& sketch, const VYRGraphicAttributeSet& pen) {
  if (sketch) AddCurves(bag, sketch->GetComponents<VYRI2DCurve>(), pen);
}

// Each curve of a pair goes with the piece of the view that it bounds.
void AddBreakLines(VYR2DBagRep& bag, VYRIDrwBreakView& breakView, const VYRGraphicAttributeSet& pen) {
  VYRIUnknownList_var pairs;
  if (FAILED(breakView.GetBrokenLines(pairs)) || !pairs) return;
  const VYRMathVector2D direction = breakView.GetDirection().Normalized();
  for (int index = 0; index < pairs->Count(); ++index) {
    const VYRIDrwBrokenLines_var pair = pairs->Item(index);
    VYRListValVYRISpecObject_var first;
    VYRListValVYRISpecObject_var second;
    double before = 0;
    double after = 0;
    if (!pair || FAILED(pair->GetElements(first, second))) continue;
    pair->GetTranslation(before, after);
    AddCurves(bag, first, pen, direction * before);
    AddCurves(bag, second, pen, direction * after);
  }
}

VYRISketch_var GetSketchOf(const VYRBaseUnknown_var& viewOperator) {
  if (const VYRISection_var section = viewOperator) return section->GetSketch();
  if (const VYRIProjection_var projection = viewOperator) return projection->GetSketch();
  const VYRIDetail_var detail(viewOperator);
  return detail ? detail->GetSketch() : nullptr;
}

// The cutting line, or the line of an auxiliary view, in the view of the callout.
Points GetLinePoints(const VYRIDrwCallout_var& callout) {
  std::vector<VYRMathPoint> inSpace;
  VYRMathVector direction;
  if (const VYRISection_var section = callout->GetFeatureDef()) {
    bool isUnfolded = false;
    section->GetProfilePoints(inSpace, isUnfolded, direction);
  } else if (const VYRIProjection_var projection = callout->GetFeatureDef()) {
    std::array<VYRMathPoint, 2> ends;
    projection->GetProfileLine(ends, direction);
    if (ends[0] != ends[1]) inSpace.assign(ends.begin(), ends.end());
  }
  const VYRDrwCoordConverter converter(VYRISpecObject_var(callout)->GetFather());
  Points points;
  for (const VYRMathPoint& point : inSpace) points.push_back(converter.SpaceToView(point));
  return points;
}

// A stroke at both ends of every piece, which thickens the ends and the bends of the line.
void AddCorners(VYR2DCustomRep& rep, const Points& points, double length, const VYRGraphicAttributeSet& pen) {
  for (std::size_t index = 1; index < points.size(); ++index) {
    const VYRMathPoint2D& start = points[index - 1];
    const VYRMathPoint2D& end = points[index];
    const VYRMathVector2D stroke = (end - start).Normalized() * std::min(length, start.DistanceTo(end) / 2);
    AddPolyline(rep, std::array{start, start + stroke}, LineKind::kOpen, pen);
    AddPolyline(rep, std::array{end - stroke, end}, LineKind::kOpen, pen);
  }
}

void AddLineCallout(VYR2DBagRep& bag, const VYRIDrwLineCallout_var& callout) {
  const Points points = GetLinePoints(callout);
  if (points.size() < 2) return;
  const CalloutMode mode{callout->GetVisibilityMode()};
  const bool isSection = callout.Answers<VYRIDrwSectionCallout>();
  if (mode.GetLayout() == (isSection ? SectionLayout::kOneArrow : ProjectionLayout::kOneArrow)) {
    const VYRMathVector2D alongFirstPiece = (points[1] - points[0]) * (callout->GetArrowPosition() / 100.0);
    bag.AddChild(BagOf(VYRListValVYRBaseUnknown_var{callout->GetStartArrow(), callout->GetText1()}, alongFirstPiece));
    return;
  }

  const auto lines = std::make_shared<VYR2DCustomRep>();
  if (mode.GetLayout() <= SectionLayout::kLinesAndArrows) {
    AddPolyline(*lines, points, LineKind::kOpen, GetProfilePen(*callout));
  }
  const double cornerLength = callout->GetCornerLength() / (mode.IsSizedOnPaper() ? GetViewScaleOf(callout) : 1);
  AddCorners(*lines, points, cornerLength, MakePen(callout->GetCornerLinetype(), callout->GetCornerThickness()));
  bag.AddChild(lines);
  bag.AddChild(BagOf(VYRListValVYRBaseUnknown_var{callout->GetStartArrow(), callout->GetEndArrow(), callout->GetText1(),
                                                  callout->GetText2()}));
}

class CalloutVisu final : public VYRExtIVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    auto bag = std::make_shared<VYR2DBagRep>();
    const VYRIDrwProfileCallout_var callout(this);
    if (!callout) return bag;
    if (CalloutMode{callout->GetVisibilityMode()}.IsHidden()) {
      AddSketch(*bag, GetSketchOf(callout->GetFeatureDef()), {});
    } else if (const VYRIDrwLineCallout_var line = callout) {
      AddLineCallout(*bag, line);
    } else if (const VYRIDrwBreakView_var breakView = callout->GetFeatureDef()) {
      AddBreakLines(*bag, *breakView, GetProfilePen(*callout));
    } else {
      // The arrows of a detail callout only remember a point.
      AddSketch(*bag, GetSketchOf(callout->GetFeatureDef()), GetProfilePen(*callout));
      bag->AddChild(BagOf(std::array{callout->GetText1()}));
    }
    return bag;
  }

  // The layout decides which parts show and where, so a new one is not simply appended.
  bool ModifyRep(const VYRNotification& notification) override {
    if (!notification.IsAKindOf<VYRCreate>()) return VYRExtIVisu::ModifyRep(notification);
    RebuildRep();
    return true;
  }

  // The lines have their own types and thicknesses.
  void SetGraphicAttribut() override {
    VYRVisPropertiesValues values = VYRIVisProperties_var(this)->GetStoredProperties(VisGeometryType::kWhole);
    values.Merge(VYRIVisProperties_var(this)->GetStoredProperties(VisGeometryType::kLine));
    values.SetWord(VisPropertyType::kLineType, std::nullopt);
    values.SetWord(VisPropertyType::kWidth, std::nullopt);
    if (const std::shared_ptr<VYR2DRep> rep = GiveRep()) ApplyVisProperties(values, *rep);
  }
};

class CalloutAccess final : public VYRIDrwCalloutAccess {};

const VYRRegistration<CalloutVisu, VYRI2DGeoVisu> display{VYRClassKind::kDataExtension, DfDrwCallout};
const VYRRegistration<CalloutAccess, VYRIDrwCalloutAccess> publicFace{VYRClassKind::kCodeExtension, DfDrwCallout};

}  // namespace
