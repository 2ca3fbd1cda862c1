#include <cmath>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/graphics/visu/VYRPathElement.h"
#include "host/math/VYRTolerances.h"
#include "host/sketch/interfaces/VYRCurve2DAdapter.h"
#include "orvane/factories/lines/LineFactories.h"
#include "orvane/fills/feature/VYRDrwAreaFillCompute_T4.h"
#include "orvane/fills/feature/VYRDrwAreaFillServices.h"
#include "orvane/fills/search/CurvePreselection.h"
#include "orvane/fills/search/VYRCurveFilter.h"
#include "tests/orvane/fills/ClosedAreaFixture.h"
#include "tests/support/GeneratedView.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

class ClosedAreaSearch : public ClosedAreaFixture {
 protected:
  HRESULT Find(const VYRListValVYRBaseUnknown_var& curves, const std::optional<VYRMathPoint2D>& seed) {
    return search_.FindClosedArea(curves, seed, false, GetAreaFillVersion());
  }

  // Each piece of the seed's outer contour as (position of its curve, start parameter, end parameter).
  std::vector<std::tuple<int, double, double>> OuterPieces(const VYRListValVYRBaseUnknown_var& curves) {
    int cell = 0;
    EXPECT_EQ(search_.FindAreaCell(cell, true), S_OK);
    std::vector<std::tuple<int, double, double>> pieces;
    const auto contours = search_.GetContours(cell);
    for (const VYRDrwBreakSegment* segment : contours.at(0)) {
      pieces.emplace_back(curves.Locate(segment->curve->handle), segment->startParameter, segment->endParameter);
    }
    return pieces;
  }

  static auto Piece(int curve, double start, double end) {
    return FieldsAre(curve, DoubleNear(start, 1e-9), DoubleNear(end, 1e-9));
  }

  VYRDrwAreaFillComputePrivate search_{AFTolType::kCoarse};
};

TEST_F(ClosedAreaSearch, NumbersTheCellsAlikeWithAndWithoutASeed) {
  const auto plate = Draw(Sides(0, 0, 100, 50) + Curves{VYRCurve2D::Circle({50, 25}, 10)});
  const auto cellAt = [&](const std::optional<VYRMathPoint2D>& seed) {
    int cell = -1;
    if (SUCCEEDED(Find(plate, seed))) search_.FindAreaCell(cell, true);
    return cell;
  };
  EXPECT_EQ(cellAt({{5, 5}}), 1);
  EXPECT_EQ(cellAt({{50, 25}}), 0);
  EXPECT_EQ(cellAt(std::nullopt), 1);
  EXPECT_EQ(search_.GetContours(1).size(), 2U);
  EXPECT_EQ(cellAt({{60, 25}}), -1);
  EXPECT_EQ(cellAt({{150, 25}}), -1);
  EXPECT_EQ(search_.GetDisconnectCellCount(), 0);
  ExpectAssertion("Creation or modification called without success");
}

TEST_F(ClosedAreaSearch, ClosesAGapByItsToleranceTypeAndTheScaleFactor) {
  const auto withGap = [&](double gap) {
    return Draw({Segment(0, 0, 100, 0), Segment(100, 0, 100, 50), Segment(100, 50, 0, 50), Segment(0, 50, 0, gap)});
  };
  EXPECT_TRUE(AreaAt(withGap(0.01), {5, 5}, AFTolType::kCoarse));
  EXPECT_FALSE(AreaAt(withGap(0.01), {5, 5}, AFTolType::kFine));
  EXPECT_FALSE(AreaAt(withGap(0.03), {5, 5}, AFTolType::kCoarse));
  VYRDftTolerances::SetSessionScaleFactor(2);
  EXPECT_EQ(Find(withGap(0.03), {{5, 5}}), S_OK);
  EXPECT_EQ(GetAreaFillTolerance(AFTolType{7}), 0.04);
  ExpectAssertion("Invalid argument");
}

TEST_F(ClosedAreaSearch, CutsACircleAtItsSeamToo) {
  const auto circles = Draw({VYRCurve2D::Circle({0, 0}, 10), VYRCurve2D::Circle({10, 0}, 10)});
  ASSERT_EQ(Find(circles, {{5, 0}}), S_OK);
  EXPECT_EQ(search_.GetDisconnectCellCount(), 3);
  constexpr double kSixth = VYRPI / 3;
  EXPECT_THAT(OuterPieces(circles),
              ElementsAre(Piece(1, 0, kSixth), Piece(2, 2 * kSixth, 4 * kSixth), Piece(1, 5 * kSixth, VYR2PI)));
}

