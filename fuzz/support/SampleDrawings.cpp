/*
 * Builds the small drawings that the fuzzer starts from. AddSample looks a name up in a table and
 * runs the function beside it, which fills the given drawing; a name that is not in the table is
 * taken as a late type. The simple samples draw straight into the main view. Those with generated
 * geometry first project a shaft into a view, sketch a profile in a second view, hand that to the
 * generative spec and then update, since the operators work from the finished profile.
 */
#include "fuzz/support/SampleDrawings.h"

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/embedded/VYRIInsertedObject.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/graphics/images/VYRVectorImage.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "host/system/VYRIUnknownList.h"
#include "orvane/factories/lines/GeneratedLines.h"
#include "orvane/fills/feature/VYRDrwAreaFillCompute_T4.h"
#include "tests/orvane/fills/AreaFillFixture.h"
#include "tests/support/Annotations.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/SampleImages.h"

namespace {

using Drawing = const VYRTestDrawing&;
using Annotations = VYRIDrwAnnotationFactory_var;

void AddCurves(Drawing drawing) {
  const VYRI2DWFFactory_var pen(drawing.view);
  pen->CreateCurve(VYRCurve2D::Ellipse({0, 0}, {20, 0}, 0.5));
  pen->CreateCurve(VYRCurve2D::Spline(std::vector<VYRMathPoint2D>{{0, 0}, {10, 15}, {30, 5}}));
  drawing.Arc({5, 5}, 10, 0, 2);
  // The two lines are parallel and 10 apart, so that a distance between them can be measured.
  const VYRPickedElements lines{{{drawing.Line({0, 0}, {30, 0})}, {drawing.Line({0, 10}, {30, 10})}}};
  VYRI2DConstraintFactory_var(drawing.view)->CreateConstraint(lines, ConstraintType::kDistance);
}

void AddAxisLines(Drawing drawing) {
  const Annotations view(drawing.view);
  const VYRBaseUnknown_var line = drawing.Line({0, 0}, {30, 0});
  const VYRBaseUnknown_var circle = drawing.Circle({50, 20}, 8);
  view->CreateAxisLine(line, drawing.Line({0, 10}, {30, 10}));
  view->CreateCenterLine(circle, nullptr);
  view->CreateThread(circle, line, ThreadType::kInside, /*quadrant=*/1);
}

// Fills a triangle around a round hole. The curves are gathered in one list, the polygon's sides
// first and then the circle.
void AddFillBetweenCurves(Drawing drawing) {
  VYRListValVYRBaseUnknown_var curves = VYRQueryAll<VYRBaseUnknown>(drawing.Polygon({{0, 0}, {40, 0}, {0, 40}}));
  curves.Append(drawing.Circle({10, 10}, 4));
  // The seed tells which area is meant. It lies inside the triangle, and about 11 from the centre
  // of the circle, whose radius is 4, so it is outside the hole.
  const VYRMathPoint2D seed(2, 2);
  VYRDrwAreaFillCompute_T4 compute;
  // The compute object keeps the area found here, and the creation below takes no curves of its
  // own. The two calls must stay in this order and on the same object.
  compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, curves, &seed);
  VYRIDrwAreaFill_var fill;
  compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/false);
}

void AddEachPattern(Drawing drawing) {
  const VYRHatchingPattern hatching(0, {{.angle = 30, .pitch = 4}, {.angle = 120, .pitch = 6}});
  const VYRColoringPattern coloring(0, 0xE6F0E1FF);
  const VYRMotifPattern motif = Motif();
  VYRDottingPattern dotting;
  dotting.pitch = 4;
  // The patterns differ in type, so they are walked through pointers to their common base. Each
  // gets a fill of its own on the same corners.
  for (const VYRPatternVisu* pattern : std::array<const VYRPatternVisu*, 4>{&hatching, &dotting, &coloring, &motif}) {
    const std::vector<VYRMathPoint2D> corners{{0, 0}, {20, 0}, {20, 10}, {0, 15}};
    VYRIDrwAreaFillModel_var(Annotations(drawing.view)->CreateAreaFill(corners, nullptr))->SetPatternFromValue(pattern);
  }
}

void AddSymbols(Drawing drawing) {
  const Annotations view(drawing.view);
  view->CreateBalloon(0, 0, 10, 10, u"1");
  view->CreateDatumFeature(0, 0, 20, 10, u"A");
  view->CreateDatumTarget(0, 0, 30, 10, u"4", u"A1", true);
  view->CreateGDT(40, 10);
  view->CreateRoughness(50, 10, u"3.2");
}

