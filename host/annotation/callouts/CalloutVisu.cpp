// The display of callouts: the profile of the operator, the arrows and the texts.
//
// What a callout marks is placed in the unbroken layout of its view. In a broken view the line goes through the points
// where the view shows its corners, each end takes its arrow and text along, and a profile moves as a whole with its
// centre or its first point. The pieces of the line that the callout hands out to annotations are the pieces drawn.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "host/annotation/core/ViewContext.h"
#include "host/annotation/display/Strokes.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/elements/VYRITechnoLink.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/toolboxes/VYRDrwCoordConverter.h"
#include "host/graphics/render/VYRPickPath.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/graphics/visu/VYRPathElement.h"
#include "host/graphics/visu/VYRVisuNotifications.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/projection/view/VYRBrokenLayout.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/VYRRegistration.h"
#include "host/system/VYRScope.h"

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

// The centre of a circle, else the start of the first curve.
std::optional<VYRMathPoint2D> FindAnchor(const VYRISketch_var& sketch) {
  const VYRListValVYRI2DCurve_var curves = sketch->GetComponents<VYRI2DCurve>();
  if (curves.IsEmpty()) return std::nullopt;
  VYRMathPoint2D anchor;
  VYRMathPoint2D end;
  double radius = 0;
  if (const IDMCircle2D_var circle = curves[1]; circle && SUCCEEDED(circle->GetCircleData(anchor, radius)))
    return anchor;
  const IDMCurve2D_var curve = curves[1];
  return curve && SUCCEEDED(curve->GetEndPoints(anchor, end)) ? std::optional(anchor) : std::nullopt;
}

// How far a profile moves as a whole in a broken view.
VYRMathVector2D GetProfileShift(const VYRISketch_var& sketch, const std::optional<VYRBrokenLayout>& layout) {
  const std::optional<VYRMathPoint2D> anchor = layout && sketch ? FindAnchor(sketch) : std::nullopt;
  return anchor ? layout->ShiftToBroken(*anchor) : VYRMathVector2D();
}