TEST_F(ClosedAreaSearch, AGeneratedEdgeKeepsAnOverlapFromAnEarlierDrawnLine) {
  const GeneratedView top(view, BlockWithHoles(), kTopView);
  const auto items = VYRQueryAll<IDMLine2D>(top.hlr->GetItems());
  const auto edge = std::ranges::find_if(items, [](const VYRIDrawItem_var& item) {
    return item->GetKindLetter() == ItemKind::kVisible && item->GetBox2D().GetYMax() < 1e-9;
  });
  ASSERT_NE(edge, items.end());
  for (const bool runsRight : {true, false}) {
    auto curves = Draw({runsRight ? Segment(80, 0, 140, 0) : Segment(140, 0, 80, 0), Segment(140, 0, 140, 50),
                        Segment(140, 50, 0, 50), Segment(0, 50, 0, 0)});
    curves.Append(*edge);
    ASSERT_EQ(Find(curves, {{5, 5}}), S_OK);
    EXPECT_THAT(OuterPieces(curves).front(), runsRight ? Piece(1, 20, 60) : Piece(1, 0, 40));
  }
}

// Two squares share a wall at x = 10. The right one is open at its upper right corner: its top ends at (20 - d, 10)
// and its right side at (20, 10 - d), d√2 apart. A stray stroke, drawn first, starts midway between those ends, d/√2
// from each, and runs off to a line that nothing else meets. Its start gathers both ends into one connection, so the
// cells are found as if the corner were closed; but the seed's contour is walked from joint to joint, and the corner
// holds only where the two ends lie within the tolerance (0.02) of each other. The left square closes whatever d.
TEST_F(ClosedAreaSearch, ACornerWhoseEndsMeetOnlyThroughAThirdEndStaysOpen) {
  const struct {
    double d;
    VYRMathPoint2D seed;
    HRESULT expected;
  } cases[] = {
      {0.012, {15, 5}, S_OK},    // the ends 0.017 apart
      {0.018, {15, 5}, E_FAIL},  // 0.0255 apart
      {0.018, {5, 5}, S_OK},
  };
  for (const auto& [d, seed, expected] : cases) {
    const auto squares =
        Draw({Segment(20 - d / 2, 10 - d / 2, 25, 15), Segment(0, 0, 20, 0), Segment(0, 10, 0, 0),
              Segment(20 - d, 10, 0, 10), Segment(20, 0, 20, 10 - d), Segment(10, 0, 10, 10), Segment(25, 0, 25, 20)});
    EXPECT_EQ(Find(squares, seed), expected) << d << " at " << seed.x;
    if (expected == E_FAIL) ExpectAssertions("No continuity on break elems");
  }
}

// Three circles cross within about a tolerance of one another, near (-27.3, -8.3). The first and the third keep one cut
// there each, the second two cuts 0.027 apart, and the piece between them lies with both its ends within the tolerance
// of where the walk of a loop reaches it from the third circle. Taken from its nearer end, it would lead the walk away
// from the rest of the loop. The seed's cell lies below, bounded by the first circle, the second, the line and the
// third.
TEST_F(ClosedAreaSearch, WalksAPieceShorterThanTwiceTheToleranceTowardsTheRestOfTheLoop) {
  const auto curves = Draw({VYRCurve2D::Circle({-42.6, -18}, 18.1), VYRCurve2D::Circle({-20.3, -9.4}, 7.1),
                            Segment(10.4, -13.5, -47.8, -8.3), VYRCurve2D::Circle({-44.2, 4.7}, 21.3)});
  ASSERT_EQ(Find(curves, {{-31.3, -15.5}}), S_OK);
  std::vector<int> bounds;
  for (const auto& [curve, start, end] : OuterPieces(curves)) bounds.push_back(curve);
  EXPECT_THAT(bounds, ElementsAre(1, 2, 3, 4, 1));
}

