// The soak's edits through the factories: the annotation factories of views, both the workbench's and the public one,
// the drafting factory of the drawing and what the drawing feature itself refuses, callouts made away from the
// drawing's window, the styles that callouts give back, and the command that replaces one colour by another.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "host/annotation/interfaces/VYRIDftAnnotationFactory.h"
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/document/VYRDrwSession.h"
#include "host/drawing/interfaces/VYRI2DSubstituteColor.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIDrwAccessContainer.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/VYRIDrwRelation.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDftPattern.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/interfaces/elements/VYRIDrwPicture.h"
#include "host/drawing/interfaces/generative/VYRIDftGenVersion.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/knowledge/VYRIInstance.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/graphics/VYRLineLooks.h"
#include "host/graphics/images/VYRVectorImage.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/session/VYRSettingRepository.h"
#include "host/ui/VYRDrwPropertiesToolbar.h"
#include "orvane/factories/drawing/VYRDrwPreConditions.h"
#include "tests/system/Soak.h"

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// Beyond it, the edit that makes drafting features deletes the oldest that it made, which nothing else holds.
constexpr std::size_t kMostFeaturesMade = 8;

// Beyond it a place is far off.
constexpr double kFarOff = 1e6;

// The roads of the view's factory to an annotation, and those to a dimension.
constexpr int kAnnotationRoads = 18;
constexpr int kDimensionRoads = 9;

// The name under which a callout gives its look back to the standard; one style of each kind, taken again and again.
constexpr const char* kTakenStyle = "Taken";

// The layout that the standard's own detail callout style gives an element: the one it names, or the first. None when
// the standard has no such style.
std::optional<int> FindStandardDetailLayout(const VYRBaseUnknown_var& element) {
  const VYRIDftStyle_var style = VYRDftStandardToolbox::FindStyle(element, kDetailCalloutStyle);
  if (!style) return std::nullopt;
  VYRUnicodeString name;
  if (FAILED(style->GetString("Type", kStyleOccurrence, name))) return DetailLayout::kLeaderText;
  if (name == "Arrowed circle") return DetailLayout::kArrowedCircle;
  if (name == "Circle") return DetailLayout::kCircle;
  return DetailLayout::kLeaderText;
}

// Of its lines, or of a point the colour of the point.
VYRColor ColorOf(const VYRBaseUnknown_var& element) {
  VYRVisPropertiesValues values;
  const VYRIVisProperties_var properties(element);
  if (!properties) return {};
  const VisGeometryType geometry = SUCCEEDED(properties->AcceptsGeometryType(VisGeometryType::kLine))
                                       ? VisGeometryType::kLine
                                       : VisGeometryType::kPoint;
  if (FAILED(properties->GetPropertiesAtt(values, VisPropertyType::kColor, geometry))) return {};
  unsigned red = 0;
  unsigned green = 0;
  unsigned blue = 0;
  values.GetColor(red, green, blue);
  return VYRColor::FromChannels(red, green, blue);
}

// The default stored for a late type without context, as the creators of callouts look it up.
bool HasStoredDefault(const VYRIContainer_var& container, VYRLateType type) {
  VYRIDrwDefaultContainer_var defaults;
  const VYRIDrwAccessContainer_var access(container);
  return access && SUCCEEDED(access->GetSubContainer(defaults)) && defaults &&
         defaults->FindDefault(type.Text(), "", "");
}

}  // namespace

std::vector<Soak::Edit> Soak::FactoryEdits() {
  return {
      {"annotate through a view's factory", &Soak::AnnotateView, 4},
      {"ask for what the modeler does not make", &Soak::AskModelerForTheUnmade, 1},
      {"ask the drawing for a factory", &Soak::AskDrawingForFactory, 1},
      {"make a drafting feature", &Soak::MakeDraftingFeature, 2},
      {"relate a view to others", &Soak::RelateViews, 1},
      {"mark an operator away from the drawing", &Soak::MarkOperatorUnstyled, 1},
      {"take a callout's style", &Soak::TakeCalloutStyle, 1},
      {"substitute a colour", &Soak::SubstituteColor, 1},
      {"add a sheet of the sheet style", &Soak::AddStyledSheet, 1},
      {"read the knowledge types", &Soak::ReadKnowledgeTypes, 1},
  };
}

// A spline in the plate's view, whose control points take a new colour with it.
void Soak::AddFactoryScene() {
  const std::array<VYRMathPoint2D, 4> knots{{{-50, -30}, {-40, -20}, {-30, -28}, {-20, -18}}};
  VYRI2DWFFactory_var(drawing_.view)->CreateCurve(VYRCurve2D::Spline(knots));
}

// Annotations.

