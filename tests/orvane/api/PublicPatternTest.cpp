/*
 * Drives the patterns through the interfaces that a client gets from VYRIDrwFactory, and checks
 * what their setters keep, what they refuse and what the getters hand back. The earlier tests work
 * on loose pattern objects: they set values and read them again through output arguments.
 * Hatchings can also be joined with AddHatching, after which one pattern answers for several
 * hatches by index. The last test gives a pattern to an area fill in the view, edits it there and
 * compares drawings of the sheet.
 */
#include <array>
#include <functional>
#include <limits>

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/interfaces/elements/VYRIDftPattern.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

class PublicPattern : public VYRDrawingTest {
 protected:
  // Sets nothing but the angle, so the other values stay as the factory left them. The tests go on
  // to change the result or join it to another hatching, and so need a separate object from each
  // call.
  VYRIDftHatchingPattern_var HatchingAt(double angle) const {
    auto hatching = Create<VYRIDftHatchingPattern>(&VYRIDrwFactory::CreateHatchingPattern);
    hatching->SetAngle(angle);
    return hatching;
  }
};

TEST_F(PublicPattern, TellsItsType) {
  // The first entry names std::pair and so fixes the element type of the list; the braced entries
  // after it are converted to that type.
  for (const auto& [creator, expected] : {std::pair(&VYRIDrwFactory::CreatePattern, DftPatternType::kNone),
                                          {&VYRIDrwFactory::CreateHatchingPattern, DftPatternType::kHatching},
                                          {&VYRIDrwFactory::CreateDottingPattern, DftPatternType::kDotting},
                                          {&VYRIDrwFactory::CreateColoringPattern, DftPatternType::kColoring},
                                          {&VYRIDrwFactory::CreateMotifPattern, DftPatternType::kMotif}}) {
    // GetPatternType has to write its output to pass: S_OK alone is not enough, as the value is
    // compared afterwards.
    DftPatternType type{-1};
    EXPECT_EQ(Create<VYRIDftPattern>(creator)->GetPatternType(type), S_OK);
    EXPECT_EQ(type, expected);
  }
}

TEST_F(PublicPattern, ReadsEachHatchByItsIndex) {
  // Index 0 stands for the pattern itself, and index 1 for the hatch that is added to it.
  const VYRIDftHatchingPattern_var hatching = HatchingAt(45);
  ASSERT_EQ(hatching->AddHatching(HatchingAt(135)), S_OK);
  // The added hatch turns along with the first. It was added at 135 against 45, a difference of
  // 90, so once the first stands at 30 the angle at index 1 reads 30 + 90 = 120.
  hatching->SetAngle(30);
  // A negative pitch is accepted and keeps its sign.
  hatching->SetPitch(-0.1);

  double value = 0;
  EXPECT_EQ(hatching->GetPitch(0, value), S_OK);
  EXPECT_EQ(value, -0.1);
  EXPECT_EQ(hatching->GetAngle(1, value), S_OK);
  // With two hatches the valid indices are 0 and 1. A read on either side of that range fails and
  // must leave the output alone, so value still holds the 120 that index 1 gave.
  EXPECT_EQ(hatching->GetAngle(2, value), E_FAIL);
  EXPECT_EQ(hatching->GetAngle(-1, value), E_FAIL);
  EXPECT_EQ(value, 120);
  EXPECT_EQ(hatching->GetAngle(0, value), S_OK);
  EXPECT_EQ(value, 30);

  // A hatching cannot be added to itself, and the refused call must not change the count, which
  // includes the pattern itself.
  EXPECT_EQ(hatching->AddHatching(hatching), E_FAIL);
  int count = 0;
  EXPECT_EQ(hatching->GetHatchCount(count), S_OK);
  EXPECT_EQ(count, 2);
}

TEST_F(PublicPattern, RefusesAHatchThatWouldCloseACycle) {
  const VYRIDftHatchingPattern_var outer = HatchingAt(0);
  const VYRIDftHatchingPattern_var middle = HatchingAt(0);
  const VYRIDftHatchingPattern_var inner = HatchingAt(0);
  // Builds the chain outer, middle, inner. Adding outer to inner would close it into a ring
  // through middle, so the check has to look further than the direct members of the pattern being
  // added.
  outer->AddHatching(middle);
  middle->AddHatching(inner);

  EXPECT_EQ(inner->AddHatching(inner), E_FAIL);
  EXPECT_EQ(inner->AddHatching(outer), E_FAIL);
  // The parameter also takes objects that are no hatching, such as the view. These are refused at
  // run time in the same way as null.
  EXPECT_EQ(inner->AddHatching(view), E_FAIL);
  EXPECT_EQ(inner->AddHatching(nullptr), E_FAIL);
  int count = 0;
  inner->GetHatchCount(count);
  // Four refusals later, inner still counts just its own hatch.
  EXPECT_EQ(count, 1);
}