void AddAttachedAnnotations(Drawing drawing) {
  const VYRBaseUnknown_var line = drawing.Line({0, 0}, {30, 10});
  const VYRBaseUnknown_var circle = drawing.Circle({50, 20}, 8);
  const VYRIDrwAnnotation_var text = AddText(drawing.view, {10, 20});
  text->AttachPosition(line);
  text->AttachOrientation(line);
  // The leader ends at the leftmost point of the circle: centre 50 less radius 8 is 42.
  AddLeader(text, {42, 20})->TieTo(circle);
  // This text hangs on the other text, which itself hangs on the line, so a change of the line has
  // a chain to go through.
  AddText(drawing.view, {10, 40})->AttachPosition(text);

  // The arrow starts as a bare instance, without a factory call that would place it, so it is
  // added to the dress-up of the view by hand.
  const VYRIDrwArrow_var arrow = drawing.Instantiate(DfDrwArrow);
  drawing.view->GetDressUp()->AddArrow(arrow);
  arrow->SetHeadAssocPos(drawing.Instantiate(DfDrwAssociativePosition));
  arrow->SetHead(15, 5, line);
}

void AddDimensions(Drawing drawing) {
  const VYRBaseUnknown_var line = drawing.Line({0, 0}, {30, 0});
  AddDimension(drawing.view, DimensionType::kAngle, {line, drawing.Line({0, 0}, {30, 20})}, {20, 5});
  AddDimension(drawing.view, DimensionType::kDiameter, {drawing.Circle({50, 20}, 8)}, {65, 30});
  const auto length = AddDimension(drawing.view, DimensionType::kDistance, {line}, {15, -10});
  // The text is attached to a dimension rather than to geometry, so one annotation refers to
  // another of a different kind.
  AddText(drawing.view, {10, -20})->AttachPosition(length);
}

void AddPictures(Drawing drawing) {
  const auto strokes = VYRMake<VYRVectorImage>(10, 10);
  strokes->AddPolyline({{0, 0}, {10, 10}}, VYRColor{0, 0, 255});
  VYRIDrwPicture_var pixels;
  VYRIDrwPicture_var vectors;
  Annotations(drawing.view)->CreatePixelPicture(MakeSampleImage(4, 3), 0, 0, pixels, /*setInContext=*/true);
  Annotations(drawing.view)->CreateVectorPicture(strokes, 20, 0, vectors);
  VYRInsertObject(drawing.view, MakeSampleImage(2, 2)->WriteMemBMP(), {40, 0}, 30, 20);
}

// The circle is drawn into the component and not into the main view, so it shows there only
// through a ditto. The component joins the sheet before anything is drawn in it.
VYRI2DDetail_var AddComponent(Drawing drawing) {
  VYRI2DDetail_var component;
  drawing.factory->Create2DComponent(component, 0);
  drawing.sheet->AddView(component);
  drawing.Circle(VYRMathO2D, 5, component);
  return component;
}

// The inner component is placed in the outer one, and the outer one in the view. The two shifts
// add up: the centre of the inner circle lands at (10, 20), and its text, at (0, 6), lands at (10,
// 26).
void AddNestedDittos(Drawing drawing) {
  const VYRI2DDetail_var inner = AddComponent(drawing);
  const VYRI2DDetail_var outer = AddComponent(drawing);
  AddText(inner, {0, 6});
  VYRI2DDitto_var ditto;
  inner->PlaceDitto(outer, VYRMathTransformation2D::Translation({10, 0}), ditto);
  outer->PlaceDitto(drawing.view, VYRMathTransformation2D::Translation({0, 20}), ditto);
}

// Seen from above, a circle of radius 20.
GeneratedView GenerateShaft(Drawing drawing) { return {drawing.view, Shaft(20, 30), kTopView}; }

void AddDressedView(Drawing drawing) {
  const GeneratedView top = GenerateShaft(drawing);
  const VYRIDrawItem_var rim = top.ItemOf("Wall");
  CreateDrwCenterLine(top.Face("Wall"), top.Body(), top.product, top.view, VYRMathO2D, 20);
  Annotations(top.view)->CreateThread(rim, nullptr, ThreadType::kOutside, /*quadrant=*/0);
  // The end of the leader, 20 from the centre, lies on the rim that it is tied to.
  AddLeader(AddText(top.view, {30, 30}), {20, 0})->TieTo(rim);
}

// The profile is a separate view used as a sketch. It gets the plane of the top view, so that its
// coordinates mean the same as those in the shaft's view.
VYRISketch_var StartProfile(Drawing drawing) {
  const VYRIView_var profile = drawing.AddView();
  profile->GetGenerativeSpec()->SetProjectionPlane(kTopView);
  return profile;
}

void AddCallout(Drawing drawing, const VYRISpecObject_var& viewOperator) {
  VYRISpecObject_var callout;
  // A break view has a factory call of its own for its callout; the other operators share one. In
  // both cases the callout joins the main view before it is built.
  if (viewOperator.Answers<VYRIDrwBreakView>()) {
    drawing.factory->CreateBreakCallout(viewOperator, /*visibilityFlags=*/1, callout);
  } else {
    drawing.factory->CreateCalloutForView(viewOperator, 1, callout);
  }
  drawing.view->AddCallout(callout);
  callout->Build();
}

