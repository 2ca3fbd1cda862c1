/*
 * Exercises SubstituteColor on lines, splines, constraints, area fills and dittos. The tests
 * create an element, ask for one colour to be replaced by another and check the result code,
 * mostly together with the colours shown afterwards and sometimes the number of events sent. The
 * kinds differ in what they compare: a line ignores alpha, a fill looks at its first hatch
 * including alpha, and a ditto compares nothing until it imposes a colour. S_OK therefore does not
 * prove that a colour changed.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRI2DSubstituteColor.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDftPattern.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/graphics/visu/VYRVisuNotifications.h"
#include "tests/orvane/factories/ElementFactoryTest.h"

namespace {

using testing::ElementsAre;

// Counts the model events of one class that an element sends.
template <class Notification>
class EventCounter : public virtual VYRBaseUnknown {
 public:
  // Registers on the element at construction, so what happened to the element earlier is not
  // counted.
  explicit EventCounter(const VYRBaseUnknown_var& element) {
    AddCallback(this, element, VYRNotification::EventNameOf<Notification>(), [this](const VYREvent&) { ++count; });
  }

  int count = 0;
};

class ColorSubstitution : public ElementFactoryTest {
 protected:
  static HRESULT Substitute(const VYRI2DSubstituteColor_var& element, VYRColor oldColor, VYRColor newColor) {
    return element->SubstituteColor(oldColor, newColor);
  }

  static VYRVisPropertiesValues PropertiesOf(const VYRIVisProperties_var& element, VisGeometryType geometry) {
    VYRVisPropertiesValues values;
    element->GetPropertiesAtt(values, VisPropertyType::kAll, geometry);
    return values;
  }

  // Reads one geometry type, so that a spline's line and its control points can be told apart.
  // Alpha is not read.
  static VYRColor ColorOf(const VYRIVisProperties_var& element, VisGeometryType geometry) {
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    PropertiesOf(element, geometry).GetColor(red, green, blue);
    return VYRColor::FromChannels(red, green, blue);
  }
};

TEST_F(ColorSubstitution, RecoloursALineOfTheOldColourWhateverTheAlpha) {
  const auto line = Line({0, 0}, {10, 0});
  Paint(line, kRed);
  const auto events = VYRMake<EventCounter<VYRModifyVisProperties>>(line);

  // The line is red, so green does not match: S_FALSE, the same colour and no event.
  EXPECT_EQ(Substitute(line, kGreen, kBlue), S_FALSE);
  EXPECT_THAT(ShownColors(line), ElementsAre(kRed));
  EXPECT_EQ(events->count, 0);

  // Red with alpha 128 still matches the red line, and the 7 given as the new alpha does not show
  // either: the line reads as plain kBlue.
  EXPECT_EQ(Substitute(line, {255, 0, 0, 128}, {0, 0, 255, 7}), S_OK);
  EXPECT_THAT(ShownColors(line), ElementsAre(kBlue));
  EXPECT_EQ(events->count, 1);
}

TEST_F(ColorSubstitution, RecoloursAxisLinesAndThreads) {
  const VYRBaseUnknown_var axis = elements->CreateAxisLine(Line({0, 0}, {10, 0}), Line({0, 8}, {10, 8}));
  const VYRBaseUnknown_var thread = elements->CreateThread(Circle({0, 0}, 5), nullptr, ThreadType::kInside, 0);
  for (const VYRBaseUnknown_var& line : {axis, thread}) {
    EXPECT_THAT(ShownColors(line), ElementsAre(kBlack));
    EXPECT_EQ(Substitute(line, kBlack, kRed), S_OK);
    EXPECT_THAT(ShownColors(line), ElementsAre(kRed));
  }
}

TEST_F(ColorSubstitution, ComparesASplineAndEachControlPointOnItsOwn) {
  const VYRI2DCurve_var spline = VYRI2DWFFactory_var(view)->CreateCurve(VYRCurve2D::Spline(kSquare));
  const auto points = VYRIDescendants_var(spline)->GetChildren(kIid<VYRI2DWFGeometry>);
  ASSERT_EQ(points.Size(), 4);
  // The list counts from 1: of the four points, points[2] is the second and points[4] the last.
  Paint(points[2], kRed);

  // The red point matches and the black curve does not; one matching part is enough for S_OK.
  EXPECT_EQ(Substitute(spline, kRed, kBlue), S_OK);
  EXPECT_EQ(ColorOf(spline, VisGeometryType::kLine), kBlack);
  EXPECT_EQ(ColorOf(points[2], VisGeometryType::kPoint), kBlue);

  // The curve and the unpainted points are still black and turn green in one call, while the point
  // that has become blue stays out of it.
  EXPECT_EQ(Substitute(spline, kBlack, kGreen), S_OK);
  EXPECT_EQ(ColorOf(spline, VisGeometryType::kLine), kGreen);
  EXPECT_EQ(ColorOf(points[4], VisGeometryType::kPoint), kGreen);
  EXPECT_EQ(ColorOf(points[2], VisGeometryType::kPoint), kBlue);
}

TEST_F(ColorSubstitution, LeavesConstraintsAlone) {
  for (const char* type : {"ConstraintDYS", DfDrwCst}) EXPECT_EQ(Substitute(Instantiate(type), kBlack, kRed), S_FALSE);
}

TEST_F(ColorSubstitution, ComparesTheFirstHatchWithItsAlphaAndRecoloursAll) {
  const VYRIDrwHatchingPattern_var hatching = Hatching(kRed);
  hatching->AddHatching(Hatching(kBlue, 135));
  const VYRIDrwAreaFill_var fill = elements->CreateAreaFill(kSquare, hatching);
  const auto events = VYRMake<EventCounter<VYRModify>>(fill);

  // Neither call matches: the first differs from the first hatch in alpha, the second names the
  // colour of the second hatch. Both still return S_OK and send an event, hence a count of 2 with
  // unchanged colours.
  EXPECT_EQ(Substitute(fill, {255, 0, 0, 0}, kGreen), S_OK);
  EXPECT_EQ(Substitute(fill, kBlue, kGreen), S_OK);
  EXPECT_THAT(ShownColors(fill), testing::IsSupersetOf({kRed, kBlue}));
  EXPECT_EQ(events->count, 2);

  // A match on the first hatch turns both hatches green, the blue one included.
  EXPECT_EQ(Substitute(fill, kRed, kGreen), S_OK);
  EXPECT_THAT(ShownColors(fill), testing::Contains(kGreen));
  for (const int hatch : {0, 1}) {
    std::uint32_t color = 0;
    VYRIDftHatchingPattern_var(hatching)->GetColor(hatch, color);
    // Packed colours hold red in the top byte and alpha in the lowest, so this is red 0, green
    // 0x80, blue 0, alpha 0xFF.
    EXPECT_EQ(color, 0x008000FFU);
  }
}

TEST_F(ColorSubstitution, RecoloursDotsAndColoringsButNoMotif) {
  const auto dotting = Create<VYRIDrwDottingPattern>(&VYRIDrwFactory::CreateDottingPattern);
  const auto coloring = Create<VYRIDrwColoringPattern>(&VYRIDrwFactory::CreateColoringPattern);
  dotting->SetColor(kRed.Pack());
  coloring->SetColor(kRed.Pack());
  // The fill with the motif answers S_OK like the other two. For those, {1, 2, 3, 4} is stored
  // with its alpha and packs to 0x01020304.
  for (const VYRISpecObject_var& pattern : {Create(&VYRIDrwFactory::CreateMotifPattern), {dotting}, {coloring}})
    EXPECT_EQ(Substitute(elements->CreateAreaFill(kSquare, pattern), kRed, {1, 2, 3, 4}), S_OK);
  EXPECT_EQ(dotting->GetColor(), 0x01020304U);
  EXPECT_EQ(coloring->GetColor(), 0x01020304U);

  // This fill is instantiated from its type and given no pattern; the call then asserts as well as
  // failing.
  EXPECT_EQ(Substitute(Instantiate(DfDrwAreaFill), kRed, kBlue), E_UNEXPECTED);
  ExpectAssertion("VYREDrwAreaFill2DSubstituteColor");
}

TEST_F(ColorSubstitution, MakesADittoImposeItsColourAndKeepsWhatElseItImposes) {
  VYRI2DDetail_var component;
  ASSERT_EQ(factory->Create2DComponent(component, 0), S_OK);
  Line({0, 0}, {10, 0}, component);
  VYRI2DDitto_var ditto;
  ASSERT_EQ(component->PlaceDitto(view, {}, ditto), S_OK);
  EXPECT_THAT(ShownColors(view), ElementsAre(kBlack));
  VYRVisPropertiesValues imposed;
  // Imposes the width beforehand, to show that the colour flag is added to it and does not replace
  // it.
  imposed.SetInheritance(VisPropertyType::kWidth, true);
  VYRIVisProperties_var(ditto)->SetPropertiesAtt(imposed, VisPropertyType::kInheritance, VisGeometryType::kDitto);
  // Created after the width was set, so that the count covers the substitutions alone.
  const auto events = VYRMake<EventCounter<VYRModifyVisProperties>>(ditto);

  // The ditto shows black, not red, but it imposes no colour yet. The old colour is therefore not
  // compared, and blue is imposed at once.
  EXPECT_EQ(Substitute(ditto, kRed, kBlue), S_OK);
  EXPECT_THAT(ShownColors(view), ElementsAre(kBlue));
  imposed.SetInheritance(VisPropertyType::kColor, true);
  EXPECT_EQ(PropertiesOf(ditto, VisGeometryType::kDitto).GetWord(VisPropertyType::kInheritance),
            imposed.GetWord(VisPropertyType::kInheritance));

  // Now that the ditto imposes blue, red no longer matches and the colour stays. The event is sent
  // all the same, which makes two.
  EXPECT_EQ(Substitute(ditto, kRed, kGreen), S_OK);
  EXPECT_THAT(ShownColors(view), ElementsAre(kBlue));
  EXPECT_EQ(events->count, 2);
  EXPECT_EQ(Substitute(ditto, kBlue, kGreen), S_OK);
  EXPECT_THAT(ShownColors(view), ElementsAre(kGreen));

  EXPECT_EQ(Substitute(component, kBlack, kRed), E_UNEXPECTED);
  ExpectAssertion("VYREDrwDetail2DSubstituteColor");
}

}  // namespace
