// The soak's edits of what a class answers without serving it, of components whose texts each ditto owns or that lie
// on no sheet, of texts that show again with their dimension, and of work at another scale of the session. Each also
// passes, now and then, what a caller should not: null, NaN, an infinity, an element of the wrong kind or of another
// view.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/components/VYRDfsDetailServices.h"
#include "host/drawing/components/VYRDftMirrorContToolbox.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/math/VYRMathLine2D.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/geometry/VYRAnn2DGeometry.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/solid/vault/VYRIPDMIntegration.h"
#include "host/system/VYRScope.h"
#include "orvane/associativity/features/VYRDrwAssociativeObject.h"
#include "orvane/associativity/references/VYR2DProjectedGeometry.h"
#include "orvane/dressup/VYRIDrwDressUpMediator.h"
#include "tests/system/Soak.h"

namespace {

using Map = VYRMathTransformation2D;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What a projected curve says of a query that it does not serve, and a dress-up line of a change of what it points to.
constexpr const char* kNotImplemented = "Not yet implemented";
constexpr const char* kNotAuthorized = "SetPointedElements is not authorized";

VYRIView_var ViewOf(const VYRBaseUnknown_var& element) {
  const VYRIDrwEltInView_var inView(element);
  return inView ? inView->GetElementView() : nullptr;
}

bool IsProjectedCurve(const VYRBaseUnknown_var& element) {
  return element && element.Answers<IDMCurve2D>() &&
         (VYRHandle<VYR2DProjectedCurve>(element) || VYRHandle<VYR2DProjectedLine>(element));
}

bool IsShown(const VYRBaseUnknown_var& annotation) {
  const VYRILineicGraphicProperties_var properties(annotation);
  return properties && properties->GetShowMode() == ShowMode::kShown;
}

HRESULT Hide(const VYRBaseUnknown_var& annotation) {
  VYRVisPropertiesValues values;
  values.SetShow(ShowMode::kHidden);
  return VYRIVisProperties_var(annotation)->SetPropertiesAtt(values, VisPropertyType::kShow, VisGeometryType::kWhole);
}

// The reference that an annotation's position rests on, or null.
VYRISpecObject_var PositionalReferenceOf(const VYRBaseUnknown_var& annotation) {
  const VYRIDrwAnnotation_var annotated(annotation);
  const VYRIDrwAssociativePosition_var position = annotated ? annotated->GetAssociativePosition() : nullptr;
  return position ? position->GetPositionalReference() : nullptr;
}

}  // namespace

std::vector<Soak::Edit> Soak::ServiceEdits() {
  return {
      {"ask what a class does not serve", &Soak::AskWhatIsNotServed, 3},
      {"evaluate projected geometry", &Soak::EvaluateProjectedCurve, 2},
      {"give each ditto its own text", &Soak::MakeTextModifiable, 2},
      {"place a ditto of a component on no sheet", &Soak::PlaceUnsheetedDitto, 1},
      {"hide a dimension with its texts and mediate", &Soak::MediateTiedTexts, 1},
      {"work at another scale of the session", &Soak::WorkAtSessionScale, 1, /*isTransaction=*/false},
  };
}

// A component that lies on no sheet, as the platform keeps one of a catalog, with a ditto in a view; and a text of
// the placed component that each of its dittos owns.
void Soak::AddServiceScene() {
  mirror_ = VYRDftMirrorContToolbox::ObtainMirrorContainer(drawing_.view);
  PlaceUnsheetedDitto();
  const VYRIDrwAnnotation_var label = VYRIAnnFactory_var(component_)->CreateText(5, 2, "M8");
  if (label) VYRDfsDittoServices::SetModifiable(label);
}

// What a class answers to the calls of an interface that it does not serve: the questions of the vault that a drawing
// or a text leaves alone, the curve queries that projected geometry cannot answer, and a change of the elements that a
// dress-up line or a callout points to. None of them changes anything.
void Soak::AskWhatIsNotServed() {
  switch (Below(3)) {
    case 0: return AskVaultWhatIsNotServed();
    case 1: return AskProjectedCurveWhatIsNotServed();
    default: return RepointLineOrCallout();
  }
}

