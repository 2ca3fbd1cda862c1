// The stored data of a fill, its factory, its properties and its style.

#include <limits>

#include "host/drawing/interfaces/elements/VYRIDftDittoVisu.h"
#include "host/drawing/knowledge/VYRIInstance.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/graphics/visu/VYRPathElement.h"
#include "orvane/fills/feature/AreaFillLook.h"
#include "orvane/fills/feature/VYRDrwAreaFillServices.h"
#include "orvane/fills/patterns/VYRDftPatternToolBox.h"
#include "tests/orvane/fills/AreaFillFixture.h"
#include "tests/support/GeneratedView.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds contours by hand from break elements, so that the stored data can be tested with input
// that a search for a cell would not give.
class AreaFillModel : public AreaFillFixture {
 protected:
  // Each curve goes in as one break element over its full parameter range, in drawing order. No
  // check is made that the pieces meet, which leaves closing the contour to the code under test.
  VYRListValVYRISpecObject_var WholePiecesOf(const Curves& curves) {
    VYRListValVYRISpecObject_var elements;
    for (const IDMCurve2D_var& curve : VYRQueryAll<IDMCurve2D>(Draw(curves))) {
      double start = 0;
      double end = 0;
      curve->GetParameterRange(start, end);
      elements.Append(VYRIDrwBreakElemFactory_var(container)->CreateBreakElem(curve, start, end));
    }
    return elements;
  }
  // The last side ends at (0, gap) while the first starts at (0, 0), so gap is the exact distance
  // left open; 0 gives a closed triangle.
  static Curves TriangleOpenBy(double gap) {
    return {Segment(0, 0, 10, 0), Segment(10, 0, 10, 10), Segment(10, 10, 0, gap)};
  }
};

TEST_F(AreaFillModel, SplitsItsElementsIntoContoursOfOneType) {
  fill = Instantiate("DrwAreaFill");
  auto type = AFType::kPoints;
  EXPECT_EQ(Model()->GetType(type), S_FALSE);
  EXPECT_EQ(fill->GetAreaFillType(), 0);
  // Inner contours are counted as all contours less the outer one, so a fill without any contour
  // gives 0 - 1 = -1. Callers must not take the result for a size unchecked.
  EXPECT_EQ(fill->GetNbOfInnerContours(), -1);

  const VYRListValVYRISpecObject_var inner = WholePiecesOf(TriangleOpenBy(0));
  EXPECT_EQ(fill->AddContourOfBreakElems(WholePiecesOf(Sides(-5, -5, 20, 20))), S_OK);
  EXPECT_EQ(fill->AddContourOfBreakElems(inner), S_OK);
  EXPECT_EQ(fill->GetContourBreakElems(2), inner);
  // Contours are numbered from 1 with the outer one first. Past the last one, the break elements
  // come back as an empty list, while the call for the curves reports an error.
  EXPECT_THAT(fill->GetContourBreakElems(3).Items(), IsEmpty());
  VYRListValVYRBaseUnknown_var curves;
  EXPECT_EQ(Model()->GetContourCurves(3, curves), E_UNEXPECTED);
  // A fill holds either curves or points. The first contour settles which, and one of the other
  // type is refused without harm to those already stored, as the sizes 4 and 3 below show.
  EXPECT_EQ(Model()->AppendPointContour({0, 0, 1, 0, 0, 1}), E_UNEXPECTED);
  EXPECT_EQ(fill->AddContourOfBreakElems({}), E_UNEXPECTED);
  ExpectAssertions("BOOL IS FALSE");
  EXPECT_THAT(ContourSizes(), ElementsAre(4, 3));

  EXPECT_EQ(VYRIDrwSubscriber_var(fill)->Unsubscribe(), S_FALSE);
  EXPECT_EQ(VYRIDrwSubscriber_var(fill)->Unsubscribe(), E_FAIL);
  // Without contours the fill has no type again, so it can now take points. The coordinates come
  // as x and y in turn: five numbers are refused, six make three corners.
  fill->RemoveAllBreakElems();
  EXPECT_EQ(Model()->AppendPointContour({0, 0, 1, 0, 0}), E_FAIL);
  ExpectAssertion("Invalid number of arguments in list of points");
  EXPECT_EQ(Model()->AppendPointContour({0, 0, 1, 0, 0, 1}), S_OK);
  EXPECT_EQ(Model()->GetContourCurves(1, curves), S_FALSE);
  EXPECT_EQ(Model()->AppendBreakElemContour(WholePiecesOf(TriangleOpenBy(0))), E_FAIL);
  ExpectAssertion("Not expected call");
  EXPECT_THAT(ContourSizes(), ElementsAre(3));
}

