// The soak's edits of area fills: fills of generated views, of closed curves of every shape and of islands, fills
// painted, named and stored in a style, and fills pasted onto a curve.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "host/drawing/components/VYRDfsDetailServices.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/drawing/knowledge/VYRIInstance.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/graphics/visu/VYRPathElement.h"
#include "host/graphics/visu/VYRVisPropertiesValues.h"
#include "host/projection/VYRAnnServices.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"
#include "host/sketch/interfaces/VYRICurveValue2D.h"
#include "host/system/VYRError.h"
#include "orvane/fills/feature/AreaFillLook.h"
#include "orvane/fills/feature/VYRDrwAreaFillCompute_T4.h"
#include "orvane/fills/feature/VYRDrwAreaFillServices.h"
#include "orvane/fills/feature/VYRIDrwAreaFillModel.h"
#include "orvane/fills/feature/VYRIDrwBreakElem.h"
#include "orvane/fills/patterns/VYRDftPatternToolBox.h"
#include "orvane/fills/patterns/VYRIDrwPattern.h"
#include "orvane/fills/patterns/VYRPatternVisu.h"
#include "tests/support/Solids.h"
#include "tests/system/Soak.h"

namespace {

using Map = VYRMathTransformation2D;

// Past the seven line types of an exploded hatching.
constexpr int kLineTypesOffered = 9;
constexpr int kLastHatchLineType = 7;
// Beyond fifty curves the search for a closed area preselects them. Of the two rims of a hole, the hidden one bounds
// nothing.
constexpr int kHolesOfThePerforatedPlate = 49;

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double kEndless = std::numeric_limits<double>::infinity();

// The box of the curves; empty without curves.
VYRMathBox2D BoxOf(const VYRListValVYRBaseUnknown_var& curves) {
  VYRMathBox2D box;
  for (const IDMCurve2D_var& curve : VYRQueryAll<IDMCurve2D>(curves)) {
    VYRMathPoint2D lower;
    VYRMathPoint2D upper;
    if (SUCCEEDED(curve->GetBox(lower, upper))) box.AddInside(VYRMathBox2D(lower, upper));
  }
  return box;
}

bool IsFill(const VYRBaseUnknown_var& element) { return element->Answers<VYRIDrwAreaFill>(); }

bool HasPieceWithoutCurve(const VYRIDrwAreaFill_var& fill) {
  for (int contour = 1; contour <= fill->GetNbOfInnerContours() + 1; ++contour) {
    for (const VYRIDrwBreakElem_var& piece : VYRQueryAll<VYRIDrwBreakElem>(fill->GetContourBreakElems(contour))) {
      if (!piece->GetCurve()) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<Soak::Edit> Soak::FillEdits() {
  return {
      {"fill a generated area", &Soak::FillGeneratedArea, 2},
      {"fill a closed curve", &Soak::FillClosedCurve, 1},
      {"paint or name a fill", &Soak::PaintFill, 2},
      {"keep a fill's pattern in a style", &Soak::StyleFill, 1},
      {"paste a fill onto a curve", &Soak::PasteFillOntoCurve, 1},
      {"explode a painted ditto", &Soak::ExplodePaintedDitto, 1},
  };
}

// The projection of the top view's through hole into the plate, as the user brings 3D geometry into a drawn view: a
// fill bounded by it follows its isolation.
// And a hatched ring as a component of its own, shown once in the plate; and a plate seen from above whose holes are
// so many that a search among them preselects its curves.
void Soak::AddFillScene() {
  const VYRICurveValue2D_var hole(top_->ItemOf("Through"));
  const VYRCurve2D projected = hole->GetCurveValue().Transformed(Map::Translation({-20, 0}));
  // Its source is the edge of the part, held as the drawing holds any geometry of the part: a generated item lasts only
  // until the next generation.
  VYRIDrwConnector_var edge;
  if (FAILED(VYRAnnServices::CreateCntrFromGenItem(hole, drawing_.container, edge))) {
    throw VYRError("The through hole is not linked to the part");
  }
  VYRI2DWFFactory_var(drawing_.view)->CreateImportedCurve(projected, edge);

  drawing_.factory->Create2DComponent(ring_, 0);
  VYRIAlias_var(ring_)->SetAlias("Ring");
  const VYRBaseUnknown_var rim = drawing_.Circle({0, 0}, 8, ring_);
  const VYRBaseUnknown_var bore = drawing_.Circle({0, 0}, 4, ring_);
  drawing_.sheet->AddView(ring_);
  VYRDrwAreaFillCompute_T4 compute;
  const VYRMathPoint2D inside{6, 0};
  VYRIDrwAreaFill_var fill;
  if (SUCCEEDED(compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, {rim, bore}, &inside))) {
    compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/false);
  }
  VYRI2DDitto_var ditto;
  VYRI2DDetail_var(ring_)->PlaceDitto(drawing_.view, Map::Translation({-40, 25}), ditto);

  perforated_.emplace(drawing_.AddView(otherSheet_), PlateWithHoles(kHolesOfThePerforatedPlate), kTopView);
}

// A seed in a region of what a view generated, and of what is drawn in it: now and then the user draws a line across
// first, so that the boundary mixes the two, and the fill rests on copies of the generated pieces. With many items the
// search preselects them.
void Soak::FillGeneratedArea() {
  const std::array<const GeneratedView*, 6> generated{&*top_,       &*section_, &*detail_,
                                                      &*auxiliary_, &*front_,   &*exploded_};
  const GeneratedView& shown = Below(4) == 0 ? *perforated_ : *generated[Below(static_cast<int>(generated.size()))];
  if (shown.view->IsNull()) return;
  VYRListValVYRBaseUnknown_var curves;
  for (const VYRIDrawItem_var& item : shown.hlr->GetItems()) {
    if (item->Answers<IDMCurve2D>()) curves.Append(item);
  }
  const VYRMathBox2D box = BoxOf(curves);
  if (box.IsEmpty()) return Refused(E_FAIL);
  if (Below(3) == 0) {
    const double y = box.GetYMin() + Below(11) / 10.0 * (box.GetYMax() - box.GetYMin());
    const VYRMathPoint2D start(box.GetXMin() - 5, y);
    VYRI2DWFFactory_var(shown.view)->CreateLine(start, {box.GetXMax() + 5, y});
  }
  for (const VYRI2DCurve_var& curve : shown.view->GetSketch()->GetComponents<VYRI2DCurve>()) curves.Append(curve);
  const double x = box.GetXMin() + Below(21) / 20.0 * (box.GetXMax() - box.GetXMin());
  const double y = box.GetYMin() + Below(21) / 20.0 * (box.GetYMax() - box.GetYMin());
  VYRMathPoint2D seed(x, y);
  // Now and then on a curve, which the search grows its curves from.
  if (Below(5) == 0) {
    const IDMCurve2D_var curve(curves[1 + Below(curves.Size())]);
    double start = 0;
    double end = 0;
    curve->GetParameterRange(start, end);
    const double middle = (start + end) / 2;
    curve->EvaluatePoints(std::span(&middle, 1), std::span(&seed, 1));
  }
  const bool isBad = Below(10) == 0;
  if (isBad) seed = VYRMathPoint2D(Below(2) == 0 ? kNotANumber : kEndless, y);
  const AFTolType tolerance = Below(3) == 0 ? AFTolType::kFine : AFTolType::kCoarse;
  VYRDrwAreaFillCompute_T4 compute;
  const HRESULT found = compute.IsThereAClosedAreaFromElements(tolerance, curves, &seed);
  // A seed that is not finite lies in no box.
  if (isBad) return ExpectStatus(found, E_FAIL, "IsThereAClosedAreaFromElements of a seed that is not finite");
  if (FAILED(found)) return Refused(found);
  VYRIDrwAreaFill_var fill;
  Refused(compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/Below(4) == 0));
}

// A closed curve of any shape drawn in the plate, or one that is there, filled around a point inside it with the
// plate's other curves, which may lie in it as islands or cross it. A circle drawn again over one that is there
// overlaps it all round.
void Soak::FillClosedCurve() {
  const VYRI2DWFFactory_var sketch(drawing_.view);
  const VYRMathPoint2D center = PointInPlate();
  // Now and then so small that no hatch line crosses it, which then shows its outline.
  const double radius = Below(5) == 0 ? Between(0.5, 1.5) : Between(3, 30);
  VYRI2DCurve_var drawn;
  bool isProjected = false;
  switch (Below(7)) {
    case 0: {
      const double ratio = Between(0.2, 0.9);
      drawn = sketch->CreateCurve(VYRCurve2D::Ellipse(center, {radius * std::cos(Between(0, 3)), radius}, ratio));
      break;
    }
    case 1: {
      const double side = radius;
      const std::array corners{center + VYRMathVector2D(-side, -side / 2), center + VYRMathVector2D(side, -side),
                               center + VYRMathVector2D(side / 2, side), center + VYRMathVector2D(-side, side / 3)};
      drawn = sketch->CreateCurve(VYRCurve2D::Spline(corners, /*closed=*/true));
      break;
    }
    case 2: {
      const std::vector<VYRBaseUnknown_var> circles = ListCircles(/*withGenerated=*/false);
      if (const std::optional<VYRBaseUnknown_var> circle = Pick(circles)) {
        drawn = sketch->CreateCurve(VYRICurveValue2D_var(*circle)->GetCurveValue());
      }
      break;
    }
    case 3: {
      // Two arcs of one circle that overlap, each of more than a half turn.
      const double start = Between(0, 3);
      sketch->CreateCurve(VYRCurve2D::Arc(center, radius, start, start + 4));
      drawn = sketch->CreateCurve(VYRCurve2D::Arc(center, radius, start + 2, start + 6.2));
      break;
    }
    case 4: {
      // A circle of a generated view brought into the plate, as the user projects 3D geometry.
      std::vector<VYRBaseUnknown_var> generated = ListCircles(/*withGenerated=*/true);
      std::erase_if(generated, [](const VYRBaseUnknown_var& circle) { return !circle.Answers<VYRIDrawItem>(); });
      if (const std::optional<VYRBaseUnknown_var> circle = Pick(generated)) {
        const VYRCurve2D& shape = VYRICurveValue2D_var(*circle)->GetCurveValue();
        const VYRMathVector2D shift = center - shape.Box().GetCenter();
        drawn = sketch->CreateImportedCurve(shape.Transformed(Map::Translation(shift)), nullptr);
        isProjected = true;
      }
      break;
    }
    default: drawn = sketch->CreateCircle(center, radius); break;
  }
  if (!drawn) return Refused(E_FAIL);
  VYRListValVYRBaseUnknown_var curves;
  for (const VYRI2DCurve_var& curve : drawing_.view->GetSketch()->GetComponents<VYRI2DCurve>()) curves.Append(curve);
  const VYRMathPoint2D middle = VYRICurveValue2D_var(drawn)->GetCurveValue().Box().GetCenter();
  const VYRMathPoint2D seed = middle + VYRMathVector2D(Between(-2, 2), Between(-2, 2));
  const AFTolType tolerance = Below(2) == 0 ? AFTolType::kFine : AFTolType::kCoarse;
  VYRDrwAreaFillCompute_T4 compute;
  if (const HRESULT found = compute.IsThereAClosedAreaFromElements(tolerance, curves, &seed); FAILED(found)) {
    return Refused(found);
  }
  VYRIDrwAreaFill_var fill;
  if (const HRESULT made = compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/Below(5) == 0); FAILED(made)) {
    return Refused(made);
  }
  if (!isProjected || Below(2) == 0) return;
  // The projection isolated forgets what it came from, and so does the fill that it bounds: it keeps its points.
  bool isBounded = false;
  for (int contour = 1; contour <= fill->GetNbOfInnerContours() + 1; ++contour) {
    for (const VYRIDrwBreakElem_var& piece : VYRQueryAll<VYRIDrwBreakElem>(fill->GetContourBreakElems(contour))) {
      isBounded = isBounded || piece->GetCurve() == drawn;
    }
  }
  Refused(VYRIIsolate_var(drawn)->Isolate());
  if (isBounded) Expect(fill->GetAreaFillType() == 1, "a fill whose projected boundary was isolated follows it still");
}

