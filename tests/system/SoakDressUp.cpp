// The soak's edits of axis lines, associative annotations, patterns, components, arrows and constraints. Each also
// passes, now and then, what a caller should not: null, NaN, an infinity, a value out of range, an element of the
// wrong kind. The store is checked after each edit as after any other, so what is refused must leave nothing behind.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>

#include "host/annotation/VYRDrwTextFactory.h"
#include "host/annotation/interfaces/VYRDimensionDefinition.h"
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/components/VYRDfsDetailServices.h"
#include "host/drawing/construction/VYRDrwConstructionLines.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/VYRISpecObject.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/features/store/VYRFeature.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/math/VYRMathConstants.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/VYRAnnServices.h"
#include "host/projection/connectors/VYRDrwConnectorFactory.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/sketch/constraints/VYRICst.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/solid/interfaces/VYRIDftGenRequest.h"
#include "host/solid/interfaces/VYRIPrtPart.h"
#include "host/solid/interfaces/VYRITechResults.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/VYRFaultPoint.h"
#include "host/system/VYRScope.h"
#include "orvane/associativity/references/VYR2DAssocSelectionFactory.h"
#include "orvane/axislines/display/PickNames.h"
#include "orvane/axislines/services/VYRDrwAxisLineServices.h"
#include "orvane/axislines/services/VYRDrwThreadServices.h"
#include "orvane/dressup/VYRIDrwDressUpMediator.h"
#include "orvane/factories/lines/GeneratedLines.h"
#include "tests/support/Solids.h"
#include "tests/system/Soak.h"

namespace {

using Map = VYRMathTransformation2D;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Far beyond the sheet, yet still a length that geometry can square.
constexpr double kFarOff = 1e6;

constexpr std::size_t kMostComponents = 8;
// Of projected curves in the plate's view, beyond which they are isolated rather than made.
constexpr std::size_t kMostProjections = 6;
constexpr std::array kDressUpKinds{"VYRIDrwCenterLine", "VYRIDrwAxisLine", "VYRIDrwThread"};

// What the line factories report of a reference that is missing or lies in another view.
constexpr const char* kLineFactoryRefusal = "[File: VYRDrwAxlCtrlThdFactoryAdapt.cpp";

// Where the close details look: on the flange's rim from the front, and on the edge between the knob's dome and band.
constexpr VYRMathPoint2D kRimPoint{60, 6};
constexpr VYRMathPoint2D kDomePoint{0, 20};

// What an orientation reports of a kind of reference that it does not take.
constexpr const char* kNotOrientable = "Feature type not yet";
// What a ditto reports when it looks for its leaders where there are none.
constexpr const char* kNotALeader = "NULL handler [File: VYRDrwDittoWithLeader.cpp";

// In the order of the document, which repeats.
template <class Interface>
std::vector<VYRBaseUnknown_var> FeaturesAnswering(const VYRDocument_var& document) {
  std::vector<VYRBaseUnknown_var> found;
  for (const VYRIContainer_var& container : document->ListContainers()) {
    for (const VYRBaseUnknown_var& feature : container->ListMembers(kIid<Interface>)) found.push_back(feature);
  }
  return found;
}

// How many changes of the store a call made, so that a setter that answers nothing can be held to refusing.
int CountChanges(const std::function<void()>& call) {
  VYRFaultPoint::Arm();
  try {
    call();
  } catch (const VYRError&) {
    VYRFaultPoint::Disarm();
    throw;
  }
  return VYRFaultPoint::Disarm();
}

VYRIView_var ViewOf(const VYRBaseUnknown_var& element) {
  const VYRIDrwEltInView_var inView(element);
  return inView ? inView->GetElementView() : nullptr;
}

// Of the lines, the axis lines of the view, on which other lines may rest as on any line.
std::vector<VYRBaseUnknown_var> AxisLinesIn(const VYRIView_var& view, const std::vector<VYRBaseUnknown_var>& lines) {
  std::vector<VYRBaseUnknown_var> axes;
  for (const VYRBaseUnknown_var& line : lines) {
    if (line->Answers<VYRIDrwAxisLine>() && ViewOf(line) == view) axes.push_back(line);
  }
  return axes;
}

// Whether the line rests on the element, by a reference or, for a center line, by its direction.
bool RestsOn(const VYRBaseUnknown_var& line, const VYRBaseUnknown_var& element) {
  VYRListValVYRISpecObject_var references;
  if (const VYRIDrwAxisLine_var axis = line) axis->GetReferences(references);
  const VYRIDrwCenterLine_var center = line;
  if (center) center->ListReferences(references);
  if (center && center->GetDirectionReference()) references.Append(center->GetDirectionReference());
  return std::ranges::any_of(references, [&](const VYRISpecObject_var& reference) { return reference == element; });
}

// A point of the part, which a line cannot rest on: it reaches the point through a connector to a cell that is neither
// a face nor an edge, and says so each time it is built. Annotations take such points; lines are given none.
bool IsPointOfPart(const VYRBaseUnknown_var& element) {
  return element->Answers<VYRIDrawItem>() && element->Answers<IDMPoint2D>();
}

}  // namespace

// A line between two sides of the plate, a thread on its bore, an ellipse with its center line, an arrow onto the rim,
// a text on the axis and a constraint between the circles.
void Soak::AddDressUpScene() {
  const VYRIView_var& plate = drawing_.view;
  const VYRIDrwAnnotationFactory_var factory(plate);
  const VYRListValVYRI2DCurve_var sides = drawing_.Rectangle({-50, -30}, {50, 30});
  const VYRIDrwAxisLine_var axis = factory->CreateAxisLine(sides[2], sides[4]);
  const auto circles = plate->GetSketch()->GetComponents<VYRI2DCircle>();
  factory->CreateThread(circles[2], nullptr, ThreadType::kInside, 1);
  const VYRBaseUnknown_var ellipse =
      VYRI2DWFFactory_var(plate)->CreateCurve(VYRCurve2D::Ellipse({-30, 20}, {8, 2}, 0.5));
  factory->CreateCenterLine(ellipse, nullptr);

  const VYRIDrwArrow_var arrow = drawing_.Instantiate(DfDrwArrow);
  plate->GetDressUp()->AddArrow(arrow);
  arrow->SetHeadAssocPos(drawing_.Instantiate(DfDrwAssociativePosition));
  arrow->SetBottom(55, 45, nullptr);
  arrow->SetHead(40, 0, circles[1]);

  const VYRIDrwAnnotation_var text = VYRIDrwAnnotation_var(factory->CreateText(0, 5, "Axis"));
  if (axis && text) text->AttachPosition(axis);
  VYRI2DConstraintFactory_var(plate)->CreateConstraint(
      {{{VYRBaseUnknown_var(circles[1])}, {VYRBaseUnknown_var(circles[2])}}}, ConstraintType::kConcentric);
  MakeComponent();
  AddFlange();
  AddKnob();
  AddLeaningPin();
  AddCloseDetails();
}

// The part says that the bore and the first and third bolt holes are threaded through thread features, the second bolt
// hole and the hub through technological results, and that the third bolt hole is a plain hole as well. The views draw
// no hidden lines, which keeps the check of the displays cheap.
void Soak::AddFlange() {
  flange_.emplace(drawing_.AddView(), Flange(15, 3), kTopView);
  flangeSide_.emplace(drawing_.AddView(), VYRBaseUnknown_var(flange_->part), kFrontView);
  const VYRIBasicTool_var tool = flange_->Tool();
  tool->AddThreadFeature({{"Bore", 32, 1.5}, {"Bolt1", 6, 1}});
  tool->AddHoleResult({"Bolt2"}, 6);
  tool->AddHoleResult({"Bolt3"});
  tool->AddThreadFeature({{"Bolt3", 6, 1}});
  hubThread_ = tool->AddThreadResult({"Hub"}, 52);
  for (const GeneratedView* generated : {&*flange_, &*flangeSide_}) {
    const VYRIGenerSpec_var spec(generated->view);
    for (const char* kind : kDressUpKinds) spec->SetDressUpGeneration(kind, true);
    spec->SetHiddenLinesMode(0);
    generated->Update();
  }
}

// Faces that are no plane nor cylinder: the dome is a sphere, the band a surface of revolution, the groove a torus and
// the tip a cone. Seen from the front they show silhouettes, from below the dome's outline. A mark beside the band is
// a point of the part, which both views draw.
void Soak::AddKnob() {
  knob_.emplace(drawing_.AddView(), VYRBodyBuilder::Revolve(Knob()), kFrontView);
  knobBelow_.emplace(drawing_.AddView(), VYRBaseUnknown_var(knob_->part), kBottomView);
  knobMarks_ =
      knob_->part->AddTool(VYRMake<VYRBody>(VYRBodyDefinition{.id = "Marks", .vertices = {{"Point", {14, 0, 18}}}}));
  for (const GeneratedView* generated : {&*knob_, &*knobBelow_}) {
    const VYRIGenerSpec_var spec(generated->view);
    for (const char* kind : kDressUpKinds) spec->SetDressUpGeneration(kind, true);
    spec->SetHiddenLinesMode(0);
    spec->Set3DPointExtractionMode(true);
    generated->Update();
  }
}

// A pin turned about a line at 60 degrees to x in the top view: a wall, a taper and a turned neck. The section runs
// along x and then along the pin, unfolded, so that the pin is seen askew from the section's plane and its axes are
// unfolded into it. Both views make their own dress-up.
void Soak::AddLeaningPin() {
  const VYRMathVector along = kTopView.EvalVector(VYRMathVector2D::FromDegrees(60));
  VYRRevolveProfile profile({0, 10});
  profile.LineTo("Base", {3, 10}).LineTo("Wall", {3, 30}).LineTo("Taper", {2, 34});
  profile.LineTo("Neck", {2, 40}).Mark(VYRSurfaceMark::kRevolution).LineTo("Top", {0, 40}).Close("Axis");
  pinTop_.emplace(drawing_.AddView(), VYRBodyBuilder::Revolve(profile, {.axis = VYRMathAxis::Along(VYRMathO, along)}),
                  kTopView);
  pinCut_.emplace(drawing_.AddView(), VYRBaseUnknown_var(pinTop_->part), kFrontView);
  CutPinAligned();
  for (const GeneratedView* generated : {&*pinTop_, &*pinCut_}) {
    const VYRIGenerSpec_var spec(generated->view);
    for (const char* kind : kDressUpKinds) spec->SetDressUpGeneration(kind, true);
    spec->SetHiddenLinesMode(0);
    generated->Update();
  }
}

// A detail of one of the scene's views, without dress-up of its own, about a circle that keeps clear of every item but
// the one it is to show. The view that holds the circle takes the place of the last one.
GeneratedView Soak::MakeCloseDetail(const GeneratedView& parent, const VYRMathPoint2D& center, VYRIView_var& profile) {
  if (profile && !profile->IsNull()) VYRDeleteFeature(VYRISpecObject_var(profile));
  profile = drawing_.AddView();
  profile->GetGenerativeSpec()->SetProjectionPlane(parent.view->GetGenerativeSpec()->GetProjectionPlane());
  VYRI2DWFFactory_var(profile)->CreateCircle(center, 2);
  GeneratedView detail(drawing_.AddView(), VYRBaseUnknown_var(parent.part), kFrontView);
  detail.view->GetGenerativeSpec()->AddClipping(VYRI2DWFFactory_var(profile), parent.view, /*quick=*/false);
  detail.Update();
  return detail;
}