// The drawing's integration serves the acceptance, the context of the save and the paths and documents of its lists; a
// text serves only the count, the identifiers and the time stamps of the documents it points to.
void Soak::AskVaultWhatIsNotServed() {
  std::vector<VYRBaseUnknown_var> texts;
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (element->Answers<VYRIDrwText>() && element->Answers<VYRIPDMDocumentIntegration1>()) texts.push_back(element);
  }
  const std::optional<VYRBaseUnknown_var> text = Below(2) == 0 ? Pick(texts) : std::nullopt;
  const VYRIPDMDocumentIntegration1_var integration =
      text ? VYRIPDMDocumentIntegration1_var(*text) : VYRIPDMDocumentIntegration1_var(drawing_.document);
  if (!integration) return Refused(E_NOINTERFACE);
  // Any index, as a caller may give one that is out of range; the answer does not look at it.
  const int index = Below(4) - 1;
  ExpectNoChange(
      [&] {
        int count = -7;
        VYRUnicodeString linkType("untouched");
        VYRIPDMARPath_var path;
        VYRDocument_var document;
        VYRIPDMPointedObject_var object;
        std::vector<std::pair<const char*, HRESULT>> answers;
        switch (Below(text ? 6 : 5)) {
          case 0: answers.emplace_back("GetARPathCount", integration->GetARPathCount(count)); break;
          case 1:
            answers.emplace_back("GetPointedDocument", integration->GetPointedDocument(index, linkType, document));
            break;
          case 2:
            answers.emplace_back("GetPointedNorvelObjectCount", integration->GetPointedNorvelObjectCount(count));
            break;
          case 3:
            answers.emplace_back("GetPointedNorvelObject",
                                 integration->GetPointedNorvelObject(index, linkType, object));
            break;
          case 4:
            if (text) {
              answers.emplace_back("GetARPath of a text", integration->GetARPath(index, linkType, path));
            } else {
              VYRTime time;
              answers.emplace_back("GetPointedDocumentCount of the drawing",
                                   integration->GetPointedDocumentCount(count));
              answers.emplace_back("GetPointedDocTimeStamp of the drawing",
                                   integration->GetPointedDocTimeStamp(index, time));
            }
            break;
          default:
            answers.emplace_back("AcceptPersistencyIntoPDM of a text", integration->AcceptPersistencyIntoPDM(""));
            answers.emplace_back("InitDataBeforeSaveOperation of a text", integration->InitDataBeforeSaveOperation());
            break;
        }
        for (const auto& [call, status] : answers) ExpectStatus(status, E_NOTIMPL, call);
        Expect(count == -7 && linkType == VYRUnicodeString("untouched") && !path && !document && !object,
               "a question that the vault's integration does not serve gave an answer");
        return true;
      },
      "after a question that the vault's integration does not serve");
}

// The geometry that a text rests on through a connector to drawn geometry, or that a selection of a curve of the plate
// projects; null when there is none.
VYRBaseUnknown_var Soak::PickProjectedCurve() {
  std::vector<VYRBaseUnknown_var> projected;
  if (Below(2) == 0) {
    for (const VYRBaseUnknown_var& element : ListElements()) {
      const VYRIDrwAnnotation_var annotation(element);
      const VYRIDrwAssociativePosition_var position = annotation ? annotation->GetAssociativePosition() : nullptr;
      VYRBaseUnknown_var positional;
      VYRBaseUnknown_var secondary;
      if (position && SUCCEEDED(position->GetReferencedObjects(positional, secondary)) && IsProjectedCurve(positional))
        projected.push_back(positional);
    }
  }
  if (projected.empty()) {
    const std::optional<VYRI2DCurve_var> curve = Pick(drawing_.view->GetSketch()->GetComponents<VYRI2DCurve>().Items());
    if (!curve) return nullptr;
    VYRBaseUnknown_var wrapped;
    if (FAILED(VYRDrwAssociativeObject::GetReferenceGeometry(VYRAnn2DGeometry(VYRBaseUnknown_var(*curve)), wrapped)) ||
        !IsProjectedCurve(wrapped)) {
      Refused(E_FAIL);
      return nullptr;
    }
    projected.push_back(wrapped);
  }
  return *Pick(projected);
}