TEST_F(ClosedAreaSearch, AnswersTheWorkbenchThroughTheExportedComputation) {
  const auto rectangle = Draw(Sides(0, 0, 100, 50));
  auto plate = rectangle;
  plate.AppendAll(Draw({VYRCurve2D::Circle({50, 25}, 10)}));
  const auto openBy = [&](double gap) {
    return Draw({Segment(0, 0, 100, 0), Segment(100, 0, 100, 50), Segment(100, 50, 0, 50), Segment(0, 50, 0, gap)});
  };
  const auto nearGap = openBy(0.01);
  const auto farGap = openBy(0.03);
  const auto lens = Draw({VYRCurve2D::Circle({0, 0}, 10), VYRCurve2D::Circle({10, 0}, 10)});
  const AreaScene grid = GridScene(31);
  const auto gridLines = Draw(grid.curves);

  const struct {
    const char* name;
    const VYRListValVYRBaseUnknown_var& curves;
    AFTolType type;
    std::optional<VYRMathPoint2D> seed;
    HRESULT expected;
  } cases[] = {
      {"plate, in the metal", plate, AFTolType::kCoarse, {{5, 5}}, S_OK},
      {"plate, in the hole", plate, AFTolType::kCoarse, {{50, 25}}, S_OK},
      {"plate, beside it", plate, AFTolType::kCoarse, {{150, 25}}, E_FAIL},
      {"plate, no seed", plate, AFTolType::kCoarse, std::nullopt, E_FAIL},
      {"rectangle, no seed", rectangle, AFTolType::kCoarse, std::nullopt, S_OK},
      {"gap of 0.01, coarse", nearGap, AFTolType::kCoarse, {{5, 5}}, S_OK},
      {"gap of 0.01, fine", nearGap, AFTolType::kFine, {{5, 5}}, E_FAIL},
      {"gap of 0.03, coarse", farGap, AFTolType::kCoarse, {{5, 5}}, E_FAIL},
      {"gap of 0.03, fine", farGap, AFTolType::kFine, {{5, 5}}, E_FAIL},
      {"lens of two circles", lens, AFTolType::kCoarse, {{5, 0}}, S_OK},
      {"cell of a grid", gridLines, AFTolType::kCoarse, grid.seed, S_OK},
  };
  for (const auto& [name, curves, type, seed, expected] : cases) {
    VYRDrwAreaFillCompute_T4 compute;
    EXPECT_EQ(compute.IsThereAClosedAreaFromElements(type, curves, seed ? &*seed : nullptr), expected) << name;
  }
}

TEST_F(ClosedAreaSearch, ALineListedBeforeAGeneratedEdgeLeavesItTheOverlapAndKeepsTheRest) {
  const GeneratedView top(view, VYRBodyBuilder::Block(VYRMathO, {60, 60, 20}), kTopView);
  const auto items = VYRQueryAll<IDMLine2D>(top.hlr->GetItems());
  const auto edge = std::ranges::find_if(items, [](const VYRIDrawItem_var& item) {
    return item->GetKindLetter() == ItemKind::kVisible && item->GetBox2D().GetYMax() < 1e-9;
  });
  ASSERT_NE(edge, items.end());
  ASSERT_NEAR(VYRIDrawItem_var(*edge)->GetBox2D().GetXMax(), 60, 1e-9);
  for (const bool runsRight : {true, false}) {
    auto curves = Draw({runsRight ? Segment(40, 0, 100, 0) : Segment(100, 0, 40, 0), Segment(100, 0, 100, 50),
                        Segment(100, 50, 0, 50), Segment(0, 50, 0, 0)});
    curves.Append(*edge);
    const VYRMathPoint2D seed{5, 5};
    VYRDrwAreaFillCompute_T4 compute;
    EXPECT_EQ(compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, curves, &seed), S_OK);
    ASSERT_EQ(Find(curves, seed), S_OK);
    EXPECT_THAT(OuterPieces(curves), testing::Contains(runsRight ? Piece(1, 20, 60) : Piece(1, 0, 40)));
    EXPECT_THAT(AreaAt(curves, seed), Optional(DoubleNear(5000, 0.01)));
  }
}

TEST_F(ClosedAreaSearch, TakesEachSupportedCurveOfTheLastCurvesViewOnce) {
  const auto square = Draw(Sides(0, 0, 10, 10));
  VYRListValVYRBaseUnknown_var curves{Line({5, -1}, {5, 11}, AddView()), nullptr, square[1]};
  curves.AppendAll(square);
  curves.Append(sheet);
  EXPECT_THAT(AreaAt(curves, {2, 2}), Optional(100));
  curves.Append(curves[1]);
  EXPECT_FALSE(AreaAt(curves, {2, 2}));
}

