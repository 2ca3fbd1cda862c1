/*
 * Creates annotations and dress-up features for the three feature types it is registered on, by
 * passing each request to one of two sides. Annotation requests look up the modeler's factory from
 * this same object, mostly through AskModeler, or by hand where arguments must be prepared first.
 * Area fills, axis lines, center lines, threads and pictures go to a short-lived factory built on
 * this object. The class has no data members, so no call here relies on an earlier one. The four
 * dimension calls that take an element array meet in CreateDimensionOfKind, which receives the two
 * flags that tell them apart.
 */
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/system/VYRRegistration.h"
#include "orvane/factories/elements/AskModeler.h"
#include "orvane/factories/lines/LineFactories.h"
#include "orvane/fills/feature/VYRDrwAreaFillFactory.h"
#include "orvane/pictures/VYRDrwPictureFactory.h"

namespace {

// The workbench has more representations than the modeler, which measures those as true lengths.
DimRepresentation KnownToModeler(DimRepresentation representation) {
  // The test relies on the order of the enumeration: kLast and the values before it pass
  // unchanged, and whatever is placed after it falls back to kTrueLength. A value the modeler
  // learns to handle must therefore come no later than kLast.
  return representation > DimRepresentation::kLast ? DimRepresentation::kTrueLength : representation;
}

// Pairs an element with the view it is picked in, the form in which CreateDimensionFromSelections
// hands elements over. With a null pick the point keeps the value that VYRAnnSelection starts
// with.
VYRAnnSelection Select(const VYRIView_var& view, const VYRBaseUnknown_var& element, const VYRMathPoint2D* pick) {
  VYRAnnSelection selection{view, element};
  if (pick != nullptr) selection.point = *pick;
  return selection;
}

// Makes area fills, axis lines, center lines, threads and pictures through the factories of this library, and leaves
// all annotations to the annotation modeler.
class VYRDrwAnnotationFactory : public VYRIDrwAnnotationFactory {
 public:
  VYRIDrwAreaFill_var CreateAreaFill(std::span<const VYRMathPoint2D> points,
                                     const VYRBaseUnknown_var& pattern) override {
    // The fill factory lives only for this statement, so nothing carries over from one fill to the
    // next. The tolerance is fixed here because callers of this interface have no argument for it.
    return VYRDrwAreaFillFactory(this).CreateAreaFillFromPoints(points, pattern, AFTolType::kCoarse);
  }

  VYRIDrwAreaFill_var CreateAreaFillFromFeatureList(const VYRListValVYRISpecObject_var& breakElements,
                                                    const VYRBaseUnknown_var& pattern,
                                                    const VYRUnicodeString& /*text*/) override {
    // Uses the same coarse tolerance as the fill from points, so both ways of giving a boundary
    // are treated alike.
    return VYRDrwAreaFillFactory(this).CreateAreaFillFromBreakElemsEx(breakElements, pattern, AFTolType::kCoarse);
  }

  VYRIDrwDimDimension_var CreateDimensionOnTwoElements(DimensionType type, const VYRBaseUnknown_var& representation,
                                                       const VYRBaseUnknown_var& first,
                                                       const VYRBaseUnknown_var& second,
                                                       const VYRMathPoint2D* firstPick, MeasuredPart firstPart,
                                                       const VYRMathPoint2D* secondPick, MeasuredPart secondPart,
                                                       const VYRMathPoint2D* position,
                                                       const VYRDimFunnel* funnel) override {
    // AskModeler runs the lambda before it returns, so the arguments captured by reference are
    // still alive when they are used. A missing modeler and a modeler that creates nothing both
    // reach the caller as a null handle; only the first is reported by AskModeler.
    return AskModeler(this, [&](auto& modeler) {
      return modeler.CreateDimensionOnTwoElements(type, representation, first, second, firstPick, firstPart, secondPick,
                                                  secondPart, position, funnel);
    });
  }

  // Works in two stages: the picked elements and options are first gathered into a
  // VYRDimensionDefinition, then the modeler creates the dimension from it. It doesn't use
  // AskModeler because the definition has to be filled, and may fail, between finding the modeler
  // and calling it.
  HRESULT CreateDimensionFromDefinition(const VYRIUnknownList_var& elements, std::span<const VYRMathPoint2D> picks,
                                        VYRDrwDimType type, const VYRDimDefinition* options,
                                        VYRIDrwDimDimension_var& dimension, const VYRMathPoint2D* position,
                                        bool cumulated) override {
    // Cleared first, so the early returns below can't leave a dimension from an earlier call in
    // the caller's handle.
    dimension = nullptr;
    const VYRIAnnFactory_var modeler(this);
    VYR_REQUIRE_HANDLE(modeler, E_UNEXPECTED);
    VYRDimensionDefinition definition(type);
    // Whatever failure code comes back is replaced by E_FAIL, so callers can tell only this stage
    // from a missing modeler, which gives E_UNEXPECTED.
    if (FAILED(VYRDrwDimFactory::GetVYRDimensionDefinition(elements, picks, type, options, position, cumulated,
                                                           definition)))
      return E_FAIL;
    // The options are optional. Without them the value orientation stays as the previous step left
    // it; with them it is set last, so it overrides what that step may have chosen.
    if (options != nullptr)
      definition.SetValueOrientation(options->valueOrientationMode, options->valueOrientationAngle);
    // From here on the result and the handle are the modeler's own, passed back unchanged.
    return modeler->CreateDimensionFromDefinition(definition, dimension);
  }