// Projected geometry refuses the queries that it does not serve, saying so, with their outputs untouched. A projected
// curve refuses a projection that asks for distances, guesses or flags too.
void Soak::AskProjectedCurveWhatIsNotServed() {
  const VYRBaseUnknown_var geometry = PickProjectedCurve();
  if (!geometry) return;
  const IDMCurve2D_var curve(geometry);
  const bool isLine = static_cast<bool>(VYRHandle<VYR2DProjectedLine>(geometry));
  ExpectNoChange(
      [&] {
        // Now and then with arguments that no curve could answer; the refusal does not look at them.
        const double at = Below(4) == 0 ? std::array{kNaN, kInfinity, -kInfinity}[Below(3)] : Between(-1, 2);
        IID type = kIid<VYRBaseUnknown>;
        VYRMathPoint2D lower{7, 7};
        VYRMathPoint2D upper{7, 7};
        double real = 7;
        double origin = 7;
        bool isPeriodic = true;
        int count = 7;
        const std::array parameters{at, 0.5};
        std::array<VYRMathVector2D, 2> first{};
        std::array<VYRMathVector2D, 2> second{};
        std::array<VYRMathVector2D, 2> third{};
        first[0] = {7, 7};
        const char* call = nullptr;
        HRESULT status = S_OK;
        switch (Below(isLine ? 8 : 9)) {
          case 0: call = "GetCurveType", status = curve->GetCurveType(type); break;
          case 1: call = "GetBox", status = curve->GetBox(lower, upper); break;
          case 2:
            call = "EvaluateDerivatives", status = curve->EvaluateDerivatives(parameters, first, second, third);
            break;
          case 3:
            call = "GetParameterAtDistance", status = curve->GetParameterAtDistance(at, Between(0, 5), real);
            break;
          case 4: call = "GetLength", status = curve->GetLength(at, 1, real); break;
          case 5: call = "GetContinuity", status = curve->GetContinuity(count); break;
          case 6: call = "GetPeriod", status = curve->GetPeriod(real, origin, isPeriodic); break;
          case 7: call = "GetSegmentCount", status = curve->GetSegmentCount(count); break;
          default: {
            const std::array<VYRMathPoint2D, 2> points{PointInPlate(), {at, 0}};
            std::array<double, 2> found{7, 7};
            std::array<double, 2> distances{};
            std::array<int, 2> flags{};
            const int extra = Below(3);
            status = curve->ProjectPoints(points,
                                          extra == 0 ? std::span<const double>(parameters) : std::span<const double>(),
                                          extra == 1 ? std::span<double>(distances) : std::span<double>(), found,
                                          extra == 2 ? std::span<int>(flags) : std::span<int>());
            call = "ProjectPoints of a projected curve with more than parameters";
            Expect(found == std::array<double, 2>{7, 7}, "a refused projection of a projected curve gave parameters");
          }
        }
        ExpectStatus(status, E_NOTIMPL, call, {kNotImplemented});
        Expect(type == kIid<VYRBaseUnknown> && lower == VYRMathPoint2D(7, 7) && upper == VYRMathPoint2D(7, 7) &&
                   real == 7 && origin == 7 && isPeriodic && count == 7 && first[0] == VYRMathVector2D(7, 7),
               std::string(call) + " of projected geometry gave an answer that it refused");
        return true;
      },
      "after a query that projected geometry does not serve");
}