void AddSketch(VYR2DBagRep& bag, const VYRISketch_var& sketch, const VYRGraphicAttributeSet& pen,
               const VYRMathVector2D& shift = {}) {
  if (sketch) AddCurves(bag, sketch->GetComponents<VYRI2DCurve>(), pen, shift);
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

// Otherwise only its corners are drawn, two strokes to a piece.
bool DrawsLine(const CalloutMode& mode) { return mode.GetLayout() <= SectionLayout::kLinesAndArrows; }

// The number of the piece of the line that a pick found, from 1; none for what is not drawn by the line callout itself.
std::optional<int> FindPickedPiece(const VYRIDrwLineCallout_var& callout, const VYRPickPath& pick) {
  const int primitive = pick.GetCurrentSubElement();
  const CalloutMode mode{callout ? callout->GetVisibilityMode() : 0};
  if (!callout || primitive < 0 || mode.IsHidden()) return std::nullopt;
  if (!DrawsLine(mode)) return primitive / 2 + 1;
  if (primitive > 0) return (primitive - 1) / 2 + 1;
  return pick.GetPiece() == VYRPickPath::kNoPiece ? std::nullopt : std::optional(pick.GetPiece() + 1);
}

// The arrows and texts of the two ends, each end moved as the view moves the end of the line.
void AddEnds(VYR2DBagRep& bag, const VYRIDrwLineCallout_var& callout, const Points& placed, const Points& drawn,
             bool isBroken) {
  if (!isBroken) {
    bag.AddChild(BagOf(VYRListValVYRBaseUnknown_var{callout->GetStartArrow(), callout->GetEndArrow(),
                                                    callout->GetText1(), callout->GetText2()}));
    return;
  }
  bag.AddChild(BagOf(VYRListValVYRBaseUnknown_var{callout->GetStartArrow(), callout->GetText1()},
                     drawn.front() - placed.front()));
  bag.AddChild(
      BagOf(VYRListValVYRBaseUnknown_var{callout->GetEndArrow(), callout->GetText2()}, drawn.back() - placed.back()));
}

// The one arrow stands on the first piece as the view draws it.
void AddOneArrow(VYR2DBagRep& bag, const VYRIDrwLineCallout_var& callout, const Points& placed, const Points& drawn,
                 bool isBroken) {
  VYRMathVector2D shift = (drawn[1] - drawn[0]) * (callout->GetArrowPosition() / 100.0);
  if (isBroken) shift += drawn[0] - placed[0];
  bag.AddChild(BagOf(VYRListValVYRBaseUnknown_var{callout->GetStartArrow(), callout->GetText1()}, shift));
}

void AddLineCallout(VYR2DBagRep& bag, const VYRIDrwLineCallout_var& callout,
                    const std::optional<VYRBrokenLayout>& layout) {
  const Points placed = GetLinePoints(callout);
  if (placed.size() < 2) return;
  Points points = placed;
  if (layout) {
    for (VYRMathPoint2D& point : points) layout->ToBroken(point, point);
  }
  const CalloutMode mode{callout->GetVisibilityMode()};
  const bool isSection = callout.Answers<VYRIDrwSectionCallout>();
  if (mode.GetLayout() == (isSection ? SectionLayout::kOneArrow : ProjectionLayout::kOneArrow)) {
    AddOneArrow(bag, callout, placed, points, layout.has_value());
    return;
  }

  const auto lines = std::make_shared<VYR2DCustomRep>();
  if (DrawsLine(mode)) {
    AddPolyline(*lines, points, LineKind::kOpen, GetProfilePen(*callout));
  }
  const double cornerLength = callout->GetCornerLength() / (mode.IsSizedOnPaper() ? GetViewScaleOf(callout) : 1);
  AddCorners(*lines, points, cornerLength, MakePen(callout->GetCornerLinetype(), callout->GetCornerThickness()));
  bag.AddChild(lines);
  AddEnds(bag, callout, placed, points, layout.has_value());
}

class CalloutVisu final : public VYRExtIVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    auto bag = std::make_shared<VYR2DBagRep>();
    const VYRIDrwProfileCallout_var callout(this);
    if (!callout) return bag;
    const std::optional<VYRBrokenLayout> layout =
        VYRBrokenLayout::Of(VYRIView_var(VYRISpecObject_var(callout)->GetFather()));
    const VYRISketch_var profile = GetSketchOf(callout->GetFeatureDef());
    if (CalloutMode{callout->GetVisibilityMode()}.IsHidden()) {
      AddSketch(*bag, profile, {}, GetProfileShift(profile, layout));
    } else if (const VYRIDrwLineCallout_var line = callout) {
      AddLineCallout(*bag, line, layout);
    } else if (const VYRIDrwBreakView_var breakView = callout->GetFeatureDef()) {
      AddBreakLines(*bag, *breakView, GetProfilePen(*callout));
    } else {
      // The arrows of a detail callout only remember a point.
      const VYRMathVector2D shift = GetProfileShift(profile, layout);
      AddSketch(*bag, profile, GetProfilePen(*callout), shift);
      bag->AddChild(BagOf(std::array{callout->GetText1()}, shift));
    }
    return bag;
  }

  // Beside the callout, the path gets an object that names the piece of the line that was picked.
  HRESULT DecodeGraphic(const VYRPickPath& pick, VYRPathElement& path) override {
    const std::optional<int> number = FindPickedPiece(VYRIDrwLineCallout_var(this), pick);
    VYRBaseUnknown_var piece;
    const VYRITechnoLink_var link(this);
    if (number && link) link->BuildMarkupGeometry(VYRUnicodeString(std::to_string(*number)).Units(), piece);
    const VYRIPathObjectFactory_var factory(this);
    if (!piece || !factory) return VYRExtIVisu::DecodeGraphic(pick, path);

    path.AddChildElement(this);
    VYRIPathObject_var picked;
    factory->CreatePathObject(VYRMake<VYRIUnknownListImpl>(std::array{piece, VYRBaseUnknown_var(this)}), picked);
    path.AddBrotherElement(picked);
    return S_OK;
  }

  // The layout decides which parts show and where, so a new one is not simply appended.
  bool ModifyRep(const VYRNotification& notification) override {
    if (const auto* placement = notification.As<VYRModifyPositionMatrix>()) {
      FollowView(*placement);
      return true;
    }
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

 private:
  // A move of the view leaves all that it shows in the view's coordinates as it is. A new scale or angle reaches the
  // texts and the arrows, which keep their sizes and angles on paper in representations of their own that the bag
  // gathers as they stand, shown or not, and then the corners, which may keep theirs too.
  void FollowView(const VYRModifyPositionMatrix& placement) {
    if (placement.GetModificationKind() == VYRModifyPositionMatrix::Kind::kMove) return;
    const VYRIDrwCallout_var callout(this);
    if (!callout) return;
    VYRListValVYRBaseUnknown_var parts{callout->GetText1(), callout->GetText2()};
    if (const VYRIDrwArrowCallout_var arrows = callout) {
      parts.Append(arrows->GetStartArrow());
      parts.Append(arrows->GetEndArrow());
    }
    VYRDftVisuToolbox::BeginTransaction();
    const VYRScopeExit endTransaction([] { VYRDftVisuToolbox::EndTransaction(); });
    for (const VYRBaseUnknown_var& part : parts) {
      if (part) VYRDfsVisuEventsToolbox::DispatchModify(part);
    }
    RebuildRep();
  }
};

class CalloutAccess final : public VYRIDrwCalloutAccess {};

const VYRRegistration<CalloutVisu, VYRI2DGeoVisu, VYRIModelDisplay> display{VYRClassKind::kDataExtension, DfDrwCallout};
const VYRRegistration<CalloutAccess, VYRIDrwCalloutAccess> publicFace{VYRClassKind::kCodeExtension, DfDrwCallout};

}  // namespace