void Soak::AddCloseDetails() {
  rimDetail_.emplace(MakeCloseDetail(*flangeSide_, kRimPoint, rimProfile_));
  domeDetail_.emplace(MakeCloseDetail(*knob_, kDomePoint, domeProfile_));
}

// Whether the pin's view is cut by its aligned section alone, as the scene made it: edits of the drawing may delete or
// move a leg, or give the view other operators.
bool Soak::IsPinCutAsMade() const {
  const VYRListValVYRISpecObject_var operators = pinCut_->view->GetGenerativeSpec()->GetOperatorList();
  const VYRISection_var section = operators.Size() == 1 ? operators[1] : nullptr;
  if (!section) return false;
  std::vector<VYRMathPoint> points;
  bool isUnfolded = false;
  VYRMathVector viewing;
  section->GetProfilePoints(points, isUnfolded, viewing);
  const auto runs = [](const VYRMathVector& leg, const VYRMathVector& along) {
    return leg.Norm() > LengthTolerance() && leg.Normalized().Cross(along).Norm() <= VYREpsilon;
  };
  return isUnfolded && points.size() == 3 && points[1].DistanceTo(VYRMathO) <= LengthTolerance() &&
         runs(points[0] - points[1], VYRMathI) &&
         runs(points[2] - points[1], kTopView.EvalVector(VYRMathVector2D::FromDegrees(60)));
}

// Unless the view is so cut still. Removing the section takes its profile along.
void Soak::CutPinAligned() {
  if (pinCut_->view->IsNull() || IsPinCutAsMade()) return;
  const VYRIGenerSpec_var spec(pinCut_->view);
  if (const VYRISpecObject_var section = spec->GetSectionFeature(); section && FAILED(VYRDeleteFeature(section))) {
    return;
  }
  const VYRIView_var profile = drawing_.AddView();
  profile->GetGenerativeSpec()->SetProjectionPlane(kTopView);
  const std::array<VYRMathPoint2D, 3> corners{{{-70, 0}, {0, 0}, {35, 35 * std::sqrt(3.0)}}};
  VYRI2DWFFactory_var(profile)->CreateChain(corners, /*closed=*/false);
  Refused(
      spec->AddSection(profile, /*unfold=*/true, /*type=*/0, VYRMathJ, profile, /*sectionMode=*/0, nullptr, nullptr));
}

std::vector<Soak::Edit> Soak::DressUpEdits() {
  return {
      {"draw an axis line", &Soak::DrawAxisLine, 3},
      {"draw a center line or a thread", &Soak::DrawCenterLineOrThread, 3},
      {"set overruns", &Soak::SetOverruns, 2},
      {"change a center line or a thread", &Soak::ChangeCenterLineOrThread, 2},
      {"mirror or scale a line", &Soak::MirrorOrScaleLine, 2},
      {"attach an annotation", &Soak::AttachAnnotation, 4},
      {"change an attachment", &Soak::ChangeAttachment, 2},
      {"make a component", &Soak::MakeComponent, 1},
      {"place a ditto anywhere", &Soak::PlaceAnyDitto, 2},
      {"move a ditto", &Soak::MoveDitto, 2},
      {"rename", &Soak::Rename, 1},
      {"give a ditto a leader", &Soak::GiveDittoALeader, 2},
      {"take a ditto's leader off by its number", &Soak::RemoveDittoLeaderByNumber, 1},
      {"explode a ditto", &Soak::ExplodeDitto, 1},
      {"draw an arrow", &Soak::DrawArrow, 2},
      {"restyle an arrow", &Soak::RestyleArrow, 2},
      {"lend construction lines", &Soak::LendConstructionLines, 1},
      {"constrain", &Soak::Constrain, 3},
      {"dimension a dress-up line", &Soak::DimensionDressUpLine, 1},
      {"paste a line onto an element", &Soak::PasteLineOnto, 2},
      {"isolate projected geometry", &Soak::IsolateProjection, 2},
      {"rework the flange", &Soak::ReworkFlange, 1},
      {"update a component", &Soak::UpdateComponent, 1},
      {"hide and mediate dress-up", &Soak::MediateDressUp, 1},
      {"remove through the dress-up", &Soak::RemoveThroughDressUp, 1},
      {"copy or isolate a constraint", &Soak::CopyOrIsolateConstraint, 2},
      {"re-point a constraint", &Soak::RepointConstraint, 1},
      {"dress a turned face", &Soak::DressTurnedFace, 2},
      {"dress a face that a detail shows once", &Soak::DressFaceSeenOnce, 2},
      {"tie an axis line to its request", &Soak::RequestAxisLine, 1},
      {"work a hybrid constraint", &Soak::WorkHybridConstraint, 3},
  };
}

// The edits.

void Soak::DrawAxisLine() {
  const VYRIView_var view = Below(3) == 0 ? GeneratedViewOr(flangeSide_->view) : drawing_.view;
  std::vector<VYRBaseUnknown_var> references = ListCurvesOf(view);
  std::erase_if(references, IsPointOfPart);
  for (const VYRBaseUnknown_var& axis : AxisLinesIn(view, ListDressUpLines())) references.push_back(axis);
  // Now and then one of the wrong kind, or of another view, which the factory reports.
  const bool mixed = Below(6) == 0;
  if (mixed) {
    for (const VYRBaseUnknown_var& element : ListElements()) references.push_back(element);
  }
  const VYRBaseUnknown_var first = Pick(references).value_or(nullptr);
  const VYRBaseUnknown_var second = Below(5) == 0 ? nullptr : Pick(references).value_or(nullptr);
  if (!VYRIDrwAnnotationFactory_var(view)->CreateAxisLine(first, second)) Refused(E_FAIL);
  if (mixed || !first) ExpectReported(kLineFactoryRefusal);
}

void Soak::DrawCenterLineOrThread() {
  const VYRIView_var view = Below(3) == 0 ? GeneratedViewOr(flange_->view) : drawing_.view;
  if (view == drawing_.view && Below(4) == 0) {
    const VYRMathPoint2D center = PointInPlate();
    const VYRMathVector2D major{Between(-20, 20), Between(-20, 20)};
    VYRI2DWFFactory_var(view)->CreateCurve(VYRCurve2D::Ellipse(center, major, Between(0.1, 1)));
  }
  std::vector<VYRBaseUnknown_var> references = ListCurvesOf(view);
  std::erase_if(references, IsPointOfPart);
  const bool mixed = Below(6) == 0;
  if (mixed) {
    for (const VYRBaseUnknown_var& element : ListElements()) references.push_back(element);
  }
  const VYRBaseUnknown_var circle = Below(12) == 0 ? nullptr : Pick(references).value_or(nullptr);
  // An axis line gives a direction, but no circle.
  for (const VYRBaseUnknown_var& axis : AxisLinesIn(view, ListDressUpLines())) references.push_back(axis);
  const VYRBaseUnknown_var direction = Below(2) == 0 ? nullptr : Pick(references).value_or(nullptr);
  const VYRIDrwAnnotationFactory_var factory(view);
  // The quadrant runs from 0 to 3; the others must be refused or brought into range.
  const int quadrant = Below(6) - 1;
  const ThreadType type = Below(2) == 0 ? ThreadType::kInside : ThreadType::kOutside;
  const bool made = Below(2) == 0 ? bool(factory->CreateCenterLine(circle, direction))
                                  : bool(factory->CreateThread(circle, direction, type, quadrant));
  if (!made) Refused(E_FAIL);
  if (mixed || !circle) ExpectReported(kLineFactoryRefusal);
}

void Soak::SetOverruns() {
  const std::optional<VYRBaseUnknown_var> line = Pick(ListDressUpLines());
  if (!line) return;
  // As the command that edits them: the setters only store the overruns.
  const VYRScopeExit redraw([&line = *line] { VYRDfsVisuEventsToolbox::DispatchModify(line); });
  // An overrun that is not finite is refused, and the line keeps the ones that it had.
  const auto expectRefused = [&](const VYRRawColldouble& overruns, bool isBadCount, const std::function<void()>& set) {
    const bool isRefused = isBadCount || !VYRAreFinite(overruns);
    if (CountChanges(set) != 0 && isRefused) Expect(false, "overruns that must be refused changed the line");
  };
  if (const VYRIDrwAxisLine_var axis = *line) {
    const double start = OddOr(Between(0, 10));
    const double end = OddOr(Between(0, 10));
    return expectRefused({start, end}, false, [&] { axis->SetAxisLineOverruns(start, end); });
  }
  // One value for all ends, or one for each of four; any other count is refused.
  VYRRawColldouble overruns;
  const int count = std::array{0, 1, 4, 4, 1, 3}[Below(6)];
  for (int end = 0; end < count; ++end) overruns.Append(OddOr(Between(0, 10)));
  const bool isBadCount = count != 0 && count != 1 && count != 4;
  expectRefused(overruns, isBadCount, [&] { VYRIDrwCenterLine_var(*line)->SetOverrunList(overruns); });
  if (isBadCount) ExpectReported("Overrun list size invalid");
}

// Points a center line at another direction, or at none, and turns a thread's gap or side; a quadrant out of range
// and a direction of another view or of the wrong kind now and then.
void Soak::ChangeCenterLineOrThread() {
  std::vector<VYRBaseUnknown_var> lines;
  for (const VYRBaseUnknown_var& line : ListDressUpLines()) {
    if (line->Answers<VYRIDrwCenterLine>()) lines.push_back(line);
  }
  const std::optional<VYRBaseUnknown_var> line = Pick(lines);
  if (!line) return;
  if (const VYRIDrwThread_var thread = *line; thread && Below(2) == 0) {
    // The setter only stores, and the build draws it anew, as after the factory's own call.
    const int quadrant = Below(6) - 1;
    thread->SetThreadTypeAndQuadrant(quadrant, Below(2) == 0 ? ThreadType::kInside : ThreadType::kOutside);
    return Refused(VYRISpecObject_var(thread)->Build());
  }
  if (Below(4) == 0) return StretchCenterLine(*line);
  const VYRIView_var view = ViewOf(*line);
  std::vector<VYRBaseUnknown_var> directions = view ? ListCurvesOf(view) : std::vector<VYRBaseUnknown_var>();
  std::erase_if(directions, IsPointOfPart);
  for (const VYRBaseUnknown_var& axis : AxisLinesIn(view, ListDressUpLines())) directions.push_back(axis);
  if (Below(6) == 0) directions = ListElements();
  VYRBaseUnknown_var direction = Below(4) == 0 ? nullptr : Pick(directions).value_or(nullptr);
  // A line keeps a generated item through a connector of its own, as its factory gives it one: the item itself goes
  // with the next generation.
  if (const VYRIDrawItem_var item = direction) {
    VYRIDrwConnector_var connector;
    if (FAILED(VYRAnnServices::CreateCntrFromGenItem(item, drawing_.container, connector))) return Refused(E_FAIL);
    direction = connector;
  }
  VYRIDrwCenterLine_var(*line)->SetDirectionReference(direction);
}