// As the rest of the drafting code evaluates projected geometry like any curve of a sketch: its ends are its points at
// the ends of its range; a circle turns by one over its radius, an ellipse between what its radii allow, a line not at
// all, and each normal is of unit length and, on a curve that turns, points inwards. A line projects points with
// their distances. An output that is too short, or no output at all, is refused.
void Soak::EvaluateProjectedCurve() {
  const VYRBaseUnknown_var geometry = PickProjectedCurve();
  if (!geometry) return;
  const IDMCurve2D_var curve(geometry);
  const bool isLine = static_cast<bool>(VYRHandle<VYR2DProjectedLine>(geometry));
  const double tolerance = GetDrwTolerance(DrwToleranceType::kCloseness);
  // Now and then a parameter that is not a number, which gives no meaningful answer but must not break anything.
  const bool isOdd = Below(8) == 0;
  ExpectNoChange(
      [&] {
        double start = 0;
        double end = 0;
        ExpectStatus(curve->GetParameterRange(start, end), S_OK, "GetParameterRange of projected geometry");
        VYRMathPoint2D first{7, 7};
        VYRMathPoint2D last{7, 7};
        ExpectStatus(curve->GetEndPoints(first, last), S_OK, "GetEndPoints of projected geometry");
        // A line too short to have a direction gives no points.
        const bool isPoint = isLine && VYRMathLine2D(first, last).GetScale() <= LengthTolerance();
        const HRESULT evaluated = isPoint ? E_FAIL : S_OK;
        std::array<VYRMathPoint2D, 2> ends{};
        ExpectStatus(curve->EvaluatePoints(std::array{start, end}, ends), evaluated,
                     "EvaluatePoints of projected geometry");
        if (isPoint) return true;
        Expect(first.DistanceTo(ends[0]) <= tolerance && last.DistanceTo(ends[1]) <= tolerance,
               "the ends of projected geometry are not its points at the ends of its range");

        const double within = Between(0, 1);
        const std::array parameters{isOdd ? kNaN : start + within * (end - start), start};
        std::array<VYRMathPoint2D, 2> points{};
        std::array<VYRMathVector2D, 2> normals{};
        std::array<double, 2> curvatures{7, 7};
        std::array<double, 2> alone{7, 7};
        ExpectStatus(curve->EvaluatePoints(parameters, points), S_OK, "EvaluatePoints of projected geometry");
        ExpectStatus(curve->EvaluateNormals(parameters, normals, curvatures), S_OK,
                     "EvaluateNormals of projected geometry");
        if (isLine) {
          Expect(curvatures == std::array<double, 2>{0, 0}, "a projected line turns");
        } else {
          ExpectStatus(curve->EvaluateNormals(parameters, {}, alone), S_OK, "EvaluateNormals for curvatures alone");
          Expect(std::ranges::equal(
                     alone, curvatures,
                     [](double one, double other) { return one == other || (std::isnan(one) && std::isnan(other)); }),
                 "projected geometry turns otherwise when only its curvature is asked");
        }
        for (std::size_t index = isOdd ? 1 : 0; index < parameters.size(); ++index) {
          ExpectCurvatureOf(geometry, points[index], normals[index], curvatures[index]);
        }

        // Nothing wanted, or more parameters than room for their answers.
        const HRESULT refusal = isLine ? E_FAIL : E_INVALIDARG;
        std::array<double, 1> short_{7};
        ExpectStatus(curve->EvaluateNormals(parameters, {}, {}), refusal, "EvaluateNormals of nothing");
        ExpectStatus(curve->EvaluateNormals(parameters, normals, short_), refusal,
                     "EvaluateNormals into too short an output");
        Expect(short_[0] == 7, "a refused evaluation of projected geometry gave a curvature");
        if (isLine) ProjectOntoLine(curve, first, last);
        return true;
      },
      "after evaluating projected geometry");
}