void AddViewAlongLine(Drawing drawing, bool isSection) {
  // GenerateShaft projects the part into the main view, which serves as the parent, and the same
  // part then goes into a new view that is shaped here.
  const GeneratedView shaped(drawing.AddView(), GenerateShaft(drawing).part, kTopView);
  const VYRIGenerSpec_var spec = shaped.view;
  const VYRISketch_var profile = StartProfile(drawing);
  // The line reaches 10 beyond the shaft of radius 20 on either side, so it crosses the whole of
  // it.
  drawing.Line({-30, 0}, {30, 0}, profile);
  if (isSection) {
    spec->AddSection(profile, /*unfold=*/false, /*type=*/0, VYRMathJ, drawing.view, /*sectionMode=*/0, nullptr,
                     nullptr);
  } else {
    spec->AddProjection(profile, VYRMathJ, drawing.view);
  }
  // The view began on the top plane. The operator works out the real one, so it has to be in the
  // list by now, and the plane has to be set before the update that generates the geometry.
  spec->SetProjectionPlane(VYRIDrwProjectionDriver_var(spec->GetOperatorList()[1])->ComputeViewPlane());
  shaped.Update();
  AddCallout(drawing, spec->GetOperatorList()[1]);
}

void AddDetailView(Drawing drawing, bool isRound) {
  const GeneratedView shaped(drawing.AddView(), GenerateShaft(drawing).part, kTopView);
  const VYRISketch_var profile = StartProfile(drawing);
  // Both profiles straddle the rim at x = 20, so that the clipping cuts through the outline. The
  // round one makes a full detail and the polygon a quick one.
  if (isRound) {
    drawing.Circle({20, 0}, 8, profile);
  } else {
    drawing.Polygon({{10, -5}, {30, -5}, {20, 10}}, profile);
  }
  shaped.view->GetGenerativeSpec()->AddClipping(profile, drawing.view, /*quick=*/!isRound);
  shaped.Update();
  AddCallout(drawing, shaped.view->GetGenerativeSpec()->GetOperatorList()[1]);
}

void AddBreakOut(Drawing drawing) {
  const GeneratedView top = GenerateShaft(drawing);
  const VYRISketch_var profile = StartProfile(drawing);
  drawing.Polygon({{10, -5}, {30, -5}, {20, 10}}, profile);
  const VYRMathPlane floor({0, 0, 15}, VYRMathI, VYRMathJ);
  // The same plane, at z = 15, is given for both depths. The main view itself is changed, so there
  // is no callout.
  top.view->GetGenerativeSpec()->AddBreakOut(profile, VYRMathK, floor, floor);
  top.Update();
}

void AddBreak(Drawing drawing) {
  const GeneratedView top = GenerateShaft(drawing);
  const VYRIGenerSpec_var spec = top.view;
  const VYRISketch_var profile = StartProfile(drawing);
  // The break lines stand at x = -5 and x = 5 and run from -30 to 30, past the rim on both sides.
  const VYRISpecObject_var first = drawing.Line({-5, -30}, {-5, 30}, profile);
  const VYRISpecObject_var second = drawing.Line({5, -30}, {5, 30}, profile);
  spec->AddBreakView(profile, VYRMathI2D, {first}, {second});
  VYRIUnknownList_var breaks;
  VYRIDrwBreakView_var(spec->GetBreakViewFeature())->GetBrokenLines(breaks);
  // The broken lines exist only once the break view does, and the shift has to be stored before
  // the update that applies it.
  VYRIDrwBrokenLines_var(breaks->Item(0))->SetTranslation(0, -6);
  top.Update();
  AddCallout(drawing, spec->GetBreakViewFeature());
  CreateDrwCenterLine(top.Face("Wall"), top.Body(), top.product, top.view, VYRMathO2D, 20);
}

struct Sample {
  const char* name;
  void (*add)(Drawing);
};

// The names are the first word of the stored inputs, so they must not hold blanks, and a renamed
// sample would be looked up as a late type. The order counts as well: a seed picks a sample by its
// index. The lambdas capture nothing, which lets them convert to plain function pointers.
constexpr Sample kSamples[] = {
    {"curves", AddCurves},
    {"axes", AddAxisLines},
    {"fill", AddFillBetweenCurves},
    {"patterns", AddEachPattern},
    {"symbols", AddSymbols},
    {"attached", AddAttachedAnnotations},
    {"dimensions", AddDimensions},
    {"pictures", AddPictures},
    {"dittos", AddNestedDittos},
    {"generated", AddDressedView},
    {"section", [](Drawing drawing) { AddViewAlongLine(drawing, /*isSection=*/true); }},
    {"auxiliary", [](Drawing drawing) { AddViewAlongLine(drawing, /*isSection=*/false); }},
    {"detail", [](Drawing drawing) { AddDetailView(drawing, /*isRound=*/true); }},
    {"quick-detail", [](Drawing drawing) { AddDetailView(drawing, /*isRound=*/false); }},
    {"breakout", AddBreakOut},
    {"broken", AddBreak},
};

}  // namespace

std::vector<std::string> ListSamples() {
  std::vector<std::string> names;
  for (const Sample& sample : kSamples) names.emplace_back(sample.name);
  return names;
}

void AddSample(const std::string& name, const VYRTestDrawing& drawing) {
  for (const Sample& sample : kSamples) {
    if (name == sample.name) return sample.add(drawing);
  }
  drawing.Instantiate(VYRLateType(name));
}
