#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "host/annotation/factory/VYRAnnFactoryExt.h"
#include "host/annotation/interfaces/VYRIDftAnnotationFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/features/VYRCatalog.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/VYRRegistration.h"
#include "tests/orvane/factories/ElementFactoryTest.h"

namespace {

using testing::ElementsAre;
using AnnotationFactory = ElementFactoryTest;

constexpr DimRepresentation kAutomatic = DimRepresentation::kAutomatic;

TEST_F(AnnotationFactory, PutsEachKindOfNoteIntoTheView) {
  const VYRMathPoint2D position(3, 4);
  const VYRMathPoint2D tip(-9, -8);
  struct Case {
    VYRIDrwAnnotation_var note;
    const char* type;
    const char* text;
    bool hasLeader;
  };
  for (const Case& each : {
           Case{elements->CreateText(TextAnchorPoint{13}, &tip, 3, 4, "a"), DfDrwText, "a", true},
           Case{elements->CreateText(&position, u"b", &tip), DfDrwText, "b", true},
           Case{elements->CreateText(3, 4, "c"), DfDrwText, "c", false},
           Case{elements->CreateSimpleText(3, 4, TextAnchorPoint{13}, 0, 0, u"d", view), DfDrwSimpleText, "d", false},
           Case{elements->CreateBalloon(-9, -8, 3, 4, u"e"), DfDrwBalloon, "e", true},
           Case{elements->CreateDatumFeature(-9, -8, 3, 4, u"f"), DfDrwDatumFeature, "f", true},
           Case{elements->CreateDatumTarget(-9, -8, 3, 4, u"g", u"h", true), DfDrwDatumTarget, "g/h", true},
           Case{elements->CreateGDT(3, 4), DfDrwGDT, "", false},
           Case{elements->CreateRoughness(3, 4, 0, u"i", 0, 0, 0), DfDrwRough, "i", false},
           Case{elements->CreateRoughness(3, 4, u"j"), DfDrwRough, "j", false},
       }) {
    SCOPED_TRACE(each.text);
    EXPECT_EQ(each.note->IsA().Text(), each.type);
    EXPECT_EQ(VYRISpecObject_var(each.note)->GetFather(), view->GetDressUp());
    EXPECT_EQ(each.note->GetPosition(), position);
    EXPECT_EQ(VYRIDrwSubString_var(each.note)->GetString(), each.text);
    EXPECT_EQ(VYRIDrwEltWithLeader_var(each.note)->GetLeaderCount(), each.hasLeader ? 1 : 0);
  }
  EXPECT_NE(elements->CreateText(), nullptr);
  EXPECT_NE(elements->CreateGDT(), nullptr);
}

TEST_F(AnnotationFactory, MeasuresInEachOfItsWays) {
  const VYRBaseUnknown_var ends[] = {VYRI2DWFFactory_var(view)->CreatePoint({0, 0}),
                                     VYRI2DWFFactory_var(view)->CreatePoint({30, 40})};
  const auto horizontal = VYRMake<VYRDimRepresentation>(DimRepresentation::kHorizontal);
  const auto type = DimensionType::kDistance;
  const auto whole = MeasuredPart::kWhole;

  EXPECT_EQ(elements->CreateDimension(ends, 2, type, nullptr, DimRepresentation::kVertical, nullptr)->GetValue(), 40);
  EXPECT_EQ(elements
                ->CreateDimensionOnTwoElements(type, horizontal, ends[0], ends[1], nullptr, whole, nullptr, whole,
                                               nullptr, nullptr)
                ->GetValue(),
            30);
  EXPECT_EQ(
      elements
          ->CreateDimensionOnElement(DimensionType::kDiameter, view, Circle({0, 0}, 7), whole, nullptr, false, nullptr)
          ->GetValue(),
      14);
  EXPECT_EQ(elements
                ->CreateDimensionFromSelections(type, nullptr, ends[0], nullptr, nullptr, nullptr, ends[1], nullptr,
                                                DimRepresentation{7})
                ->GetValue(),
            50);

  VYRIDrwDimDimension_var dimension;
  const auto list = VYRMake<VYRIUnknownListImpl>(std::span(ends));
  ASSERT_EQ(elements->CreateDimensionFromDefinition(list, {}, type, nullptr, dimension, nullptr, false), S_OK);
  EXPECT_EQ(dimension->GetValue(), 50);
}

TEST_F(AnnotationFactory, LeavesNothingBehindWhenItRefuses) {
  const std::string before = Snapshot(view);
  EXPECT_EQ(elements->CreateDimensionFromSelections(DimensionType::kDistance, nullptr, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, kAutomatic),
            nullptr);
  VYRIDrwDimDimension_var dimension;
  EXPECT_EQ(
      elements->CreateDimensionFromDefinition(nullptr, {}, DimensionType::kRadius, nullptr, dimension, nullptr, false),
      E_FAIL);
  EXPECT_EQ(elements->CreateTable(nullptr, nullptr), E_NOTIMPL);
  EXPECT_EQ(VYRIDftAnnotationFactory_var(view)->CreateFlagNote(nullptr, nullptr, nullptr), E_NOTIMPL);
  EXPECT_EQ(elements->CreateAreaFill({}, nullptr), nullptr);
  ExpectAssertion("No break elems given to factory");
  VYRIDrwPicture_var picture;
  EXPECT_EQ(elements->CreatePixelPicture(nullptr, 1, 2, picture, true), E_FAIL);
  EXPECT_EQ(elements->CreateVectorPicture(nullptr, 1, 2, picture), E_FAIL);
  EXPECT_EQ(picture, nullptr);
  ExpectAssertions("VYRDrwPictureFactory");
  EXPECT_EQ(Snapshot(view), before);
}

TEST_F(AnnotationFactory, FillsAPolygonOrAContourOfBreakElements) {
  elements->CreateAreaFill(kSquare, Hatching(kRed));
  EXPECT_THAT(ShownColors(view), testing::Contains(kRed));

  const VYRIDrwAreaFill_var model = FillInside(Rectangle({50, 0}, {70, 10}), {55, 5});
  VYRListValVYRISpecObject_var pieces;
  for (const VYRISpecObject_var& piece : model->GetFirstContourBreakElems())
    pieces.Append(piece->InstanciateForCopy(container));
  const VYRIDrwAreaFill_var fill = elements->CreateAreaFillFromFeatureList(pieces, Hatching(kBlue), {});
  EXPECT_EQ(fill->GetFirstContourBreakElems(), pieces);
  EXPECT_THAT(ShownColors(view), testing::Contains(kBlue));
}

TEST_F(AnnotationFactory, DrawsLinesOnTheGeometryOfItsOwnView) {
  const auto circle = Circle({0, 0}, 20);
  const VYRIDrwAxisLine_var axis = elements->CreateAxisLine(Line({0, 0}, {10, 0}), Line({0, 8}, {10, 8}));
  const VYRIDrwCenterLine_var center = elements->CreateCenterLine(circle, Line({0, 0}, {0, 5}));
  const VYRIDrwThread_var thread = elements->CreateThread(circle, nullptr, ThreadType::kOutside, 2);
  EXPECT_THAT(view->GetDressUp()->GetCenterAxisLines(), ElementsAre(axis, center, thread));

  std::vector<VYRMathLine2D> lines;
  VYRRawColldouble starts;
  VYRRawColldouble ends;
  axis->GetAxisLines(lines, starts, ends);
  EXPECT_DOUBLE_EQ(lines.at(0).GetOrigin().y, 4);
  EXPECT_NE(center->GetDirectionReference(), nullptr);
  int quadrant = 0;
  ThreadType type = ThreadType::kInside;
  EXPECT_EQ(thread->ComputeThreadArc(nullptr, &quadrant, &type, nullptr), S_OK);
  EXPECT_EQ(quadrant, 2);
  EXPECT_EQ(type, ThreadType::kOutside);

  EXPECT_EQ(VYRIDrwAnnotationFactory_var(AddView())->CreateCenterLine(circle, nullptr), nullptr);
  ExpectAssertion("Reference element isn't in correct view");
}

// Nothing would remove a center line that cannot be built, so it is handed back as it is made.
TEST_F(AnnotationFactory, HandsBackABareCenterLineInAViewWithoutDressUp) {
  const auto circle = Circle({0, 0}, 20);
  view->SetDressUp(nullptr);
  const VYRIDrwCenterLine_var line = elements->CreateCenterLine(circle, nullptr);
  ASSERT_TRUE(line);
  EXPECT_FALSE(VYRISpecObject_var(line)->GetFather());
  EXPECT_EQ(container->ListMembers(kIid<VYRIDrwCenterLine>).Size(), 1);
}

TEST_F(AnnotationFactory, ServesComponentsAndLayoutViewsToo) {
  VYRIView_var component;
  ASSERT_EQ(factory->Create2DComponent(component, 0), S_OK);
  const VYRIDrwAnnotationFactory_var inComponent = component;
  const VYRIDrwText_var text = inComponent->CreateText(1, 2, "A");
  const VYRIDrwCenterLine_var center = inComponent->CreateCenterLine(Circle({0, 0}, 5, component), nullptr);
  const VYRIDrwAreaFill_var fill = inComponent->CreateAreaFill(kSquare, nullptr);
  EXPECT_THAT(component->GetDressUp()->GetTexts(), ElementsAre(text));
  EXPECT_THAT(component->GetDressUp()->GetCenterAxisLines(), ElementsAre(center));
  EXPECT_THAT(component->GetDressUp()->GetAreaFills(), ElementsAre(fill));
  EXPECT_TRUE(component.Answers<VYRIDftAnnotationFactory>());

  EXPECT_TRUE(Instantiate(DfViewPVQ).Answers<VYRIDrwAnnotationFactory>());
  EXPECT_TRUE(Instantiate(DfViewPVQ).Answers<VYRIDftAnnotationFactory>());
}

// A value that one of the operations that the host does not carry out received, and the call that received them.
using Argument = std::variant<VYRAnnArgument, int, double>;
struct Call {
  std::string operation;
  std::vector<Argument> arguments;
  friend bool operator==(const Call&, const Call&) = default;
  friend void PrintTo(const Call& call, std::ostream* out) {
    *out << call.operation << testing::PrintToString(call.arguments);
  }
};

// Keeps what the factories of a view hand to the modeler, and answers a status that no host operation gives.
class RecordingModeler : public VYRAnnFactoryExt {
 public:
  static constexpr HRESULT kAnswer = 7;