// Each creator of the workbench's factory, in any view or in the component, now and then with a position that is not
// finite or an element of another view: those are refused, and leave nothing behind.
void Soak::AnnotateView() {
  std::vector<VYRIView_var> views = Views();
  if (Below(6) == 0) views = {VYRIView_var(component_)};
  const VYRIView_var view = *Pick(views);
  const VYRIDrwAnnotationFactory_var factory(view);
  VYRMathPoint2D at = PointInPlate();
  // A place far off is still one.
  if (IsBad()) at.x = BadReal();
  const bool isBad = !std::isfinite(at.x);
  const VYRMathPoint2D tip = PointInPlate();
  const auto anchor = static_cast<TextAnchorPoint>(1 + Below(9));
  VYRBaseUnknown_var made;
  const auto note = [&](const std::function<VYRBaseUnknown_var()>& create) {
    ExpectNoChange(
        [&] {
          made = create();
          return !made;
        },
        "after a refused note");
    if (!made) {
      Expect(isBad, "a note at a finite place was refused");
      return Refused(E_FAIL);
    }
    Expect(!isBad, "a note at a place that is not finite was made");
    Expect(VYRISpecObject_var(made)->GetFather() == VYRISpecObject_var(view->GetDressUp()),
           "a new note is not in the dress-up of its view");
  };
  // Each road in turn, a third of them to dimensions, since every road of the factory is its own code.
  switch (annotationInTurn_++ % kAnnotationRoads) {
    case 0: return note([&] { return factory->CreateText(anchor, Below(2) == 0 ? &tip : nullptr, at.x, at.y, "Ref"); });
    case 1: return note([&] { return factory->CreateText(&at, u"Tip", Below(2) == 0 ? &tip : nullptr); });
    case 2: return note([&] { return factory->CreateText(at.x, at.y, "Plain"); });
    case 3: {
      // At the origin of the view, empty.
      if (isBad) return;
      return note([&] { return factory->CreateText(); });
    }
    case 4: {
      const double angle = Between(-180, 180);
      const int frame = Below(3);
      // The view given beside the factory's own, or none.
      const VYRBaseUnknown_var in = Below(2) == 0 ? VYRBaseUnknown_var(view) : nullptr;
      return note([&] { return factory->CreateSimpleText(at.x, at.y, anchor, angle, frame, u"Simple", in); });
    }
    case 5: return note([&] { return factory->CreateBalloon(tip.x, tip.y, at.x, at.y, u"7"); });
    case 6: return note([&] { return factory->CreateDatumFeature(tip.x, tip.y, at.x, at.y, u"A"); });
    case 7: {
      const bool withLeader = Below(2) == 0;
      return note([&] { return factory->CreateDatumTarget(tip.x, tip.y, at.x, at.y, u"8", u"B1", withLeader); });
    }
    case 8: {
      if (Below(3) == 0 && !isBad) return note([&] { return factory->CreateGDT(); });
      return note([&] { return factory->CreateGDT(at.x, at.y); });
    }
    case 9: {
      if (Below(2) == 0) return note([&] { return factory->CreateRoughness(at.x, at.y, u"Ra 3.2"); });
      const double angle = Between(0, 90);
      const int process = Below(3);
      const int lay = Below(4);
      const int extent = Below(2);
      return note([&] { return factory->CreateRoughness(at.x, at.y, angle, u"Ra 1.6", process, lay, extent); });
    }
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return DimensionThroughFactory(view, isBad);
    case 16: {
      // A picture drawn with lines, placed by its lower left corner.
      const auto width = static_cast<float>(Between(2, 20));
      const auto image = VYRMake<VYRVectorImage>(width, static_cast<float>(Between(2, 20)));
      image->AddPolygon({{0, 0}, {2, 0}, {0, 2}}, {0, 128, 0});
      const bool hasImage = Below(8) != 0;
      // A picture far off is taken too, but would stay where the moves of other edits cannot tell.
      const VYRMathPoint2D corner = std::isfinite(at.x) && std::abs(at.x) > kFarOff ? tip : at;
      VYRIDrwPicture_var picture;
      HRESULT status = E_FAIL;
      ExpectNoChange(
          [&] {
            status = factory->CreateVectorPicture(hasImage ? image : VYRVectorImage_var(), corner.x, corner.y, picture);
            return FAILED(status);
          },
          "after a refused picture");
      if (!hasImage) return ExpectStatus(status, E_FAIL, "CreateVectorPicture of no image", {"VYRDrwPictureFactory"});
      return ExpectStatus(status, isBad ? E_FAIL : S_OK, "CreateVectorPicture");
    }
    default: {
      // A polygon around the place, or none, which is refused and said so; a corner that is not finite is refused.
      // A fill far off would stay where the moves of other edits cannot tell, as a picture would.
      const VYRMathPoint2D corner = std::isfinite(at.x) && std::abs(at.x) > kFarOff ? tip : at;
      std::vector<VYRMathPoint2D> corners;
      if (Below(8) != 0) {
        const double side = Between(2, 12);
        corners = {
            corner, {corner.x + side, corner.y}, {corner.x + side, corner.y + side}, {corner.x, corner.y + side}};
      }
      VYRIDrwAreaFill_var fill;
      ExpectNoChange(
          [&] {
            fill = factory->CreateAreaFill(corners, nullptr);
            return !fill;
          },
          "after a refused fill");
      if (corners.empty()) {
        TakeMessage("CreateAreaFill of no corner", "No break elems given to factory");
        return ExpectStatus(fill ? S_OK : E_FAIL, E_FAIL, "CreateAreaFill of no corner");
      }
      return ExpectStatus(fill ? S_OK : E_FAIL, isBad ? E_FAIL : S_OK, "CreateAreaFill of a polygon");
    }
  }
}