TEST_F(AreaFillModel, StaysAFillOnCurvesWhileItsFirstCurveIsDeleted) {
  FillPlate();
  // The type is read before any idle run, while the first break element has lost its curve. It
  // must not be worked out from that curve, or the fill would change its type until the rebuild.
  VYRDeleteFeature(VYRIDrwBreakElem_var(fill->GetFirstContourBreakElems()[1])->GetCurve());
  EXPECT_EQ(fill->GetAreaFillType(), 0);
}

TEST_F(AreaFillModel, ReportsStoredValuesThatItDoesNotKnow) {
  FillRectangle();
  EXPECT_EQ(Model()->SetToleranceType(AFTolType{2}), E_UNEXPECTED);
  // Written straight into the attribute, past the setter that has just refused an unknown type.
  // The getter reports the odd value but still overwrites its argument with kCoarse, so a caller
  // that ignores the result gets a usable tolerance.
  Stored()->SetDouble("tolerance", 0.5);
  auto toleranceType = AFTolType::kFine;
  EXPECT_EQ(Model()->GetToleranceType(toleranceType), E_UNEXPECTED);
  EXPECT_EQ(toleranceType, AFTolType::kCoarse);
  Stored()->SetInteger("version", 7);
  // A version above the known ones is read as 5, with an assertion, and the stored 7 is not handed
  // on.
  EXPECT_EQ(Model()->GetVersion(), 5);
  ExpectAssertions("BOOL IS FALSE");

  // With version 0 the stored AreaFillType does not count: it says 1 here and the fill still
  // answers 0. The answer follows the containment of the break elements and changes as soon as one
  // of them has 1.
  Stored()->SetInteger("version", 0);
  Stored()->SetInteger("AreaFillType", 1);
  EXPECT_EQ(fill->GetAreaFillType(), 0);
  VYRISpecAttrAccess_var(fill->GetFirstContourBreakElems()[1])->SetInteger("containment", 1);
  EXPECT_EQ(fill->GetAreaFillType(), 1);
  ExpectAssertion("Pb in type of area fill");
}

TEST_F(AreaFillModel, OwnsOnePatternAtATime) {
  FillRectangle();
  const VYRISpecObject_var first = fill->GetPattern();
  // Neither null nor the pattern it already has may make the fill delete its pattern, so first has
  // to come through both calls, and through the refused value after them, unchanged.
  fill->SetPattern(nullptr);
  fill->SetPattern(first);
  const VYRPatternVisu noKind;
  EXPECT_EQ(Model()->SetPatternFromValue(&noKind), E_UNEXPECTED);
  ExpectAssertion("Not yet supported");
  ExpectAssertion("ON POINTER");
  EXPECT_EQ(fill->GetPattern(), first);

  const VYRIDrwAreaFill_var owner = fill;
  FillAt({5, 5});
  // The pattern already belongs to the other fill. Giving this one a new pattern must therefore
  // not delete it, whereas the same call on its owner does, as the last line of the test checks.
  fill->SetPattern(first);
  SetPattern(Dots(1));
  EXPECT_EQ(owner->GetPattern(), first);
  fill = owner;
  SetPattern(Dots(1));
  EXPECT_TRUE(first->IsNull());
}

// A generated item goes at the next generation of its view, and no undo would bring a link to it back: given as a
// pattern, it is taken as none.
TEST_F(AreaFillModel, KeepsNoGeneratedItemAsItsPattern) {
  const GeneratedView top(view, BlockWithHoles(), kTopView);
  const VYRISpecObject_var item = top.hlr->GetItems()[1];
  FillRectangle();
  const VYRISpecObject_var first = fill->GetPattern();
  ASSERT_TRUE(first);
  fill->SetPattern(item);
  EXPECT_EQ(fill->GetPattern(), first);

  VYRDrwAreaFillFactory fills(view);
  // The generated item is dropped but the fill is still made, with a pattern from its style in
  // place of the one given.
  fill = fills.CreateAreaFillFromBreakElemsEx(WholePiecesOf(TriangleOpenBy(0)), item, AFTolType::kCoarse);
  ASSERT_TRUE(fill);
  EXPECT_TRUE(VYRIDrwPattern_var(fill->GetPattern())) << "the fill is not given its style";
}