// As the command that stretches a center line: it reads the half-axes, changes their length and writes them back, and
// has the line drawn anew, since the setter only stores. A length that is not finite is refused, and so are lists too
// short to tell the axes.
void Soak::StretchCenterLine(const VYRBaseUnknown_var& centerLine) {
  const VYRIDrwCenterLine_var line(centerLine);
  VYRDrwHalfAxes halfAxes;
  line->GetHalfAxes(halfAxes);
  if (halfAxes.length.IsEmpty()) return Refused(E_FAIL);
  const double length = OddOr(halfAxes.length[1] * Between(0.5, 2));
  halfAxes.length[1] = length;
  const bool isShort = Below(8) == 0;
  if (isShort) halfAxes.arcRadius = {halfAxes.arcRadius[1]};
  const VYRScopeExit redraw([&line] { VYRDfsVisuEventsToolbox::DispatchModify(line); });
  const HRESULT set = line->SetHalfAxes(halfAxes);
  if (isShort) return ExpectStatus(set, E_FAIL, "SetHalfAxes");
  if (!std::isfinite(length)) return ExpectStatus(set, E_INVALIDARG, "SetHalfAxes");
  Refused(set);
}

void Soak::MirrorOrScaleLine() {
  std::vector<VYRBaseUnknown_var> movable;
  for (const VYRBaseUnknown_var& line : ListDressUpLines()) {
    if (line->Answers<VYRIMove2D>()) movable.push_back(line);
  }
  const std::optional<VYRBaseUnknown_var> line = Pick(movable);
  if (!line) return;
  const VYRMathPoint2D center = PointInPlate();
  const Map map = Below(2) == 0 ? Map::Symmetry(VYRMathLine2D(center, VYRMathVector2D{Between(-1, 1), 1}))
                                : Map::Scaling(OddOr(Between(0.5, 2)), center);
  const VYRIMove2D_var move(*line);
  if (const HRESULT begun = move->BeginMove(); FAILED(begun)) return Refused(begun);
  move->Transform(map);
  Refused(move->EndMove());
}

// A text, or a dimension that is there already, on a reference of any kind that an annotation can rest on.
void Soak::AttachAnnotation() {
  const VYRIView_var view = *Pick(Views());
  std::vector<VYRBaseUnknown_var> references = ListAttachable(view);
  const VYRBaseUnknown_var reference = Below(15) == 0 ? nullptr : Pick(references).value_or(nullptr);

  VYRIDrwAnnotation_var annotation;
  std::vector<VYRBaseUnknown_var> dimensions;
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (element->Answers<VYRIDrwDimDimension>() && ViewOf(element) == view) dimensions.push_back(element);
  }
  if (Below(3) == 0 && !dimensions.empty()) {
    annotation = *Pick(dimensions);
  } else {
    const VYRMathPoint2D at = PointInPlate();
    annotation = VYRIDrwAnnotation_var(VYRIDrwAnnotationFactory_var(view)->CreateText(at.x, at.y, "Tied"));
  }
  if (!annotation) return Refused(E_FAIL);

  if (Below(3) == 0) {
    const auto mode = static_cast<VYRAssProjectingMode>(Below(11));
    Refused(annotation->AttachOrientation(reference, mode));
    return ExpectReported(kNotOrientable);
  }
  VYRAnnAttachment attachment;
  attachment.mode = static_cast<VYRAssProjectingMode>(Below(11));
  attachment.behavior = Below(2) == 0 ? VYRAssPositioningBehavior::kProportional : VYRAssPositioningBehavior::kAbsolute;
  attachment.keepOffset = Below(2) == 0;
  if (Below(4) == 0) attachment.secondary = Pick(references).value_or(nullptr);
  attachment.direction = {OddOr(Between(-1, 1)), Between(-1, 1)};
  Refused(annotation->AttachPosition(reference, attachment));
  ExpectReported(kNotOrientable);
  // A secondary reference must be markupable, and the position reports one that is not.
  if (attachment.secondary) ExpectReported("[File: VYRDrwAssociativePositionReferences.cpp");
}

void Soak::ChangeAttachment() {
  std::vector<VYRIDrwAssociativePosition_var> positions;
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (const VYRIDrwAnnotation_var annotation = element) {
      if (const VYRIDrwAssociativePosition_var position = annotation->GetAssociativePosition()) {
        positions.push_back(position);
      }
    }
  }
  const std::optional<VYRIDrwAssociativePosition_var> position = Pick(positions);
  if (!position) return;
  const VYRIDrwAssociativePosition_var& changed = *position;
  switch (Below(6)) {
    case 0: Refused(changed->SetProjectingMode(static_cast<VYRAssProjectingMode>(Below(12)))); break;
    case 1: Refused(changed->SetPositioningBehavior(static_cast<VYRAssPositioningBehavior>(Below(3)))); break;
    case 2: {
      // There are three modes, and the position reports any other.
      const int mode = Below(4);
      Refused(changed->SetPositioningMode(static_cast<VYRAssPositioningMode>(mode)));
      if (mode > 2) ExpectReported("[File: VYRDrwAssociativePosition.cpp");
      break;
    }
    case 3: Refused(changed->SetRelativeShift(OddOr(Between(-10, 10)))); break;
    case 4: {
      const VYRMathPoint2D point = PointInPlate();
      const double x = OddOr(point.x);
      Refused(changed->SetViewPoint({x, point.y}, Below(2) == 0));
      break;
    }
    default: {
      const VYRIView_var view = ViewOf(VYRISpecObject_var(changed)->GetFather());
      const VYRBaseUnknown_var reference = view ? Pick(ListAttachable(view)).value_or(nullptr) : nullptr;
      const VYRMathPoint2D pick = PointInPlate();
      const bool picked = Below(2) == 0;
      Refused(changed->SetPositionReference(reference, nullptr, picked ? &pick : nullptr));
      // A detail callout hands over the curve of its profile nearest to the pick, and reports a missing pick, as the
      // position reports a missing reference.
      if (!picked) ExpectReported("[File: VYRDrwAssociativeObjectConnectors.cpp");
      if (!reference) ExpectReported("[File: VYRDrwAssociativePositionReferences.cpp");
    }
  }
  Refused(changed->ComputePosition());
}

// A component of a few elements, a ditto of another inside it now and then, and its own view on the sheet. Beyond a
// few, one goes instead, with its dittos, so that a long run keeps its size.
void Soak::MakeComponent() {
  if (std::vector<VYRBaseUnknown_var> components = ListComponents(); components.size() >= kMostComponents) {
    // The one that the drawn edits place stays.
    std::erase_if(components, [&](const VYRBaseUnknown_var& component) { return component == component_; });
    return Refused(VYRDeleteFeature(*Pick(components)));
  }
  VYRISpecObject_var component;
  if (const HRESULT made = drawing_.factory->Create2DComponent(component, 0); FAILED(made)) return Refused(made);
  VYRIAlias_var(component)->SetAlias("Part " + std::to_string(step_));
  const VYRMathPoint2D corner{Between(-5, 5), Between(-5, 5)};
  drawing_.Rectangle(corner, corner + VYRMathVector2D{Between(2, 12), Between(2, 6)}, component);
  if (Below(2) == 0) drawing_.Circle(corner, Between(1, 4), component);
  drawing_.sheet->AddView(component);
  if (const std::optional<VYRBaseUnknown_var> inner = Pick(ListComponents()); inner && Below(3) == 0) {
    VYRI2DDitto_var ditto;
    Refused(VYRI2DDetail_var(*inner)->PlaceDitto(component, Map::Translation({Between(0, 10), 0}), ditto));
  }
}

// Into a view or another component; one that the component shows, and a placement that is not finite or singular,
// are refused.
void Soak::PlaceAnyDitto() {
  const std::vector<VYRBaseUnknown_var> components = ListComponents();
  const std::optional<VYRBaseUnknown_var> component = Pick(components);
  if (!component) return;
  VYRBaseUnknown_var target = *Pick(Views());
  if (Below(3) == 0) target = *Pick(components);
  const VYRMathPoint2D at = PointInPlate();
  Map placement = Map::Translation(at.AsVector()) * Map::Rotation(Between(0, 6));
  if (Below(8) == 0) placement = Below(2) == 0 ? Map::Scaling(0) : Map::Translation({kNaN, 0});
  VYRI2DDitto_var ditto;
  Refused(VYRI2DDetail_var(*component)->PlaceDitto(target, placement, ditto));
}

void Soak::MoveDitto() {
  const std::optional<VYRBaseUnknown_var> ditto = Pick(ListDittos());
  if (!ditto) return;
  const VYRI2DDitto_var moved(*ditto);
  Map placement = Map::Translation({Between(-10, 10), Between(-10, 10)}) * moved->GetPlacement();
  if (Below(3) == 0) {
    // The order in which the arguments of a call are worked out is the compiler's choice.
    const double angle = Between(-3, 3);
    placement = Map::Rotation(angle, PointInPlate()) * moved->GetPlacement();
  }
  if (Below(6) == 0) placement = Map::Scaling(OddOr(0)) * moved->GetPlacement();
  Refused(moved->SetPlacement(placement));
}

void Soak::Rename() {
  std::vector<VYRBaseUnknown_var> named = ListComponents();
  for (const VYRBaseUnknown_var& ditto : ListDittos()) named.push_back(ditto);
  const std::optional<VYRBaseUnknown_var> element = Pick(named);
  if (!element) return;
  const VYRIAlias_var alias(*element);
  if (!alias) return Refused(E_NOINTERFACE);
  alias->SetAlias(Below(5) == 0 ? VYRUnicodeString() : VYRUnicodeString("Name " + std::to_string(step_)));
}

