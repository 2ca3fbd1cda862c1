// The soak's edits of area fills: fills of generated views, of closed curves of every shape and of islands, fills
// painted, named and stored in a style, and fills pasted onto a curve.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/components/VYRDfsDetailServices.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDftStandard.h"
#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDftPattern.h"
#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/drawing/knowledge/VYRIInstance.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/graphics/images/VYRVectorImage.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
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
#include "orvane/fills/chooser/VYRPatternTable.h"
#include "orvane/fills/display/VYRDrwFillReps.h"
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

// The area that a fill covers: its outer contour less its holes, as polygons.
double AreaOf(const VYRIDrwAreaFill_var& fill) {
  VYRRawCollint counts;
  VYRRawColldouble coordinates;
  if (FAILED(VYRDrwAreaFillServices::GetContourListOfPointsCoord(fill, counts, coordinates))) return kNotANumber;
  double area = 0;
  int first = 0;
  for (int contour = 1; contour <= counts.Size(); ++contour) {
    double twice = 0;
    const int count = counts[contour];
    for (int point = 0; point < count; ++point) {
      const int next = (point + 1) % count;
      twice += coordinates[1 + 2 * (first + point)] * coordinates[2 + 2 * (first + next)] -
               coordinates[1 + 2 * (first + next)] * coordinates[2 + 2 * (first + point)];
    }
    area += (contour == 1 ? 1 : -1) * std::abs(twice) / 2;
    first += count;
  }
  return area;
}

// The scale of the view that a fill is drawn in, through which a pattern's lengths on paper become its own.
double ViewScaleOf(const VYRIDrwAreaFill_var& fill) {
  double scale = 1;
  if (VYRIDftViewMakeUp_var makeUp; SUCCEEDED(VYRDftModelToolbox::FindMakeup(GetViewOf(fill), makeUp))) {
    makeUp->GetScale(scale);
  }
  return scale;
}

// Within a fiftieth: the contours of curves are polygons, whose sides may cut a small arc short.
bool IsAbout(double area, double expected) { return std::abs(area - expected) <= 0.02 * expected + 0.01; }

struct VectorMotif {
  const char* file;
  float width;
  float height;
};
// The size of a vector picture is stored cut to whole units; one is thinner than a unit.
constexpr std::array kVectorMotifs{VectorMotif{"Crosses.vec", 10.7F, 20.2F}, VectorMotif{"Sliver.vec", 3, 0.4F}};
constexpr const char* kNoPictureFile = "Notes.vec";

// The longest whole characters of the text that fit in that many bytes.
std::string CutToWholeCharacters(const std::string& text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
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
      {"fill a room among many curves", &Soak::FillAmongManyCurves, 1},
      {"fill across an overlap or a seam", &Soak::FillAcrossOverlapOrSeam, 1},
      {"lay a vector picture as a motif", &Soak::LayVectorMotif, 1},
      {"name a pattern of the standard at length", &Soak::NamePatternAtLength, 1},
      {"fill from break elements", &Soak::FillFromBreakElements, 1},
      {"give a fill a pattern as a value", &Soak::GivePatternAsValue, 1},
      {"dot a square drawn with many points", &Soak::DotFillOfManyPoints, 1},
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
  AddRooms();
  for (const VectorMotif& motif : kVectorMotifs) {
    auto image = VYRMake<VYRVectorImage>(motif.width, motif.height);
    image->AddPolygon({{0, 0}, {motif.width, 0}, {0, motif.height}}, VYRColor::FromChannels(200, 40, 0, 255));
    if (FAILED(image->WriteToFile(motifFolder_.Path() / motif.file))) throw VYRError("A motif cannot be written");
  }
  motifFolder_.Write(kNoPictureFile, "not a picture");
}