// A pattern stores what it is given, and its display would draw it.
TEST_F(AreaFillModel, RefusesAPatternValueWithARealThatIsNotFinite) {
  FillRectangle();
  VYRMotifPattern turned = Motif();
  turned.angle = NAN;
  VYRMotifPattern shifted = Motif();
  shifted.verticalOffset = -INFINITY;
  // Each value has a single real that is not finite, so every check is tested alone. In the second
  // value it sits in the second hatching, which a check of the first one only would let through.
  const std::vector<std::shared_ptr<VYRPatternVisu>> values{
      Dots(NAN).Clone(),
      VYRHatchingPattern(0, {Hatch(30, 2), Hatch(60, INFINITY)}).Clone(),
      VYRHatchingPattern(0, {Hatch(NAN, 2)}).Clone(),
      VYRHatchingPattern(0, {Hatch(30, 2, -INFINITY)}).Clone(),
      turned.Clone(),
      shifted.Clone()};
  const std::string before = Snapshot(document);
  // Both ways to a stored pattern are tried, through the fill and through the toolbox. Comparing
  // snapshots after the loop shows that a refusal leaves no half-made feature behind.
  for (const std::shared_ptr<VYRPatternVisu>& value : values) {
    EXPECT_EQ(Model()->SetPatternFromValue(value.get()), E_INVALIDARG);
    VYRIDrwPattern_var made;
    EXPECT_EQ(VYRDftPatternToolBox::CreatePatternFromPatternVisu(factory, value.get(), made), E_INVALIDARG);
    EXPECT_FALSE(made);
  }
  EXPECT_EQ(Snapshot(document), before);
  // The largest float is huge but finite, so it marks the edge of what has to be accepted.
  EXPECT_EQ(Model()->SetPatternFromValue(Dots(std::numeric_limits<float>::max()).Clone().get()), S_OK);
}

TEST_F(AreaFillModel, TheFactoryChecksAContourWithTheGivenToleranceNotThatOfTheDefault) {
  const VYRISpecAttrAccess_var stored = Instantiate("DrwAreaFill");
  // The stored default is made stricter than the coarse tolerance, so that the two give different
  // answers for the same gap of 0.01.
  stored->SetDouble("tolerance", 0.001);
  stored->SetInteger("version", 5);
  VYRIDrwDefault_var(stored)->StoreAsDefault("");
  const VYRISpecObject_var pattern = Create(&VYRIDrwFactory::CreateColoringPattern);

  VYRDrwAreaFillFactory fills(view);
  fill = fills.CreateAreaFillFromBreakElemsEx(WholePiecesOf(TriangleOpenBy(0.01)), pattern, AFTolType::kCoarse);
  EXPECT_THAT(ContourSizes(), ElementsAre(3));
  EXPECT_EQ(fill->GetPattern(), pattern);

  // A tolerance type without a name leaves the tolerance of the default in force. Against 0.001 a
  // gap of 0.01 is refused and one of 0.0005 passes, and the new fill stores that same 0.001.
  EXPECT_FALSE(fills.CreateAreaFillFromBreakElemsEx(WholePiecesOf(TriangleOpenBy(0.01)), nullptr, AFTolType{2}));
  ExpectAssertion("Break segments too far from tolerance");
  fill = fills.CreateAreaFillFromBreakElemsEx(WholePiecesOf(TriangleOpenBy(0.0005)), nullptr, AFTolType{2});
  EXPECT_EQ(Stored()->GetDouble("tolerance"), 0.001);
  EXPECT_THAT(ContourSizes(), ElementsAre(3));

  EXPECT_FALSE(fills.CreateAreaFillFromPoints({}, nullptr, AFTolType::kCoarse));
  ExpectAssertion("No break elems given to factory");
}