// As the graphic properties bar does, a colour, or as the tree does, a name; then what the readers of a fill see: its
// colour through knowledge, what a move takes along, its tolerance and the curves that bear it.
void Soak::PaintFill() {
  const std::optional<VYRBaseUnknown_var> element = Pick(ListAnswering(IsFill));
  if (!element) return;
  const VYRIDrwAreaFill_var fill(*element);
  switch (Below(3)) {
    case 0: {
      const unsigned red = Below(256);
      const unsigned green = Below(256);
      const auto blue = static_cast<unsigned>(Below(256));
      const VYRILineicGraphicProperties_var properties(fill);
      Refused(properties->SetColor(red, green, blue));
      unsigned r = 0;
      unsigned g = 0;
      unsigned b = 0;
      ExpectStatus(properties->GetColor(r, g, b), S_OK, "GetColor of a fill");
      // A pattern of no colour, as a motif is, reads black.
      const VYRIDrwPattern_var pattern(fill->GetPattern());
      const std::unique_ptr<VYRPatternVisu> value = pattern ? pattern->GetPatternDefinition() : nullptr;
      const bool isColored = !ListPatternColors(value.get()).empty();
      Expect(isColored ? r == red && g == green && b == blue : r == 0 && g == 0 && b == 0,
             "a fill reads another colour than it was given");
      break;
    }
    case 1: {
      const VYRIAlias_var alias(fill);
      const VYRUnicodeString name =
          Below(4) == 0 ? VYRUnicodeString() : VYRUnicodeString("Fill " + std::to_string(step_));
      alias->SetAlias(name);
      if (!name.IsEmpty()) Expect(alias->GetAlias() == name, "a fill does not go by the name that it was given");
      break;
    }
    default: {
      // Reads, which change nothing.
      ExpectNoChange(
          [&] {
            VYRIInstance_var(fill)->GetValue("Color");
            VYRIMove2D_var(fill)->GetMovedElements();
            AFTolType tolerance{};
            Refused(VYRDrwAreaFillServices::GetToleranceType(fill, tolerance));
            VYRListValVYRBaseUnknown_var support;
            VYRDrwAreaFillServices::GetListSupportGeometry(fill, support);
            // As the properties of a picked fill are shown: its layer, show and pick are its own, the rest of its
            // look its pattern's.
            const VYRIVisProperties_var properties(fill);
            const VisPropertyType asked = Below(2) == 0 ? VisPropertyType::kShow : VisPropertyType::kColor;
            VisGeometryType geometry = VisGeometryType::kDitto;
            int index = -1;
            const HRESULT home = properties->GetSubTypeFromPath(VYRPathElement(fill), asked, geometry, index);
            if (IsWholeElementProperty(asked)) {
              Expect(home == S_OK && geometry == VisGeometryType::kWhole && index == 0, "a fill shows no own property");
            } else {
              ExpectStatus(home, E_FAIL, "GetSubTypeFromPath of a fill's colour");
            }
            Expect(properties->AcceptsGeometryType(VisGeometryType::kWhole) == S_OK &&
                       FAILED(properties->AcceptsGeometryType(VisGeometryType::kLine)),
                   "a fill takes lines of its own");
            AFType type{};
            if (FAILED(VYRDrwAreaFillServices::GetType(fill, type))) return true;
            Expect(fill->GetAreaFillType() == static_cast<int>(type), "a fill tells two types");
            // Until idle time a fill keeps the pieces of a curve that went, and says so of each.
            if (type == AFType::kCurves && HasPieceWithoutCurve(fill)) {
              TakeMessage("GetListSupportGeometry of a fill whose curve went", "Failed to GetCurve");
              ExpectReported("Failed to GetCurve");
              // And when all went, that none is left.
              ExpectReported("List of support geometries is empty");
            }
            return true;
          },
          "after the reads of a fill");
      break;
    }
  }
}