void Soak::ExpectCurvatureOf(const VYRBaseUnknown_var& geometry, const VYRMathPoint2D& point,
                             const VYRMathVector2D& normal, double curvature) {
  const double tolerance = GetDrwTolerance(DrwToleranceType::kCloseness);
  Expect(std::abs(normal.Norm() - 1) < 1e-9, "a normal of projected geometry is not of unit length");
  Expect(curvature >= 0, "projected geometry turns by a negative curvature");
  VYRMathPoint2D center;
  double radius = 0;
  if (const IDMCircle2D_var circle = geometry; circle && SUCCEEDED(circle->GetCircleData(center, radius))) {
    Expect(std::abs(curvature * radius - 1) < 1e-6,
           "a projected circle of radius " + std::to_string(radius) + " turns by " + std::to_string(curvature));
    Expect((point + radius * normal).DistanceTo(center) < 1e-6 * std::max(1.0, radius),
           "a normal of a projected circle does not point at its centre");
    return;
  }
  VYRMathVector2D major;
  double ratio = 0;
  if (const IDMEllipse2D_var ellipse = geometry; ellipse && SUCCEEDED(ellipse->GetEllipseData(center, major, ratio))) {
    const double a = major.Norm();
    const double b = a * ratio;
    if (b < tolerance || point.DistanceTo(center) < tolerance) return;
    const double slack = 1e-6;
    Expect(curvature >= b / (a * a) * (1 - slack) && curvature <= a / (b * b) * (1 + slack),
           "a projected ellipse turns by " + std::to_string(curvature) + ", beyond what its radii allow");
    Expect(normal.Dot(center - point) > 0, "a normal of a projected ellipse points outwards");
  }
}

// Each point gets its parameter along the line, from 0 at its start to 1 at its end, its distance and a flag of 0.
void Soak::ProjectOntoLine(const IDMCurve2D_var& line, const VYRMathPoint2D& start, const VYRMathPoint2D& end) {
  const VYRMathLine2D carrier(start, end);
  const std::array<VYRMathPoint2D, 2> points{PointInPlate(), start};
  std::array<double, 2> parameters{7, 7};
  std::array<double, 2> distances{7, 7};
  std::array<int, 2> flags{7, 7};
  ExpectStatus(line->ProjectPoints(points, {}, distances, parameters, flags), S_OK,
               "ProjectPoints of a projected line");
  const double scale = std::max(1.0, carrier.GetScale());
  Expect(std::abs(parameters[0] - carrier.Project(points[0])) < 1e-9 * scale && std::abs(parameters[1]) < 1e-9 &&
             std::abs(distances[0] - carrier.DistanceTo(points[0])) < 1e-9 * scale && std::abs(distances[1]) < 1e-9 &&
             flags == std::array{0, 0},
         "a projected line projects a point elsewhere than onto itself");
  std::array<int, 1> fewFlags{7};
  ExpectStatus(line->ProjectPoints(points, {}, {}, parameters, fewFlags), E_FAIL,
               "ProjectPoints of a projected line into too few flags");
  Expect(fewFlags[0] == 7, "a refused projection of a projected line gave a flag");
}

// As the copy machinery asks an element what it points to and may give it other elements: a dress-up line hands out
// its connectors and refuses any change, saying so; a callout points to nothing and takes the change without making it.
// The lists given are its own, none, or hold null, the element itself or an element of another view.
void Soak::RepointLineOrCallout() {
  std::vector<VYRBaseUnknown_var> elements = ListDressUpLines();
  if (Below(2) == 0) {
    elements.clear();
    for (const VYRIDrwCallout_var& callout : ListCallouts()) elements.emplace_back(callout);
  }
  const std::optional<VYRBaseUnknown_var> picked = Pick(elements);
  if (!picked) return;
  const VYRIDrwElement_var element(*picked);
  if (!element) return Refused(E_NOINTERFACE);
  const bool isCallout = picked->Answers<VYRIDrwCallout>();
  VYRListValVYRBaseUnknown_var positional;
  VYRListValVYRBaseUnknown_var directional{*picked};
  ExpectStatus(element->GetPointedElements(positional, directional), S_OK, "GetPointedElements");
  Expect(directional.IsEmpty() && (!isCallout || positional.IsEmpty()) &&
             std::ranges::all_of(
                 positional,
                 [](const VYRBaseUnknown_var& pointed) { return pointed && pointed->Answers<VYRIDrwConnector>(); }),
         "an element points to what it does not own");
  VYRListValVYRBaseUnknown_var given = positional;
  VYRListValVYRBaseUnknown_var givenDirection;
  switch (Below(4)) {
    case 0: given.RemoveAll(); break;
    case 1: given.Append(nullptr); break;
    case 2: givenDirection.Append(*picked); break;
    default: {
      std::vector<VYRBaseUnknown_var> others;
      for (const VYRBaseUnknown_var& other : ListElements()) {
        if (ViewOf(other) != ViewOf(*picked)) others.push_back(other);
      }
      if (const std::optional<VYRBaseUnknown_var> other = Pick(others)) given = {*other};
    }
  }
  ExpectNoChange(
      [&] {
        const HRESULT status = element->SetPointedElements(given, givenDirection);
        if (isCallout) {
          ExpectStatus(status, S_OK, "SetPointedElements of a callout");
        } else {
          ExpectStatus(status, E_NOTIMPL, "SetPointedElements of a dress-up line", {kNotAuthorized});
        }
        return true;
      },
      "after a change of what an element points to");
  VYRListValVYRBaseUnknown_var after;
  VYRListValVYRBaseUnknown_var afterDirection;
  element->GetPointedElements(after, afterDirection);
  Expect(after == positional && afterDirection.IsEmpty(), "an element points elsewhere after a refused change");
}