TEST_F(PublicPattern, KeepsTheDotPitchWhenGivenZero) {
  const auto dotting = Create<VYRIDftDottingPattern>(&VYRIDrwFactory::CreateDottingPattern);
  EXPECT_EQ(dotting->SetPitch(-2), S_OK);
  // Zero is refused where -2 was accepted, and the earlier pitch has to survive the refusal.
  EXPECT_EQ(dotting->SetPitch(0), E_INVALIDARG);
  double pitch = 0;
  dotting->GetPitch(pitch);
  EXPECT_EQ(pitch, -2);
}

TEST_F(PublicPattern, KeepsItsLengthsAndAnglesWhenGivenWhatIsNotFinite) {
  const auto hatching = Create<VYRIDftHatchingPattern>(&VYRIDrwFactory::CreateHatchingPattern);
  const auto dotting = Create<VYRIDftDottingPattern>(&VYRIDrwFactory::CreateDottingPattern);
  // The four values differ from each other and from zero, so the final comparison shows a lost
  // value as well as one that landed in the wrong field.
  hatching->SetOffset(1);
  hatching->SetPitch(2);
  hatching->SetAngle(30);
  dotting->SetPitch(3);
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(hatching->SetOffset(bad), E_INVALIDARG);
    // The minus sign turns the second bad value into negative infinity, so the hatch pitch is
    // tried with that end of the range. NaN stays NaN.
    EXPECT_EQ(hatching->SetPitch(-bad), E_INVALIDARG);
    EXPECT_EQ(hatching->SetAngle(bad), E_INVALIDARG);
    EXPECT_EQ(dotting->SetPitch(bad), E_INVALIDARG);
  }
  std::array<double, 4> kept{};
  hatching->GetOffset(0, kept[0]);
  hatching->GetPitch(0, kept[1]);
  hatching->GetAngle(0, kept[2]);
  dotting->GetPitch(kept[3]);
  EXPECT_EQ(kept, (std::array<double, 4>{1, 2, 30, 3}));
}

TEST_F(PublicPattern, GivesTheMotifNameOnlyToAnEmptyOutput) {
  const auto motif = Create<VYRIDftMotifPattern>(&VYRIDrwFactory::CreateMotifPattern);
  std::optional<std::u16string> name;
  // A null name counts as no name: the getter succeeds and leaves the optional without a value.
  // That also keeps the output empty for the next read.
  motif->SetMotifName(nullptr);
  EXPECT_EQ(motif->GetMotifName(name), S_OK);
  EXPECT_FALSE(name);

  motif->SetMotifName(u"Motif1.bmp");
  EXPECT_EQ(motif->GetMotifName(name), S_OK);
  motif->SetMotifName(u"Other.bmp");
  // The output already holds Motif1.bmp, so the read fails and does not replace it with Other.bmp.
  // A caller that wants the new name has to pass an empty optional.
  EXPECT_EQ(motif->GetMotifName(name), E_FAIL);
  EXPECT_TRUE(name == u"Motif1.bmp");
  EXPECT_EQ(motif->UnsupportedMotifRequest(), E_FAIL);
}

TEST_F(PublicPattern, EachValueReachesItsOwnFieldAndComesBack) {
  std::uint32_t color = 0;
  const auto coloring = Create<VYRIDftColoringPattern>(&VYRIDrwFactory::CreateColoringPattern);
  coloring->SetColor(0xFF8000FF);
  coloring->GetColor(color);
  EXPECT_EQ(color, 0xFF8000FF);

  const auto dotting = Create<VYRIDftDottingPattern>(&VYRIDrwFactory::CreateDottingPattern);
  dotting->SetBrightness(40);
  dotting->SetZigZag(true);
  // Differs from the color set on the coloring pattern, whose value is still in the shared
  // variable, so a GetColor that wrote nothing would be noticed.
  dotting->SetColor(0x8000FFFF);
  unsigned brightness = 0;
  bool zigZag = false;
  dotting->GetBrightness(brightness);
  dotting->GetZigZag(zigZag);
  dotting->GetColor(color);
  EXPECT_EQ(std::tuple(brightness, zigZag, color), std::tuple(40U, true, 0x8000FFFF));

  const VYRIDftHatchingPattern_var second = HatchingAt(135);
  second->SetOffset(1.5);
  second->SetLinetype(4);
  second->SetThickness(2);
  second->SetColor(0xFF0000FF);
  const VYRIDftHatchingPattern_var hatching = HatchingAt(45);
  hatching->AddHatching(second);
  // Reads the same hatch in two ways: as index 0 of the pattern that owns the values, and as index
  // 1 of the pattern it was added to. Both must give the same four values.
  for (const auto& [pattern, index] : {std::pair(second, 0), {hatching, 1}}) {
    double offset = 0;
    int lineType = 0;
    int thickness = 0;
    pattern->GetOffset(index, offset);
    pattern->GetLinetype(index, lineType);
    pattern->GetThickness(index, thickness);
    pattern->GetColor(index, color);
    EXPECT_EQ(std::tuple(offset, lineType, thickness, color), std::tuple(1.5, 4, 2, 0xFF0000FF)) << index;
  }
}