  HRESULT CreateDimensionFromDefinition(const VYRDimensionDefinition& given, VYRIDrwDimDimension_var&) override {
    definition = given;
    return S_FALSE;
  }

  HRESULT CreateDimensionSystem(VYRAnnArgument a, VYRAnnArgument b, VYRAnnArgument c, VYRAnnArgument d,
                                std::uint8_t e) override {
    return Record("CreateDimensionSystem", {a, b, c, d, int{e}});
  }
  HRESULT CreateDimensionInSystem(VYRAnnArgument a, VYRAnnArgument b, VYRAnnArgument c, VYRAnnArgument d) override {
    return Record("CreateDimensionInSystem", {a, b, c, d});
  }
  HRESULT CreateWelding(int a, VYRAnnArgument b, VYRAnnArgument c, VYRAnnArgument d, VYRAnnArgument e,
                        VYRAnnArgument f) override {
    return Record("CreateWelding", {a, b, c, d, e, f});
  }
  HRESULT CreateCoordinateDimension(VYRAnnArgument a, VYRAnnArgument b, VYRAnnArgument c, int d, int e,
                                    VYRAnnArgument f, VYRAnnArgument g) override {
    return Record("CreateCoordinateDimension", {a, b, c, d, e, f, g});
  }
  HRESULT CreateTable(VYRAnnArgument a, VYRAnnArgument b) override { return Record("CreateTable", {a, b}); }
  HRESULT CreateTableFromTemplate(VYRAnnArgument a, VYRAnnArgument b) override {
    return Record("CreateTableFromTemplate", {a, b});
  }
  HRESULT CreateArrow(VYRAnnArgument a, VYRAnnArgument b, VYRAnnArgument c) override {
    return Record("CreateArrow", {a, b, c});
  }
  HRESULT CreateRichText(VYRAnnArgument a, VYRAnnArgument b, VYRAnnArgument c) override {
    return Record("CreateRichText", {a, b, c});
  }
  HRESULT CreateRichTextWithLeader(VYRAnnArgument a, VYRAnnArgument b, VYRAnnArgument c, VYRAnnArgument d) override {
    return Record("CreateRichTextWithLeader", {a, b, c, d});
  }
  HRESULT CreateThreadDimension(int a, VYRAnnArgument b, VYRAnnArgument c, VYRAnnArgument d,
                                VYRAnnArgument e) override {
    return Record("CreateThreadDimension", {a, b, c, d, e});
  }
  HRESULT CreateRichBalloon(VYRAnnArgument a, VYRAnnArgument b, VYRAnnArgument c, VYRAnnArgument d) override {
    return Record("CreateRichBalloon", {a, b, c, d});
  }
  HRESULT CreateWeldingOnElement(VYRAnnArgument a, int b, int c, VYRAnnArgument d, VYRAnnArgument e, VYRAnnArgument f,
                                 VYRAnnArgument g, VYRAnnArgument h) override {
    return Record("CreateWeldingOnElement", {a, b, c, d, e, f, g, h});
  }
  HRESULT CreateRoughnessOnElement(VYRAnnArgument a, int b, int c, VYRAnnArgument d, VYRAnnArgument e) override {
    return Record("CreateRoughnessOnElement", {a, b, c, d, e});
  }
  HRESULT CreateTableWithCells(VYRAnnArgument a, int b, int c, double d, double e, VYRAnnArgument f,
                               VYRAnnArgument g) override {
    return Record("CreateTableWithCells", {a, b, c, d, e, f, g});
  }
  HRESULT CreateHoleTable(VYRAnnArgument a, VYRAnnArgument b, VYRAnnArgument c, int d, VYRAnnArgument e,
                          int f) override {
    return Record("CreateHoleTable", {a, b, c, d, e, f});
  }
  HRESULT CreatePointTable(VYRAnnArgument a, VYRAnnArgument b, VYRAnnArgument c, int d, VYRAnnArgument e,
                           int f) override {
    return Record("CreatePointTable", {a, b, c, d, e, f});
  }
  HRESULT CreateGDTOnElement(VYRAnnArgument a, VYRAnnArgument b, VYRAnnArgument c) override {
    return Record("CreateGDTOnElement", {a, b, c});
  }
  HRESULT CreateDatumTargetOnElement(VYRAnnArgument a, VYRAnnArgument b, VYRAnnArgument c, VYRAnnArgument d) override {
    return Record("CreateDatumTargetOnElement", {a, b, c, d});
  }
  HRESULT CreateDatumFeatureOnElement(VYRAnnArgument a, VYRAnnArgument b, VYRAnnArgument c) override {
    return Record("CreateDatumFeatureOnElement", {a, b, c});
  }
  HRESULT CreateFlagNote(VYRAnnArgument a, VYRAnnArgument b, VYRAnnArgument c) override {
    return Record("CreateFlagNote", {a, b, c});
  }