// A frame of four walls around a room with a pillar whose wall across leaves a gap narrower than a pixel of the
// search, a hall with a sloped wall and a pillar, a closed spline and an ellipse, and fifty strokes aside, in a view of
// their own.
void Soak::AddRooms() {
  roomCurves_.clear();
  rooms_ = drawing_.AddView(otherSheet_);
  const VYRI2DWFFactory_var sketch(rooms_);
  const std::vector<VYRMathPoint2D> frame{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
  const std::vector<VYRMathPoint2D> room{{100, 100}, {500, 100}, {500, 200}, {100, 200}};
  const std::array<VYRMathPoint2D, 4> blob{{{700, 700}, {900, 650}, {880, 880}, {650, 850}}};
  std::vector<VYRCurve2D> curves{VYRCurve2D::Polyline(frame, /*closed=*/true),
                                 VYRCurve2D::Polyline(room, /*closed=*/true),
                                 VYRCurve2D::Line({300, 100}, {300, 199.8}),
                                 VYRCurve2D::Line({400, 50}, {400, 250}),
                                 VYRCurve2D::Line({400, 400}, {600, 430}),
                                 VYRCurve2D::Line({600, 430}, {600, 600}),
                                 VYRCurve2D::Line({600, 600}, {400, 600}),
                                 VYRCurve2D::Line({400, 600}, {400, 400}),
                                 VYRCurve2D::Circle({500, 520}, 40),
                                 VYRCurve2D::Spline(blob, /*closed=*/true),
                                 VYRCurve2D::Ellipse({200, 800}, {80, 0}, 0.5),
                                 VYRCurve2D::Circle({150, 150}, 10)};
  for (int stroke = 0; stroke < 50; ++stroke)
    curves.push_back(VYRCurve2D::Line({200.0 + stroke, 0}, {200.0 + stroke, 10}));
  for (const VYRCurve2D& curve : curves) roomCurves_.emplace_back(sketch->CreateCurve(curve), curve.Box());
}

bool Soak::AreRoomsAsDrawn() const {
  if (rooms_->IsNull()) return false;
  const auto drawn = rooms_->GetSketch()->GetComponents<VYRI2DCurve>();
  if (drawn.Size() != static_cast<int>(roomCurves_.size())) return false;
  return std::ranges::all_of(roomCurves_, [](const auto& curve) {
    const VYRICurveValue2D_var value(curve.first);
    const VYRIDrwEltInView_var inView(curve.first);
    if (!value || !inView || !inView->GetElementView()) return false;
    const VYRMathBox2D box = value->GetCurveValue().Box();
    return box.GetLow() == curve.second.GetLow() && box.GetHigh() == curve.second.GetHigh();
  });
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
  const double seedX = Between(-2, 2);
  const VYRMathPoint2D seed = middle + VYRMathVector2D(seedX, Between(-2, 2));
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
            // A fill that was given the pattern of another fill loses it when that one takes another, and one given
            // what is no pattern holds none.
            if (!VYRIDrwPattern_var(fill->GetPattern()))
              TakeMessage("GetValue of the colour of a fill without pattern", "AreaFillProperties");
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
  StyleFill(*element);
  CoarsenTooFineDotting(*element);
}

void Soak::StyleFill(const VYRBaseUnknown_var& fill) {
  const VYRIDftElementWithStyle_var withStyle(fill);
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
      VYRDftPatternToolBox::GetStdPatternList(names, types, fill);
      Refused(style->SetString("Pattern", kStyleOccurrence, name));
      Refused(withStyle->ApplyStyle(style, DftStyleApplyMode::kAll, DftStyleApplyContext::kUpgrade));
      if (std::ranges::find(names, name) != names.end()) return;
      const std::unique_ptr<VYRPatternVisu> shown =
          VYRIDrwPattern_var(VYRIDrwAreaFill_var(fill)->GetPattern())->GetPatternDefinition();
      const VYRHatchingPattern hatching(0, {{.angle = 45, .pitch = 3, .lineType = 1, .thickness = 1, .color = 112}});
      return Expect(shown && hatching.IsEqual(shown.get(), &hatching),
                    "a style that names no pattern of the standard does not give the default hatching");
    }
    case 1: {
      VYRListValVYRUnicodeString names;
      VYRList<PatternListType> types;
      std::unique_ptr<VYRPatternVisu> value;
      VYRDftPatternToolBox::GetStdPatternList(names, types, fill);
      if (names.Size() == 0) return Refused(E_FAIL);
      if (const HRESULT found = VYRDftPatternToolBox::GetStdPattern(names[Below(names.Size()) + 1], value, fill);
          FAILED(found)) {
        return Refused(found);
      }
      Refused(VYRIDrwAreaFillModel_var(fill)->SetPatternFromValue(value.get()));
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
// has none and goes. Half the time the user first draws a chain around a point of the plate, closed or now and then
// open, and pastes onto one of its sides: the copy then rests on every side, from that one back against the chain.
void Soak::PasteFillOntoCurve() {
  const std::optional<VYRBaseUnknown_var> fill = Pick(ListAnswering(IsFill));
  if (!fill) return;
  if (Below(2) == 0) {
    const std::optional<VYRBaseUnknown_var> curve = Pick(ListCurvesOf(drawing_.view));
    if (curve && VYRDrwCopyAndPaste({*fill}, *curve).Size() == 0) Refused(E_FAIL);
    return;
  }
  const VYRMathPoint2D center = PointInPlate();
  const int sides = 3 + Below(3);
  const double radius = Between(3, 15);
  const bool isClosed = Below(4) != 0;
  std::vector<VYRMathPoint2D> corners;
  for (int corner = 0; corner < sides; ++corner) {
    corners.push_back(center + VYRMathVector2D::FromRadians(2 * std::numbers::pi * corner / sides) * radius);
  }
  const VYRListValVYRI2DCurve_var chain = VYRI2DWFFactory_var(drawing_.view)->CreateChain(corners, isClosed);
  // The plate may have been removed, as the public interface can.
  if (chain.IsEmpty()) return Refused(E_FAIL);
  const int onto = 1 + Below(chain.Size());
  const auto copies = VYRQueryAll<VYRIDrwAreaFill>(VYRDrwCopyAndPaste({*fill}, chain[onto]));
  if (!isClosed) return Expect(copies.IsEmpty(), "a fill pasted onto an open chain stays");
  Expect(copies.Size() == 1, "a fill pasted onto a closed chain goes");
  if (copies.Size() != 1) return;
  VYRListValVYRBaseUnknown_var expected;
  for (int side = 0; side < chain.Size(); ++side) expected.Append(chain[1 + (onto - 1 - side + sides) % sides]);
  VYRListValVYRBaseUnknown_var curves;
  Refused(VYRIDrwAreaFillModel_var(copies[1])->GetContourCurves(1, curves));
  Expect(copies[1]->GetNbOfInnerContours() == 0 && curves == expected,
         "a fill pasted onto a closed chain rests on other curves than its sides, in chain order");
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
  // A copy of a fill that holds no pattern, or what is none, says so as it takes the ditto's look.
  for (const VYRIDrwAreaFill_var& fill : VYRQueryAll<VYRIDrwAreaFill>(copies)) {
    if (!VYRIDrwPattern_var(fill->GetPattern())) ExpectReported("[File: AreaFillProperties.cpp");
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

// A seed in a room among more curves than the search takes at once, so that it preselects them by pixels that draw
// every kind of curve. The pixels close the gap of the wall across the first room, so the curves of the part beyond
// are found again by the widening, which passes over the pillar; the seed by the sloped wall lies, among the pixels,
// beyond it. While the rooms stand as drawn, the fill covers what they bound. The other edits take the rooms apart
// soon, deleting and moving their curves, so most searches first build them anew in a view of their own; the rooms are
// taken in turn.
void Soak::FillAmongManyCurves() {
  if (!AreRoomsAsDrawn() && Below(4) != 0) {
    if (!rooms_->IsNull()) Refused(VYRDeleteFeature(rooms_));
    AddRooms();
  }
  if (rooms_->IsNull()) return;
  struct Room {
    VYRMathPoint2D seed;
    double area;  // NaN where the curves are no polygon
  };
  const VYRMathPoint2D corner{400, 400};
  const VYRMathVector2D wall = VYRMathPoint2D(600, 430) - corner;
  const VYRMathVector2D across = VYRMathVector2D(-wall.y, wall.x).Normalized();
  const std::array<Room, 7> kRooms{{
      {{200, 150}, 30000 - 100 * std::numbers::pi},
      {{450, 150}, 10000},
      {corner + wall * 0.725 + across * 0.05, 200 * 185 - 1600 * std::numbers::pi},
      {{500, 520}, 1600 * std::numbers::pi},
      {{780, 760}, kNotANumber},
      {{200, 800}, std::numbers::pi * 80 * 40},
      {{2000, 2000}, kNotANumber},
  }};
  const Room& room = kRooms[roomInTurn_++ % kRooms.size()];
  const bool isBad = Below(10) == 0;
  const VYRMathPoint2D seed = isBad ? VYRMathPoint2D(room.seed.x, Below(2) == 0 ? kNotANumber : kEndless) : room.seed;
  const bool isAsDrawn = AreRoomsAsDrawn();
  VYRListValVYRBaseUnknown_var curves;
  // Now and then with what bounds nothing, which the search leaves out.
  if (const std::optional<VYRBaseUnknown_var> fill = Pick(ListAnswering(IsFill)); fill && Below(4) == 0)
    curves.Append(*fill);
  for (const VYRI2DCurve_var& curve : rooms_->GetSketch()->GetComponents<VYRI2DCurve>()) curves.Append(curve);
  const AFTolType tolerance = Below(3) == 0 ? AFTolType::kFine : AFTolType::kCoarse;
  VYRDrwAreaFillCompute_T4 compute;
  const HRESULT found = compute.IsThereAClosedAreaFromElements(tolerance, curves, &seed);
  if (isBad) return ExpectStatus(found, E_FAIL, "IsThereAClosedAreaFromElements of a seed that is not finite");
  // Outside the frame no curve bounds the seed.
  if (isAsDrawn && room.seed.x > 1000) return ExpectStatus(found, E_FAIL, "IsThereAClosedAreaFromElements outside");
  if (isAsDrawn) Expect(SUCCEEDED(found), "no fill in a room among many curves");
  if (FAILED(found)) return Refused(found);
  VYRIDrwAreaFill_var fill;
  if (const HRESULT made = compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/Below(4) == 0); FAILED(made)) {
    return Refused(made);
  }
  if (!isAsDrawn || std::isnan(room.area)) return;
  const double area = AreaOf(fill);
  Expect(IsAbout(area, room.area),
         "a fill among many curves covers " + std::to_string(area) + " instead of " + std::to_string(room.area));
}

// A circle with curves that overlap it or each other and cut it there, or that meet or pass its seam, filled on one
// side of a line through its centre. Cuts inside an overlap are dropped, those next to the seam are taken onto it.
void Soak::FillAcrossOverlapOrSeam() {
  const VYRI2DWFFactory_var sketch(drawing_.view);
  const VYRMathPoint2D center = PointInPlate();
  const double radius = Between(5, 20);
  const auto at = [&](double x, double y) { return center + VYRMathVector2D(x * radius, y * radius); };
  std::vector<VYRCurve2D> curves{VYRCurve2D::Circle(center, radius)};
  // The line through the centre that halves the circle.
  VYRCurve2D across = VYRCurve2D::Line(at(0, -2), at(0, 2));
  double share = 0.5;
  // The figures in turn, each at the coarse and at the fine tolerance.
  const int turn = figureInTurn_++;
  const int figure = turn % 5;
  switch (figure) {
    case 0:
      // The circle twice: the line cuts the second one inside its overlap with the first.
      curves.push_back(VYRCurve2D::Circle(center, radius));
      break;
    case 1:
      // An arc over the last sixth of the circle, up to its seam.
      curves.insert(curves.begin(), VYRCurve2D::Arc(center, radius, 5 * std::numbers::pi / 3, 2 * std::numbers::pi));
      break;
    case 2:
      // An arc across the seam, from the last sixth of the circle on to its first twelfth: the overlap ends a period on
      // from where the circle's range ends.
      curves.insert(curves.begin(),
                    VYRCurve2D::Arc(center, radius, 5 * std::numbers::pi / 3, 13 * std::numbers::pi / 6));
      break;
    case 3: {
      // A line from the centre that meets the circle next to its seam, closer than the fine tolerance.
      const double offset = Below(2) == 0 ? 0.0005 : -0.0005;
      curves.push_back(VYRCurve2D::Line(center + VYRMathVector2D(0, offset), at(2, 0) + VYRMathVector2D(0, offset)));
      share = 0.25;
      break;
    }
    default:
      // Two lines along one another through the centre, which the line across cuts where they overlap.
      curves.push_back(VYRCurve2D::Line(at(-2, 0), at(0.5, 0)));
      curves.push_back(VYRCurve2D::Line(at(2, 0), at(-0.5, 0)));
      share = 0.25;
      break;
  }
  curves.push_back(across);
  VYRListValVYRBaseUnknown_var drawn;
  for (const VYRCurve2D& curve : curves) {
    // The plate may have been removed, as the public interface can.
    const VYRI2DCurve_var made = sketch->CreateCurve(curve);
    if (!made) return Refused(E_FAIL);
    drawn.Append(made);
  }
  const bool isBad = Below(10) == 0;
  const VYRMathPoint2D seed = isBad ? VYRMathPoint2D(kNotANumber, center.y) : at(0.3, 0.3);
  const AFTolType tolerance = turn / 5 % 2 == 0 ? AFTolType::kFine : AFTolType::kCoarse;
  VYRDrwAreaFillCompute_T4 compute;
  const HRESULT found = compute.IsThereAClosedAreaFromElements(tolerance, drawn, &seed);
  if (isBad) return ExpectStatus(found, E_FAIL, "IsThereAClosedAreaFromElements of a seed that is not finite");
  const std::string drawnAs = " (figure " + std::to_string(figure) + " at " + std::to_string(center.x) + ", " +
                              std::to_string(center.y) + ", radius " + std::to_string(radius) + ", tolerance " +
                              std::to_string(static_cast<int>(tolerance)) + ")";
  Expect(SUCCEEDED(found), "no fill across an overlap or a seam" + drawnAs);
  if (FAILED(found)) return Refused(found);
  VYRIDrwAreaFill_var fill;
  if (const HRESULT made = compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/Below(4) == 0); FAILED(made)) {
    return Refused(made);
  }
  const double expected = share * std::numbers::pi * radius * radius;
  const double area = AreaOf(fill);
  Expect(IsAbout(area, expected), "a fill across an overlap or a seam covers " + std::to_string(area) + " instead of " +
                                      std::to_string(expected) + drawnAs);
}

// A motif of a vector picture, named in a file, as a client program gives one or as a value: the picture is embedded
// once with its size cut to whole units, and gives no material, since only pixels are laid over an area. A file that
// holds no picture embeds none.
void Soak::LayVectorMotif() {
  const std::optional<VYRBaseUnknown_var> element = Pick(ListAnswering(IsFill));
  if (!element) return;
  const VYRIDrwAreaFill_var fill(*element);
  const bool isBad = Below(6) == 0;
  const VectorMotif& motif = kVectorMotifs[Below(static_cast<int>(kVectorMotifs.size()))];
  const std::string file = (motifFolder_.Path() / (isBad ? kNoPictureFile : motif.file)).string();
  VYRIDrwMotifPattern_var pattern;
  if (Below(2) == 0) {
    VYRISpecObject_var made;
    if (const HRESULT created = drawing_.factory->CreateMotifPattern(made); FAILED(created)) return Refused(created);
    ExpectStatus(VYRIDftMotifPattern_var(made)->SetMotifName(VYRUnicodeString(file).Units().c_str()), S_OK,
                 "SetMotifName");
    fill->SetPattern(made);
    pattern = made;
  } else {
    VYRMotifPattern value;
    value.fileName = file;
    value.scale = Between(0, 3);
    value.angle = Between(-90, 90);
    value.name = "Vector motif";
    if (const HRESULT set = VYRIDrwAreaFillModel_var(fill)->SetPatternFromValue(&value); FAILED(set)) {
      return Refused(set);
    }
    pattern = fill->GetPattern();
  }
  Expect(pattern != nullptr, "a fill holds no motif that it was given");
  if (!pattern) return;
  Expect(pattern->GetMotif() == VYRUnicodeString(file), "a motif keeps another name than it was given");
  Expect(!pattern->GetPixelImage() && !pattern->GetMaterialFromImage(), "a vector motif gives pixels");
  const VYRVectorImage_var image = pattern->GetVectorImage();
  if (isBad) return Expect(!image, "a file that holds no picture embeds one");
  Expect(image && image->GetWidth() == motif.width && image->GetHeight() == motif.height,
         "a vector motif embeds another picture");
  // The picture is embedded once: a new name, or a picture given, leaves it.
  if (Below(2) == 0) {
    const VectorMotif& other = kVectorMotifs[Below(static_cast<int>(kVectorMotifs.size()))];
    pattern->SetMotif((motifFolder_.Path() / other.file).string());
  } else {
    pattern->SetVectorImage(Below(2) == 0 ? nullptr : VYRMake<VYRVectorImage>(1, 1));
  }
  const VYRVectorImage_var kept = pattern->GetVectorImage();
  Expect(kept && kept->GetWidth() == motif.width, "a vector motif embeds a picture again");
}

// A pattern of the standard renamed at length, as its file may name it, with a character of several bytes across the
// limit of a name or a long name. The chooser's table shows the whole characters that fit, and the standard still
// gives the pattern by its whole name.
void Soak::NamePatternAtLength() {
  const std::optional<VYRBaseUnknown_var> element = Pick(ListAnswering(IsFill));
  if (!element) return;
  const VYRIDftStandard_var standard = VYRIDftElementWithStandard_var(*element)->GetStandard();
  if (!standard) return Refused(E_FAIL);
  int hatchings = 0;
  if (FAILED(standard->GetGroupSize("Patterns.hatching", hatchings)) || hatchings == 0) return Refused(E_FAIL);
  // Characters of two, three and four bytes, which begin up to three bytes before the limit.
  constexpr std::array<const char*, 3> kWide{"é", "€", "𝄞"};
  const std::size_t limit = Below(2) == 0 ? 16 : 48;
  const std::size_t before = limit - Below(4);
  const std::string start = "Soak " + std::to_string(step_) + " ";
  const std::string name = start + std::string(before - std::min(before, start.size()), 'x') + kWide[Below(3)] + "fin";
  const int occurrence = 1 + Below(hatchings);
  if (const HRESULT set = standard->SetString("Patterns.hatching.Name", occurrence, name); FAILED(set)) {
    return Refused(set);
  }
  std::vector<VYRUnicodeString> names;
  Refused(standard->GetStrings("Patterns.hatching.Name", names));
  VYRPatternTable table;
  table.InitDynamicPrjFromStdr(VYRIDftElementWithStandard_var(*element));
  const VYRPatternVisu* shown = nullptr;
  for (int position = 1; position < table.GetCount() && !shown; ++position) {
    const VYRPatternVisu* pattern = table.GetPattern(position);
    if (pattern->type == PatternType::kHatching && pattern->longName.GetText() == CutToWholeCharacters(name, 48))
      shown = pattern;
  }
  Expect(shown != nullptr, "the chooser shows no pattern of the long name");
  if (!shown) return;
  Expect(shown->name.GetText() == VYRUnicodeString(CutToWholeCharacters(name, 16)),
         "the chooser cuts a pattern's name otherwise than after its whole characters");
  std::unique_ptr<VYRPatternVisu> value;
  ExpectStatus(VYRDftPatternToolBox::GetStdPattern(name, value, *element), S_OK, "GetStdPattern by a long name");
  if (value) Refused(VYRIDrwAreaFillModel_var(*element)->SetPatternFromValue(value.get()));
}

// A fill made through the annotation factory of a view from copies of the break elements of a fill there, with a
// pattern of its own, with none (and so its style), or with what is no pattern. A generated item is taken as none,
// since it goes at the next generation of its view. No break element is refused, and so is what is none.
void Soak::FillFromBreakElements() {
  std::vector<VYRBaseUnknown_var> fills = ListAnswering(IsFill);
  std::erase_if(fills,
                [](const VYRBaseUnknown_var& fill) { return VYRIDrwAreaFill_var(fill)->GetAreaFillType() != 0; });
  const std::optional<VYRBaseUnknown_var> model = Pick(fills);
  if (!model) return;
  const VYRIView_var view = VYRIDrwEltInView_var(*model)->GetElementView();
  const VYRIDrwAnnotationFactory_var factory(view);
  if (!factory) return Refused(E_FAIL);
  VYRISpecObject_var pattern;
  switch (Below(4)) {
    case 0: drawing_.factory->CreateHatchingPattern(pattern); break;
    case 1: break;
    case 2: {
      // What is no pattern, which the fill then holds as one, and draws as its outline.
      const std::vector<VYRBaseUnknown_var> curves = ListCurvesOf(view);
      if (!curves.empty()) pattern = *Pick(curves);
      break;
    }
    default: pattern = VYRIDrwAreaFill_var(*model)->GetPattern(); break;
  }
  switch (Below(8)) {
    case 0: {
      VYRIDrwAreaFill_var fill;
      ExpectNoChange(
          [&] {
            fill = factory->CreateAreaFillFromFeatureList({}, pattern, "");
            return true;
          },
          "after a fill of no break element");
      TakeMessage("CreateAreaFillFromFeatureList of none", "No break elems given to factory");
      return ExpectStatus(fill ? S_OK : E_FAIL, E_FAIL, "CreateAreaFillFromFeatureList of none");
    }
    case 1: {
      // Curves in place of break elements, which give no contour, and so no fill.
      VYRListValVYRISpecObject_var curves;
      for (const VYRIDrwBreakElem_var& piece :
           VYRQueryAll<VYRIDrwBreakElem>(VYRIDrwAreaFill_var(*model)->GetFirstContourBreakElems())) {
        if (const VYRISpecObject_var curve = piece->GetCurve()) curves.Append(curve);
      }
      if (curves.IsEmpty()) return;
      VYRIDrwAreaFill_var fill;
      ExpectNoChange(
          [&] {
            fill = factory->CreateAreaFillFromFeatureList(curves, pattern, "");
            return true;
          },
          "after a fill of what is no break element");
      ExpectReported("Only VYRIDrwBreakElem elements are allow");
      ExpectReported("NULL handler");
      return ExpectStatus(fill ? S_OK : E_FAIL, E_FAIL, "CreateAreaFillFromFeatureList of curves");
    }
    default: break;
  }
  // A piece whose curve went leaves the copy without a contour.
  if (HasPieceWithoutCurve(*model)) return;
  VYRListValVYRISpecObject_var pieces;
  for (const VYRISpecObject_var& piece : VYRIDrwAreaFill_var(*model)->GetFirstContourBreakElems())
    pieces.Append(piece->InstanciateForCopy(drawing_.container));
  // Until idle time a fill may keep pieces that no longer meet, and their copies then bound nothing.
  const VYRIDrwAreaFill_var fill = factory->CreateAreaFillFromFeatureList(pieces, pattern, "Soak");
  if (!fill) return Refused(E_FAIL);
  Expect(fill->GetFirstContourBreakElems() == pieces, "a fill from break elements rests on others");
  if (pattern.Answers<VYRIDrawItem>()) return Expect(fill->GetPattern() != pattern, "a fill keeps a generated item");
  if (pattern) Expect(fill->GetPattern() == pattern, "a fill from break elements takes another pattern");
}

// A pattern given to a fill as a value, as a client program or a dialog makes one: a dotting, a coloring, a hatching of
// one to three hatches, or a pattern of no kind, which the fill then holds and draws as its outline. Read back through
// the public interface, a dotting gives its values. A value with a real that is not finite is refused, and changes
// nothing. A dotting too fine for the fill, as every other one is, is refused as the fill is drawn.
void Soak::GivePatternAsValue() {
  const std::optional<VYRBaseUnknown_var> element = Pick(ListAnswering(IsFill));
  if (!element) return;
  const VYRIDrwAreaFill_var fill(*element);
  std::unique_ptr<VYRPatternVisu> value;
  bool isTooFine = false;
  switch (Below(4)) {
    case 0: {
      auto dotting = std::make_unique<VYRDottingPattern>();
      dotting->pitch = static_cast<float>(RealOr(0.5, 4));
      // One so fine that the fill would take some four million dots.
      if (const double area = AreaOf(fill); tooFineInTurn_++ % 2 == 0 && area > 0 && std::isfinite(area)) {
        dotting->pitch = static_cast<float>(ViewScaleOf(fill) * std::sqrt(area / 4e6));
        isTooFine = dotting->pitch > 0;
      }
      dotting->brightness = Below(300);
      dotting->color = static_cast<std::uint32_t>(random_());
      dotting->zigZag = Below(2) == 0;
      value = std::move(dotting);
      break;
    }
    case 1: value = std::make_unique<VYRColoringPattern>(0, static_cast<std::uint32_t>(random_())); break;
    case 2: {
      auto hatching = std::make_unique<VYRHatchingPattern>();
      for (int count = 1 + Below(3); count > 0; --count) {
        const auto offset = static_cast<float>(RealOr(0, 2));
        const auto angle = static_cast<float>(RealOr(0, 180));
        const auto pitch = static_cast<float>(RealOr(1, 5));
        hatching->hatches.push_back({.offset = offset,
                                     .angle = angle,
                                     .pitch = pitch,
                                     .lineType = 1 + Below(4),
                                     .thickness = 1 + Below(3),
                                     .color = static_cast<std::uint32_t>(random_())});
      }
      value = std::move(hatching);
      break;
    }
    default: {
      // A pattern of no kind is only made as a feature: a fill keeps a pattern of a kind from a value.
      VYRIDrwPattern_var pattern;
      const VYRPatternVisu none;
      if (const HRESULT made = VYRDftPatternToolBox::CreatePatternFromPatternVisu(drawing_.factory, &none, pattern);
          FAILED(made)) {
        return Refused(made);
      }
      fill->SetPattern(pattern);
      return Expect(VYRISpecObject_var(pattern) == fill->GetPattern(), "a fill does not hold a pattern of no kind");
    }
  }
  const auto isFinite = [](float real) { return std::isfinite(real); };
  bool isBad = false;
  if (const auto* dotting = VYRPatternAs<VYRDottingPattern>(value.get())) isBad = !isFinite(dotting->pitch);
  if (const auto* hatching = VYRPatternAs<VYRHatchingPattern>(value.get())) {
    for (const VYRHatch& hatch : hatching->hatches)
      isBad = isBad || !isFinite(hatch.offset) || !isFinite(hatch.angle) || !isFinite(hatch.pitch);
  }
  HRESULT status = E_FAIL;
  const VYRIDrwAreaFillModel_var model(fill);
  if (isBad) {
    ExpectNoChange(
        [&] {
          status = model->SetPatternFromValue(value.get());
          return true;
        },
        "after a pattern of a value that is not finite");
    return ExpectStatus(status, E_INVALIDARG, "SetPatternFromValue of a real that is not finite");
  }
  ExpectStatus(model->SetPatternFromValue(value.get()), S_OK, "SetPatternFromValue");
  const std::unique_ptr<VYRPatternVisu> held = VYRIDrwPattern_var(fill->GetPattern())->GetPatternDefinition();
  Expect(value->IsEqual(value.get(), held.get()), "a fill holds another pattern than the value that it was given");
  const VYRIDftDottingPattern_var dotting = fill->GetPattern();
  const auto* given = VYRPatternAs<VYRDottingPattern>(value.get());
  if (!dotting || !given) return;
  const DottingValues expected{given->pitch, static_cast<unsigned>(given->brightness), given->zigZag, given->color};
  Expect(ReadDotting(dotting) == expected, "a dotting reads other values than it was given");
  const bool isCoarsened = CoarsenTooFineDotting(fill);
  if (isTooFine) Expect(isCoarsened, "a dotting of millions of dots is not refused as its fill is drawn");
}

// A dotted square drawn as a polyline of so many points, as a client program brings in the outline of a scan, that
// it passes what the packed contours of the kernel hold: 65,535 points in a contour, or a hole placed behind that many
// words. Its dots are then laid by the grid, and they are those of the same square drawn by its corners, which the
// kernel dots. A pitch so fine that it makes a million dots or more gives none by either road, and says so. The client
// takes both squares away again: a curve of that many points would weigh on every later step of the soak.
void Soak::DotFillOfManyPoints() {
  // The plate may have been removed, as the public interface can.
  if (drawing_.view->IsNull()) return Refused(E_FAIL);
  const VYRI2DWFFactory_var sketch(drawing_.view);
  const VYRMathPoint2D place = PointInPlate();
  const double side = Between(5, 20);
  // The pitch on paper, which the view's scale turns into one in the view: a few to sixty dots along a side.
  double scale = 1;
  if (VYRIDftViewMakeUp_var makeUp; SUCCEEDED(VYRDftModelToolbox::FindMakeup(drawing_.view, makeUp))) {
    makeUp->GetScale(scale);
  }
  const bool isBad = Below(6) == 0;
  const double perPitch = isBad ? 2'000 : Between(5, 60);
  VYRDottingPattern dotting;
  dotting.pitch = static_cast<float>(scale * side / perPitch);
  dotting.zigZag = Below(2) == 0;
  dotting.color = static_cast<std::uint32_t>(random_());
  // Off the rows and columns of the dots: a side along a row would take the dots on it or not by the last bit of the
  // points that the search makes of each outline.
  const double inView = dotting.pitch / scale;
  const VYRMathPoint2D low = place + (std::isfinite(inView) ? VYRMathVector2D(0.37, 0.29) * inView : VYRMathVector2D());
  const auto square = [&](double from, double to) {
    return std::array{low + VYRMathVector2D(from, from) * side, low + VYRMathVector2D(to, from) * side,
                      low + VYRMathVector2D(to, to) * side, low + VYRMathVector2D(from, to) * side};
  };
  const std::array corners = square(0, 1);
  // In turn one contour of more points than its count holds, and a contour of half as many with a hole after it.
  const bool hasHole = dottedInTurn_++ % 2 == 1;
  const int perSide = hasHole ? 8'200 : 16'400;
  std::vector<VYRMathPoint2D> traced;
  traced.reserve(4 * perSide);
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    const VYRMathVector2D along = corners[(corner + 1) % corners.size()] - corners[corner];
    for (int point = 0; point < perSide; ++point) traced.push_back(corners[corner] + along * point / perSide);
  }
  const VYRMathPoint2D seed = low + VYRMathVector2D(0.15, 0.15) * side;
  const auto countDots = [&](std::span<const VYRMathPoint2D> outline) -> std::optional<int> {
    VYRListValVYRBaseUnknown_var drawn{sketch->CreateCurve(VYRCurve2D::Polyline(outline, /*closed=*/true))};
    if (hasHole) drawn.Append(sketch->CreateCurve(VYRCurve2D::Polyline(square(0.3, 0.6), /*closed=*/true)));
    VYRDrwAreaFillCompute_T4 compute;
    VYRIDrwAreaFill_var fill;
    std::optional<int> dots;
    if (SUCCEEDED(compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, drawn, &seed)) &&
        SUCCEEDED(compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/false))) {
      Refused(VYRIDrwAreaFillModel_var(fill)->SetPatternFromValue(&dotting));
      dots = 0;
      const auto bag = std::dynamic_pointer_cast<VYR2DBagRep>(VYRI2DGeoVisu_var(fill)->BuildRep());
      for (const std::shared_ptr<VYR2DRep>& rep : bag ? bag->GetChildren() : VYR2DRepList()) {
        if (const auto* dotted = dynamic_cast<const VYRDrwDottingRep*>(rep.get())) *dots += dotted->GetDotCount();
      }
      Refused(VYRDeleteFeature(fill));
    }
    for (const VYRBaseUnknown_var& curve : drawn) Refused(VYRDeleteFeature(curve));
    return dots;
  };
  const std::optional<int> gridDots = countDots(traced);
  const std::optional<int> kernelDots = countDots(corners);
  Expect(gridDots && kernelDots, "no fill in a square drawn with many points or by its corners");
  if (!gridDots || !kernelDots) return;
  const std::string counts = std::to_string(*gridDots) + " against " + std::to_string(*kernelDots) + " (a side of " +
                             std::to_string(side) + " at " + std::to_string(low.x) + ", " + std::to_string(low.y) +
                             ", pitch " + std::to_string(inView) + (hasHole ? ", with a hole)" : ")");
  Expect(*gridDots == *kernelDots, "a dotting of many points lays other dots than of its corners: " + counts);
  // What the view's scale makes of it may be no pitch at all.
  if (!(scale > 0) || !(dotting.pitch > 0) || !std::isfinite(dotting.pitch)) return;
  if (!isBad) return Expect(*gridDots > 0, "a dotting of many points lays no dot");
  Expect(*gridDots == 0, "a dotting of a million dots lays " + counts);
  ExpectReported("Invalid Dotting Pattern !");
}