TEST_F(ClosedAreaSearch, PassesOverAxisLines) {
  auto curves = Draw(Sides(0, 0, 100, 50));
  const VYRIDrwAxisLine_var axis = VYRDrwAxisLineFactory(view).CreateAxisLineFromReferences(curves[1], curves[3]);
  ASSERT_TRUE(axis.Answers<IDMCurve2D>());
  EXPECT_FALSE(VYRDrwAreaFillComputePrivate::IsSupportedBoundaryCurve(axis));
  curves.Append(axis);
  EXPECT_THAT(AreaAt(curves, {5, 5}), Optional(5000));
}

TEST_F(ClosedAreaSearch, SupportsNoItemThatIsNotDrawn) {
  const GeneratedView top(view, Shaft(10, 5), kTopView);
  const VYRIDrawItem_var rim = top.hlr->GetItems()[1];
  VYRPathElement path(view);
  VYRBaseUnknown_var element;
  EXPECT_EQ(VYRDrwAreaFillServices::GetSupportedElement(&path, element), E_FAIL);
  path.AddChildElement(rim);
  EXPECT_EQ(VYRDrwAreaFillServices::GetSupportedElement(&path, element), S_OK);
  EXPECT_EQ(element, rim);
  EXPECT_EQ(Find({rim}, {{1, 1}}), S_OK);

  rim->SetKindLetter(ItemKind::kNotDrawn);
  EXPECT_EQ(VYRDrwAreaFillServices::GetSupportedElement(&path, element), E_FAIL);
  EXPECT_EQ(element, nullptr);
  EXPECT_EQ(Find({rim}, {{1, 1}}), E_FAIL);
}

// The sketch refuses such geometry, but a search takes any component that says it is a curve of a view.
class ForeignCurve : public VYRTransientCurve2D, public VYRIDrwEltInView {
 public:
  ForeignCurve(const VYRCurve2D& curve, VYRIView_var view) : VYRTransientCurve2D(curve), view_(std::move(view)) {}
  VYRIView_var GetElementView() override { return view_; }

 private:
  VYRIView_var view_;
};

TEST_F(ClosedAreaSearch, FailsOnBadInput) {
  EXPECT_EQ(Find({}, {{0, 0}}), E_FAIL);
  EXPECT_EQ(Find(Draw({Segment(1, 1, 1, 1), Segment(1, 1, 1, 1)}), {{1, 1}}), E_FAIL);
  EXPECT_EQ(Find(Draw(Curves(60, Segment(1, 1, 1, 1))), {{1, 1}}), E_FAIL);
  EXPECT_EQ(Find(Draw(Sides(0, 0, 10, 10)), {{NAN, 5}}), E_FAIL);
  EXPECT_EQ(Find({VYRMake<VYRTransientCurve2D>(Segment(0, 0, 1, 1))}, std::nullopt), E_FAIL);
  ExpectAssertion("NULL handler");
  ExpectAssertion("Entry geometry isn't valid");
  EXPECT_EQ(VYRDrwAreaFillComputePrivate(AFTolType{2}).FindClosedArea(Draw(Sides(0, 0, 1, 1)), {}, false, 5),
            E_UNEXPECTED);
  ExpectAssertion("BOOL IS FALSE");

  for (const double bad : {double{NAN}, VYRMathInfinite, 1e308}) {
    VYRListValVYRBaseUnknown_var curves = Draw(Curves(60, Segment(0, 0, 10, 10)));
    for (const VYRCurve2D& curve : Sides(-bad, 0, bad, 10) + Curves{VYRCurve2D::Circle({bad, 0}, bad)}) {
      curves.Append(VYRMake<ForeignCurve>(curve, view));
    }
    EXPECT_EQ(Find(curves, {{2, 5}}), E_FAIL);
    ExpectAssertions("BOOL IS FALSE");
  }
}

TEST_F(ClosedAreaSearch, FindsTheSameAreaInEveryVersion) {
  const auto curves = Draw(Sides(0, 0, 100, 50) + Curves{VYRCurve2D::Circle({100, 25}, 10), Segment(30, 0, 30, 50)});
  for (int version = 0; version <= GetAreaFillVersion(); ++version) {
    EXPECT_THAT(AreaAt(curves, {50, 5}, AFTolType::kCoarse, version), Optional(DoubleNear(3500 - 50 * VYRPI, 0.1)));
  }
}