// A fill without a contour would never be rebuilt, and so never go.
TEST_F(AreaFillModel, TheFactoryMakesNothingOfAContourThatItRefuses) {
  VYRDrwAreaFillFactory fills(view);
  VYRListValVYRISpecObject_var curves;
  // These are the curves themselves and not break elements of them. The contour is closed, so only
  // the kind of its elements can be the reason for the refusal.
  for (const VYRISpecObject_var& curve : VYRQueryAll<VYRISpecObject>(Draw(TriangleOpenBy(0)))) curves.Append(curve);
  const VYRISpecObject_var pattern = Create(&VYRIDrwFactory::CreateColoringPattern);
  // Taken after the curves and the pattern exist, so the comparison covers only what the factory
  // does: no fill may remain, and the pattern handed in must be left as it was.
  const std::string before = Snapshot(document);
  EXPECT_FALSE(fills.CreateAreaFillFromBreakElemsEx(curves, pattern, AFTolType::kCoarse));
  ExpectAssertions("Only VYRIDrwBreakElem elements are allow");
  ExpectAssertion("NULL handler");
  EXPECT_TRUE(view->GetDressUp()->GetAreaFills().IsEmpty());
  EXPECT_EQ(Snapshot(document), before);
}

// Break elements are components of their fill: one of another fill, or one that it holds already, is copied.
TEST_F(AreaFillModel, KeepsABreakElementOfAnotherFillAsACopyOfItsOwn) {
  VYRDrwAreaFillFactory fills(view);
  const VYRIDrwAreaFill_var first =
      fills.CreateAreaFillFromBreakElemsEx(WholePiecesOf(Sides(0, 0, 10, 10)), nullptr, AFTolType::kCoarse);
  ASSERT_TRUE(first);
  const VYRListValVYRISpecObject_var pieces = first->GetFirstContourBreakElems();
  fill = fills.CreateAreaFillFromBreakElemsEx(pieces, nullptr, AFTolType::kCoarse);
  ASSERT_TRUE(fill);
  // Adds the fill's own first contour once more as its second. The loop below checks that no
  // element is shared between the two contours or with the first fill, while the copies still
  // refer to the same curves.
  EXPECT_EQ(fill->AddContourOfBreakElems(fill->GetFirstContourBreakElems()), S_OK);
  EXPECT_EQ(first->GetFirstContourBreakElems(), pieces);
  const VYRListValVYRISpecObject_var own = fill->GetFirstContourBreakElems();
  ASSERT_EQ(own.Size(), 4);
  for (int index = 1; index <= 4; ++index) {
    EXPECT_FALSE(pieces.Contains(own[index]));
    EXPECT_FALSE(fill->GetContourBreakElems(2).Contains(own[index]));
    EXPECT_EQ(VYRIDrwBreakElem_var(own[index])->GetCurve(), VYRIDrwBreakElem_var(pieces[index])->GetCurve());
  }

  // With shared elements this deletion would take the boundary of the second fill away. Reading
  // its points afterwards proves that the copies stand alone.
  VYRDeleteFeature(first);
  VYRRawCollint counts;
  VYRRawColldouble coordinates;
  EXPECT_EQ(VYRDrwAreaFillServices::GetContourListOfPointsCoord(fill, counts, coordinates), S_OK);
  EXPECT_THAT(ContourSizes(), ElementsAre(4, 4));
}

TEST_F(AreaFillModel, TheFactoryMakesNothingOfACornerThatIsNotFinite) {
  VYRDrwAreaFillFactory fills(view);
  const std::string before = Snapshot(document);
  for (const double bad : {NAN, INFINITY, -INFINITY}) {
    const VYRMathPoint2D corners[] = {{0, 0}, {10, 0}, {10, bad}, {0, 10}};
    EXPECT_FALSE(fills.CreateAreaFillFromPoints(corners, nullptr, AFTolType::kCoarse)) << bad;
  }
  EXPECT_EQ(Snapshot(document), before);
  // The same four corners with a finite value are accepted, so the refusals above are due to that
  // one coordinate.
  const VYRMathPoint2D square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_TRUE(fills.CreateAreaFillFromPoints(square, nullptr, AFTolType::kCoarse));
}

class AreaFillProperties : public AreaFillFixture {
 protected:
  // Runs before the members of a derived fixture are set and before any SetUp, so FillRectangle
  // may rely only on what the base constructor has prepared.
  AreaFillProperties() { FillRectangle(); }

  std::uint32_t Color() const {
    // The channels start at 1, so one that GetColor leaves unwritten shows up where 0 is expected.
    unsigned red = 1;
    unsigned green = 1;
    unsigned blue = 1;
    VYRILineicGraphicProperties_var(fill)->GetColor(red, green, blue);
    return VYRColor::FromChannels(red, green, blue).Pack();
  }
  VYRUnicodeString Known(const char* name) const {
    const VYRIValue_var value = VYRIInstance_var(fill)->GetValue(name);
    return value ? value->AsString() : "none";
  }
};