// Dimensions of one or two curves of the view, by each road of the factory. A curve of another view is refused, and so
// is a place that is not finite. A dimension that does not fit its curves is refused by the modeler.
void Soak::DimensionThroughFactory(const VYRIView_var& picked, bool isBad) {
  // A view whose curves the soak does not list gives way to the plate, so that every road is taken.
  const VYRIView_var view = ListCurvesOf(picked).empty() ? drawing_.view : picked;
  const std::vector<VYRBaseUnknown_var> curves = ListCurvesOf(view);
  if (curves.empty()) return;
  VYRBaseUnknown_var first = *Pick(curves);
  const VYRBaseUnknown_var second = *Pick(curves);
  const bool isForeign = isBad && Below(2) == 0;
  if (isForeign) {
    const std::vector<VYRBaseUnknown_var> others = ListCurvesOf(view == drawing_.view ? top_->view : drawing_.view);
    if (others.empty()) return;
    first = *Pick(others);
  }
  const VYRMathPoint2D at = isBad && !isForeign ? VYRMathPoint2D(kNotANumber, 0) : PointInPlate();
  const VYRIDrwAnnotationFactory_var factory(view);
  const bool isCircle = first.Answers<IDMCircle2D>();
  const DimensionType type =
      isCircle ? (Below(2) == 0 ? DimensionType::kDiameter : DimensionType::kRadius) : DimensionType::kDistance;
  // The workbench knows more representations than the modeler.
  const auto representation = static_cast<DimRepresentation>(Below(8));
  const std::array elements{first, second};
  const int count = isCircle ? 1 : 1 + Below(2);
  VYRIDrwDimDimension_var dimension;
  ExpectNoChange(
      [&] {
        // Each road in turn, since a dimension through the factory is a rare draw.
        switch (dimensionRoad_++ % kDimensionRoads) {
          case 0:
            dimension = factory->CreateDimension(elements.data(), count, type, nullptr, representation, &at);
            break;
          case 1:
            dimension = factory->CreateIsolatedDimension(elements.data(), count, type, nullptr, representation, &at);
            break;
          case 2:
            dimension = factory->CreateCumulatedDimension(elements.data(), count, type, nullptr, representation, &at);
            break;
          case 3:
            dimension =
                factory->CreateIsolatedCumulatedDimension(elements.data(), count, type, nullptr, representation, &at);
            break;
          case 4:
            dimension =
                factory->CreateDimensionOnElement(type, nullptr, first, MeasuredPart::kWhole, nullptr, false, &at);
            break;
          case 5:
            dimension = factory->CreateDimensionOnTwoElements(DimensionType::kDistance, nullptr, first, second, nullptr,
                                                              MeasuredPart::kWhole, nullptr, MeasuredPart::kWhole, &at,
                                                              nullptr);
            break;
          case 6: {
            // An element that is not given is passed over, with its pick; none at all gives nothing, and no report.
            // A curve of another view is always given: left out, it would leave a sound call of this view's curves.
            const bool withFirst = Below(3) != 0 || isForeign;
            const bool withSecond = count == 2 && Below(2) == 0;
            dimension =
                factory->CreateDimensionFromSelections(type, &at, withFirst ? first : nullptr, nullptr, nullptr,
                                                       nullptr, withSecond ? second : nullptr, nullptr, representation);
            if (!withFirst && !withSecond) Expect(!dimension, "a dimension of no element was made");
            break;
          }
          default: {
            const auto list = VYRMake<VYRIUnknownListImpl>(std::span(elements.data(), count));
            VYRDimDefinition options;
            options.valueOrientationMode = Below(3);
            options.valueOrientationAngle = Between(0, 90);
            factory->CreateDimensionFromDefinition(list, {}, type, Below(2) == 0 ? &options : nullptr, dimension, &at,
                                                   false);
          }
        }
        return !dimension;
      },
      "after a refused dimension");
  if (isBad) Expect(!dimension, "a dimension of a bad selection was made");
  Refused(dimension ? S_OK : E_FAIL);
}