// A client changes the pattern of a fill that is on display, and the fill shows the change at once.
TEST_F(PublicPattern, RedrawsTheFillsThatShowIt) {
  using Edit = std::function<HRESULT(const VYRISpecObject_var&)>;
  // One edit to try: the label shown on failure, the factory method that makes the pattern, and
  // the change to apply once a fill uses it.
  struct Case {
    const char* name;
    HRESULT (VYRIDrwFactory::*creator)(VYROutHandle);
    Edit edit;
  };
  constexpr std::uint32_t kRed = 0xFF0000FF;
  // Wraps a setter on the hatching interface as an Edit, which receives a plain
  // VYRISpecObject_var. The converted pointer is a temporary that lives until the setter has
  // returned, so the setter must not hold on to its reference.
  const auto hatching = [](auto setter) {
    return [setter](const VYRISpecObject_var& pattern) { return setter(*VYRIDftHatchingPattern_var(pattern)); };
  };
  const auto dotting = [](auto setter) {
    return [setter](const VYRISpecObject_var& pattern) { return setter(*VYRIDftDottingPattern_var(pattern)); };
  };
  const Case cases[] = {
      {"hatch pitch", &VYRIDrwFactory::CreateHatchingPattern, hatching([](auto& p) { return p.SetPitch(1); })},
      {"hatch angle", &VYRIDrwFactory::CreateHatchingPattern, hatching([](auto& p) { return p.SetAngle(10); })},
      {"hatch offset", &VYRIDrwFactory::CreateHatchingPattern, hatching([](auto& p) { return p.SetOffset(0.5); })},
      {"hatch line type", &VYRIDrwFactory::CreateHatchingPattern, hatching([](auto& p) { return p.SetLinetype(3); })},
      {"hatch thickness", &VYRIDrwFactory::CreateHatchingPattern, hatching([](auto& p) { return p.SetThickness(3); })},
      {"hatch color", &VYRIDrwFactory::CreateHatchingPattern, hatching([](auto& p) { return p.SetColor(kRed); })},
      {"further hatch", &VYRIDrwFactory::CreateHatchingPattern,
       [this](const VYRISpecObject_var& pattern) {
         return VYRIDftHatchingPattern_var(pattern)->AddHatching(HatchingAt(135));
       }},
      {"dot pitch", &VYRIDrwFactory::CreateDottingPattern, dotting([](auto& p) { return p.SetPitch(0.5); })},
      {"dot color", &VYRIDrwFactory::CreateDottingPattern, dotting([](auto& p) { return p.SetColor(kRed); })},
      {"coloring", &VYRIDrwFactory::CreateColoringPattern,
       [](const VYRISpecObject_var& pattern) { return VYRIDftColoringPattern_var(pattern)->SetColor(kRed); }},
  };
  constexpr VYRMathPoint2D kSquare[] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const VYRISpecObject_var given = Create(each.creator);
    // The conversion gives null for a pattern of another kind, so each line acts on its own kind
    // and a coloring passes both by. The pitch is set before the fill is made, so the later edits
    // to 1 and 0.5 are real changes.
    if (const VYRIDftHatchingPattern_var hatching = given) hatching->SetPitch(2);
    if (const VYRIDftDottingPattern_var dotting = given) dotting->SetPitch(2);
    const VYRIDrwAreaFill_var fill = VYRIDrwAnnotationFactory_var(view)->CreateAreaFill(kSquare, given);
    ASSERT_NE(fill, nullptr);
    // The fill may keep a copy of the pattern that it was given.
    const VYRISpecObject_var pattern = fill->GetPattern();
    // Taken before the edit, as the picture that the edit has to alter.
    const std::string before = SheetDrawnAfresh();
    ASSERT_EQ(each.edit(pattern), S_OK);
    // Stored before SheetDrawnAfresh is called again, so that call cannot influence what is
    // compared.
    const std::string shown = SheetAsShown();
    // Two conditions are needed: a differing picture proves that the edit is visible, and a match
    // with a fresh drawing proves that the display kept up. Without the first, an edit with no
    // effect would pass the second. Comparing inside EXPECT_TRUE keeps the two long strings out of
    // the failure message.
    EXPECT_TRUE(shown != before) << "The edit changes nothing";
    EXPECT_TRUE(shown == SheetDrawnAfresh()) << "The fill misses the edit";
  }
}

}  // namespace