TEST_F(AreaFillProperties, TheColourIsThatOfThePattern) {
  SetPattern(VYRHatchingPattern(0, {Hatch(0, 5, 0, kRed), Hatch(45, 5, 0, kRed), Hatch(90, 5, 0, kBlue)}));
  // Of three hatchings the last gives the colour, here blue. The knowledge value is stricter: it
  // says none while the colours differ and names one only after SetColor has turned all three red.
  EXPECT_EQ(Color(), kBlue);
  EXPECT_EQ(Known("Color"), "none");
  Shown(sheet);
  VYRILineicGraphicProperties_var(fill)->SetColor(255, 0, 0);
  EXPECT_THAT(ListPatternColors(Pattern().get()), ElementsAre(kRed, kRed, kRed));
  EXPECT_EQ(Known("Color"), "#FF0000");
  EXPECT_EQ(FillIn(sheet).back().attributes.GetPackedColor(), kRed);

  // SetColor reaches dots and plain colouring too, and 0, 128, 255 reads as 0080FF in hexadecimal.
  // A motif has no colour to take it, so its text stays none and GetColor falls back on the
  // default colour.
  const std::vector<std::pair<std::shared_ptr<VYRPatternVisu>, const char*>> kinds{
      {Dots(5).Clone(), "#0080FF"}, {VYRColoringPattern().Clone(), "#0080FF"}, {Motif().Clone(), "none"}};
  for (const auto& [value, text] : kinds) {
    SetPattern(*value);
    VYRILineicGraphicProperties_var(fill)->SetColor(0, 128, 255);
    EXPECT_EQ(Known("Color"), text);
  }
  EXPECT_EQ(Color(), VYRColor().Pack());
}

TEST_F(AreaFillProperties, AnExplodedDittoPassesItsLookToThePattern) {
  const VYRIDftSetPropAtExplode_var explode(fill);
  explode->SetExplodeColor(255, 0, 0);
  explode->SetExplodeThickness(9);
  explode->SetExplodeLineType(7);
  // 256 is one above the largest channel value. The call is refused as a whole, so the look read
  // next is still the red set before.
  EXPECT_EQ(explode->SetExplodeColor(0, 256, 0), E_UNEXPECTED);
  ExpectAssertion("BOOL IS FALSE");
  const VYRGraphicAttributeSet look = FillIn(fill).at(0).attributes;
  EXPECT_EQ(std::tuple(look.GetPackedColor(), look.GetThickness(), look.GetLineType()), std::tuple(kRed, 9, 7));
  // Type 7 was drawn as given, but 8 is drawn as type 1: the call stores what it gets and the
  // display settles for a plain choice.
  explode->SetExplodeLineType(8);
  EXPECT_EQ(FillIn(fill).at(0).attributes.GetLineType(), 1);

  SetPattern(Dots(5));
  EXPECT_EQ(explode->SetExplodeLineType(2), S_OK);
}

TEST_F(AreaFillProperties, HasANameAKnowledgeTypeAndOnlyWholeElementProperties) {
  const VYRIAlias_var alias(fill);
  EXPECT_EQ(alias->GetAlias(), VYRISpecObject_var(fill)->GetName());
  alias->SetAlias("Steel");
  EXPECT_EQ(alias->GetAlias(), "Steel");
  EXPECT_EQ(Known("DrwAliasName"), "Steel");
  EXPECT_EQ(VYRIInstance_var(fill)->Type(), (VYRKnowledgeType{"DrwDressUpPackage", "DrwAreaFill"}));
  EXPECT_THAT(VYRIInstanceAttributes_var(fill)->ListValueNames(),
              ElementsAre("version", "position", "tolerance", "DrwAliasName"));

  const VYRIVisProperties_var properties(fill);
  // Preset to kLine, which the fill refuses at the end of this test. That the value is accepted
  // after the second call shows that GetSubTypeFromPath has replaced it.
  auto geometry = VisGeometryType::kLine;
  int index = 1;
  EXPECT_EQ(properties->GetSubTypeFromPath({}, VisPropertyType::kColor, geometry, index), E_FAIL);
  EXPECT_EQ(properties->GetSubTypeFromPath({}, VisPropertyType::kShow, geometry, index), S_OK);
  EXPECT_EQ(properties->AcceptsGeometryType(geometry), S_OK);
  EXPECT_EQ(properties->AcceptsGeometryType(VisGeometryType::kLine), E_FAIL);
}