// What the annotation modeler of this platform does not make: the dimension systems, weldings, tables, rich texts and
// notes on elements of both factories of a view are refused as not implemented, and change nothing.
void Soak::AskModelerForTheUnmade() {
  const VYRIView_var view = *Pick(Views());
  const VYRIDrwAnnotationFactory_var workbench(view);
  const VYRIDftAnnotationFactory_var published(view);
  const std::array<std::function<HRESULT()>, 24> kCalls{
      [&] { return workbench->CreateDimensionSystem(nullptr, nullptr, nullptr, nullptr, 0); },
      [&] { return workbench->CreateDimensionInSystem(nullptr, nullptr, nullptr, nullptr); },
      [&] { return workbench->CreateDatumFeatureOnElement(nullptr, nullptr, nullptr); },
      [&] { return workbench->CreateWelding(1, nullptr, nullptr, nullptr, nullptr, nullptr); },
      [&] { return workbench->CreateCoordinateDimension(nullptr, nullptr, nullptr, 0, 1, nullptr, nullptr); },
      [&] { return workbench->CreateDatumTargetOnElement(nullptr, nullptr, nullptr, nullptr); },
      [&] { return workbench->CreateThreadDimension(0, nullptr, nullptr, nullptr, nullptr); },
      [&] { return workbench->CreateTable(nullptr, nullptr); },
      [&] { return workbench->CreateTableFromTemplate(nullptr, nullptr); },
      [&] { return workbench->CreateArrow(nullptr, nullptr, nullptr); },
      [&] { return published->CreateRichText(nullptr, nullptr, nullptr); },
      [&] { return published->CreateRichTextWithLeader(nullptr, nullptr, nullptr, nullptr); },
      [&] { return published->CreateThreadDimension(0, nullptr, nullptr, nullptr, nullptr); },
      [&] { return published->CreateTable(nullptr, nullptr); },
      [&] { return published->CreateRichBalloon(nullptr, nullptr, nullptr, nullptr, nullptr); },
      [&] { return published->CreateWeldingOnElement(nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr); },
      [&] { return published->CreateRoughnessOnElement(nullptr, 0, 0, nullptr, nullptr); },
      [&] { return published->CreateTableWithCells(nullptr, 2, 3, 10, 5, nullptr, nullptr); },
      [&] { return published->CreateHoleTable(nullptr, nullptr, nullptr, 0, nullptr, 0); },
      [&] { return published->CreatePointTable(nullptr, nullptr, nullptr, 0, nullptr, 0); },
      [&] { return published->CreateGDTOnElement(nullptr, nullptr, nullptr); },
      [&] { return published->CreateDatumTargetOnElement(nullptr, nullptr, nullptr, nullptr); },
      [&] { return published->CreateDatumFeatureOnElement(nullptr, nullptr, nullptr); },
      [&] { return published->CreateFlagNote(nullptr, nullptr, nullptr); },
  };
  // As a program that tries each in turn.
  ExpectNoChange(
      [&] {
        for (const std::function<HRESULT()>& call : kCalls) {
          ExpectStatus(call(), E_NOTIMPL, "an annotation that the modeler does not make");
        }
        return true;
      },
      "after the annotations that the modeler does not make");
}

// The drafting factory.

// The drawing answers the factory interface, as its container does, but creates nothing. As a program that tries
// every operation in turn, each with what its container would take, with nothing, or with an element of the wrong
// kind: each says so, hands nothing out and changes nothing.
void Soak::AskDrawingForFactory() {
  const VYRIDrwFactory_var drawing(drawing_.drawing);
  const VYRISpecObject_var view = *Pick(GeneratedViews());
  const VYRISpecObject_var viewOperator = Pick(ListOperators()).value_or(nullptr);
  const VYRISpecObject_var sketch = *Pick(partSketches_);
  const std::vector<VYRBaseUnknown_var> curves = ListCurvesOf(drawing_.view);
  const VYRISpecObject_var curve = curves.empty() ? nullptr : VYRISpecObject_var(*Pick(curves));
  // The same kind of argument for every operation of one program.
  const int given = Below(3);
  const auto argument = [&](const VYRISpecObject_var& sound) {
    return given == 0 ? sound : given == 1 ? VYRISpecObject_var() : curve;
  };
  const VYRISpecObject_var some = argument(view);
  const VYRISpecObject_var marked = argument(viewOperator);
  const VYRISpecObject_var profile = argument(sketch);
  const int flags = given == 2 ? -1 : Below(4);
  const VYRViewRelationValues values{.gap = given == 2 ? BadReal() : Between(0, 40), .angle = Between(-90, 90)};
  const VYRListValVYRISpecObject_var first{profile};
  const VYRListValVYRISpecObject_var second{curve};
  const std::array<std::function<HRESULT(VYROutHandle)>, 39> kOperations{
      [&](VYROutHandle out) { return drawing->CreateDrawing(out, given == 1 ? nullptr : u"Refused"); },
      [&](VYROutHandle out) { return drawing->CreateSheet(out); },
      [&](VYROutHandle out) { return drawing->CreateView(out); },
      [&](VYROutHandle out) { return drawing->CreateViewName(out); },
      [&](VYROutHandle out) { return drawing->CreateDressUp(out); },
      [&](VYROutHandle out) {
        return drawing->CreateViewRelation({some, view, view, some, nullptr, view}, values, out);
      },
      [&](VYROutHandle out) {
        return drawing->CreateControlRelation({some, view, view, some}, out);
      },
      [&](VYROutHandle out) { return drawing->CreateFormat(out); },
      [&](VYROutHandle out) { return drawing->CreateGenerativeViewSpec(out); },
      [&](VYROutHandle out) { return drawing->CreateCalloutForView(marked, flags, out); },
      [&](VYROutHandle out) { return drawing->CreateDetailCallout(marked, flags, out); },
      [&](VYROutHandle out) { return drawing->CreateProjectionCallout(marked, flags, out); },
      [&](VYROutHandle out) { return drawing->CreateSectionCallout(marked, flags, out); },
      [&](VYROutHandle out) { return drawing->CreateProjectionOperator(some, out); },
      [&](VYROutHandle out) { return drawing->CreateSectionOperator(some, out); },
      [&](VYROutHandle out) { return drawing->CreateDetailOperator(profile, some, out); },
      [&](VYROutHandle out) { return drawing->CreateQuickDetailOperator(profile, some, out); },
      [&](VYROutHandle out) { return drawing->CreateProjectedAxis(out); },
      [&](VYROutHandle out) { return drawing->CreateProjectedPlane(out); },
      [&](VYROutHandle out) { return drawing->CreatePatternMappingTable(out); },
      [&](VYROutHandle out) { return drawing->CreatePattern(out); },
      [&](VYROutHandle out) { return drawing->CreateHatchingPattern(out); },
      [&](VYROutHandle out) { return drawing->CreateDottingPattern(out); },
      [&](VYROutHandle out) { return drawing->CreateColoringPattern(out); },
      [&](VYROutHandle out) { return drawing->CreateMotifPattern(out); },
      [&](VYROutHandle out) { return drawing->Create2DComponentWithMakeUp(out, flags); },
      [&](VYROutHandle out) { return drawing->CreateViewWithMakeUp(out); },
      [&](VYROutHandle out) { return drawing->Create2DComponent(out, flags); },
      [&](VYROutHandle out) { return drawing->CreateViewMakeUp(out); },
      [&](VYROutHandle out) { return drawing->CreateBreakView(profile, out); },
      [&](VYROutHandle out) { return drawing->CreateBrokenLines(first, second, out); },
      [&](VYROutHandle out) { return drawing->CreateBreakCallout(marked, flags, out); },
      [&](VYROutHandle out) { return drawing->CreateBreakOut(profile, out); },
      [&](VYROutHandle out) { return drawing->CreateGenViewLinks(out); },
      [&](VYROutHandle out) { return drawing->CreateBox3D(out); },
      [&](VYROutHandle out) { return drawing->CreateAxisSystem(out); },
      [&](VYROutHandle out) { return drawing->CreateGenDimInfo(out); },
      [&](VYROutHandle out) { return drawing->CreateTechnoCtor(out); },
      [&](VYROutHandle out) { return drawing->CreateGenRep(out); },
  };
  ExpectNoChange(
      [&] {
        for (const std::function<HRESULT(VYROutHandle)>& operation : kOperations) {
          VYRISpecObject_var out;
          ExpectStatus(operation(out), E_NOTIMPL, "an operation of the drawing's factory", {"Not Implemented"});
          Expect(!out, "the drawing's factory handed something out");
        }
        return true;
      },
      "after the refusals of the drawing's factory");
}

