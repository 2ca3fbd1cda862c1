/*
 * Checks the built-in pattern table, the small preview drawn for a pattern, and the dialog that
 * shows such previews in pages of cells. Every fixture starts from a filled table. PatternPreview
 * draws one pattern into a fresh bag and inspects the recorded shapes. PatternChooser needs Open
 * first, which builds the dialog and looks up its controls; the tests then click, hover, filter
 * and turn pages, and read the chosen number, the texts and the cell frames.
 */
#include <limits>
#include <set>

#include "host/graphics/VYRRender.h"
#include "host/graphics/images/VYRVectorImage.h"
#include "host/system/session/VYRApplication.h"
#include "orvane/fills/chooser/VYRPatternFrameChooser.h"
#include "tests/support/SampleImages.h"
#include "tests/support/VYRTest.h"

namespace {

using testing::ElementsAre;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

template <class Shape>
std::vector<Shape> ShapesOf(const VYR2DRep& rep) {
  // Shapes keep their drawing order, which lets the tests pick one by index; items of other kinds
  // are skipped.
  std::vector<Shape> shapes;
  for (const DrawnItem& item : VYRRender::Record(rep)) {
    if (const auto* shape = std::get_if<Shape>(&item.shape)) shapes.push_back(*shape);
  }
  return shapes;
}

class WithBuiltInTable : public VYRTest {
 protected:
  WithBuiltInTable() { table.InitDynamicPrjRGB(); }

  template <class Kind>
  const Kind& At(int position) const {
    // Casting a reference throws when the position holds another kind of pattern, so a misplaced
    // entry fails the test instead of being misread.
    return dynamic_cast<const Kind&>(*table.GetPattern(position));
  }