// Adds a leader to a ditto, or takes one off by handle or by index.
void Soak::GiveDittoALeader() {
  const std::optional<VYRBaseUnknown_var> ditto = Pick(ListDittos());
  if (!ditto) return;
  const VYRIDrwEltWithLeader_var withLeader(*ditto);
  if (!withLeader) return Refused(E_NOINTERFACE);
  // A ditto inside a component lies in no dress-up, so it has no leader, and says so.
  if (!VYRIView_var(VYRISpecObject_var(*ditto)->GetFather())) {
    if (withLeader->GetLeaderCount() != 0) Expect(false, "a ditto inside a component has a leader");
    ExpectReported(kNotALeader);
    return Refused(E_FAIL);
  }
  const int count = withLeader->GetLeaderCount();
  // The leaders share their list with the free arrows, each of which the count reports as no leader.
  ExpectReported(kNotALeader);
  if (count > 0 && Below(3) == 0) {
    if (Below(4) == 0) {
      // By its number, a ditto says that it cannot take a leader off, and keeps it.
      withLeader->RemoveLeader(Below(count + 2));
      ExpectReported("Not yet implemented");
      Expect(withLeader->GetLeaderCount() == count, "a ditto lost a leader that it said that it could not remove");
      ExpectReported(kNotALeader);
      return Refused(E_NOTIMPL);
    }
    const VYRIDrwLeader_var leader = withLeader->GetLeader(1 + Below(count + 1));
    ExpectReported(kNotALeader);
    if (!leader) return Refused(E_INVALIDARG);
    return withLeader->RemoveLeader(leader);
  }
  const VYRMathPoint2D tip = PointInPlate();
  // Of the points that the ditto offers, and now and then one beyond them.
  std::vector<VYRMathPoint2D> anchors;
  VYRRawCollint flags;
  withLeader->GetAnchorPoints(anchors, flags);
  const int anchor = 1 + Below(static_cast<int>(anchors.size()) + 1);
  const VYRIDrwLeader_var leader =
      VYRDrwGeneralTextFactory(drawing_.container).CreateLeader(anchor, OddOr(tip.x), tip.y, HeadSymbol::kFilled);
  if (!leader) return Refused(E_INVALIDARG);
  withLeader->AddLeader(leader);
}

// Asks a ditto with a leader, given one first when none has, to take a leader off by its number: the first, the last,
// and numbers that it has not. A ditto cannot, says so and keeps them all, changing nothing.
void Soak::RemoveDittoLeaderByNumber() {
  std::vector<VYRIDrwEltWithLeader_var> inViews;
  std::vector<VYRIDrwEltWithLeader_var> withLeaders;
  for (const VYRBaseUnknown_var& ditto : ListDittos()) {
    const VYRIDrwEltWithLeader_var withLeader(ditto);
    if (!withLeader || !VYRIView_var(VYRISpecObject_var(ditto)->GetFather())) continue;
    inViews.push_back(withLeader);
    if (withLeader->GetLeaderCount() > 0) withLeaders.push_back(withLeader);
  }
  ExpectReported(kNotALeader);
  if (withLeaders.empty()) {
    const std::optional<VYRIDrwEltWithLeader_var> ditto = Pick(inViews);
    if (!ditto) return;
    const VYRMathPoint2D tip = PointInPlate();
    ditto->get()->AddLeader(
        VYRDrwGeneralTextFactory(drawing_.container).CreateLeader(1, tip.x, tip.y, HeadSymbol::kFilled));
    withLeaders.push_back(*ditto);
  }
  const VYRIDrwEltWithLeader_var withLeader = *Pick(withLeaders);
  const int count = withLeader->GetLeaderCount();
  ExpectReported(kNotALeader);
  if (count == 0) return Refused(E_FAIL);
  const std::array numbers{1, count, 0, count + 1, -1};
  const int number = numbers[leaderNumberInTurn_++ % numbers.size()];
  ExpectNoChange(
      [&] {
        withLeader->RemoveLeader(number);
        return true;
      },
      "after a ditto was asked to take a leader off by its number");
  TakeMessage("RemoveLeader of a ditto by its number", "Not yet implemented");
  Expect(withLeader->GetLeaderCount() == count, "a ditto lost a leader that it said that it could not remove");
  ExpectReported(kNotALeader);
  Refused(E_NOTIMPL);
}

// Now and then of what is no ditto, which is refused.
void Soak::ExplodeDitto() {
  std::vector<VYRBaseUnknown_var> dittos = ListDittos();
  if (Below(8) == 0) dittos = ListElements();
  const std::optional<VYRBaseUnknown_var> ditto = Pick(dittos);
  if (!ditto) return;
  VYRListValVYRBaseUnknown_var copies;
  Refused(VYRDfsDittoServices::Explode(*ditto, copies));
}

// A free arrow whose ends may rest on elements of its view.
void Soak::DrawArrow() {
  const VYRIView_var view = *Pick(Views());
  const VYRIDrwArrow_var arrow = drawing_.Instantiate(DfDrwArrow);
  if (FAILED(view->GetDressUp()->AddArrow(arrow))) return Refused(E_FAIL);
  const std::vector<VYRBaseUnknown_var> references = ListAttachable(view);
  if (Below(2) == 0) arrow->SetHeadAssocPos(drawing_.Instantiate(DfDrwAssociativePosition));
  if (Below(3) == 0) arrow->SetBottomAssocPos(drawing_.Instantiate(DfDrwAssociativePosition));
  const VYRMathPoint2D bottom = PointInPlate();
  const VYRMathPoint2D head = PointInPlate();
  arrow->SetBottom(bottom.x, bottom.y, Below(3) == 0 ? Pick(references).value_or(nullptr) : nullptr);
  const double headX = OddOr(head.x);
  arrow->SetHead(headX, head.y, Pick(references).value_or(nullptr));
  // As whatever makes an element: the arrow's setters tell nobody, and the dress-up only lists it.
  VYRDfsVisuEventsToolbox::Announce(arrow, view->GetDressUp());
}

// The free arrows of the views and the markup arrows of their callouts.
void Soak::RestyleArrow() {
  std::vector<VYRBaseUnknown_var> arrows;
  for (const VYRIView_var& view : Views()) {
    for (const VYRISpecObject_var& arrow : view->GetDressUp()->GetArrows()) {
      if (arrow->Answers<VYRIDrwArrow>()) arrows.emplace_back(arrow);
    }
    for (const VYRIDrwArrowCallout_var callout : view->GetCallouts()) {
      if (!callout) continue;
      for (const VYRIDrwMarkupArrow_var& arrow : {callout->GetStartArrow(), callout->GetEndArrow()}) {
        if (arrow) arrows.emplace_back(arrow);
      }
    }
  }
  const std::optional<VYRBaseUnknown_var> picked = Pick(arrows);
  if (!picked) return;
  const int style = Below(30) - 2;
  const double length = OddOr(Between(1, 8));
  if (const VYRIDrwArrow_var arrow = *picked) {
    arrow->SetArrowStyle(style);
    arrow->SetArrowLength(length);
  } else {
    const VYRIDrwMarkupArrow_var markup(*picked);
    markup->SetArrowStyle(style);
    markup->SetArrowLength(length);
    markup->SetArrowAngle(OddOr(Between(5, 60)));
    markup->SetArrowThickness(Below(10) - 1);
  }
  VYRISpecObject_var(*picked)->Build();
}

// Aids of the editor, which no undo takes back: the lines that one view lends another.
void Soak::LendConstructionLines() {
  const VYRIView_var active = *Pick(Views());
  const VYRIView_var lender = *Pick(Views());
  const VYRDrwActivViewCstrLineEarlyExt_var lines = VYRDrwConstructionLineServices::GetConstructionLines(active);
  if (!lines) return Refused(E_FAIL);
  switch (Below(4)) {
    case 0: lines->RemoveAuxView(lender); break;
    case 1: lines->SetShown(!lines->IsShown()); break;
    default: {
      std::vector<VYRMathPoint2D> points;
      for (int point = Below(4); point > 0; --point) points.push_back(PointInPlate());
      lines->AddAuxView(lender, OddOr(Between(-90, 90)), points);
    }
  }
}

// Through the constraint factories of a view, on its own elements and now and then on another view's.
void Soak::Constrain() {
  const VYRIView_var view = Below(2) == 0 ? GeneratedViewOr(flange_->view) : drawing_.view;
  // A constraint of generated geometry ties it to drawn geometry of its view, which mostly comes first.
  const bool isGenerated = view != drawing_.view;
  if (isGenerated && view->GetSketch()->GetComponents<VYRI2DCurve>().Size() == 0) {
    drawing_.Circle({25, 30}, Between(4, 12), view->GetSketch());
  }
  std::vector<VYRBaseUnknown_var> elements = ListCurvesOf(view);
  if (Below(5) == 0) {
    for (const VYRBaseUnknown_var& element : ListElements()) elements.push_back(element);
  }
  std::vector<VYRBaseUnknown_var> drawn;
  for (const VYRI2DCurve_var& curve : view->GetSketch()->GetComponents<VYRI2DCurve>()) drawn.emplace_back(curve);
  // Half of them concentric circles, which both factories take, drawn or generated.
  const bool concentric = Below(2) == 0;
  if (concentric) {
    const auto isNoCircle = [](const VYRBaseUnknown_var& element) { return !element->Answers<IDMCircle2D>(); };
    std::erase_if(elements, isNoCircle);
    std::erase_if(drawn, isNoCircle);
  }
  const auto pickOne = [&](const std::vector<VYRBaseUnknown_var>& from) -> VYRPickedElement {
    if (!concentric && Below(6) == 0) return {};
    const VYRMathPoint2D point = PointInPlate();
    return {Pick(from).value_or(nullptr), Below(2) == 0 ? std::optional(point) : std::nullopt};
  };
  const VYRPickedElement first = pickOne(isGenerated && Below(3) != 0 ? drawn : elements);
  const VYRPickedElement second = pickOne(elements);
  const VYRPickedElement third = Below(3) == 0 && !concentric ? pickOne(elements) : VYRPickedElement{};
  const VYRCstElements standard{first.element, second.element, third.element};
  const char* const mode = std::array{VYRCstVal_Mode_Constrained, VYRCstVal_Mode_Measured, ""}[Below(3)];
  const auto type = concentric ? ConstraintType::kConcentric : static_cast<ConstraintType>(Below(13));
  VYRISpecObject_var constraint;
  switch (Below(6)) {
    case 0: {
      const auto standardType = static_cast<CstType>(Below(11));
      constraint = VYRICstFactory_var(view)->CreateStdConstraint(standardType, standard, OddOr(Between(0, 50)), mode);
      break;
    }
    case 5: {
      // With a value parameter of the user's, which the constraint then measures or drives; now and then none.
      const VYRICkeParm_var value =
          Below(5) == 0 ? nullptr : VYRICkeParmFactory_var(drawing_.container)->CreateReal("Gap", Between(0, 50));
      const auto standardType = static_cast<CstType>(Below(11));
      constraint = VYRICstFactory_var(view)->CreateConstraint(standardType, standard, value, mode);
      break;
    }
    case 1: constraint = VYRICstFactory_var(view)->CreateUserConstraint(nullptr, standard, mode); break;
    case 2: constraint = VYRI2DConstraintFactory_var(view)->CreateConstraintEx({{first, second, third}}, type); break;
    default: constraint = VYRI2DConstraintFactory_var(view)->CreateConstraint({{first, second, third}}, type);
  }
  if (!constraint) Refused(E_FAIL);
}