// What a generation or a command asks of the drafting factory: the features of a generation, a plain pattern, a
// format, a view name, a dress-up, a make-up, and a component with the make-up that shows it, whose ditto is then
// placed as the command does when its pre-condition holds. Nothing holds the others, so the oldest go.
void Soak::MakeDraftingFeature() {
  std::erase_if(made_, [](const VYRISpecObject_var& feature) { return !feature || feature->IsNull(); });
  if (made_.size() >= kMostFeaturesMade) {
    const VYRISpecObject_var oldest = made_.front();
    made_.erase(made_.begin());
    return Refused(VYRDftModelToolbox::DeleteSpec(oldest));
  }
  using Creator = HRESULT (VYRIDrwFactory::*)(VYROutHandle);
  constexpr std::array<Creator, 14> kCreators{
      &VYRIDrwFactory::CreateBox3D,         &VYRIDrwFactory::CreateGenViewLinks,
      &VYRIDrwFactory::CreateAxisSystem,    &VYRIDrwFactory::CreateGenDimInfo,
      &VYRIDrwFactory::CreateTechnoCtor,    &VYRIDrwFactory::CreateGenRep,
      &VYRIDrwFactory::CreateProjectedAxis, &VYRIDrwFactory::CreateProjectedPlane,
      &VYRIDrwFactory::CreatePattern,       &VYRIDrwFactory::CreateFormat,
      &VYRIDrwFactory::CreateViewName,      &VYRIDrwFactory::CreateDressUp,
      &VYRIDrwFactory::CreateViewMakeUp,    &VYRIDrwFactory::CreateGenerativeViewSpec,
  };
  // Each in turn, the component with its make-up last, since each is one road of many and most of them rare.
  const int which = madeInTurn_++ % (static_cast<int>(kCreators.size()) + 1);
  VYRISpecObject_var feature;
  if (which < static_cast<int>(kCreators.size())) {
    const HRESULT status = ((*drawing_.factory).*kCreators[which])(feature);
    ExpectStatus(status, S_OK, "a creator of the drafting factory");
    if (!feature) return;
    if (which == 0) {
      int version = 0;
      Expect(VYRIDftGenVersion_var(feature) && SUCCEEDED(VYRIDftGenVersion_var(feature)->GetGenVersion(version)) &&
                 version > 0,
             "a new 3D box has no generation version");
    }
    made_.push_back(feature);
    return;
  }

  VYRIDftViewMakeUp_var makeUp;
  ExpectStatus(drawing_.factory->Create2DComponentWithMakeUp(makeUp, 0), S_OK, "Create2DComponentWithMakeUp");
  if (!makeUp) return;
  VYRIView_var component;
  makeUp->GetView(component);
  Expect(VYRDrwDetailPreCond(component) && !VYRDrwDittoPreCond(component), "a new component is not told from a ditto");
  Expect(!VYRDrwViewCstrPreCond(component), "a component that no sheet holds counts as placed in one");
  drawing_.Rectangle({0, 0}, {Between(2, 8), Between(2, 8)}, component);
  made_.push_back(makeUp);
  if (VYRDrwDetailPreCond(component)) {
    VYRI2DDitto_var ditto;
    const VYRMathPoint2D at = PointInPlate();
    Refused(VYRI2DDetail_var(component)->PlaceDitto(drawing_.view, VYRMathTransformation2D::Translation(at.AsVector()),
                                                    ditto));
    if (ditto) Expect(VYRDrwDittoPreCond(ditto) && !VYRDrwDetailPreCond(ditto), "a ditto is not told from a component");
  }
}