namespace {

constexpr const char* kTooManyDots = "Invalid Dotting Pattern !";
constexpr double kDotLimit = 1'000'000;

// A dotting that lays no dot as its fill is drawn, with what tells whether it is too fine: the box of the outline drawn
// in its place, its pitch on paper and the scale of the fill's view.
struct RefusedDotting {
  VYRIDftDottingPattern_var dotting;
  VYR2DBoundingBox box;
  double pitch = 0;
  double scale = 1;

  // The dots that the box holds at most at a pitch on paper, one a cell, with the cells cut by its sides.
  double CellsAt(double onPaper) const {
    const double inView = std::abs(onPaper / scale);
    return ((box.GetXMax() - box.GetXMin()) / inView + 1) * ((box.GetYMax() - box.GetYMin()) / inView + 1);
  }
  bool IsTooFine() const { return scale > 0 && std::isfinite(pitch) && CellsAt(pitch) >= kDotLimit; }
  bool CanBeCoarsened() const { return scale > 0 && std::isfinite(pitch) && pitch != 0; }
  // A pitch that the fill holds with room to spare: some thousands of dots, which every later snapshot and display
  // check of the drawing walks through, as it does through a dotting given as such.
  HRESULT Coarsen() const {
    double coarser = std::abs(pitch);
    while (CellsAt(coarser) >= kDotLimit / 100) coarser *= 2;
    return dotting->SetPitch(coarser);
  }
};

std::optional<RefusedDotting> FindRefusedDotting(const VYRIDrwAreaFill_var& fill) {
  const VYRIDftDottingPattern_var dotting = fill ? fill->GetPattern() : nullptr;
  if (!dotting) return std::nullopt;
  const auto bag = std::dynamic_pointer_cast<VYR2DBagRep>(VYRI2DGeoVisu_var(fill)->BuildRep());
  std::optional<RefusedDotting> refused;
  for (const std::shared_ptr<VYR2DRep>& rep : bag ? bag->GetChildren() : VYR2DRepList()) {
    if (const auto* dotted = dynamic_cast<const VYRDrwDottingRep*>(rep.get()); dotted && dotted->GetDotCount() == 0)
      refused = RefusedDotting{.dotting = dotting, .box = dotted->GetBoundingElement(), .scale = ViewScaleOf(fill)};
  }
  if (refused) dotting->GetPitch(refused->pitch);
  return refused;
}

bool IsTooManyDotsReported(const std::vector<VYRLogEntry>& entries) {
  return std::ranges::any_of(
      entries, [](const VYRLogEntry& entry) { return entry.text.find(kTooManyDots) != std::string::npos; });
}

}  // namespace