  // Takes up to three elements, each with an optional pick, and needs at least one of them. The
  // fixed arguments at the end make the dimension associative and not cumulated, as in
  // CreateDimension.
  VYRIDrwDimDimension_var CreateDimensionFromSelections(
      DimensionType type, const VYRMathPoint2D* position, const VYRBaseUnknown_var& first,
      const VYRMathPoint2D* firstPick, const VYRBaseUnknown_var& second, const VYRMathPoint2D* secondPick,
      const VYRBaseUnknown_var& third, const VYRMathPoint2D* thirdPick, DimRepresentation representation) override {
    const VYRIAnnFactory_var modeler(this);
    VYR_REQUIRE_HANDLE(modeler, nullptr);
    // Checked after the modeler, so a missing modeler is reported even for an empty request, while
    // an empty request on its own gives null without a report.
    if (!first && !second && !third) return nullptr;
    // The selections need the view as well as the element, so this object must also answer the
    // view interface.
    const VYRIView_var view(this);
    VYR_REQUIRE_HANDLE(view, nullptr);

    std::vector<VYRAnnSelection> selections;
    // Null elements are skipped and the rest move up in order. With first null and second and
    // third given, the modeler gets two selections, and second is at index 0. A pick whose element
    // is null is dropped with it, so picks can't slip to another element.
    for (const auto& [element, pick] : {std::pair(first, firstPick), {second, secondPick}, {third, thirdPick}}) {
      if (element) selections.push_back(Select(view, element, pick));
    }
    // The representation goes over twice: once reduced to what the modeler can measure, and once
    // as asked for, so the wish is not lost when the two differ. CreateDimensionOfKind does the
    // same.
    return modeler->CreateDimensionFromSelections(type, selections, position, KnownToModeler(representation),
                                                  representation, /*reserved=*/0, /*associative=*/true,
                                                  /*cumulated=*/false);
  }

  VYRIDrwDimDimension_var CreateDimensionOnElement(DimensionType type, const VYRBaseUnknown_var& representation,
                                                   const VYRBaseUnknown_var& element, MeasuredPart part,
                                                   const VYRMathPoint2D* pick, bool cumulated,
                                                   const VYRMathPoint2D* position) override {
    return AskModeler(this, [&](auto& modeler) {
      return modeler.CreateDimensionOnElement(type, representation, element, part, pick, cumulated, position);
    });
  }

  // Elements and picks are plain pointers, and count is the one length that goes with them. They
  // are handed on unchecked, so the caller must make sure that count fits the arrays.
  VYRIDrwDimDimension_var CreateDimension(const VYRBaseUnknown_var* elements, int count, DimensionType type,
                                          const VYRMathPoint2D* picks, DimRepresentation representation,
                                          const VYRMathPoint2D* position) override {
    return CreateDimensionOfKind({.associative = true, .cumulated = false}, elements, count, type, picks,
                                 representation, position);
  }

  // Differs from CreateDimension in the associative flag alone.
  VYRIDrwDimDimension_var CreateIsolatedDimension(const VYRBaseUnknown_var* elements, int count, DimensionType type,
                                                  const VYRMathPoint2D* picks, DimRepresentation representation,
                                                  const VYRMathPoint2D* position) override {
    return CreateDimensionOfKind({.associative = false, .cumulated = false}, elements, count, type, picks,
                                 representation, position);
  }

  HRESULT CreateDimensionSystem(VYRAnnArgument first, VYRAnnArgument second, VYRAnnArgument third,
                                VYRAnnArgument fourth, std::uint8_t fifth) override {
    // Here the modeler's call yields an HRESULT, so AskModeler answers a missing modeler with
    // E_UNEXPECTED instead of a null handle.
    return AskModeler(
        this, [&](auto& modeler) { return modeler.CreateDimensionSystem(first, second, third, fourth, fifth); });
  }