// The pattern of a fill kept in its style, which writes it into the standard when the standard has no equal; first,
// now and then, a pattern of the standard of any kind, as the user picks one by name. Or a style given to the fill,
// which, where it names no pattern of the standard, draws the fill with the default hatching.
void Soak::StyleFill() {
  const std::optional<VYRBaseUnknown_var> element = Pick(ListAnswering(IsFill));
  if (!element) return;
  const VYRIDftElementWithStyle_var withStyle(*element);
  VYRIDftStyle_var style;
  switch (Below(4)) {
    case 0: {
      if (const HRESULT made = withStyle->CreateStyle("Soak " + std::to_string(step_), style); FAILED(made)) {
        return Refused(made);
      }
      // The standard holds what the styles of fills wrote into it, a pattern without name among others.
      const VYRUnicodeString name = Below(2) == 0 ? "No such pattern" : "";
      VYRListValVYRUnicodeString names;
      VYRList<PatternListType> types;
      VYRDftPatternToolBox::GetStdPatternList(names, types, *element);
      Refused(style->SetString("Pattern", kStyleOccurrence, name));
      Refused(withStyle->ApplyStyle(style, DftStyleApplyMode::kAll, DftStyleApplyContext::kUpgrade));
      if (std::ranges::find(names, name) != names.end()) return;
      const std::unique_ptr<VYRPatternVisu> shown =
          VYRIDrwPattern_var(VYRIDrwAreaFill_var(*element)->GetPattern())->GetPatternDefinition();
      const VYRHatchingPattern hatching(0, {{.angle = 45, .pitch = 3, .lineType = 1, .thickness = 1, .color = 112}});
      return Expect(shown && hatching.IsEqual(shown.get(), &hatching),
                    "a style that names no pattern of the standard does not give the default hatching");
    }
    case 1: {
      VYRListValVYRUnicodeString names;
      VYRList<PatternListType> types;
      std::unique_ptr<VYRPatternVisu> value;
      VYRDftPatternToolBox::GetStdPatternList(names, types, *element);
      if (names.Size() == 0) return Refused(E_FAIL);
      if (const HRESULT found = VYRDftPatternToolBox::GetStdPattern(names[Below(names.Size()) + 1], value, *element);
          FAILED(found)) {
        return Refused(found);
      }
      Refused(VYRIDrwAreaFillModel_var(*element)->SetPatternFromValue(value.get()));
      break;
    }
    default: break;
  }
  if (const HRESULT found = withStyle->GetStyle(style); FAILED(found)) return Refused(found);
  if (Below(4) == 0)
    return Refused(withStyle->ApplyStyle(style, DftStyleApplyMode::kAll, DftStyleApplyContext::kUpgrade));
  Refused(withStyle->GetStyleValues(style, DftStyleApplyMode::kAll, DftStyleApplyContext::kCreation));
}