// Each ditto of a component gets an instance of its own of one of the component's texts, which the update of the
// ditto brings up to date and the deletion of the text takes along; now and then one ditto's own text says something
// else. What is no text of a component is refused, and so changes nothing.
void Soak::MakeTextModifiable() {
  const std::optional<VYRBaseUnknown_var> component = Pick(ListComponents());
  if (!component) return;
  if (Below(6) == 0) {
    std::vector<VYRBaseUnknown_var> others{nullptr, *component};
    for (const VYRBaseUnknown_var& element : ListElements()) {
      const bool isOfComponent = VYRISpecObject_var(element)->GetFather().Answers<VYRI2DDetail>();
      if (!element->Answers<VYRIDrwAnnotation>() || !isOfComponent) others.push_back(element);
    }
    const VYRBaseUnknown_var other = *Pick(others);
    HRESULT status = S_OK;
    ExpectNoChange(
        [&] {
          status = VYRDfsDittoServices::SetModifiable(other);
          return true;
        },
        "after making modifiable what is no text of a component");
    return ExpectStatus(status, E_INVALIDARG, "SetModifiable of what is no annotation of a component");
  }
  const VYRListValVYRISpecObject_var texts = VYRIView_var(*component)->GetTexts();
  VYRBaseUnknown_var text = Pick(texts.Items()).value_or(nullptr);
  if (!text || Below(3) == 0) {
    const VYRMathPoint2D at{Between(0, 10), Between(0, 5)};
    text = VYRIAnnFactory_var(*component)->CreateText(at.x, at.y, "M" + std::to_string(step_));
    if (!text) return Refused(E_FAIL);
  }
  bool wasModifiable = false;
  VYRDfsDittoServices::IsModifiable(text, wasModifiable);
  ExpectStatus(VYRDfsDittoServices::SetModifiable(text), S_OK, "SetModifiable of a text of a component");
  bool isModifiable = false;
  Expect(SUCCEEDED(VYRDfsDittoServices::IsModifiable(text, isModifiable)) && isModifiable,
         "a text made modifiable is not");
  VYRListValVYRISpecObject_var dittos;
  VYRDfsDetailServices::GetTrueDittoList(*component, dittos);
  std::vector<std::pair<VYRISpecObject_var, VYRISpecObject_var>> owned;
  for (const VYRISpecObject_var& ditto : dittos) {
    const VYRIDftDittoServices_var services(ditto);
    const VYRISpecObject_var own = services ? services->GetModifiableInstance(text) : nullptr;
    // A text made modifiable before leaves the dittos as they are, which may have lost their own since.
    Expect(own != nullptr || wasModifiable, "a ditto has no text of its own of a modifiable text");
    if (own) owned.emplace_back(ditto, own);
  }
  const auto picked = Pick(owned);
  if (!picked || Below(2) != 0) return;
  const auto& [ditto, own] = *picked;
  // As the editor of a text does, which builds it when done; then the update of the document, which asks the ditto
  // whether it and its own texts are up to date.
  if (const VYRIDrwText_var ownText = own) {
    ownText->SetString("M" + std::to_string(step_ % 20));
    Refused(own->Build());
  }
  ditto->IsUpToDate();
  const HRESULT updated = ditto->Update();
  Refused(updated);
  if (updated == S_OK) Expect(ditto->IsUpToDate(), "a ditto updated with its own texts is not up to date");
}