// A distance, an angle or a radius on a line of the dress-up, alone or with another element of its view. The host
// measures only drawn and generated geometry, so each is refused, and must leave nothing behind.
void Soak::DimensionDressUpLine() {
  const std::optional<VYRBaseUnknown_var> line = Pick(ListDressUpLines());
  if (!line) return;
  const VYRIView_var view = ViewOf(*line);
  if (!view) return Refused(E_FAIL);
  const auto type = std::array{DimensionType::kDistance, DimensionType::kAngle, DimensionType::kRadius}[Below(3)];
  VYRDimensionDefinition definition(type);
  definition.selections.push_back({view, *line});
  if (Below(3) != 0) {
    if (const std::optional<VYRBaseUnknown_var> other = Pick(ListAttachable(view))) {
      definition.selections.push_back({view, *other});
    }
  }
  definition.position = PointInPlate();
  VYRIDrwDimDimension_var dimension;
  Refused(VYRIAnnFactory_var(view)->CreateDimensionFromDefinition(definition, dimension));
}

// Copies a line onto what a user drops it on: a view, a sheet, the drawing, or a circle, a point, an ellipse or a
// generated item, on which it rests from then on. A line that finds no place there deletes itself and leaves nothing.
void Soak::PasteLineOnto() {
  const std::optional<VYRBaseUnknown_var> line = Pick(ListDressUpLines());
  if (!line) return;
  const VYRIView_var view = Below(2) == 0 ? ViewOf(*line) : *Pick(Views());
  if (!view) return Refused(E_FAIL);
  std::vector<VYRBaseUnknown_var> targets = ListCurvesOf(view);
  std::erase_if(targets, IsPointOfPart);
  for (const VYRI2DPoint_var& point : view->GetSketch()->GetComponents<VYRI2DPoint>()) targets.emplace_back(point);
  targets.emplace_back(view);
  targets.emplace_back(drawing_.sheet);
  targets.emplace_back(drawing_.drawing);
  // Now and then an element that takes no line: a text, a dimension, another line.
  if (Below(6) == 0) targets = ListElements();
  const VYRBaseUnknown_var target = *Pick(targets);
  const int features = isChecked_ ? CountFeatures() : 0;
  const VYRListValVYRBaseUnknown_var copies = VYRDrwCopyAndPaste({*line}, target);
  if (copies.Size() == 0) {
    Expect(!isChecked_ || CountFeatures() == features, "a pasted line that found no place left features behind");
    return Refused(E_FAIL);
  }
  Expect(copies.Size() == 1 && ViewOf(copies[1]), "a pasted line lies in no view");
}

// Curves projected into the plate's view, with lines on them, and their isolation, which cuts them from what they were
// projected from and frees the lines that rest on them. A curve that was drawn has nothing to isolate.
void Soak::IsolateProjection() {
  const VYRIView_var& plate = drawing_.view;
  // The public interface may have removed it.
  if (plate->IsNull()) return Refused(E_FAIL);
  std::vector<VYRBaseUnknown_var> projected;
  for (const VYRI2DCurve_var& curve : plate->GetSketch()->GetComponents<VYRI2DCurve>()) {
    if (curve->Answers<VYRI2DImportedGeometry>()) projected.emplace_back(curve);
  }
  if (projected.size() < kMostProjections && Below(2) == 0) {
    const VYRI2DWFFactory_var pen(plate);
    const VYRIDrwAnnotationFactory_var factory(plate);
    const VYRMathPoint2D at = PointInPlate();
    const VYRBaseUnknown_var other = Pick(projected).value_or(nullptr);
    // What the curve was projected from is none of the lines' concern.
    if (Below(2) == 0) {
      const VYRBaseUnknown_var circle = pen->CreateImportedCurve(VYRCurve2D::Circle(at, Between(1, 10)), nullptr);
      const bool made = Below(2) == 0 ? bool(factory->CreateCenterLine(circle, other))
                                      : bool(factory->CreateThread(circle, other, ThreadType::kOutside, Below(4)));
      if (!made) Refused(E_FAIL);
      return;
    }
    const VYRMathPoint2D end = at + VYRMathVector2D{Between(5, 20), Between(-20, 20)};
    const VYRBaseUnknown_var line = pen->CreateImportedCurve(VYRCurve2D::Line(at, end), nullptr);
    if (!factory->CreateAxisLine(line, other.Answers<IDMLine2D>() ? other : nullptr)) Refused(E_FAIL);
    return;
  }
  std::vector<VYRBaseUnknown_var> isolable = projected;
  if (Below(5) == 0) isolable = ListCurvesOf(plate);
  const std::optional<VYRBaseUnknown_var> curve = Pick(isolable);
  if (!curve) return;
  const VYRIIsolate_var isolated(*curve);
  if (!isolated) return Refused(E_NOINTERFACE);
  // The view tells its own lines; one that was pointed at a curve of another view hears nothing.
  std::vector<VYRBaseUnknown_var> resting;
  for (const VYRBaseUnknown_var& line : ListDressUpLines()) {
    if (ViewOf(line) == plate && RestsOn(line, *curve)) resting.push_back(line);
  }
  Refused(isolated->Isolate());
  for (const VYRBaseUnknown_var& line : resting) {
    Expect(line->IsNull() || !RestsOn(line, *curve), "a line still rests on isolated geometry");
  }
}

// The part changes under the two views of the flange, which make, hide and show again their dress-up: bolt holes come
// and go, the bore widens or narrows, the hub's thread changes its diameter, now and then to one that is negative or
// not finite, which the part refuses.
void Soak::ReworkFlange() {
  if (Below(3) == 0) {
    const double diameter = OddOr(Between(40, 56));
    const HRESULT set = VYRIPrtTechResThread_var(hubThread_)->SetDiameter(diameter);
    if (diameter >= 0 && std::isfinite(diameter)) {
      Refused(set);
    } else {
      ExpectStatus(set, E_INVALIDARG, "SetDiameter");
    }
  } else {
    const double bore = Between(12, 18);
    const VYRIBasicTool_var tool = flange_->Tool();
    Refused(tool->SetBody(Flange(bore, 1 + Below(4)).Build(tool->GetBody()->GetId())));
  }
  // The public interface may have removed a view.
  for (const GeneratedView* generated : {&*flange_, &*flangeSide_}) {
    if (!generated->view->IsNull()) Refused(VYRISpecObject_var(generated->view)->Update());
  }
}

// An axis line or a center line on what the knob's views draw of its turned faces: the dome is a sphere, the band a
// surface of revolution, the groove a torus and the tip a cone, each shown as several items. The knob is turned about
// one axis, so an axis line seen from the front lies on the middle of what the view draws, and a center line seen
// from below has its center there.
void Soak::DressTurnedFace() {
  const bool isFromBelow = Below(2) == 0;
  const GeneratedView& shown = isFromBelow ? *knobBelow_ : *knob_;
  if (shown.view->IsNull()) return;
  // Other edits may turn the view to look at the knob another way, or cut, clip or break it.
  const VYRIGenerSpec_var spec = shown.view->GetGenerativeSpec();
  const VYRMathPlane plane = spec->GetProjectionPlane();
  const VYRMathPlane& seen = isFromBelow ? kBottomView : kFrontView;
  if (!plane.GetFirstDirection().IsParallel(seen.GetFirstDirection()) ||
      !plane.GetSecondDirection().IsParallel(seen.GetSecondDirection()) || spec->GetOperatorList().Size() > 0) {
    return Refused(E_FAIL);
  }
  std::vector<VYRBaseUnknown_var> curves;
  VYRMathBox2D drawn;
  for (const VYRIDrawItem_var& item : shown.hlr->GetItems()) {
    if (!item->Answers<IDMCurve2D>()) continue;
    drawn.AddInside(item->GetBox2D());
    if (VYRFace_var(item->GetCell())) curves.emplace_back(item);
  }
  if (curves.empty()) return Refused(E_FAIL);
  const VYRMathPoint2D middle{(drawn.GetXMin() + drawn.GetXMax()) / 2, (drawn.GetYMin() + drawn.GetYMax()) / 2};
  const double tolerance = 1e-6 * (1 + std::abs(middle.x) + std::abs(middle.y) + drawn.GetXMax() - drawn.GetXMin());
  const VYRIDrwAnnotationFactory_var factory(shown.view);
  const VYRBaseUnknown_var first = *Pick(curves);
  if (isFromBelow) {
    const VYRIDrwCenterLine_var centerLine = factory->CreateCenterLine(first, nullptr);
    if (!centerLine) return Refused(E_FAIL);
    if (centerLine->IsGeometryComputed() != S_OK) return Refused(E_FAIL);
    const VYRMathPoint2D center = centerLine->GetCenterLineEnds().center;
    return Expect(center.DistanceTo(middle) < tolerance, "a center line of the knob from below is centred at (" +
                                                             std::to_string(center.x) + ", " +
                                                             std::to_string(center.y) + ") instead of its axis");
  }
  // Now and then between two items, as a user picks both sides of a face.
  const VYRBaseUnknown_var second = Below(3) == 0 ? *Pick(curves) : nullptr;
  const VYRIDrwAxisLine_var axisLine = factory->CreateAxisLine(first, second);
  if (!axisLine) return Refused(E_FAIL);
  if (second) return;
  std::vector<VYRMathLine2D> lines;
  VYRRawColldouble starts;
  VYRRawColldouble ends;
  axisLine->GetAxisLines(lines, starts, ends);
  for (const VYRMathLine2D& line : lines) {
    const VYRMathVector2D direction = line.GetDirection().Normalized();
    Expect(std::abs(direction.x) < 1e-9 && std::abs(line.GetOrigin().x - middle.x) < tolerance,
           "an axis line of the knob from the front runs through x = " + std::to_string(line.GetOrigin().x) +
               " instead of its axis at " + std::to_string(middle.x));
  }
}