TEST_F(ClosedAreaSearch, FallsBackOnAllCurvesWhenThePixelsMislead) {
  // The seed's pocket looks closed, but opens into the room through a gap narrower than a pixel.
  const Curves pocket{Segment(10, 10, 20, 10), Segment(20, 10, 20, 20), Segment(20, 20, 10, 20),
                      Segment(10, 20, 10, 10.03)};
  Curves clutter;
  for (int i = 0; i < 60; ++i) clutter.push_back(Segment(1000 + i, 0, 1000 + i, 10));
  const auto curves = Draw(pocket + Sides(0, 0, 100, 50) + clutter);
  EXPECT_THAT(AreaAt(curves, {15, 15}), Optional(5000));
  const VYRScopedEnv noRefinement("VYR_AFNoCurveRefinement", "");
  EXPECT_THAT(AreaAt(curves, {15, 15}), Optional(5000));
}

TEST_F(ClosedAreaSearch, RetriesWithoutTheRefinementWhenThatDropsTheBoundary) {
  // No flood passes the gap of the lining. Only the coarse one reaches the walls, which share the lining's pixels.
  const Curves lining{Segment(0, 0, 50, 0), Segment(50, 0, 50, 50), Segment(50, 50, 0, 50), Segment(0, 50, 0, 0.021)};
  const Curves island{VYRCurve2D::Circle({25, 25}, 10), Segment(24, 25, 26, 25)};
  const Curves farDiscs(50, VYRCurve2D::Circle({3000, 25}, 5));
  const auto curves = Draw(lining + Sides(-0.05, -0.05, 50.05, 50.05) + island + farDiscs);
  ASSERT_EQ(Find(curves, {{5, 5}}), S_OK);
  // The room and the island. An attempt on all curves would find the far disc too.
  EXPECT_EQ(search_.GetDisconnectCellCount(), 2);
}

class CurvePreselection : public ClosedAreaFixture {
 protected:
  BoundaryCurves Read(const Curves& curves) {
    read_.clear();
    for (const VYRBaseUnknown_var& curve : Draw(curves)) read_.emplace_back(curve);
    BoundaryCurves list;
    for (const BoundaryCurve& curve : read_) list.push_back(&curve);
    return list;
  }

  // The indexes of the curves that are left.
  std::vector<int> Preselect(const Curves& curves, const std::optional<VYRMathPoint2D>& seed, bool& refine) {
    BoundaryCurves list = Read(curves);
    PreselectCurves(list, seed, refine, {view, AFTolType::kCoarse, 0.02, GetAreaFillVersion()});
    std::vector<int> kept;
    for (const BoundaryCurve* curve : list) kept.push_back(static_cast<int>(curve - read_.data()));
    return kept;
  }

  static Curves Strokes(int count) {
    Curves strokes;
    for (int i = 0; i < count; ++i) strokes.push_back(Segment(200 + i, 0, 200 + i, 10));
    return strokes;
  }

 private:
  std::vector<BoundaryCurve> read_;
};

TEST_F(CurvePreselection, KeepsTheFourLinesAroundACellOfAGrid) {
  const AreaScene grid = GridScene(31);
  bool refine = true;
  EXPECT_THAT(Preselect(grid.curves, grid.seed, refine), ElementsAre(15, 16, 46, 47));
  EXPECT_TRUE(refine);
  EXPECT_THAT(AreaAt(Draw(grid.curves), *grid.seed), Optional(100));
}

TEST_F(CurvePreselection, RunsOnlyWithASeedAndMoreThanFiftyCurves) {
  const Curves square = Sides(0, 0, 10, 10);
  bool refine = true;
  EXPECT_EQ(Preselect(square + Strokes(46), {{5, 5}}, refine).size(), 50U);
  EXPECT_FALSE(refine);
  EXPECT_EQ(Preselect(square + Strokes(47), std::nullopt, refine).size(), 51U);
  refine = true;
  EXPECT_THAT(Preselect(square + Strokes(47), {{5, 5}}, refine), ElementsAre(0, 1, 2, 3));
  EXPECT_FALSE(refine);
}

TEST_F(CurvePreselection, AppendsFarCurvesWhateverTheFloodFinds) {
  const Curves curves = Curves{Segment(-2e6, 90, 0, 90), Segment(0, 95, 0, 2e6)} + Sides(0, 0, 10, 10) + Strokes(50);
  bool refine = false;
  EXPECT_THAT(Preselect(curves, {{5, 5}}, refine), ElementsAre(2, 3, 4, 5, 1, 0));
  EXPECT_THAT(Preselect(curves, {{5, 80}}, refine), ElementsAre(1, 0));
}