class AreaFillStyle : public AreaFillProperties {
 protected:
  // Goes the opposite way to NewFillGets: the pattern and its comment are put on the current fill,
  // and GetStyleValues then writes them from there into the style.
  HRESULT StoreInStyle(const VYRPatternVisu& value, const char* comment) {
    SetPattern(value);
    VYRIDrwPattern_var(fill->GetPattern())->SetComment(comment);
    return VYRIDftElementWithStyle_var(fill)->GetStyleValues(style, {}, {});
  }
  VYRUnicodeString NameInStyle() const {
    VYRUnicodeString name;
    style->GetString("Pattern", kStyleOccurrence, name);
    return name;
  }
  int CountStandardPatterns() const {
    VYRListValVYRUnicodeString names;
    VYRList<PatternListType> types;
    VYRDftPatternToolBox::GetStdPatternList(names, types, style);
    return names.Size();
  }
  // Reads the style back through its real use, as a fill made now takes its pattern from there. It
  // also replaces the current fill, so a later StoreInStyle works on the new one.
  bool NewFillGets(const VYRPatternVisu& value) {
    FillAt({5, 5});
    return value.IsEqual(Pattern().get(), &value);
  }

  VYRIDftStyle_var style = VYRDftStandardToolbox::FindStyle(view, "AreaFill");
};

TEST_F(AreaFillStyle, NamesTheEqualStandardPatternAndNotTheComment) {
  std::unique_ptr<VYRPatternVisu> crossed;
  ASSERT_EQ(VYRDftPatternToolBox::GetStdPattern("Crossed", crossed, style), S_OK);
  const int count = CountStandardPatterns();
  // An equal pattern is already in the standard, so its name is stored and the comment is ignored.
  // The unchanged count shows that no duplicate was added.
  EXPECT_EQ(StoreInStyle(*crossed, "Mine"), S_OK);
  EXPECT_EQ(NameInStyle(), "Crossed");
  EXPECT_EQ(CountStandardPatterns(), count);
  EXPECT_TRUE(NewFillGets(*crossed));

  // The one style type of a fill is what its style is found by.
  const VYRIDftElementWithStyle_var hooks(fill);
  std::vector<VYRUnicodeString> types;
  EXPECT_EQ(hooks->GetStyleObjectTypes(types), S_OK);
  EXPECT_THAT(types, ElementsAre(VYRUnicodeString("AreaFill")));
  VYRIDftStyle_var found;
  EXPECT_EQ(hooks->GetStyle(found), S_OK);
  EXPECT_EQ(found, style);
}

TEST_F(AreaFillStyle, AddsANewPatternToTheStandardUnderANameThatLeadsBackToIt) {
  VYRDottingPattern staggered = Dots(1.5);
  staggered.zigZag = true;
  // The first name keeps only the first 16 characters of its comment. In the last case General is
  // taken already, so a number is put in front; storing the bare name would lead a new fill to the
  // other pattern.
  const std::vector<std::tuple<std::shared_ptr<VYRPatternVisu>, const char*, const char*>> cases{
      {VYRHatchingPattern(0, {Hatch(10, 2, 1, kRed), Hatch(80, 7)}).Clone(), "Cast iron, grey, annealed",
       "Cast iron, grey,"},
      {staggered.Clone(), "Sand", "Sand"},
      {VYRColoringPattern(0, kRed).Clone(), "Grey", "Grey"},
      {VYRColoringPattern(0, kBlue).Clone(), "General", "2 General"}};
  for (const auto& [value, comment, name] : cases) {
    EXPECT_EQ(StoreInStyle(*value, comment), S_OK);
    EXPECT_EQ(NameInStyle(), name);
    EXPECT_TRUE(NewFillGets(*value)) << comment;
  }
}

TEST_F(AreaFillStyle, CannotStoreAMotifAndFallsBackOnTheDefaultHatching) {
  EXPECT_EQ(StoreInStyle(Motif(), "Tiles"), E_FAIL);
  EXPECT_EQ(NameInStyle(), "General");
  // A name that the standard does not have must not leave a new fill without a pattern; it gets
  // the default hatching.
  style->SetString("Pattern", kStyleOccurrence, "Unknown");
  EXPECT_TRUE(NewFillGets(MakeDefaultHatching()));
}

}  // namespace