// The component lies in the mirror container of the drawing, as one taken from a catalog does: it lives as long as it
// has dittos, and one is made again once it has gone. A ditto tells that it is an instance, a component does not.
// Now and then a ditto goes instead, and with the last the component.
void Soak::PlaceUnsheetedDitto() {
  std::vector<VYRBaseUnknown_var> components;
  for (const VYRBaseUnknown_var& detail : mirror_->ListMembers(kIid<VYRI2DDetail>)) {
    if (FAILED(VYRSpecIsAStartUp(detail))) components.push_back(detail);
  }
  if (const std::optional<VYRBaseUnknown_var> component = Pick(components); component && Below(4) == 0) {
    VYRListValVYRISpecObject_var dittos;
    VYRDfsDetailServices::GetTrueDittoList(*component, dittos);
    if (const std::optional<VYRISpecObject_var> ditto = Pick(dittos.Items())) {
      const bool isLast = dittos.Size() == 1;
      Refused(VYRDeleteFeature(*ditto));
      Expect((*component)->IsNull() == isLast, isLast
                                                   ? "a component on no sheet outlived its last ditto"
                                                   : "a component on no sheet went with a ditto that was not its last");
      return;
    }
  }
  if (components.empty()) {
    VYRISpecObject_var made;
    if (const HRESULT status = VYRI2DDetailFactory_var(mirror_)->CreateDetail(made, 0); FAILED(status)) {
      return Refused(status);
    }
    drawing_.Rectangle({0, 0}, {Between(2, 8), Between(2, 4)}, made);
    components.emplace_back(made);
  }
  const VYRI2DDetail_var component(*Pick(components));
  const VYRMathPoint2D at = PointInPlate();
  Map placement = Map::Translation(at.AsVector()) * Map::Rotation(Between(0, 6));
  const bool isBad = Below(8) == 0;
  if (isBad) placement = Below(2) == 0 ? Map::Scaling(0) : Map::Translation({kNaN, 0});
  VYRI2DDitto_var ditto;
  const HRESULT placed = component->PlaceDitto(*Pick(Views()), placement, ditto);
  if (isBad) return ExpectStatus(placed, E_INVALIDARG, "PlaceDitto with a placement that cannot be");
  if (FAILED(placed) || !ditto) return Refused(placed);
  const VYRISpecObject_var instance(ditto);
  const VYRISpecObject_var detail(component);
  Expect(instance->GetDisplayName() == instance->GetName() + " (Instance)" &&
             detail->GetDisplayName() == detail->GetName(),
         "a ditto or its component is shown by another name than its own");
}