// Positions a view against others through a relation, whose gap and angle are parameters; the make-up of the view
// keeps it. A value that is not finite is refused, and nothing is made.
void Soak::RelateViews() {
  const std::vector<VYRIView_var> views = ListAllViews();
  std::array<VYRISpecObject_var, 6> elements;
  for (VYRISpecObject_var& element : elements) element = *Pick(views);
  const VYRIView_var positioned = elements[0];
  VYRIDftViewMakeUp_var makeUp;
  if (FAILED(VYRDftModelToolbox::FindMakeup(positioned, makeUp))) return Refused(E_FAIL);
  Expect(VYRDrwViewCstrPreCond(positioned), "a view of a sheet does not count as placed in one");

  // The reference angle is read from the angle of the relation that the view had, when it had one.
  VYRIDftPositionLink_var link;
  VYRBaseUnknown_var old;
  makeUp->GetPositionLink(link, old);
  const VYRISpecAttrAccess_var oldRelation(old);
  elements[4] = oldRelation && Below(2) == 0 ? oldRelation->GetSpecObject("Angle") : nullptr;

  const bool isBad = IsBad();
  const VYRViewRelationValues values{.foldingDirection = static_cast<double>(Below(2)),
                                     .gap = isBad ? BadReal() : Between(0, 40),
                                     .angle = Between(-90, 90),
                                     .offsets = {Between(-20, 20), isBad && Below(2) == 0 ? BadReal() : 0.0},
                                     .relationMode = Below(4)};
  VYRIDrwRelation_var relation;
  HRESULT status = E_FAIL;
  ExpectNoChange(
      [&] {
        status = drawing_.factory->CreateViewRelation(elements, values, relation);
        return FAILED(status);
      },
      "after a refused relation");
  if (!std::isfinite(values.gap) || !std::isfinite(values.offsets[1]))
    return ExpectStatus(status, E_INVALIDARG, "CreateViewRelation of a value that is not finite");
  ExpectStatus(status, S_OK, "CreateViewRelation");
  if (!relation) return;
  const VYRISpecAttrAccess_var stored(relation);
  Expect(stored->GetDouble("RelationMode") == values.relationMode && stored->GetDouble("XOffset") == values.offsets[0],
         "a new relation holds other values than it was given");
  const VYRIDrwControlRelation_var control = stored->GetSpecObject("ControlRelation");
  Expect(control && control->GetControlledRelation() == relation, "a new relation has no control relation");
  Refused(makeUp->SetPositionLink(elements[1], relation));
  if (old) Refused(VYRDftModelToolbox::DeleteSpec(old));
}

// Callouts.

// As a program does that marks an operator while the drawing's window is not the active one: no style of the standard
// reaches the callout, which takes the look that the factory gives without one, coloured as the properties toolbar
// shows when there is one.
void Soak::MarkOperatorUnstyled() {
  const std::optional<VYRISpecObject_var> viewOperator = Pick(ListOperators());
  if (!viewOperator) return;
  VYRIView_var in = (*viewOperator)->GetFather();
  VYRLateType type = DfDrwBreakCallout;
  if (const VYRISection_var section = *viewOperator) {
    in = section->GetCalloutView();
    type = DfDrwSectionCallout;
  } else if (const VYRIProjection_var projection = *viewOperator) {
    in = projection->GetCalloutView();
    type = DfDrwProjectionCallout;
  } else if (const VYRIDetail_var detail = *viewOperator) {
    in = detail->GetCalloutView();
    type = DfDrwDetailCallout;
  }
  if (!in) return;

  VYRDrwSession& session = *VYRDrwSession::GetSession();
  const VYRIDrawing_var current = session.GetCurrentDrawing();
  const auto toolbar = VYRMake<VYRDrwPropertiesToolbar>();
  const int red = Below(256);
  const int green = Below(256);
  toolbar->CurrentValues().SetColor(red, green, Below(256));
  toolbar->SetBlocked(Below(3) == 0);
  session.SetCurrentDrawing(nullptr);
  if (Below(2) == 0) session.SetPropertiesToolbar(toolbar);
  const int flags = Below(4);
  VYRIDrwCallout_var callout;
  HRESULT status = E_FAIL;
  try {
    if (type == DfDrwBreakCallout) {
      status = drawing_.factory->CreateBreakCallout(*viewOperator, flags, callout);
    } else if (type == DfDrwDetailCallout) {
      status = drawing_.factory->CreateDetailCallout(*viewOperator, flags, callout);
    } else if (type == DfDrwSectionCallout) {
      status = drawing_.factory->CreateSectionCallout(*viewOperator, flags, callout);
    } else {
      status = drawing_.factory->CreateProjectionCallout(*viewOperator, flags, callout);
    }
  } catch (...) {
    session.SetCurrentDrawing(current);
    session.SetPropertiesToolbar(nullptr);
    throw;
  }
  session.SetCurrentDrawing(current);
  session.SetPropertiesToolbar(nullptr);
  ExpectStatus(status, S_OK, "a creator of callouts away from the drawing");
  if (!callout) return;
  // Without a stored default, the look is the factory's own.
  if (!HasStoredDefault(drawing_.container, type) && type != DfDrwBreakCallout) {
    const VYRIDrwArrowCallout_var lined(callout);
    const int profile = type == DfDrwSectionCallout ? kChainLine : kSolidLine;
    Expect(lined->GetProfileLinetype() == profile && lined->GetVisibilityMode() == flags,
           "a callout without a style has another look than the factory's own");
  }
  in->AddCallout(callout);
  Refused(VYRISpecObject_var(in)->Update());
}