TEST_F(CurvePreselection, GrowsFromTheCurvesNextToASeedOnOne) {
  const Curves curves = Curves{Segment(3, 3, 6, 6)} + Sides(0, 0, 10, 10) + Strokes(50);
  bool refine = false;
  EXPECT_THAT(Preselect(curves, {{5, 0}}, refine), ElementsAre(1, 2, 4, 3, 0));
}

TEST_F(CurvePreselection, FindsTheRoomOfASeedThatThePixelsPutBeyondItsWall) {
  // The pixels are a third wide. Among them the seed lies beyond the sloped wall, in the hall, whose curves would
  // enclose it without the pillar.
  const VYRMathPoint2D corner{400, 400};
  const VYRMathPoint2D wallEnd{600, 430};
  const Curves room{VYRCurve2D::Line(corner, wallEnd), Segment(600, 430, 600, 600), Segment(600, 600, 400, 600),
                    Segment(400, 600, 400, 400), VYRCurve2D::Circle({500, 520}, 40)};
  const VYRMathVector2D wall = wallEnd - corner;
  const VYRMathPoint2D seed = corner + wall * 0.725 + VYRMathVector2D(-wall.y, wall.x).Normalized() * 0.05;
  const auto curves = Draw(Sides(0, 0, 1000, 1000) + room + Strokes(50));
  EXPECT_THAT(AreaAt(curves, seed), Optional(DoubleNear(200 * 185 - 1600 * VYRPI, 0.5)));
}

TEST_F(CurvePreselection, GivesBackTheCurvesOfAPartThatThePixelsCutOff) {
  // A gap narrower than a pixel opens the seed's part of the room into the rest, which a wall across divides. Without
  // that wall, the outline of the room closes the whole of it.
  const std::vector<VYRMathPoint2D> corners{{100, 100}, {500, 100}, {500, 200}, {100, 200}};
  const Curves room{VYRCurve2D::Polyline(corners, true), Segment(300, 100, 300, 199.8), Segment(400, 50, 400, 250)};
  const auto curves = Draw(Sides(0, 0, 1000, 1000) + room + Strokes(50));
  EXPECT_THAT(AreaAt(curves, {200, 150}), Optional(DoubleNear(30000, 0.5)));
}

TEST_F(CurvePreselection, TheFilterDrawsEveryKindOfCurveAndRunsOnce) {
  const std::vector<VYRMathPoint2D> corners{{-40, -40}, {40, -40}, {0, 60}};
  const BoundaryCurves curves =
      Read({VYRCurve2D::Polyline(corners, true), VYRCurve2D::Ellipse({0, 0}, {20, 0}, 0.8),
            VYRCurve2D::Circle({0, 0}, 10), VYRCurve2D::Arc({0, 0}, 5, 1, 5), VYRCurve2D::Arc({0, 0}, 5, 5, 5.1),
            VYRCurve2D::Arc({0, 0}, 5, 5.1, 1), Segment(-1, 0, 1, 0)});
  std::vector<std::int16_t> flags(curves.size());
  const auto bordersAt = [&](const VYRMathPoint2D& seed, VYRCurveFilter::Result expected) {
    EXPECT_EQ(VYRCurveFilter(curves, 0.02).FilterCurves(seed, flags), expected);
    return flags;
  };
  EXPECT_THAT(bordersAt({0, 30}, VYRCurveFilter::Result::kFiltered), ElementsAre(1, 1, 0, 0, 0, 0, 0));
  EXPECT_THAT(bordersAt({0, 7}, VYRCurveFilter::Result::kFiltered), ElementsAre(0, 0, 1, 1, 1, 1, 0));
  EXPECT_THAT(bordersAt({0, 0}, VYRCurveFilter::Result::kSeedOnCurve), testing::Each(1));
  EXPECT_THAT(bordersAt({500, 0}, VYRCurveFilter::Result::kNoBorder), testing::Each(0));

  VYRCurveFilter filter(curves, 0.02);
  filter.FilterCurves({0, 30}, flags);
  EXPECT_DOUBLE_EQ(filter.GetPixelSize(), 102.0 / 3000);
  EXPECT_EQ(filter.FilterCurves({0, 30}, flags), VYRCurveFilter::Result::kSeedOnCurve);
  ExpectAssertion("BOOL IS FALSE");
}

}  // namespace