// Where a face keeps a single item, its axis is found from the face's own box: the rim's axis line runs along the
// flange's axis, and the band's too. The dome shows no arc there, so the thread service finds no circle of it and
// leaves the faces as they are.
void Soak::DressFaceSeenOnce() {
  const bool isRim = Below(2) == 0;
  std::optional<GeneratedView>& detail = isRim ? rimDetail_ : domeDetail_;
  const char* const faceName = isRim ? "Rim" : "Band";
  // Other edits change the options of any view, place it elsewhere or delete it; such a detail is made again. Placed
  // elsewhere, the dome's detail may well show the band by one item of its own, and the dome by none.
  const auto isSeenOnce = [&detail](const char* face) { return detail->ItemsOf(face).Size() == 1; };
  if (detail->view->IsNull() || detail->view->GetGenerativeSpec()->GetOperatorList().Size() != 1 ||
      !isSeenOnce(faceName) || (!isRim && !isSeenOnce("Dome"))) {
    if (!detail->view->IsNull()) VYRDeleteFeature(VYRISpecObject_var(detail->view));
    detail.emplace(isRim ? MakeCloseDetail(*flangeSide_, kRimPoint, rimProfile_)
                         : MakeCloseDetail(*knob_, kDomePoint, domeProfile_));
  }
  const GeneratedView& shown = *detail;
  const VYRListValVYRIDrawItem items = shown.ItemsOf(faceName);
  if (items.Size() != 1) return Refused(E_FAIL);
  if (!isRim && Below(2) == 0) {
    VYRListPtrVYRFace faces{shown.Face("Dome"), shown.Face("Band"), shown.Face("Dome")};
    VYRRawColldouble diameters{20, 20};
    const bool isBad = Below(4) == 0;
    if (!isBad) diameters.Append(20);
    const HRESULT status = VYRDrwThreadServices::RemoveInvalidFacesArrangeFaceListSequence(
        faces, diameters, shown.hlr, shown.product, shown.view, nullptr, kFrontView);
    ExpectStatus(status, isBad ? E_INVALIDARG : S_OK, "RemoveInvalidFacesArrangeFaceListSequence");
    return Expect(faces == VYRListPtrVYRFace({shown.Face("Dome"), shown.Face("Band"), shown.Face("Dome")}),
                  "faces with no circle in view are rearranged");
  }
  // Now and then with an element of another view, which the factory refuses.
  const bool isBad = Below(4) == 0;
  const VYRBaseUnknown_var second = isBad ? VYRBaseUnknown_var(flangeSide_->ItemOf("Rim")) : nullptr;
  const VYRIDrwAxisLine_var axisLine = VYRIDrwAnnotationFactory_var(shown.view)->CreateAxisLine(items[1], second);
  if (isBad) {
    Expect(!axisLine, "an axis line rests on an item of another view");
    return ExpectReported(kLineFactoryRefusal);
  }
  if (!axisLine) return Refused(E_FAIL);
  std::vector<VYRMathLine2D> lines;
  VYRRawColldouble starts;
  VYRRawColldouble ends;
  axisLine->GetAxisLines(lines, starts, ends);
  Expect(!lines.empty(), "an axis line of a face seen once has no line");
  for (const VYRMathLine2D& line : lines) {
    Expect(std::abs(line.GetDirection().Normalized().x) < 1e-9 && std::abs(line.GetOrigin().x) < 1e-6,
           "an axis line of a face seen once runs through x = " + std::to_string(line.GetOrigin().x) +
               " instead of the axis of its part");
  }
}

// As a generation that computes an axis itself ties it to its request, the tool or the part that the view shows:
// through a connector to a cell of the item that the axis belongs to, or through the product. Its builds then keep the
// axis as it was given, as long as the cell is there. Without a request, or into an output that holds a line already,
// nothing is made.
void Soak::RequestAxisLine() {
  const std::optional<VYRIView_var> view = Pick(GeneratedViews());
  if (!view) return;
  const VYRIHlrView_var hlr = VYRGetHlrView(*view);
  if (!hlr) return Refused(E_FAIL);
  std::vector<VYRIDrawItem_var> lines;
  for (const VYRIDrawItem_var& item : hlr->GetItems()) {
    if (item->Answers<IDMLine2D>() && item->GetProduct()) lines.push_back(item);
  }
  const std::optional<VYRIDrawItem_var> item = Pick(lines);
  if (!item) return;
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  if (FAILED(IDMCurve2D_var(*item)->GetEndPoints(start, end))) return Refused(E_FAIL);
  const VYRMathLine2D axis(start, end);
  const VYRIProduct_var product = (*item)->GetProduct();
  const VYRListPtrVYRFace faces = (*item)->GetFaces();
  const int source = Below(3);
  const VYRCell_var cell = source == 0 || faces.IsEmpty() ? (*item)->GetCell() : VYRCell_var(faces[1]);
  const VYRBody_var body = source == 2 ? nullptr : (*item)->GetBody();
  // What stands behind a threaded face is its thread's feature, which asks for no generation: the part does then.
  const VYRISpecObject_var feature = (*item)->GetFeature();
  const bool isByTool = Below(2) == 0 && feature.Answers<VYRIDftGenRequest>();
  VYRBaseUnknown_var request = isByTool ? VYRBaseUnknown_var(feature) : VYRBaseUnknown_var(top_->part);

  VYRIDrwAxisLine_var line;
  if (IsBad()) {
    if (Below(2) == 0) {
      request = nullptr;
    } else {
      line = Pick(AxisLinesIn(*view, ListDressUpLines())).value_or(nullptr);
      if (!line) request = nullptr;
    }
    return ExpectRefused([&] { return CreateDrwAxisLine(line, *view, product, request, axis, body, cell); },
                         E_INVALIDARG, "CreateDrwAxisLine without a request or into a set output");
  }
  const HRESULT made = CreateDrwAxisLine(line, *view, product, request, axis, body, cell);
  if (FAILED(made)) {
    Expect(!line, "CreateDrwAxisLine failed and handed out a line");
    return Refused(made);
  }
  // The generation shows what it made once it is done; the line itself announces nothing.
  VYRDfsVisuEventsToolbox::DispatchModify(line);
  VYRIDftGenRequest_var found;
  Expect(line && SUCCEEDED(line->QueryGenerationRequest(found)) && VYRBaseUnknown_var(found) == request,
         "an axis line tied to its request does not name it");
  if (line->IsGeometryComputed() != S_OK) return Refused(E_FAIL);
  std::vector<VYRMathLine2D> stored;
  VYRRawColldouble starts;
  VYRRawColldouble ends;
  line->GetAxisLines(stored, starts, ends);
  const double size = std::max(1.0, axis.GetScale() + VYRMathVector2D(start.AsVector()).Norm());
  Expect(stored.size() == 1 && stored[0].GetOrigin().DistanceTo(start) < 1e-9 * size &&
             std::abs(starts[1]) < 1e-9 * size && std::abs(ends[1] - axis.GetScale()) < 1e-9 * size,
         "an axis line tied to its request keeps another axis than the one that it was given");
}

// As the update of the document does, on a component or a ditto. It brings their display up to date and changes
// nothing in the store, so no failing edit has it.
void Soak::UpdateComponent() {
  std::vector<VYRBaseUnknown_var> details = ListComponents();
  for (const VYRBaseUnknown_var& ditto : ListDittos()) details.push_back(ditto);
  if (const std::optional<VYRBaseUnknown_var> detail = Pick(details)) Refused(VYRISpecObject_var(*detail)->Update());
}

// As a command that takes an element away through the dress-up of its view: the workbench reads the view's lists, and
// the typed removal deletes what it picks. A component, which the commands take as a view, is its own dress-up. The
// dress-up of a view leaves the element of another view alone, yet answers as for its own; a missing element is
// refused.
void Soak::RemoveThroughDressUp() {
  std::vector<VYRIView_var> views = Views();
  for (const VYRBaseUnknown_var& component : ListComponents()) views.emplace_back(component);
  const VYRIView_var view = *Pick(views);
  const VYRIDrwDressUp_var dressUp = view->GetDressUp();
  if (!dressUp) return Refused(E_FAIL);
  using RawList = HRESULT (VYRIDrwDressUp::*)(VYRListValVYRBaseUnknown_var&);
  using Removal = HRESULT (VYRIDrwDressUp::*)(const VYRBaseUnknown_var&);
  constexpr std::array<std::pair<RawList, Removal>, 6> kKinds{{
      {&VYRIDrwDressUp::GetDimensionList, &VYRIDrwDressUp::RemoveDimension},
      {&VYRIDrwDressUp::GetArrowList, &VYRIDrwDressUp::RemoveArrow},
      {&VYRIDrwDressUp::GetTextList, &VYRIDrwDressUp::RemoveText},
      {&VYRIDrwDressUp::GetCenterAxisLineList, &VYRIDrwDressUp::RemoveCenterAxisLine},
      {&VYRIDrwDressUp::GetAreaFillList, &VYRIDrwDressUp::RemoveAreaFill},
      {&VYRIDrwDressUp::GetDimSystemList, &VYRIDrwDressUp::RemoveDimSystem},
  }};
  std::array<VYRListValVYRBaseUnknown_var, kKinds.size()> lists;
  for (std::size_t kind = 0; kind < kKinds.size(); ++kind) (*dressUp.*kKinds[kind].first)(lists[kind]);
  VYRListValVYRISpecObject_var distances;
  VYRListValVYRISpecObject_var lengths;
  VYRListValVYRISpecObject_var angles;
  VYRListValVYRISpecObject_var radial;
  if (SUCCEEDED(dressUp->SortDimensionsByType(distances, lengths, angles, radial))) {
    const int sorted = distances.Size() + lengths.Size() + angles.Size() + radial.Size();
    Expect(sorted <= lists[0].Size(), "a dress-up sorts more dimensions than it holds");
  }
  Expect(dressUp->GetAreaFills().Size() == lists[4].Size(), "a dress-up tells two lists of its fills");

  const std::size_t kind = Below(static_cast<int>(kKinds.size()));
  const Removal remove = kKinds[kind].second;
  if (Below(10) == 0) return ExpectStatus((*dressUp.*remove)(nullptr), E_FAIL, "RemoveFromDressUpList");
  if (Below(6) == 0) {
    // An element of another view; a dimension of a system goes to its system, which would take it, and a component
    // placed in this one is its view of its own but lies in this one.
    std::vector<VYRBaseUnknown_var> others;
    for (const VYRBaseUnknown_var& element : ListElements()) {
      const VYRISpecObject_var father = VYRISpecObject_var(element)->GetFather();
      const bool inSystem = father.Answers<VYRIDrwDimSystem>();
      if (ViewOf(element) != view && VYRIView_var(father) != view && !inSystem) others.push_back(element);
    }
    const std::optional<VYRBaseUnknown_var> other = Pick(others);
    if (!other) return;
    HRESULT answer = E_UNEXPECTED;
    Expect(CountChanges([&] { answer = (*dressUp.*remove)(*other); }) == 0 && !(*other)->IsNull(),
           "the dress-up of a view removed an element of another");
    return ExpectStatus(answer, S_OK, "RemoveFromDressUpList");
  }
  const std::optional<VYRBaseUnknown_var> element = Pick(lists[kind].Items());
  if (!element) return;
  Refused((*dressUp.*remove)(*element));
  Expect((*element)->IsNull(), "an element removed through its dress-up stays");
}

// As the user copies a drawing constraint, alone or with its drawn elements, into its own view or another, or cuts a
// hybrid one from the generated geometry that it holds. A copy that may not live where it lands leaves nothing.
void Soak::CopyOrIsolateConstraint() {
  std::vector<VYRBaseUnknown_var> constraints;
  for (const VYRBaseUnknown_var& constraint : FeaturesAnswering<VYRICst>(drawing_.document)) {
    if (VYRIView_var(VYRISpecObject_var(constraint)->GetFather())) constraints.push_back(constraint);
  }
  const std::optional<VYRBaseUnknown_var> picked = Pick(constraints);
  if (!picked) return;
  if (Below(3) == 0) {
    const VYRIIsolate_var isolated(*picked);
    if (!isolated) return Refused(E_NOINTERFACE);
    return Refused(isolated->Isolate());
  }
  VYRListValVYRBaseUnknown_var selection;
  if (Below(3) != 0) {
    for (const VYRBaseUnknown_var& element : VYRICst_var(*picked)->GetElements()) {
      if (element && element->Answers<VYRI2DWFGeometry>()) selection.Append(element);
    }
  }
  selection.Append(*picked);
  const VYRIView_var own(VYRISpecObject_var(*picked)->GetFather());
  const VYRIView_var target = Below(2) == 0 ? own : *Pick(Views());
  const int features = isChecked_ ? CountFeatures() : 0;
  if (VYRDrwCopyAndPaste(selection, target).Size() != 0) return;
  Expect(!isChecked_ || CountFeatures() == features, "a copy of a constraint that found no place left features behind");
  Refused(E_FAIL);
}