  VYRPatternTable table;
};

using PatternTable = WithBuiltInTable;

TEST_F(PatternTable, KeepsEachBuiltInPatternAtItsNumber) {
  ASSERT_EQ(table.GetCount(), 197);
  EXPECT_EQ(table.GetPattern(1)->name.GetText(), "Copper");
  // A hatch starts with offset, angle and pitch. Both sets here run at 45 degrees with pitch 6,
  // and the offset of 3 puts the second halfway between the lines of the first.
  EXPECT_THAT(At<VYRHatchingPattern>(1).hatches,
              ElementsAre(VYRHatch{0, 45, 6, 1, 1, 255}, VYRHatch{3, 45, 6, 3, 1, 255}));
  EXPECT_EQ(At<VYRHatchingPattern>(24).hatches[1], (VYRHatch{1, 120, 3, 1, 1, 255}));
  EXPECT_EQ(At<VYRHatchingPattern>(27).hatches[1], (VYRHatch{0, 135, 2, 1, 1, 255}));
  EXPECT_THAT(At<VYRHatchingPattern>(64).hatches, ElementsAre(VYRHatch{0, 150, 5, 1, 1, 255}));
  EXPECT_EQ(At<VYRHatchingPattern>(71).hatches[1], (VYRHatch{25, 45, 15, 4, 2, 0xFF00FFFF}));
  // Colour patterns from 72 on count in base five, one digit per channel. Digits 1, 2 and 3 give
  // 0x40, 0x80 and 0xC0, with 0xFF in the low byte.
  EXPECT_EQ(At<VYRColoringPattern>(72 + 25 + 2 * 5 + 3).color, 0x4080C0FFU);

  std::set<std::uint32_t> colors;
  for (int position = 72; position <= 196; ++position) colors.insert(At<VYRColoringPattern>(position).color);
  // There are 125 patterns but just 64 colours: digit 4 wraps round to 0x00, which leaves four
  // values per channel. Position 196, with digits 4, 4 and 4, is therefore black.
  EXPECT_EQ(colors.size(), 64U);

  // The stray 9 shows that Query replaces the old content and does not append to it.
  VYRRawCollint positions{9};
  table.Query(PatternType::kDotting, positions);
  EXPECT_THAT(positions.Items(), ElementsAre(0, 65, 66));
  table.Query(PatternType::kColoring, positions);
  // Pattern 0 is reported for this kind too, so 125 + 1. The collection counts from 1, which makes
  // index 2 the first real colour.
  EXPECT_EQ(positions.Size(), 126);
  EXPECT_EQ(std::tuple(positions[2], positions[126]), std::tuple(72, 196));
  table.Query(PatternType::kAll, positions);
  EXPECT_EQ(positions.Size(), 197);
  EXPECT_EQ(At<VYRColoringPattern>(196).color, 0x000000FFU);
}

class PatternPreview : public WithBuiltInTable {
 protected:
  static std::shared_ptr<VYR2DBagRep> Preview(const VYRPatternVisu& pattern, float width = 10, float height = 10,
                                              PreviewColorMode mode = PreviewColorMode::kPacked) {
    auto bag = std::make_shared<VYR2DBagRep>();
    VYRPatternFrameChooser::AddPatternViewer(bag.get(), &pattern, {0, 0}, {width, height}, mode);
    return bag;
  }
  static std::vector<DrawnPolyline> Lines(float offset, float angle, float pitch) {
    return ShapesOf<DrawnPolyline>(*Preview(VYRHatchingPattern(0, {{offset, angle, pitch, 1, 1, 255}})));
  }
  static std::vector<DrawnMarker> Dots(float pitch, float width, float height) {
    VYRDottingPattern dotting;
    dotting.pitch = pitch;
    return ShapesOf<DrawnMarker>(*Preview(dotting, width, height));
  }
  static unsigned BackgroundOf(const VYRPatternVisu& pattern) {
    // The background is the first item drawn, so this holds for patterns without any lines as
    // well.
    return VYRRender::Record(*Preview(pattern)).front().attributes.GetColor();
  }
};

TEST_F(PatternPreview, ClipsItsHatchLinesToTheRectangle) {
  struct Case {
    float offset, angle, pitch;
    std::size_t count;
  };
  // At 45 degrees the square reaches 7.07 to either side of the line through the origin, so pitch
  // 2 gives lines at -6 to 6, which is 7. At 135 degrees it reaches from 0 to 14.14, which gives
  // 8. The last angle is -45 * 2^30 degrees, exactly 2^27 whole turns, and must act like 0. Floats
  // of that size are 4096 apart, so subtracting 360 step by step would never change it.
  for (const auto& [offset, angle, pitch, count] : std::vector<Case>{{0, 45, 2, 7},
                                                                     {0, 135, 2, 8},
                                                                     {0, -135, -2, 7},
                                                                     {-0.5, 45, 2, 7},
                                                                     {0, 180, 2, 5},
                                                                     {-1, -180, 2, 5},
                                                                     {7, 90, 3, 3},
                                                                     {2, 0, 2, 4},
                                                                     {0, -9 * 0x1p30F * 5, 2, 5}}) {
    SCOPED_TRACE(testing::Message() << offset << ' ' << angle << ' ' << pitch);
    const std::vector<DrawnPolyline> lines = Lines(offset, angle, pitch);
    EXPECT_EQ(lines.size(), count);
    for (const DrawnPolyline& line : lines) {
      // A zero cross product means that the line runs parallel to the hatch angle.
      EXPECT_NEAR((line.points[1] - line.points[0]).Cross(VYRMathVector2D::FromDegrees(angle)), 0, 1e-4);
      // The larger distance from the centre (5, 5) is 5 exactly on the border, so both ends must
      // touch the rectangle, neither short of it nor beyond.
      for (const VYRMathPoint2D& end : line.points)
        EXPECT_NEAR(std::max(std::abs(end.x - 5), std::abs(end.y - 5)), 5, 1e-4);
    }
  }
  // The lines are x = 1, 4 and 7: drawing steps back from the offset 7 to the first line inside
  // the rectangle.
  EXPECT_EQ(Lines(7, 90, 3).front().points[0].x, 1);
}

TEST_F(PatternPreview, StaysBoundedForAnyPitch) {
  for (const float pitch : {0.F, kNan, std::numeric_limits<float>::infinity()})
    EXPECT_TRUE(Lines(0, 45, pitch).empty());
  EXPECT_TRUE(Lines(0, kNan, 1).empty());
  // This pitch would ask for about 1e31 lines, so the count has to stop at a fixed limit.
  EXPECT_EQ(Lines(0, 45, 1e-30F).size(), 10'000U);
  // Unlike a hatch, dotting with pitch 0 still draws, up to its own limit. Only a NaN pitch or an
  // extremely long rectangle leaves it empty.
  EXPECT_EQ(Dots(0, 50, 50).size(), 2001U);
  EXPECT_TRUE(Dots(kNan, 50, 50).empty());
  EXPECT_TRUE(Dots(0, 1, 1e30F).empty());
}

TEST_F(PatternPreview, StaggersAndMagnifiesDots) {
  const std::vector<DrawnMarker> dots = ShapesOf<DrawnMarker>(*Preview(*table.GetPattern(65), 50, 50));
  // The 15 dots of the straight rows come first and the 10 staggered ones follow, so index 15 is
  // the first staggered dot.
  ASSERT_EQ(dots.size(), 15U + 10U);
  EXPECT_NEAR(dots[15].point.x, 6.2, 1e-4);
  EXPECT_NEAR(dots[15].point.y, 11.4, 1e-4);
  EXPECT_NEAR(Dots(-0.5F, 50, 50)[1].point.x, 21.1, 1e-4);
  EXPECT_NEAR(Dots(2, 50, 50)[1].point.x, 9.1, 1e-4);
}

TEST_F(PatternPreview, TakesItsColoursByMode) {
  // The pitch of 20 exceeds the height of 10, so a single line is drawn and is the last item
  // recorded.
  const VYRHatchingPattern white(0, {{0, 0, 20, 1, 1, 0xFFFFFF10}});
  EXPECT_EQ(BackgroundOf(white), kDarkColorIndex);
  EXPECT_EQ(BackgroundOf(VYRHatchingPattern()), kLightColorIndex);
  // The dark background is for white hatches; a white colour pattern keeps the light one.
  EXPECT_EQ(BackgroundOf(VYRColoringPattern(0, 0xFFFFFFFF)), kLightColorIndex);

  const auto lastOf = [](const VYRPatternVisu& pattern, PreviewColorMode mode) {
    return VYRRender::Record(*Preview(pattern, 10, 10, mode)).back().attributes;
  };
  // Packed mode keeps red, green and blue and makes the hatch opaque, so 0x10 turns into 0xFF.
  // Index mode takes that same low byte as the colour number. A colour pattern, checked last,
  // keeps its low byte.
  EXPECT_EQ(lastOf(white, PreviewColorMode::kPacked).GetPackedColor(), 0xFFFFFFFF);
  EXPECT_EQ(lastOf(white, PreviewColorMode::kIndex).GetColor(), 0x10U);
  EXPECT_EQ(lastOf(VYRColoringPattern(0, 0x11223344), PreviewColorMode::kPacked).GetPackedColor(), 0x11223344U);
}

TEST_F(PatternPreview, KeepsTheLightBackgroundOnRequest) {
  // The variable is set for a child process, so the other tests still get the dark background
  // behind a white hatch.
  RunInChildProcess("DRW_PATTERN_NO_AUTO_BACK_COLOR", "",
                    [] { EXPECT_EQ(BackgroundOf(VYRHatchingPattern(0, {{.color = 0xFFFFFFFF}})), kLightColorIndex); });
}

TEST_F(PatternPreview, FitsAMotifIntoTheRectangle) {
  VYRMotifPattern motif;
  // Without an image or a file name, just the background is drawn.
  EXPECT_EQ(VYRRender::Record(*Preview(motif)).size(), 1U);

  motif.image = MakeSampleImage(8, 2);
  // In 100 by 40 the 8 by 2 image is squeezed into a square of the height. In 120 by 40 it fills
  // the width and keeps its ratio of 4 to 1, which gives a height of 30.
  EXPECT_EQ(BoxOf(ShapesOf<DrawnImage>(*Preview(motif, 100, 40)).at(0)), VYR2DBoundingBox(0, 40, 0, 40));
  EXPECT_EQ(BoxOf(ShapesOf<DrawnImage>(*Preview(motif, 120, 40)).at(0)), VYR2DBoundingBox(0, 120, 0, 30));
  // The preview's scale stays out of the pattern's image: 120 over 8 columns would have made this
  // 15.
  EXPECT_EQ(motif.image->GetXPixelSize(), 0.25F);
  motif.image = VYRMake<VYRPixelImage>();
  // An image without pixels must not upset the scaling; the bounding box remains that of the
  // rectangle.
  EXPECT_EQ(Preview(motif)->GetBoundingElement(), VYR2DBoundingBox(0, 10, 0, 10));

  const VYRTempFolder folder;
  const auto diagonal = VYRMake<VYRVectorImage>(2.F, 1.F);
  diagonal->AddPolyline({{0, 0}, {2, 1}}, {});
  diagonal->WriteToFile(folder.Path() / "diagonal");
  // With no image set, the motif is read from the file, so the folder has to exist until the
  // preview is drawn.
  motif.image = nullptr;
  motif.fileName = (folder.Path() / "diagonal").string();
  EXPECT_EQ(BoxOf(ShapesOf<DrawnPolyline>(*Preview(motif, 50, 30)).at(0)), VYR2DBoundingBox(0, 30, 0, 30));
}

// 3 columns and 2 rows: the cells are 50 wide and high, around x = -100, 0, 100 and y = 50, -50.
class PatternChooser : public WithBuiltInTable {
 protected:
  // Looks the controls up anew on each call, since a second Open builds another chooser in the
  // same dialog.
  void Open(const VYRPatternTable* shown, const PatternCellOptions& options = {.isSelectable = true}) {
    chooser = VYRMake<VYRPatternFrameChooser>(shown, dialog, "Chooser", kDefaultDialogStyle, 300, 200, 3, 2, options);
    chooser->Build();
    viewer = dialog->Find("Viewer2D");
    combo = dialog->Find("FilterCombo");
    previous = dialog->Find("Previous");
    next = dialog->Find("Next");
  }

  // Returns the pattern number chosen after the click, or -1 when nothing is chosen.
  int Click(const VYRMathPoint2Df& point) const {
    viewer->Click(point);
    return chooser->GetCurrentNumpat();
  }

  int CountPages() const {
    // Counts from the current page and leaves the chooser on the last one. The cap of 100 ends the
    // loop if Next never goes insensitive.
    int count = 1;
    for (; next->IsSensitive() && count < 100; ++count) next->Press();
    return count;
  }

  std::vector<VYRUnicodeString> Texts() const {
    std::vector<VYRUnicodeString> texts;
    for (const auto& bag : viewer->GetBags()) {
      for (const DrawnText& text : ShapesOf<DrawnText>(*bag)) texts.push_back(text.text);
    }
    return texts;
  }

  // The cells with exactly four thick frame lines.
  std::vector<std::size_t> PressedCells() const {
    std::vector<std::size_t> pressed;
    const auto bags = viewer->GetBags();
    const auto thicknessOf = [](const DrawnItem& item) { return item.attributes.GetThickness(); };
    for (std::size_t index = 0; index < bags.size(); ++index) {
      if (std::ranges::count(VYRRender::Record(*bags[index]), 3, thicknessOf) == 4) pressed.push_back(index);
    }
    return pressed;
  }

  VYRDialog_var dialog = VYRMake<VYRFrmDialog>(nullptr, "Properties");
  VYRPatternFrameChooser_var chooser;
  VYR2DViewer_var viewer;
  VYRHandle<VYRDlgCombo> combo;
  VYRHandle<VYRDlgPushButton> previous;
  VYRHandle<VYRDlgPushButton> next;
};

TEST_F(PatternChooser, MovesAndClearsTheChoiceByClicks) {
  Open(&table);
  EXPECT_EQ(chooser->GetResourceFilename(0), "VYRPatternFrameChooser");
  EXPECT_EQ(chooser->GetResourceFilename(1), "VYRFrmDialog");
  EXPECT_EQ(chooser->GetResourceFilename(2), "");
  EXPECT_EQ(viewer->GetWindow(), VYR2DBoundingBox(-150, 150, -100, 100));
  EXPECT_EQ(BoxOf(VYRRender::Record(*viewer->GetBags()[0])[0].shape), VYR2DBoundingBox(-125, -75, 25, 75));

  // Cells count row by row from the top left. The point (50, 50) lies in the gap between cells 1
  // and 2, so the choice stays, while a second click on the chosen cell clears it.
  EXPECT_EQ(Click({-100, 50}), 0);
  EXPECT_EQ(Click({0, 50}), 1);
  EXPECT_EQ(Click({50, 50}), 1);
  EXPECT_THAT(PressedCells(), ElementsAre(1));
  EXPECT_EQ(Click({0, 50}), -1);
  EXPECT_THAT(PressedCells(), ElementsAre());

  EXPECT_EQ(Click({100, -50}), 5);
  // Turning the page drops the choice. The second page starts at pattern 6, so its second cell is
  // 7.
  next->Press();
  EXPECT_EQ(chooser->GetCurrentNumpat(), -1);
  EXPECT_EQ(Click({0, 50}), 7);
}

TEST_F(PatternChooser, PagesThroughWhatTheFilterLeaves) {
  VYRApplication application;
  VYRApplication::SetMainApplication(&application);
  Open(&table);
  EXPECT_EQ(combo->GetLines().back(), "Picture");
  previous->Press();
  const std::size_t components = VYRBaseUnknown::GetLiveCount();
  // 197 patterns at 6 per page fill 32 pages and leave 5 for the last, where another press of Next
  // changes nothing.
  EXPECT_EQ(CountPages(), 33);
  next->Press();
  EXPECT_EQ(viewer->GetBags().size(), 5U);
  previous->Press();
  // Page 32 starts at 31 * 6 = 186. It has six cells like the first page, so an equal live count
  // below shows that the cells of the pages in between were released.
  EXPECT_EQ(Click({-100, 50}), 186);
  EXPECT_EQ(VYRBaseUnknown::GetLiveCount(), components);

  combo->Select(3);
  EXPECT_EQ(chooser->GetCurrentNumpat(), -1);
  EXPECT_FALSE(previous->IsSensitive());
  // The 126 colour entries fill exactly 21 pages, counted from the first because a new filter
  // returns there.
  EXPECT_EQ(CountPages(), 21);
  combo->Select(2);
  EXPECT_EQ(CountPages(), 1);
  // The click yields the pattern's number in the table, not its place in the filtered list of 0,
  // 65 and 66.
  EXPECT_EQ(Click({100, 50}), 66);
}

TEST_F(PatternChooser, HighlightsTheCellUnderThePointerWithItsName) {
  Open(&table);
  viewer->MovePointer({-100, 50});
  viewer->MovePointer({-90, 50});
  EXPECT_THAT(Texts(), ElementsAre("NONE"));
  viewer->MovePointer({0, 50});
  EXPECT_THAT(Texts(), ElementsAre("Copper"));

  // Outside the frame, but inside the highlight.
  const int redraws = viewer->GetRedrawCount();
  // The frame of this cell ends at x = 25. Leaving it removes the highlight and the name together,
  // in one redraw.
  viewer->MovePointer({29.5F, 50});
  EXPECT_THAT(Texts(), ElementsAre());
  EXPECT_EQ(viewer->GetRedrawCount(), redraws + 1);

  combo->Select(2);
  viewer->MovePointer({0, 50});
  EXPECT_THAT(Texts(), ElementsAre("Dotting"));
}

// A pattern without a name is named by its kind, and the chooser has no word for a motif.
TEST_F(PatternChooser, NamesAnUnnamedPatternByItsKind) {
  const VYRPatternTable empty;
  Open(&empty);
  const VYRHatchingPattern hatching(5, {{0, 45, 2, 1, 1, 0xFF}});
  const VYRMotifPattern motif(7);
  // Holds the cells until the test ends, as the viewer is handed just their bags.
  std::vector<VYRHandle<VYRPatternCell>> cells;
  // The pair type is spelled out because the two pointers differ in type and need their common
  // base.
  for (const auto& [pattern, x] : {std::pair<const VYRPatternVisu*, float>{&hatching, 0}, {&motif, 50}}) {
    cells.push_back(
        VYRMake<VYRPatternCell>(chooser, viewer, pattern, VYRMathPoint2Df(x, 0), VYRMathPoint2Df(x + 40, 40)));
    viewer->AddRep(cells.back()->GetBag());
  }
  viewer->MovePointer({20, 20});
  EXPECT_THAT(Texts(), ElementsAre("Hatching"));
  viewer->MovePointer({70, 20});
  EXPECT_THAT(Texts(), ElementsAre("Type None"));
}

TEST_F(PatternChooser, OnlyShowsWhenItIsNotSelectable) {
  Open(&table, {.showsName = true});
  EXPECT_EQ(Click({0, 50}), -1);
  // Names appear in all six cells without hovering, and the click before has chosen nothing.
  EXPECT_THAT(Texts(), ElementsAre("NONE", "Copper", "Copper", "Copper", "Copper", "Copper"));
}

TEST_F(PatternChooser, StaysEmptyWithoutPatterns) {
  Open(nullptr);
  combo->Select(1);
  EXPECT_FALSE(next->IsSensitive());

  // A cell without a pattern can be clicked and hovered but has no number to choose and no name to
  // show.
  const auto cell = VYRMake<VYRPatternCell>(chooser, viewer, nullptr, VYRMathPoint2Df(0, 0), VYRMathPoint2Df(9, 9));
  viewer->AddRep(cell->GetBag());
  EXPECT_EQ(Click({5, 5}), -1);
  EXPECT_THAT(Texts(), ElementsAre());

  const VYRPatternTable empty;
  // The old chooser is given up first, as both would sit in the same dialog under the same control
  // names.
  chooser->RequestDelayedDestruction();
  Open(&empty);
  EXPECT_TRUE(viewer->GetBags().empty());
  EXPECT_FALSE(next->IsSensitive());
}

}  // namespace