  VYRDimensionDefinition definition{DimensionType::kChamfer};
  Call last;

 private:
  HRESULT Record(std::string operation, std::vector<Argument> arguments) {
    last = {std::move(operation), std::move(arguments)};
    return kAnswer;
  }
};

const VYRTypeDeclaration kRecordingView{kDraftCatalog, "RecordingView", DfView};
const VYRRegistration<RecordingModeler, VYRIAnnFactory> registration{VYRClassKind::kDataExtension, "RecordingView"};

class Forwarding : public VYRDrawingTest {
 protected:
  const VYRIDrwAnnotationFactory_var elements = Instantiate("RecordingView");
  const VYRHandle<RecordingModeler> modeler = elements;
  const VYRDimensionDefinition& received = modeler->definition;
};

TEST_F(Forwarding, GivesEachKindOfDimensionItsFlagsAndARepresentationThatTheModelerKnows) {
  using Factory = VYRIDrwAnnotationFactory;
  for (const auto& [create, associative, cumulated] : {std::tuple(&Factory::CreateDimension, true, false),
                                                       {&Factory::CreateIsolatedDimension, false, false},
                                                       {&Factory::CreateCumulatedDimension, true, true},
                                                       {&Factory::CreateIsolatedCumulatedDimension, false, true}}) {
    for (const auto& [requested, used] : {std::pair(5, 5), {6, 3}}) {
      ((*elements).*create)(nullptr, 0, DimensionType::kAngle, nullptr, DimRepresentation{requested}, nullptr);
      EXPECT_EQ(received.associative, associative);
      EXPECT_EQ(received.cumulated, cumulated);
      EXPECT_EQ(received.representation, DimRepresentation{used});
      EXPECT_EQ(received.requestedRepresentation, DimRepresentation{requested});
    }
  }
}

TEST_F(Forwarding, KeepsEachSelectedElementWithItsOwnPick) {
  const VYRBaseUnknown_var second = Line({0, 0}, {1, 0});
  const VYRBaseUnknown_var third = Line({0, 0}, {0, 1});
  const VYRMathPoint2D stray(1, 1);
  const VYRMathPoint2D pick(3, 3);
  elements->CreateDimensionFromSelections(DimensionType::kAngle, nullptr, nullptr, &stray, second, nullptr, third,
                                          &pick, DimRepresentation{7});

  ASSERT_EQ(received.selections.size(), 2U);
  EXPECT_EQ(received.selections[0].element, second);
  EXPECT_EQ(received.selections[0].point, std::nullopt);
  EXPECT_EQ(received.selections[1].element, third);
  EXPECT_EQ(received.selections[1].point, pick);
  EXPECT_EQ(received.representation, DimRepresentation::kTrueLength);
  EXPECT_EQ(received.requestedRepresentation, DimRepresentation{7});
  EXPECT_TRUE(received.associative && !received.cumulated);
  // The selections hold the view that holds them.
  modeler->definition.selections.clear();
}

TEST_F(Forwarding, CopiesTheValueOrientationOfTheOptions) {
  const auto list = VYRMake<VYRIUnknownListImpl>(std::array{Circle({0, 0}, 5)});
  const VYRDimDefinition options{.valueOrientationMode = 2, .valueOrientationAngle = 30};
  VYRIDrwDimDimension_var dimension;
  EXPECT_EQ(
      elements->CreateDimensionFromDefinition(list, {}, DimensionType::kRadius, &options, dimension, nullptr, false),
      S_FALSE);
  EXPECT_EQ(received.valueOrientationMode, 2);
  EXPECT_EQ(received.valueOrientationAngle, 30);
}

TEST_F(Forwarding, PassesArgumentsAndStatusUnchangedButForTheThirdOfABalloon) {
  const std::array<int, 8> given{};
  const VYRAnnArgument a = &given[0], b = &given[1], c = &given[2], d = &given[3], e = &given[4], f = &given[5],
                       g = &given[6], h = &given[7];
  const VYRIDftAnnotationFactory_var published(elements);
  const struct {
    std::function<HRESULT()> call;
    Call received;
  } cases[] = {
      {[&] { return elements->CreateDimensionSystem(a, b, c, d, 9); }, {"CreateDimensionSystem", {a, b, c, d, 9}}},
      {[&] { return elements->CreateDimensionInSystem(a, b, c, d); }, {"CreateDimensionInSystem", {a, b, c, d}}},
      {[&] { return elements->CreateDatumFeatureOnElement(a, b, c); }, {"CreateDatumFeatureOnElement", {a, b, c}}},
      {[&] { return elements->CreateWelding(3, a, b, c, d, e); }, {"CreateWelding", {3, a, b, c, d, e}}},
      {[&] { return elements->CreateCoordinateDimension(a, b, c, 4, 5, d, e); },
       {"CreateCoordinateDimension", {a, b, c, 4, 5, d, e}}},
      {[&] { return elements->CreateDatumTargetOnElement(a, b, c, d); }, {"CreateDatumTargetOnElement", {a, b, c, d}}},
      {[&] { return elements->CreateThreadDimension(6, a, b, c, d); }, {"CreateThreadDimension", {6, a, b, c, d}}},
      {[&] { return elements->CreateTable(a, b); }, {"CreateTable", {a, b}}},
      {[&] { return elements->CreateTableFromTemplate(a, b); }, {"CreateTableFromTemplate", {a, b}}},
      {[&] { return elements->CreateArrow(a, b, c); }, {"CreateArrow", {a, b, c}}},

      {[&] { return published->CreateRichText(a, b, c); }, {"CreateRichText", {a, b, c}}},
      {[&] { return published->CreateRichTextWithLeader(a, b, c, d); }, {"CreateRichTextWithLeader", {a, b, c, d}}},
      {[&] { return published->CreateThreadDimension(6, a, b, c, d); }, {"CreateThreadDimension", {6, a, b, c, d}}},
      {[&] { return published->CreateTable(a, b); }, {"CreateTable", {a, b}}},
      {[&] { return published->CreateRichBalloon(a, b, c, d, e); }, {"CreateRichBalloon", {a, b, d, e}}},
      {[&] { return published->CreateWeldingOnElement(a, 1, 2, b, c, d, e, f); },
       {"CreateWeldingOnElement", {a, 1, 2, b, c, d, e, f}}},
      {[&] { return published->CreateRoughnessOnElement(a, 1, 2, b, c); },
       {"CreateRoughnessOnElement", {a, 1, 2, b, c}}},
      {[&] { return published->CreateTableWithCells(a, 3, 4, 2.5, 7.5, b, c); },
       {"CreateTableWithCells", {a, 3, 4, 2.5, 7.5, b, c}}},
      {[&] { return published->CreateHoleTable(a, b, c, 5, d, 6); }, {"CreateHoleTable", {a, b, c, 5, d, 6}}},
      {[&] { return published->CreatePointTable(a, b, c, 5, d, 6); }, {"CreatePointTable", {a, b, c, 5, d, 6}}},
      {[&] { return published->CreateGDTOnElement(a, b, c); }, {"CreateGDTOnElement", {a, b, c}}},
      {[&] { return published->CreateDatumTargetOnElement(e, f, g, h); }, {"CreateDatumTargetOnElement", {e, f, g, h}}},
      {[&] { return published->CreateDatumFeatureOnElement(f, g, h); }, {"CreateDatumFeatureOnElement", {f, g, h}}},
      {[&] { return published->CreateFlagNote(a, b, c); }, {"CreateFlagNote", {a, b, c}}},
  };
  for (const auto& [call, received] : cases) {
    SCOPED_TRACE(received.operation);
    modeler->last = {};
    EXPECT_EQ(call(), RecordingModeler::kAnswer);
    EXPECT_EQ(modeler->last, received);
  }
}

// A thread draws its arc as its standard says, and a drawing that takes another standard draws it anew.
TEST_F(AnnotationFactory, AThreadFollowsTheStandardThatItsDrawingTakes) {
  ASSERT_NE(elements->CreateThread(Circle({0, 0}, 5), nullptr, ThreadType::kOutside, 0), nullptr);
  const std::string before = SheetDrawnAfresh();
  ASSERT_EQ(VYRIDrawingServices_var(drawing)->ApplyStandard("ANSI"), S_OK);
  const std::string shown = SheetAsShown();
  EXPECT_TRUE(shown != before) << "The standard changes nothing";
  EXPECT_TRUE(shown == SheetDrawnAfresh()) << "The thread misses the standard";
}

}  // namespace