// As the constraint editor gives a constraint another element in one of its places, or one more: a generated item
// through a connector of its own, as the factories give it one, then the update of the constraint, which brings its
// first connector up to date, and a read of its status. A place out of range, or no element, is refused.
void Soak::RepointConstraint() {
  std::vector<VYRBaseUnknown_var> constraints;
  for (const VYRBaseUnknown_var& constraint : FeaturesAnswering<VYRICst>(drawing_.document)) {
    if (VYRIView_var(VYRISpecObject_var(constraint)->GetFather())) constraints.push_back(constraint);
  }
  const std::optional<VYRBaseUnknown_var> picked = Pick(constraints);
  if (!picked) return;
  const VYRICst_var constraint(*picked);
  const VYRIView_var view(VYRISpecObject_var(constraint)->GetFather());
  std::vector<VYRBaseUnknown_var> elements = ListCurvesOf(view);
  std::erase_if(elements, IsPointOfPart);
  VYRBaseUnknown_var element = Below(10) == 0 ? nullptr : Pick(elements).value_or(nullptr);
  if (const VYRIDrawItem_var item = element) {
    VYRIDrwConnector_var connector;
    if (FAILED(VYRAnnServices::CreateCntrFromGenItem(item, drawing_.container, connector))) return Refused(E_FAIL);
    element = connector;
  }
  // The places that the constraint has, those whose element was deleted since included: an emptied place can be
  // given an element again, and the next place after the last one can be added.
  const int count = VYRISpecAttrAccess_var(constraint)->GetListSize("ConstrainedElements");
  const int place = Below(6);
  const HRESULT set = constraint->SetElement(place, element);
  if (!element || place < 1 || place > std::min(count + 1, 3)) return ExpectStatus(set, E_INVALIDARG, "SetElement");
  if (FAILED(set)) return Refused(set);
  Refused(VYRISpecObject_var(constraint)->Update());
  const CstStatus status = constraint->GetCstStatus();
  Expect(status == CstStatus::kSound || status == CstStatus::kBroken,
         "a constraint tells a status that it cannot have");
}

// As the constraint editor works a constraint between drawn and generated geometry of a view: makes one, through
// either factory of the view and now and then on a value parameter, or gives a place of one a new element, brings
// one up to date, reads its status or isolates it.
void Soak::WorkHybridConstraint() {
  std::vector<VYRBaseUnknown_var> hybrids;
  for (const VYRBaseUnknown_var& constraint : FeaturesAnswering<VYRI2DHybConstraint>(drawing_.document)) {
    if (constraint->IsAKindOf(DfHybCst) && VYRIView_var(VYRISpecObject_var(constraint)->GetFather())) {
      hybrids.push_back(constraint);
    }
  }
  const std::optional<VYRBaseUnknown_var> picked = Pick(hybrids);
  if (!picked || Below(2) == 0) return MakeHybridConstraint();
  const VYRICst_var constraint(*picked);
  switch (Below(5)) {
    case 0:
    case 1: return RepointHybridConstraint(constraint);
    case 2: {
      Refused(VYRISpecObject_var(constraint)->Update());
      // The first connector, the only one that the update looks at, now shows its item as it stands, unless the item
      // is gone.
      for (const VYRBaseUnknown_var& element : constraint->GetElements()) {
        if (!element) break;
        const VYRIDrwConnector_var connector(element);
        if (!connector) continue;
        Expect(VYRISpecObject_var(element)->IsUpToDate() || !connector->GetPointedObject(),
               "a hybrid constraint left its first connector out of date");
        break;
      }
      return;
    }
    case 3: return ExpectStatusOfAnalysis(constraint);
    default: {
      // Isolation only checks that each connector to the part has 2D geometry to stand in for it.
      const VYRISpecAttrAccess_var attributes(constraint);
      bool isUsed = false;
      for (const VYRISpecObject_var& pointing : VYRISpecObject_var(constraint)->ListPointing()) {
        isUsed = isUsed || pointing->Answers<VYRIDrwDimDimension>();
      }
      bool lacks2D = false;
      for (const VYRIDrwConnector_var& connector :
           VYRQueryAll<VYRIDrwConnector>(attributes->GetSpecObjects(VYRKeySetMechMod::GetKeyConstraintPRTelts()))) {
        lacks2D = lacks2D || (connector->GetSubtype() == ConnectorSubtype::kGeometry3D &&
                              !VYRISpecAttrAccess_var(connector)->HasAttribute("Gen1ToGen2DimGeom"));
      }
      HRESULT isolated = S_OK;
      ExpectNoChange(
          [&] {
            isolated = VYRIIsolate_var(constraint)->Isolate();
            return true;
          },
          "after a hybrid constraint was isolated");
      return ExpectStatus(isolated, !isUsed && lacks2D ? E_FAIL : S_OK, "Isolate");
    }
  }
}

// Broken exactly when its elements do not stand analysis, which hands the solver what its connectors stand for.
void Soak::ExpectStatusOfAnalysis(const VYRICst_var& constraint) {
  ExpectNoChange(
      [&] {
        VYRRawCollint unsuitable;
        const bool isBroken = FAILED(VYRI2DHybConstraint_var(constraint)->Analyse(unsuitable));
        Expect((constraint->GetCstStatus() == CstStatus::kBroken) == isBroken,
               "a hybrid constraint tells a status that its analysis does not");
        return true;
      },
      "after the status of a hybrid constraint was read");
}

// A new element in one of its places: a connector to a circle that its view generates, as the editor makes one, a
// drawn circle of its view, or now and then none, one of the wrong kind, a connector to another view, or a place that
// it does not have. A connector that it no longer uses goes; those that it uses are listed as its own, in order.
void Soak::RepointHybridConstraint(const VYRICst_var& constraint) {
  const VYRIView_var view(VYRISpecObject_var(constraint)->GetFather());
  const bool isBad = IsBad();
  const VYRIView_var from = isBad && Below(2) == 0 ? GeneratedViewOr(flange_->view) : view;
  // Drawn circles, which a generated view has few of, or generated ones, or any.
  std::vector<VYRBaseUnknown_var> elements = ListCurvesOf(from);
  const int among = Below(3);
  std::erase_if(elements, [among](const VYRBaseUnknown_var& element) {
    return !element->Answers<IDMCircle2D>() || (among == 0 && element->Answers<VYRIDrawItem>()) ||
           (among == 1 && !element->Answers<VYRIDrawItem>());
  });
  if (isBad && Below(2) == 0) elements = ListElements();
  VYRBaseUnknown_var element = isBad && Below(4) == 0 ? nullptr : Pick(elements).value_or(nullptr);
  // A connector to a generated item, now and then to its centre, or now and then one to drawn geometry.
  VYRISpecObject_var made;
  if (const VYRIDrawItem_var item = element) {
    VYRIDrwConnector_var connector;
    if (FAILED(VYRAnnServices::CreateCntrFromGenItem(item, drawing_.container, connector))) return Refused(E_FAIL);
    if (Below(2) == 0) {
      VYRAnnAssociativity associativity;
      connector->GetAssociativity(associativity);
      associativity.kind = AssociativityKind::kCenter;
      connector->SetAssociativity(associativity);
    }
    element = made = connector;
  } else if (element && element->Answers<VYRI2DWFGeometry>() && Below(2) == 0) {
    element = made = VYRDrwConnectorFactory::CreateDrwConnector(drawing_.container, element);
  }
  const VYRListValVYRISpecObject_var former = VYRISpecAttrAccess_var(constraint)->GetSpecObjects("eltsCstHyb");
  const int count = VYRISpecAttrAccess_var(constraint)->GetListSize("ConstrainedElements");
  const int place = isBad ? Below(6) : 1 + Below(std::min(count + 1, 3));
  HRESULT set = E_FAIL;
  ExpectNoChange(
      [&] {
        set = constraint->SetElement(place, element);
        return FAILED(set);
      },
      "after a constraint refused an element");
  if (FAILED(set)) {
    if (made) VYRDftModelToolbox::DeleteSpec(made);
    Expect(!element || place < 1 || place > std::min(count + 1, 3), "a constraint refused an element in its place");
    return Refused(set);
  }
  ExpectStatusOfAnalysis(constraint);
  const VYRListValVYRBaseUnknown_var now = VYRISpecAttrAccess_var(constraint)->GetObjects("ConstrainedElements");
  const VYRListValVYRISpecObject_var listed = VYRISpecAttrAccess_var(constraint)->GetSpecObjects("eltsCstHyb");
  const auto connectors = VYRQueryAll<VYRISpecObject>(VYRQueryAll<VYRIDrwConnector>(now));
  Expect(listed.Items() == connectors.Items(), "a hybrid constraint does not list exactly its connectors");
  for (const VYRISpecObject_var& connector : former) {
    Expect(now.Contains(connector) != connector->IsNull(), "a hybrid constraint kept a connector that it left");
  }
}