// A dotting so fine for its fill that it would lay a million dots or more is refused as the fill is drawn: the fill
// shows its outline and says so. The refusal must be one that the fill's box bears out. A client told so gives the
// dotting a pitch that the fill holds in the same edit, so that no later edit draws the refusal again.
bool Soak::CoarsenTooFineDotting(const VYRIDrwAreaFill_var& fill) {
  const std::optional<RefusedDotting> refused = FindRefusedDotting(fill);
  if (!refused || !IsTooManyDotsReported(log_.Entries())) return false;
  ExpectReported(kTooManyDots);
  Expect(refused->IsTooFine(), "a dotting of pitch " + std::to_string(refused->pitch) +
                                   " is refused as too fine for a fill of " +
                                   std::to_string(refused->box.GetXMax() - refused->box.GetXMin()) + " by " +
                                   std::to_string(refused->box.GetYMax() - refused->box.GetYMin()));
  if (!refused->CanBeCoarsened()) return true;
  ExpectStatus(refused->Coarsen(), S_OK, "SetPitch of a dotting too fine for its fill");
  return true;
}

// Any edit may make too fine a dotting that its fill held: a new fill takes the dotting that its style keeps from a
// smaller one, a view is scaled up, a fill is rerouted onto a larger area. Where the refusal is reported and the box of
// some fill bears it out, the client gives every dotting so refused a pitch that its fill holds, in the same edit. A
// report that no fill bears out stays, and fails the run.
void Soak::TakeBackTooFineDottings() {
  if (!IsTooManyDotsReported(log_.Entries())) return;
  bool isBorneOut = false;
  for (const VYRBaseUnknown_var& element : ListAnswering(IsFill)) {
    const std::optional<RefusedDotting> refused = FindRefusedDotting(VYRIDrwAreaFill_var(element));
    if (!refused || !refused->IsTooFine() || !refused->CanBeCoarsened()) continue;
    isBorneOut = true;
    ExpectStatus(refused->Coarsen(), S_OK, "SetPitch of a dotting too fine for its fill");
  }
  if (isBorneOut) ExpectReported(kTooManyDots);
}

Soak::DottingValues Soak::ReadDotting(const VYRIDftDottingPattern_var& dotting) {
  DottingValues values;
  ExpectStatus(dotting->GetPitch(values.pitch), S_OK, "GetPitch of a dotting");
  ExpectStatus(dotting->GetBrightness(values.brightness), S_OK, "GetBrightness of a dotting");
  ExpectStatus(dotting->GetZigZag(values.zigZag), S_OK, "GetZigZag of a dotting");
  ExpectStatus(dotting->GetColor(values.color), S_OK, "GetColor of a dotting");
  return values;
}