// A user hides a dimension of a view and the texts that rest on it, or a text alone; the view moves now and then, and
// the workbench mediates its dress-up. A dimension that it shows again takes its texts along; a text whose dimension
// was shown already stays hidden. A position that is not finite is refused.
void Soak::MediateTiedTexts() {
  const VYRIView_var view = *Pick(Views());
  const VYRIDrwDressUp_var dressUp = view->GetDressUp();
  if (!dressUp) return Refused(E_FAIL);
  VYRListValVYRISpecObject_var dimensions;
  dressUp->GetDimensions(dimensions);
  const std::optional<VYRISpecObject_var> dimension = Pick(dimensions.Items());
  if (!dimension || !dimension->Answers<VYRIDrwDimDimension>()) return Refused(E_FAIL);
  std::vector<VYRISpecObject_var> tied;
  for (const VYRISpecObject_var& text : dressUp->GetTexts()) {
    if (PositionalReferenceOf(text) == *dimension) tied.push_back(text);
  }
  if (tied.empty() || Below(4) == 0) {
    const VYRIDrwAnnotation_var near = *dimension;
    const VYRMathPoint2D at = near->GetPosition() + VYRMathVector2D{Between(-10, 10), Between(-10, 10)};
    const VYRIDrwAnnotation_var text(VYRIDrwAnnotationFactory_var(view)->CreateText(at.x, at.y, "Tied"));
    if (!text || FAILED(text->AttachPosition(*dimension, {.mode = VYRAssProjectingMode::kValueBox}))) {
      return Refused(E_FAIL);
    }
    tied.emplace_back(text);
  }
  const bool hidesDimension = Below(3) != 0;
  if (hidesDimension) Refused(Hide(*dimension));
  for (const VYRISpecObject_var& text : tied) Refused(Hide(text));
  const bool wasShown = IsShown(*dimension);

  if (const VYRIDftViewPositioning_var positioning = view; positioning && Below(3) == 0) {
    double x = 0;
    double y = 0;
    positioning->GetPosition(x, y);
    const double dx = OddOr(Between(-5, 5));
    if (std::isfinite(dx)) {
      Refused(positioning->SetPosition(x + dx, y));
    } else {
      ExpectStatus(positioning->SetPosition(x + dx, y), E_INVALIDARG, "SetPosition of a view that is not finite");
    }
  }
  Refused(VYRIDrwDressUpMediator_var(dressUp)->MediateDressUpVisibility());
  if (!wasShown && IsShown(*dimension)) {
    Expect(std::ranges::all_of(tied, IsShown), "a dimension shown again left a text tied to it hidden");
  }
  if (wasShown) {
    for (const VYRISpecObject_var& text : tied) {
      if (!VYRIDrwAnnotation_var(text)->GetAssociativeOrientation())
        Expect(!IsShown(text), "the mediation showed a text whose dimension was shown already");
    }
  }
}

// The platform sets a scale of the session, at which the tolerances of the generation and of the drafting follow it:
// the part changes under its views, the flange's dress-up is made again, or the callouts are built, and the sheets are
// drawn; then the scale is set back. What was drawn at it is dropped, since the sheets show the scale of 1 afresh. A
// scale that is not positive and finite is refused. The drop would hide a display that an earlier step left stale, so
// what the sheets show is compared first with what they show drawn afresh, once what waits for an update or for idle
// time has caught up. Idle work runs outside a transaction, so the kind opens its own after the check.
void Soak::WorkAtSessionScale() {
  if (isChecked_ && displayCheckEvery_ > 0) {
    Settle();
    ExpectToShowWhatIsDrawnAfresh("before the scale of the session changes");
    if (broken_) return;
  }
  VYRTransaction transaction(drawing_.document);
  if (Below(6) == 0) {
    const double bad = std::array{0.0, -2.0, kNaN, kInfinity, -kInfinity}[Below(5)];
    Expect(!VYRDrawingTolerances::SetSessionScaleFactor(bad) && VYRDrawingTolerances::GetSessionScaleFactor() == 1,
           "the session took a scale that is not positive and finite");
    Refused(E_INVALIDARG);
    return transaction.Commit();
  }
  const double factor = std::array{2.0, 0.5, 10.0, 0.01}[Below(4)];
  {
    const VYRScopeExit restore([this] {
      VYRDrawingTolerances::SetSessionScaleFactor(1);
      DropRepresentations();
    });
    Expect(VYRDrawingTolerances::SetSessionScaleFactor(factor), "the session refused a scale of its own");
    switch (Below(3)) {
      case 0:
        ChangePart();
        UpdateViews();
        break;
      case 1: ReworkFlange(); break;
      default:
        for (const VYRIDrwCallout_var& callout : ListCallouts()) Refused(VYRISpecObject_var(callout)->Update());
        break;
    }
    Shown(PartReaders::kIncluded);
  }
  transaction.Commit();
}