// As the user makes a style of a callout's look, or updates the style of its kind from it; the style is then given to
// another callout of that kind. A style that is not given is refused.
void Soak::TakeCalloutStyle() {
  std::vector<VYRIDftElementWithStyle_var> styled;
  for (const VYRIDrwCallout_var& callout : ListCallouts()) {
    if (const VYRIDftElementWithStyle_var withStyle = callout) styled.push_back(withStyle);
  }
  const std::optional<VYRIDftElementWithStyle_var> callout = Pick(styled);
  if (!callout) return;
  VYRIDftStyle_var style;
  if (Below(6) == 0) {
    return ExpectStatus((*callout)->GetStyleValues(nullptr, DftStyleApplyMode::kAll, DftStyleApplyContext::kCreation),
                        E_INVALIDARG, "GetStyleValues of no style");
  }
  if (Below(2) == 0) {
    ExpectStatus((*callout)->CreateStyle(kTakenStyle, style), S_OK, "CreateStyle of a callout");
  } else {
    if (const HRESULT found = (*callout)->GetStyle(style); FAILED(found)) return Refused(found);
    ExpectStatus((*callout)->GetStyleValues(style, DftStyleApplyMode::kAll, DftStyleApplyContext::kCreation), S_OK,
                 "GetStyleValues of a callout");
  }
  if (!style) return;
  std::vector<VYRIDftElementWithStyle_var> sameKind;
  for (const VYRIDftElementWithStyle_var& other : styled) {
    if (other->IsA() == (*callout)->IsA()) sameKind.push_back(other);
  }
  const VYRIDftElementWithStyle_var other = *Pick(sameKind);
  const bool hadLabel = bool(VYRIDrwCallout_var(other)->GetText1());
  ExpectStatus(other->ApplyStyle(style, DftStyleApplyMode::kAll, DftStyleApplyContext::kUpgrade), S_OK,
               "ApplyStyle of a style taken from a callout");
  // A layout that the style has a name for goes across; another reads back as none, which applies as the first.
  constexpr int kLayoutBits = 0x0F;
  int layout = VYRIDrwCallout_var(*callout)->GetVisibilityMode() & kLayoutBits;
  // A detail callout still without its label makes it in the build that its new layout starts, and that build gives
  // it the look of the standard's own style, layout included, before the rest of the style goes on.
  const bool madeLabel = !hadLabel && VYRIDrwCallout_var(other)->GetText1();
  if (const std::optional<int> standard = FindStandardDetailLayout(other);
      madeLabel && standard && other.Answers<VYRIDrwDetailCallout>()) {
    layout = *standard;
  }
  if (layout >= 1 && layout <= 3) {
    Expect((VYRIDrwCallout_var(other)->GetVisibilityMode() & kLayoutBits) == layout,
           "a callout given the style of another has another layout");
  }
  if (const VYRIDrwEltInView_var inView = other) Refused(VYRISpecObject_var(inView->GetElementView())->Update());
}

// Colours.

// The command that replaces a colour by another on every element of the drawing, the old one taken from an element,
// from the pattern of a fill, or any. Constraints keep theirs; fills change the colour of their pattern, alpha
// included.
void Soak::SubstituteColor() {
  std::vector<VYRI2DSubstituteColor_var> elements;
  for (const VYRBaseUnknown_var& element : drawing_.container->ListMembers(kIid<VYRI2DSubstituteColor>)) {
    const VYRISpecObject_var feature(element);
    if (feature && feature->GetFather()) elements.emplace_back(element);
  }
  if (elements.empty()) return;
  const VYRI2DSubstituteColor_var model = *Pick(elements);
  VYRColor oldColor = ColorOf(model);
  if (const VYRIDrwAreaFill_var fill = model) {
    std::uint32_t packed = 0;
    if (const VYRIDftColoringPattern_var coloring = fill->GetPattern()) coloring->GetColor(packed);
    if (const VYRIDftDottingPattern_var dotting = fill->GetPattern()) dotting->GetColor(packed);
    if (const VYRIDftHatchingPattern_var hatching = fill->GetPattern()) {
      hatching->GetColor(0, packed);
    }
    oldColor = VYRColor::Unpack(packed);
  }
  if (Below(4) == 0) oldColor = VYRColor::Unpack(static_cast<std::uint32_t>(random_()));
  const VYRColor newColor = VYRColor::Unpack(static_cast<std::uint32_t>(random_()));
  // Named once: each element is asked, and the drawing may hold many.
  static const VYRLateType constraints[] = {"ConstraintDYS", DfDrwCst};
  for (const VYRI2DSubstituteColor_var& element : elements) {
    const VYRColor color = ColorOf(element);
    const bool hasColor = color.red == oldColor.red && color.green == oldColor.green && color.blue == oldColor.blue;
    const HRESULT status = element->SubstituteColor(oldColor, newColor);
    Refused(status);
    // A component is no ditto, and says so.
    if (element.Answers<VYRI2DDetail>() && !element.Answers<VYRI2DDitto>()) {
      ExpectStatus(status, E_UNEXPECTED, "SubstituteColor of a component", {"VYREDrwDetail2DSubstituteColor"});
      continue;
    }
    // A fill that was given the pattern of another fill loses it when that one takes another.
    if (const VYRIDrwAreaFill_var fill = element; fill && !fill->GetPattern()) {
      ExpectStatus(status, E_UNEXPECTED, "SubstituteColor of a fill without pattern",
                   {"VYREDrwAreaFill2DSubstituteColor"});
      continue;
    }
    if (element.Answers<VYRIDrwAreaFill>() || element.Answers<VYRI2DDitto>() || element.Answers<VYRI2DSplineCurve>() ||
        FAILED(status))
      continue;
    if (std::ranges::any_of(constraints, [&](VYRLateType type) { return element->IsAKindOf(type); })) {
      Expect(status == S_FALSE, "a constraint took a colour");
      continue;
    }
    Expect((status == S_OK) == hasColor, "a colour was replaced on an element of another colour, or missed");
  }
}