  HRESULT CreateDimensionInSystem(VYRAnnArgument first, VYRAnnArgument second, VYRAnnArgument third,
                                  VYRAnnArgument fourth) override {
    return AskModeler(this,
                      [&](auto& modeler) { return modeler.CreateDimensionInSystem(first, second, third, fourth); });
  }

  VYRIDrwText_var CreateText(TextAnchorPoint anchor, const VYRMathPoint2D* leaderTip, double x, double y,
                             const VYRUnicodeString& text) override {
    // CreateText has four forms, and the types and number of the arguments choose the modeler's
    // overload. Converting an argument on the way, such as a char16_t pointer to VYRUnicodeString,
    // could select a different one.
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateText(anchor, leaderTip, x, y, text); });
  }

  VYRIDrwText_var CreateText(const VYRMathPoint2D* position, const char16_t* text,
                             const VYRMathPoint2D* leaderTip) override {
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateText(position, text, leaderTip); });
  }

  VYRIDrwText_var CreateText(double x, double y, const VYRUnicodeString& text) override {
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateText(x, y, text); });
  }

  VYRIDrwText_var CreateText() override {
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateText(); });
  }

  VYRIDrwAxisLine_var CreateAxisLine(const VYRBaseUnknown_var& first, const VYRBaseUnknown_var& second) override {
    // The axis line comes from this library's own factory, so this call works without asking for
    // the annotation modeler. Center lines and threads below follow the same path.
    return VYRDrwAxisLineFactory(this).CreateAxisLineFromReferences(first, second);
  }

  VYRIDrwCenterLine_var CreateCenterLine(const VYRBaseUnknown_var& first, const VYRBaseUnknown_var& second) override {
    return VYRDrwCenterLineFactory(this).CreateCenterLineFromReferences(first, second);
  }

  VYRIDrwThread_var CreateThread(const VYRBaseUnknown_var& first, const VYRBaseUnknown_var& second, ThreadType type,
                                 int quadrant) override {
    return VYRDrwThreadFactory(this).CreateThreadFromReferences(first, second, type, quadrant);
  }

  // The view given here is only an argument for the modeler. The modeler itself is still looked up
  // from this object, whatever view is passed.
  VYRIDrwSimpleText_var CreateSimpleText(double x, double y, TextAnchorPoint anchor, double angle, int frameShape,
                                         const char16_t* text, const VYRBaseUnknown_var& view) override {
    return AskModeler(
        this, [&](auto& modeler) { return modeler.CreateSimpleText(x, y, anchor, angle, frameShape, text, view); });
  }

  // The tip comes before the text position. The four coordinates are all doubles, so the compiler
  // won't notice if the pairs are swapped; CreateDatumFeature and CreateDatumTarget use the same
  // order.
  VYRIDrwBalloon_var CreateBalloon(double tipX, double tipY, double x, double y, const char16_t* text) override {
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateBalloon(tipX, tipY, x, y, text); });
  }

  VYRIDrwDatumFeature_var CreateDatumFeature(double tipX, double tipY, double x, double y,
                                             const char16_t* text) override {
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateDatumFeature(tipX, tipY, x, y, text); });
  }

  HRESULT CreateDatumFeatureOnElement(VYRAnnArgument first, VYRAnnArgument second, VYRAnnArgument third) override {
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateDatumFeatureOnElement(first, second, third); });
  }

  // The text for the area comes before the label, and both have the same type, so their order has
  // to be kept by hand.
  VYRIDrwDatumTarget_var CreateDatumTarget(double tipX, double tipY, double x, double y, const char16_t* area,
                                           const char16_t* label, bool withLeader) override {
    return AskModeler(
        this, [&](auto& modeler) { return modeler.CreateDatumTarget(tipX, tipY, x, y, area, label, withLeader); });
  }

  VYRIDrwGDT_var CreateGDT(double x, double y) override {
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateGDT(x, y); });
  }

  VYRIDrwGDT_var CreateGDT() override {
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateGDT(); });
  }

  VYRIDrwRough_var CreateRoughness(double x, double y, double angle, const char16_t* value, int process, int lay,
                                   int extent) override {
    return AskModeler(this,
                      [&](auto& modeler) { return modeler.CreateRoughness(x, y, angle, value, process, lay, extent); });
  }

  VYRIDrwRough_var CreateRoughness(double x, double y, const char16_t* value) override {
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateRoughness(x, y, value); });
  }

  // Sets both flags: the dimension is associative like the one from CreateDimension, and cumulated
  // as well.
  VYRIDrwDimDimension_var CreateCumulatedDimension(const VYRBaseUnknown_var* elements, int count, DimensionType type,
                                                   const VYRMathPoint2D* picks, DimRepresentation representation,
                                                   const VYRMathPoint2D* position) override {
    return CreateDimensionOfKind({.associative = true, .cumulated = true}, elements, count, type, picks, representation,
                                 position);
  }

  // The fourth combination of the flags: cumulated, but not associative.
  VYRIDrwDimDimension_var CreateIsolatedCumulatedDimension(const VYRBaseUnknown_var* elements, int count,
                                                           DimensionType type, const VYRMathPoint2D* picks,
                                                           DimRepresentation representation,
                                                           const VYRMathPoint2D* position) override {
    return CreateDimensionOfKind({.associative = false, .cumulated = true}, elements, count, type, picks,
                                 representation, position);
  }

  HRESULT CreateWelding(int first, VYRAnnArgument second, VYRAnnArgument third, VYRAnnArgument fourth,
                        VYRAnnArgument fifth, VYRAnnArgument sixth) override {
    return AskModeler(this,
                      [&](auto& modeler) { return modeler.CreateWelding(first, second, third, fourth, fifth, sixth); });
  }

  HRESULT CreateVectorPicture(const VYRHandle<VYRVectorImage>& image, double x, double y,
                              VYRIDrwPicture_var& picture) override {
    // The handle is overwritten even when creation fails, so on E_FAIL the caller holds null and
    // not an older picture. The pixel version below keeps the same rule.
    picture = VYRDrwPictureFactory(this).CreatePictureFromVectorImage(image, x, y);
    return picture ? S_OK : E_FAIL;
  }

  HRESULT CreatePixelPicture(const VYRHandle<VYRPixelImage>& image, double x, double y, VYRIDrwPicture_var& picture,
                             bool setInContext) override {
    // setInContext has no counterpart in the vector version; it is left to the picture factory to
    // act on.
    picture = VYRDrwPictureFactory(this).CreatePictureFromPixelImage(image, x, y, setInContext);
    return picture ? S_OK : E_FAIL;
  }

  HRESULT CreateCoordinateDimension(VYRAnnArgument first, VYRAnnArgument second, VYRAnnArgument third, int fourth,
                                    int fifth, VYRAnnArgument sixth, VYRAnnArgument seventh) override {
    return AskModeler(this, [&](auto& modeler) {
      return modeler.CreateCoordinateDimension(first, second, third, fourth, fifth, sixth, seventh);
    });
  }

  HRESULT CreateDatumTargetOnElement(VYRAnnArgument first, VYRAnnArgument second, VYRAnnArgument third,
                                     VYRAnnArgument fourth) override {
    return AskModeler(this,
                      [&](auto& modeler) { return modeler.CreateDatumTargetOnElement(first, second, third, fourth); });
  }

  HRESULT CreateThreadDimension(int first, VYRAnnArgument second, VYRAnnArgument third, VYRAnnArgument fourth,
                                VYRAnnArgument fifth) override {
    return AskModeler(
        this, [&](auto& modeler) { return modeler.CreateThreadDimension(first, second, third, fourth, fifth); });
  }

  HRESULT CreateTable(VYRAnnArgument first, VYRAnnArgument second) override {
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateTable(first, second); });
  }

  HRESULT CreateTableFromTemplate(VYRAnnArgument first, VYRAnnArgument second) override {
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateTableFromTemplate(first, second); });
  }

  HRESULT CreateArrow(VYRAnnArgument first, VYRAnnArgument second, VYRAnnArgument third) override {
    return AskModeler(this, [&](auto& modeler) { return modeler.CreateArrow(first, second, third); });
  }

 private:
  // Names the two flags at the call sites. As bare bool arguments side by side they could be
  // swapped without a compile error.
  struct DimensionKind {
    bool associative;
    bool cumulated;
  };

  // The one place where the array forms of dimension reach the modeler, so a change here affects
  // the plain, isolated, cumulated and isolated cumulated dimensions together.
  VYRIDrwDimDimension_var CreateDimensionOfKind(DimensionKind kind, const VYRBaseUnknown_var* elements, int count,
                                                DimensionType type, const VYRMathPoint2D* picks,
                                                DimRepresentation representation, const VYRMathPoint2D* position) {
    return AskModeler(this, [&](auto& modeler) {
      return modeler.CreateDimension(type, elements, count, picks, KnownToModeler(representation), representation,
                                     position, kind.associative, kind.cumulated);
    });
  }
};

// One class serves three feature types. Its methods turn this object into handles on the modeler's
// factory and the view, so a type added to the list should answer those interfaces too; without
// the modeler's factory, the annotation calls end in E_UNEXPECTED or null.
const VYRRegistration<VYRDrwAnnotationFactory, VYRIDrwAnnotationFactory> registration{VYRClassKind::kCodeExtension,
                                                                                      {DfView, DfDrwDetail, DfViewPVQ}};

}  // namespace