// A fill pasted onto a closed curve, or onto one of a chain of curves, takes it as its boundary; onto an open curve it
// has none and goes.
void Soak::PasteFillOntoCurve() {
  const std::optional<VYRBaseUnknown_var> fill = Pick(ListAnswering(IsFill));
  if (!fill) return;
  const std::optional<VYRBaseUnknown_var> curve = Pick(ListCurvesOf(drawing_.view));
  if (!curve) return;
  if (VYRDrwCopyAndPaste({*fill}, *curve).Size() == 0) Refused(E_FAIL);
}

// A ditto given a colour, a line type and a thickness, each imposed on what it shows or not, then exploded: a fill
// among the copies takes them in its pattern, a line type beyond those of a hatching as a solid line.
void Soak::ExplodePaintedDitto() {
  std::optional<VYRBaseUnknown_var> ditto = Pick(ListDittos());
  // Half the time a new ditto of the hatched ring.
  if (VYRI2DDitto_var ring; Below(2) == 0) {
    const VYRMathPoint2D at = PointInPlate();
    if (SUCCEEDED(VYRI2DDetail_var(ring_)->PlaceDitto(drawing_.view, Map::Translation(at.AsVector()), ring))) {
      ditto = ring;
    }
  }
  if (!ditto) return;
  const int red = Below(256);
  const int green = Below(256);
  const int blue = Below(256);
  const int lineType = 1 + Below(kLineTypesOffered);
  VYRVisPropertiesValues look;
  look.SetColor(red, green, blue);
  look.SetLineType(lineType);
  look.SetWidth(1 + Below(4));
  const bool imposesLineType = Below(3) != 0;
  look.SetInheritance(VisPropertyType::kColor, Below(3) != 0);
  look.SetInheritance(VisPropertyType::kLineType, imposesLineType);
  look.SetInheritance(VisPropertyType::kWidth, Below(3) != 0);
  const VYRIVisProperties_var properties(*ditto);
  Refused(properties->SetPropertiesAtt(look, VisPropertyType::kAll, VisGeometryType::kDitto));
  Refused(properties->SetPropertiesAtt(look, VisPropertyType::kInheritance, VisGeometryType::kDitto));
  VYRListValVYRBaseUnknown_var copies;
  if (const HRESULT exploded = VYRDfsDittoServices::Explode(*ditto, copies); FAILED(exploded)) {
    return Refused(exploded);
  }
  if (!imposesLineType) return;
  const int expected = lineType <= kLastHatchLineType ? lineType : 1;
  for (const VYRIDrwAreaFill_var& fill : VYRQueryAll<VYRIDrwAreaFill>(copies)) {
    if (const VYRIDrwHatchingPattern_var hatching = fill->GetPattern()) {
      Expect(hatching->GetLineType() == expected, "an exploded hatching has line type " +
                                                      std::to_string(hatching->GetLineType()) + " instead of " +
                                                      std::to_string(expected));
    }
  }
}