// Sheets.

// As the user adds sheets while the options ask that they take the sheet style of the standard; the first sheet of a
// drawing never does. A drawing keeps a few added sheets.
void Soak::AddStyledSheet() {
  const std::vector<VYRISheet_var> added = ListAddedSheets();
  const VYRIDftDrawing_var drawing(drawing_.drawing);
  if (added.size() >= 3) return Refused(drawing->RemoveSheet(added.front()));
  VYRSettingRepository& options = VYRSettingRepository::CreateRepository(kDraftingOptions);
  int before = 0;
  const bool wasSet = options.ReadSetting("VYRDrwSheetFromStyle", before);
  options.WriteSetting("VYRDrwSheetFromStyle", 1);
  VYRIDftSheet_var sheet;
  HRESULT status = E_FAIL;
  try {
    status = drawing->AddSheet(sheet, u"Styled", false);
  } catch (...) {
    options.WriteSetting("VYRDrwSheetFromStyle", wasSet ? before : 0);
    throw;
  }
  options.WriteSetting("VYRDrwSheetFromStyle", wasSet ? before : 0);
  ExpectStatus(status, S_OK, "AddSheet of the sheet style");
  // Knowledge sees sheets and their views by their own types.
  if (const VYRIInstance_var instance = sheet) {
    Expect(instance->Type() == VYRKnowledgeType{"DrwPackage", "DrwSheet"}, "a sheet is of another knowledge type");
  }
  if (sheet) {
    const VYRIInstance_var view = VYRISheet_var(sheet)->GetMainView();
    Expect(view && view->Type() == VYRKnowledgeType{"DrwPackage", "DrwView"}, "a view is of another knowledge type");
  }
}

// Knowledge.

// What the knowledge layer sees of sheets, views, the shapes that a view generated, callouts, components and their
// dittos: each is of its own type, and a read changes nothing.
void Soak::ReadKnowledgeTypes() {
  const std::optional<Shot> before = isChecked_ ? std::optional(ShotAsShown()) : std::nullopt;
  const auto expectType = [this](const VYRBaseUnknown_var& object, const char* package, const char* name) {
    const VYRIInstance_var instance(object);
    Expect(instance && instance->Type() == VYRKnowledgeType{package, name},
           std::string("a knowledge instance is not of the type ") + name);
  };
  switch (Below(5)) {
    case 0: expectType(*Pick(ListSheets()), "DrwPackage", "DrwSheet"); break;
    case 1: {
      // A sheet shows components too, which have no name parameter.
      const VYRIView_var view = *Pick(ListAllViews());
      if (view.Answers<VYRI2DDetail>()) {
        expectType(view, "DrwPackage", "DrwDetail");
        Expect(VYRIInstance_var(view)->GetValue("ViewName") == nullptr, "a component has a name for knowledge");
        break;
      }
      expectType(view, "DrwPackage", "DrwView");
      Expect(VYRIInstance_var(view)->GetValue("ViewName") != nullptr, "a view has no name for knowledge");
      break;
    }
    case 2: {
      VYRIUnknownList_var shapes;
      if (FAILED(VYRIDftView_var(*Pick(GeneratedViews()))->GetComponents(kIid<VYRIDrwGenDrawShape>, shapes)) ||
          shapes->Count() == 0) {
        Refused(E_FAIL);
        break;
      }
      expectType(shapes->Item(Below(shapes->Count())), "DrwGenPackage", "VYREarlyGenShape");
      break;
    }
    case 3: {
      if (const std::optional<VYRIDrwCallout_var> callout = Pick(ListCallouts()))
        expectType(*callout, "DrwAnnotPackage", "DrwCallout");
      break;
    }
    default: {
      expectType(component_, "DrwPackage", "DrwDetail");
      if (const std::optional<VYRBaseUnknown_var> ditto = Pick(ListDittos()))
        expectType(*ditto, "DrwPackage", "DrwDitto");
    }
  }
  if (before) ExpectSame(*before, "after the reads of knowledge");
}
