/*
 * Feeds polygonal chains to the disconnect engine and compares the faces it finds with expected
 * lists. ChainEngine collects the pieces and their ends first; Cells then reports the connections,
 * runs Disconnect and turns each resulting cell into text. While it runs, the engine asks back
 * through the overridden geometric callbacks, which work on the stored points. Skin cells are
 * numbered from 0 in the order they were added, and the expected strings use these numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <string>

#include "host/sketch/disconnect/VYRDisconnectEngine.h"
#include "host/system/VYRError.h"

namespace {

using testing::ElementsAre;
using Points = std::vector<VYRMathPoint2D>;

// An engine whose skin cells are polygonal chains, connected where their ends are equal.
class ChainEngine : public VYRDisconnectEngine {
 public:
  explicit ChainEngine(bool knowsBoxes = true) : knowsBoxes_(knowsBoxes) {}

  void Add(const Points& points) {
    // The engine gets a pointer to the stored chain as its client id. A deque keeps that pointer
    // valid, since adding at its back never moves the elements already there.
    const VYRSkinCell skinCell = AddSkinCell(&chains_.emplace_back(Chain{{}, points}));
    const bool isMarker = points.size() == 1;
    // A closed chain is a whole loop by itself and has no end to connect. A marker, being a single
    // point, registers just one end.
    if (!isMarker && points.front() == points.back()) return;
    if (!isMarker) ends_[{points.front().x, points.front().y}].push_back({skinCell, SkinCellEnd::kStart});
    ends_[{points.back().x, points.back().y}].push_back({skinCell, SkinCellEnd::kEnd});
  }
  void AddSides(const Points& corners) {
    for (size_t i = 0; i < corners.size(); ++i) Add({corners[i], corners[(i + 1) % corners.size()]});
  }
  void AddSquareLoop(double low, double high) { Add({{low, low}, {high, low}, {high, high}, {low, high}, {low, low}}); }

  // Each cell as "(loose) outer | hole | hole".
  std::vector<std::string> Cells() {
    for (const auto& [point, ends] : ends_) AddConnection(ends);
    std::vector<std::string> cells(Disconnect());
    for (size_t i = 0; i < cells.size(); ++i) {
      int previous = 0;
      for (const auto& [skinCell, contour] : GetDisconnectCell(static_cast<int>(i))->GetSkinCells()) {
        const std::string index = std::to_string(static_cast<int>(skinCell));
        // Loose pieces have a negative contour and leave previous at 0, so the outer contour 0
        // follows them after a plain space. A bar appears just where the contour number rises.
        if (!cells[i].empty()) cells[i] += contour > previous ? " | " : " ";
        cells[i] += contour < 0 ? "(" + index + ")" : index;
        previous = std::max(contour, 0);
      }
    }
    return cells;
  }

  ContourPosition CheckClosedSkinCells(VYRSkinCellClientId skinCell,
                                       std::span<const VYRSkinCellClientId> loop) override {
    piecesShown += loop.size();
    const Points& probe = PointsOf(skinCell);
    // The middle of the first segment stands for the whole piece, because its ends may lie on the
    // loop. For a marker both indices are 0, which gives the point itself.
    const VYRMathPoint2D point = VYRMidpoint(probe[0], probe[std::min<size_t>(1, probe.size() - 1)]);
    bool isInside = false;
    for (const VYRSkinCellClientId piece : loop) {
      const Points& points = PointsOf(piece);
      for (size_t i = 1; i < points.size(); ++i) {
        const VYRMathPoint2D& a = points[i - 1];
        const VYRMathPoint2D& b = points[i];
        if (point.DistanceToSegment(a, b) < kTolerance) return ContourPosition::kOn;
        // Counts crossings to the right of the point. Comparing both ends with the same strict
        // test counts a shared vertex once, and it skips horizontal segments before the division
        // by b.y - a.y.
        isInside ^= (a.y > point.y) != (b.y > point.y) && std::lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)) > point.x;
      }
    }
    return isInside ? ContourPosition::kInside : ContourPosition::kOutside;
  }

  LoopOrientation GetLoopOrientation(std::span<VYRSkinCellClientId> loop, std::span<SkinCellSense> senses) override {
    EXPECT_GT(loop.size(), 1U);
    piecesShown += loop.size();
    double area = 0;
    for (size_t piece = 0; piece < loop.size(); ++piece) {
      const Points& points = PointsOf(loop[piece]);
      const double sign = senses[piece] == SkinCellSense::kForward ? 1 : -1;
      // Sums twice the signed area. A piece walked backward contributes the same cross products
      // with the opposite sign, so its points need no reversing.
      for (size_t i = 1; i < points.size(); ++i) area += sign * points[i - 1].AsVector().Cross(points[i].AsVector());
    }
    return area > 0 ? LoopOrientation::kCounterClockwise : LoopOrientation::kClockwise;
  }

  std::optional<VYRMathBox2D> GetSkinCellBox(VYRSkinCellClientId skinCell) override {
    if (!knowsBoxes_) return std::nullopt;
    // Widened by the tolerance of CheckClosedSkinCells, so that a piece which counts as on the
    // loop also has a box that reaches it.
    return VYRMathBox2D(PointsOf(skinCell)).Inflated(kTolerance);
  }

  size_t piecesShown = 0;

 private:
  static constexpr double kTolerance = 0.01;
  struct Chain : VYRSkinCellClient {
    Points points;
  };
  static const Points& PointsOf(VYRSkinCellClientId client) { return static_cast<const Chain*>(client)->points; }

  bool knowsBoxes_;
  std::deque<Chain> chains_;
  std::map<std::pair<double, double>, std::vector<ConnectedEnd>> ends_;
};

TEST(DisconnectEngine, ListsAnOuterContourCounterClockwiseFromItsEarliestPiece) {
  ChainEngine engine;
  engine.AddSides({{0, 0}, {0, 5}, {9, 5}, {9, 0}});
  // The sides were added clockwise. Walked counterclockwise from side 0, which ends at the origin,
  // they come as 3, 2 and 1.
  EXPECT_THAT(engine.Cells(), ElementsAre("0 3 2 1"));
  EXPECT_EQ(engine.GetDisconnectCell(1), nullptr);
}

TEST(DisconnectEngine, NestsHolesIslandsAndLoosePiecesWithOrWithoutBoxes) {
  for (const bool knowsBoxes : {true, false}) {
    ChainEngine engine(knowsBoxes);
    engine.Add({{25, 25}});
    engine.AddSides({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    engine.AddSquareLoop(30, 40);
    engine.AddSquareLoop(20, 50);
    engine.AddSides({{60, 60}, {70, 60}, {70, 70}});
    engine.Add({{70, 70}, {100, 100}});
    engine.Add({{100, 0}, {120, 0}});
    // Piece 0 is the marker, 1 to 4 the big square, 5 and 6 the small squares, 7 to 9 the
    // triangle. Piece 10 joins the triangle to the big square without splitting the face, so it is
    // loose there; piece 11 lies outside and appears nowhere. As a hole the triangle is listed the
    // other way round, 7 9 8.
    EXPECT_THAT(engine.Cells(), ElementsAre("7 8 9", "(0) 6 | 5", "5", "(10) 1 2 3 4 | 6 | 7 9 8"));
  }
}

TEST(DisconnectEngine, PutsAMarkerOnTheRimOfAHoleInNoCell) {
  ChainEngine engine;
  engine.Add({{20, 25}});
  engine.AddSquareLoop(0, 100);
  engine.AddSquareLoop(20, 50);
  EXPECT_THAT(engine.Cells(), ElementsAre("2", "1 | 2"));
}

TEST(DisconnectEngine, TellsTheSideOfAPieceThatHugsAnother) {
  // The bulge is a tenth of kTolerance, so the point test would call the pieces coincident. The
  // signed area has no tolerance and still tells the sides apart: bulging up, piece 3 closes the
  // triangle; bulging down, it encloses a sliver with piece 0.
  for (const double bulge : {0.001, -0.001}) {
    ChainEngine engine;
    engine.AddSides({{0, 0}, {10, 0}, {5, 5}});
    engine.Add({{0, 0}, {5, bulge}, {10, 0}});
    EXPECT_EQ(engine.Cells().front(), bulge > 0 ? "1 2 3" : "0 3");
  }
}

TEST(DisconnectEngine, SplitsAShuffledGridIntoItsSquaresShowingFewPieces) {
  constexpr int kSide = 40;
  std::vector<Points> pieces;
  for (int i = 0; i <= kSide; ++i) {
    for (int j = 0; j < kSide; ++j) {
      pieces.push_back({VYRMathPoint2D(i, j), VYRMathPoint2D(i, j + 1)});
      pieces.push_back({VYRMathPoint2D(j + 1, i), VYRMathPoint2D(j, i)});
    }
  }
  std::ranges::shuffle(pieces, std::mt19937(1));
  ChainEngine engine;
  for (const Points& piece : pieces) engine.Add(piece);

  ASSERT_EQ(engine.Cells().size(), size_t{kSide} * kSide);
  for (int cell = 0; cell < kSide * kSide; ++cell) ASSERT_EQ(engine.GetDisconnectCell(cell)->GetNumberOfSkinCells(), 4);
  // The grid has 2 * 41 * 40 = 3280 pieces, so fewer than 32800 may be shown for 1600 cells.
  // Testing each loop against each other loop would go far beyond this.
  EXPECT_LT(engine.piecesShown, 10 * pieces.size());
}

TEST(DisconnectEngine, TakesALoopTooLongForRecursion) {
  Points corners(200'000);
  for (size_t i = 0; i < corners.size(); ++i) {
    corners[i] = VYRMathO2D + VYRMathVector2D::FromRadians(VYR2PI * static_cast<double>(i) / 200'000) * 1e5;
  }
  ChainEngine engine;
  engine.AddSides(corners);
  EXPECT_EQ(engine.Cells().size(), 1U);
}

TEST(DisconnectEngine, LeavesOutAPieceThatFitsNoFace) {
  const Points corners{{0, 0}, {10, 0}, {13, 8}, {5, 14}, {-3, 8}};
  ChainEngine engine;
  for (size_t i = 0; i < corners.size(); ++i) {
    for (size_t j = 0; j < i; ++j) engine.Add({corners[j], corners[i]});
  }
  // Five corners joined in all ways give 10 pieces, but a planar graph on 5 vertices has at most 9
  // edges, hence at most 5 bounded faces. The sides with two diagonals that do not cross give 3.
  EXPECT_THAT(engine.Cells().size(), testing::AllOf(testing::Ge(3U), testing::Le(5U)));
}

TEST(DisconnectEngine, ToleratesAnEndNamedTwiceAndRefusesAnUnknownSkinCell) {
  ChainEngine engine;
  engine.AddSides({{0, 0}, {10, 0}, {5, 5}});
  engine.Cells();
  // The second call reports the same ends again and must change nothing.
  EXPECT_THAT(engine.Cells(), ElementsAre("0 1 2"));
  const VYRDisconnectEngine::ConnectedEnd unknown{VYRSkinCell{3}, SkinCellEnd::kStart};
  EXPECT_THROW(engine.AddConnection({&unknown, 1}), VYRError);
}

}  // namespace