// On a drawn circle and a circle that a view generates, concentric or at a distance that a parameter drives, or on a
// drawn line and the axis of a generated center line. Now and then with no second element, one of another view or of
// the wrong kind, a picked point that is not finite, or a parameter that is missing, holds a text, lies in another
// document or was given no finite value.
void Soak::MakeHybridConstraint() {
  const VYRIView_var view = GeneratedViewOr(flange_->view);
  const auto generatedCirclesOf = [this](const VYRIView_var& of) {
    std::vector<VYRBaseUnknown_var> circles = ListCurvesOf(of);
    std::erase_if(circles, [](const VYRBaseUnknown_var& curve) {
      return !curve->Answers<VYRIDrawItem>() || !curve->Answers<IDMCircle2D>();
    });
    return circles;
  };
  const std::optional<VYRBaseUnknown_var> item = Pick(generatedCirclesOf(view));
  if (!item) return Refused(E_FAIL);
  const auto drawnCircles = view->GetSketch()->GetComponents<VYRI2DCircle>();
  const VYRBaseUnknown_var drawn =
      drawnCircles.Size() == 0 ? VYRBaseUnknown_var(drawing_.Circle({25, 30}, Between(4, 12), view->GetSketch()))
                               : VYRBaseUnknown_var(drawnCircles[1 + Below(drawnCircles.Size())]);
  VYRBaseUnknown_var second = *item;
  bool isBad = IsBad();
  if (isBad) {
    std::vector<VYRBaseUnknown_var> others;
    for (const VYRIView_var& other : {top_->view, flange_->view, knob_->view}) {
      if (!other->IsNull() && other != view) std::ranges::copy(generatedCirclesOf(other), std::back_inserter(others));
    }
    std::vector<VYRBaseUnknown_var> wrongKind = ListElements();
    std::erase_if(wrongKind, [](const VYRBaseUnknown_var& element) { return element->Answers<IDMCurve2D>(); });
    second =
        std::array{VYRBaseUnknown_var(), Pick(others).value_or(nullptr), Pick(wrongKind).value_or(nullptr)}[Below(3)];
  }

  VYRICkeParm_var value;
  const bool isOnValue = Below(2) == 0;
  if (isOnValue) {
    const bool isBadValue = IsBad();
    isBad = isBad || isBadValue;
    switch (isBadValue ? Below(4) : 0) {
      case 0: value = VYRICkeParmFactory_var(drawing_.container)->CreateReal("Gap", Between(0, 50)); break;
      case 1: value = VYRICkeParmFactory_var(drawing_.container)->CreateString("Gap", "Wide"); break;
      case 2: value = VYRICkeParmFactory_var(drawing_.container)->CreateReal("Gap", BadReal()); break;
      default: value = Pick(partParameters_).value_or(nullptr); break;
    }
  }
  // The mechanical factory connects generated items only for a measure; a constraint that drives takes the
  // connectors that the editor makes.
  const char* const mode = Below(3) == 0 ? VYRCstVal_Mode_Measured : VYRCstVal_Mode_Constrained;
  VYRISpecObject_var connector;
  if (const VYRIDrawItem_var item = second; isOnValue && item && mode == VYRCstVal_Mode_Constrained) {
    VYRIDrwConnector_var made;
    if (FAILED(VYRAnnServices::CreateCntrFromGenItem(item, drawing_.container, made))) return Refused(E_FAIL);
    second = connector = made;
  }
  const VYRMathPoint2D point = Below(4) == 0 ? VYRMathPoint2D{OddOr(kNaN), OddOr(kNaN)} : PointIn(view);
  // Or, through the 2D factory: from lists, which it does not take, or parallel to the axis of a center line that
  // the view generates, picked as the path to the line.
  const int way = isOnValue ? 0 : Below(4);
  const bool byLists = way == 1;
  VYRIPathObject_var axis;
  VYRBaseUnknown_var drawnLine;
  if (way == 2) {
    std::vector<VYRBaseUnknown_var> centerLines = ListDressUpLines();
    std::erase_if(centerLines, [&view](const VYRBaseUnknown_var& line) {
      return !line->Answers<VYRIDrwCenterLine>() || ViewOf(line) != view;
    });
    if (const std::optional<VYRBaseUnknown_var> line = Pick(centerLines)) {
      VYRDrwAxisLineServices::GetPathObject(kFirstAxis, *line, axis);
    }
    const auto lines = view->GetSketch()->GetComponents<VYRI2DLine>();
    drawnLine = lines.Size() != 0 ? VYRBaseUnknown_var(lines[1 + Below(lines.Size())])
                                  : VYRBaseUnknown_var(drawing_.Line({0, 0}, {10, Between(-5, 5)}, view->GetSketch()));
  }
  VYRISpecObject_var constraint;
  ExpectNoChange(
      [&] {
        if (isOnValue) {
          const VYRICst_var made =
              VYRICstFactory_var(view)->CreateConstraint(CstType::kDistance, {drawn, second}, value, mode);
          Expect(!made || made->GetValue() == value, "a constraint does not answer the parameter that it was made on");
          constraint = made;
        } else if (byLists) {
          constraint = VYRI2DConstraintFactory_var(view)->CreateConstraintFromLists({drawn}, {second},
                                                                                    ConstraintType::kConcentric);
          Expect(!constraint, "a view made a constraint from lists");
        } else if (axis) {
          constraint = VYRI2DConstraintFactory_var(view)->CreateConstraint({{{drawnLine, point}, {axis, point}}},
                                                                           ConstraintType::kParallel);
        } else {
          constraint = VYRI2DConstraintFactory_var(view)->CreateConstraint({{{drawn, point}, {second, point}}},
                                                                           ConstraintType::kConcentric);
        }
        return !constraint;
      },
      "after a constraint was refused");
  // An item of a view that is out of date may be gone from the part: nothing can connect to it.
  ViewUpdateStatus status = ViewUpdateStatus::kOutOfDate;
  VYRDbiUpdateToolbox::GetViewUpdateStatus(view, status);
  // Whether a center line rests on the part alone is its own affair.
  Expect(constraint || isBad || byLists || axis || status != ViewUpdateStatus::kUpToDate,
         "a constraint between a drawn and a generated circle of a view was refused");
  if (!constraint) {
    if (connector) VYRDftModelToolbox::DeleteSpec(connector);
    return Refused(E_FAIL);
  }
  if (!constraint->IsAKindOf(DfHybCst)) return;
  // Its connectors, and only they, are listed as its own.
  const VYRListValVYRISpecObject_var listed = VYRISpecAttrAccess_var(constraint)->GetSpecObjects("eltsCstHyb");
  Expect(listed.Size() == 1 && VYRICst_var(constraint)->GetElements()[1] == listed[1],
         "a new hybrid constraint does not list its connector");
}

// What the edits pick from.

// A user hides a dimension or a text, and the workbench, once a view has changed, asks its dress-up to show again the
// hidden dimensions that have no reason to hide, with the texts tied to them. It never hides anything.
void Soak::MediateDressUp() {
  const VYRIView_var view = *Pick(Views());
  const VYRIDrwDressUp_var dressUp = view->GetDressUp();
  if (!dressUp) return Refused(E_FAIL);
  // As the workbench reads them, dimension systems included.
  VYRListValVYRBaseUnknown_var dimensions;
  VYRListValVYRBaseUnknown_var texts;
  if (FAILED(dressUp->GetDimensionList(dimensions)) || FAILED(dressUp->GetTextList(texts))) return Refused(E_FAIL);
  std::vector<VYRBaseUnknown_var> annotations(dimensions.begin(), dimensions.end());
  annotations.insert(annotations.end(), texts.begin(), texts.end());
  if (const std::optional<VYRBaseUnknown_var> hidden = Pick(annotations); hidden && Below(3) != 0) {
    VYRVisPropertiesValues values;
    values.SetShow(ShowMode::kHidden);
    Refused(VYRIVisProperties_var(*hidden)->SetPropertiesAtt(values, VisPropertyType::kShow, VisGeometryType::kWhole));
  }
  const auto isShown = [](const VYRBaseUnknown_var& annotation) {
    const VYRILineicGraphicProperties_var properties(annotation);
    return properties && properties->GetShowMode() == ShowMode::kShown;
  };
  std::vector<VYRBaseUnknown_var> shown;
  std::ranges::copy_if(annotations, std::back_inserter(shown), isShown);
  Refused(VYRIDrwDressUpMediator_var(dressUp)->MediateDressUpVisibility());
  Expect(std::ranges::all_of(shown, isShown), "the mediation of a dress-up hid an annotation");
}

// The top view of the block, or now and then a view of the flange or of the knob unless the public interface removed
// it.
VYRIView_var Soak::GeneratedViewOr(const VYRIView_var& flangeView) {
  switch (Below(4)) {
    case 0: return flangeView->IsNull() ? top_->view : flangeView;
    case 1: {
      std::vector<VYRIView_var> knobs{knob_->view, knobBelow_->view};
      std::erase_if(knobs, [](const VYRIView_var& view) { return view->IsNull(); });
      return Pick(knobs).value_or(top_->view);
    }
    default: return top_->view;
  }
}

// Every kind of reference that an annotation of the view can rest on: its 2D geometry or generated items, its
// dimensions, callouts, annotations and lines, and now and then a selection of a curve or a connector to a generated
// item, which it takes as a bag of items.
std::vector<VYRBaseUnknown_var> Soak::ListAttachable(const VYRIView_var& view) {
  std::vector<VYRBaseUnknown_var> references = ListCurvesOf(view);
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (ViewOf(element) == view || Below(20) == 0) references.push_back(element);
  }
  for (const VYRISpecObject_var& callout : view->GetCallouts()) references.emplace_back(callout);
  // A selection of a drawn curve, which the annotation follows through the geometry that it projects.
  if (Below(4) == 0) {
    if (const std::optional<VYRI2DCurve_var> curve = Pick(view->GetSketch()->GetComponents<VYRI2DCurve>().Items())) {
      VYRI2DAssocSelection_var selection;
      if (SUCCEEDED(VYR2DAssocSelectionFactory::Create2DAssocSelection(*curve, nullptr, selection))) {
        references.emplace_back(selection);
      }
    }
  }
  if (view == top_->view && Below(4) == 0) {
    if (const std::optional<VYRIDrawItem_var> item = Pick(top_->hlr->GetItems().Items())) {
      VYRIDrwConnector_var connector;
      if (SUCCEEDED(VYRAnnServices::CreateCntrFromGenItem(*item, drawing_.container, connector))) {
        references.emplace_back(connector);
      }
    }
  }
  return references;
}

std::vector<VYRBaseUnknown_var> Soak::ListComponents() const {
  std::vector<VYRBaseUnknown_var> components;
  for (const VYRBaseUnknown_var& detail : FeaturesAnswering<VYRI2DDetail>(drawing_.document)) {
    if (VYRISpecObject_var(detail)->GetFather()) components.push_back(detail);
  }
  return components;
}

std::vector<VYRBaseUnknown_var> Soak::ListDittos() const {
  std::vector<VYRBaseUnknown_var> dittos;
  for (const VYRBaseUnknown_var& ditto : FeaturesAnswering<VYRI2DDitto>(drawing_.document)) {
    if (VYRISpecObject_var(ditto)->GetFather()) dittos.push_back(ditto);
  }
  return dittos;
}

std::vector<VYRBaseUnknown_var> Soak::ListDressUpLines() const {
  std::vector<VYRBaseUnknown_var> lines;
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (element->Answers<VYRIDrwAxisLine>() || element->Answers<VYRIDrwCenterLine>()) lines.push_back(element);
  }
  return lines;
}

// The drawn curves of the view, and the items that its generation made.
std::vector<VYRBaseUnknown_var> Soak::ListCurvesOf(const VYRIView_var& view) const {
  std::vector<VYRBaseUnknown_var> curves;
  for (const VYRI2DCurve_var& curve : view->GetSketch()->GetComponents<VYRI2DCurve>()) curves.emplace_back(curve);
  for (const GeneratedView* generated :
       {&*top_, &*section_, &*detail_, &*flange_, &*flangeSide_, &*knob_, &*knobBelow_}) {
    if (generated->view != view) continue;
    for (const VYRIDrawItem_var& item : generated->hlr->GetItems()) curves.emplace_back(item);
  }
  return curves;
}

double Soak::OddOr(double value) {
  if (Below(10) != 0) return value;
  return std::array{kNaN, kInfinity, -kInfinity, kFarOff, -value}[Below(5)];
}

void Soak::ExpectReported(const char* text) {
  std::vector<VYRLogEntry>& entries = log_.Entries();
  std::erase_if(entries, [text](const VYRLogEntry& entry) { return entry.text.find(text) != std::string::npos; });
}
