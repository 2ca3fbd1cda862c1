/*
 * Checks the reps that draw an area fill as hatching, dots, colour or a bare outline, and the
 * packing of contours into words. The fixture gathers contours with the Add methods, and Hatch,
 * Dot and Contours turn what has been gathered so far into the object under test. Results are read
 * from the rep's own counts and bounding box, or from the items that VYRRender records.
 */
#include "host/graphics/VYRRender.h"
#include "host/system/session/VYRTrace.h"
#include "orvane/fills/display/KernelCalls.h"
#include "orvane/fills/display/VYRDrwFillReps.h"
#include "tests/support/VYRTest.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kPattern = VYRDrwPatternType::kPattern;
constexpr auto kNoPattern = VYRDrwPatternType::kNone;

class FillReps : public VYRTest {
 protected:
  void Add(const std::vector<VYRMathPoint2D>& contour) {
    // The points of all contours lie in one list, so each contour must add its size here, even 0,
    // or the later ones would be cut at the wrong places.
    counts.push_back(static_cast<int>(contour.size()));
    points.insert(points.end(), contour.begin(), contour.end());
  }
  void AddBox(double left, double bottom, double right, double top) {
    Add({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
  }
  void AddCircle(const VYRMathPoint2D& center, double radius, int sides) {
    counts.push_back(sides);
    for (int side = 0; side < sides; ++side) {
      points.push_back(center + VYRMathVector2D::FromRadians(VYR2PI * side / sides) * radius);
    }
  }
  VYRContours Contours() const { return {counts, points}; }

  VYRDrwHatchingRep Hatch(double angle, double pitch, double offset, VYRDrwPatternType type = kPattern) {
    // The rep receives the outline member itself and may change it, so its value carries over from
    // one Hatch call to the next.
    return {Contours(), {}, outline, angle, pitch, offset, type};
  }
  VYRDrwDottingRep Dot(double pitch, bool zigZag = false) const { return {Contours(), {}, 0, pitch, zigZag, kPattern}; }

  static std::vector<int> Thicknesses(const VYR2DRep& rep) {
    std::vector<int> thicknesses;
    for (const DrawnItem& item : VYRRender::Record(rep)) thicknesses.push_back(item.attributes.GetThickness());
    return thicknesses;
  }

  std::vector<int> counts;
  std::vector<VYRMathPoint2D> points;
  bool outline = false;
};

TEST_F(FillReps, PackContoursAsTheKernelsTakeThem) {
  AddBox(0, 0, 2, 1);
  Add({{1, 1}, {2, 1}, {1, 2}});
  const std::vector<std::uint64_t> words = PackContours(Contours()).value();
  // 5 leading words, 8 box coordinates, 1 word before the triangle, its 6 coordinates and 4
  // closing words make 24. Word 7 is therefore the x of the box's second corner.
  ASSERT_EQ(words.size(), 24U);
  EXPECT_THAT(std::vector(words.begin(), words.begin() + 5), ElementsAre(0x10'0001'0002, 0, 0, 0x1'0040, 0x1'0004));
  EXPECT_EQ(std::bit_cast<double>(words[7]), 2);
  EXPECT_EQ(words[13], 0x1'0001'0003U);
  EXPECT_THAT(std::vector(words.begin() + 20, words.end()), ElementsAre(0x4'0000'0001, 1, 0, 0xE'0005'0002));

  Add({});
  // The first empty contour adds one word and the second adds two, so the size does not grow
  // evenly with the number of contours.
  EXPECT_EQ(PackContours(Contours())->size(), 25U);
  Add({});
  EXPECT_EQ(PackContours(Contours())->size(), 27U);
}

TEST_F(FillReps, HatchAroundAHole) {
  AddBox(0, 0, 100, 50);
  AddCircle({50, 25}, 10, 50);
  outline = true;
  const VYRDrwHatchingRep rep = Hatch(0, 10, 2.5);
  // Lines lie at y = 2.5, 12.5, 22.5, 32.5 and 42.5. The hole reaches from 15 to 35 and splits two
  // of them, which gives 5 + 2 pieces.
  EXPECT_EQ(rep.GetGPSize(), 7);
  EXPECT_EQ(rep.GetGP(6)->GetId(), kHatchLineId);
  EXPECT_EQ(rep.GetBoundingElement(), VYR2DBoundingBox(0, 100, 2.5, 42.5));
  EXPECT_FALSE(outline);

  // A pitch of 0 stands for 0.1.
  EXPECT_EQ(Hatch(0, 0, 0.05).GetSegmentCount(), Hatch(0, 0.1, 0.05).GetSegmentCount());
}

TEST_F(FillReps, ShowTheOutlineOfAnEmptyHatchOnlyWhenAskedTo) {
  AddBox(1, 1, 9, 9);
  // Lines at y = 0 and 10 both miss a box that spans 1 to 9. The rep reports this by setting
  // outline, which the loop below then relies on.
  EXPECT_EQ(Hatch(0, 10, 0).GetGPSize(), 0);
  EXPECT_TRUE(outline);
  // A pitch of 2e-6 would need four million lines across the box; it falls back to the thick
  // outline just as the infinite one does.
  for (const double pitch : {10.0, 2e-6, VYRMathInfinite}) {
    EXPECT_THAT(Thicknesses(Hatch(0, pitch, 0)), ElementsAre(5, 5, 5, 5));
  }

  const VYRDrwHatchingRep outlined = Hatch(0, 10, 5, kNoPattern);
  // One hatch line at y = 5 and four thin edges. The bounding box now covers the whole contour,
  // not just the line.
  EXPECT_THAT(Thicknesses(outlined), ElementsAre(1, 1, 1, 1, 1));
  EXPECT_EQ(outlined.GetBoundingElement(), VYR2DBoundingBox(1, 9, 1, 9));
}

TEST_F(FillReps, DotUpToALimit) {
  AddBox(2, 2, 98, 48);
  // Dots at x = 10 to 90 and y = 10 to 40 make 9 * 4. With zigzag, every second row shifts by half
  // a pitch and holds 10, so 2 * 9 + 2 * 10.
  EXPECT_EQ(Dot(10).GetGPSize(), 36);
  EXPECT_EQ(Dot(10, true).GetGPSize(), 38);
  // The box extends one pitch beyond the last dots at 90 and 40.
  EXPECT_EQ(Dot(10).GetBoundingElement(), VYR2DBoundingBox(10, 100, 10, 50));
  EXPECT_THAT(Thicknesses(Dot(0)), ElementsAre(5, 5, 5, 5));

  // About 44 million dots would be needed, so the thick outline replaces them and an entry is
  // logged.
  EXPECT_THAT(Thicknesses(Dot(0.01)), ElementsAre(5, 5, 5, 5));
  ExpectLogEntry(VYRLogSeverity::kAbend, "Invalid Dotting Pattern !");
}

TEST_F(FillReps, FillAPlateThatIsBeyondThePackedWords) {
  AddBox(0, 0, 1000, 500);
  for (int row = 0; row < 50; ++row) {
    for (int column = 0; column < 100; ++column) AddCircle({10.0 * column + 5, 10.0 * row + 5}, 3, 16);
  }
  ASSERT_FALSE(PackContours(Contours()));
  // Each of the 50 lines through the circle centres is cut into 101 pieces. The other 50, at
  // multiples of 10, pass between the circles; one of them lies on an edge of the plate.
  EXPECT_EQ(Hatch(0, 5, 0).GetSegmentCount(), 50 + 50 * 101);
  // At this pitch the only grid dots inside a circle are the 5000 at the centres, as the next ones
  // are 5 away and the radius is 3.
  EXPECT_EQ(Dot(5).GetDotCount(), 200 * 100 - 5000);
}

TEST_F(FillReps, ColourOnePolygonWithItsHoles) {
  AddBox(0, 0, 100, 50);
  AddBox(10, 10, 20, 20);
  const VYRDrwColoringRep rep(Contours(), {}, kPattern);
  ASSERT_EQ(rep.GetGPSize(), 1);
  EXPECT_EQ(dynamic_cast<const VYR2DPolygonGP&>(*rep.GetGP(0)).GetContours().size(), 2U);
  EXPECT_EQ(rep.GetBoundingElement(), VYR2DBoundingBox(0, 100, 0, 50));
  // The polygon itself plus four edges for each of the two boxes.
  EXPECT_THAT(Thicknesses(VYRDrwColoringRep(Contours(), {}, kNoPattern)), testing::AllOf(Each(1), testing::SizeIs(9)));
}

TEST_F(FillReps, DrawAndTraceAShapeOnlyWithoutPattern) {
  AddBox(0, 0, 3, 2);
  EXPECT_TRUE(VYRRender::Record(VYRDrwShapeRep(Contours(), kPattern)).empty());

  const VYRTraceCapture trace("ShapeRep");
  const VYRDrwShapeRep shape(Contours(), kNoPattern);
  EXPECT_EQ(VYRRender::Record(shape).size(), 4U);
  EXPECT_EQ(shape.GetBoundingElement(), VYR2DBoundingBox(0, 3, 0, 2));
  // This is the closing edge from the last corner back to the first, which the contour does not
  // store.
  EXPECT_THAT(trace.GetText(), HasSubstr(" x1=0 y1=2 x2=0 y2=0"));
}

TEST_F(FillReps, SurviveDegenerateContours) {
  EXPECT_EQ(Hatch(45, 1, 0, kNoPattern).GetBoundingElement(), VYR2DBoundingBox(0, 0, 0, 0));
  Add({});
  EXPECT_EQ(VYRDrwColoringRep(Contours(), {}, kNoPattern).GetGPSize(), 0);
  EXPECT_TRUE(VYRRender::Record(VYRDrwShapeRep(Contours(), kNoPattern)).empty());

  Add({{3, 4}});
  EXPECT_EQ(Hatch(45, 1, 0, kNoPattern).GetGPSize(), 0);
  // The lone point (3, 4) falls on the dot grid of pitch 1 and counts as inside its own contour.
  EXPECT_EQ(Dot(1).GetGPSize(), 1);
}

}  // namespace
