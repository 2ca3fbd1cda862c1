/*
 * Picks the drawn piece of a dimension's extension lines that gives an annotation its direction.
 * Both entry points gather the pieces that have a length through ListPieces and compare them with
 * the point. ChooseExtensionLineByCount reads the role of a piece from its place in the list, so
 * it depends on the order and completeness of the pieces. ChooseExtensionLineBySide relies on the
 * side stored with each piece and on its direction instead.
 */
#include "orvane/associativity/markup/ExtensionLineChoice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/features/early/VYRIEarlySpec.h"
#include "host/math/VYRTolerances.h"
#include "host/system/session/VYRSysLog.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Line = VYRMathLine2D;

// The numbers of pieces that older models know.
constexpr int kOnePlainSide = 1;
constexpr int kTwoPlainSides = 2;
// The pieces of a funnel come as foot, slant and leg, at the indices 0, 1 and 2.
constexpr int kOneFunnel = 3;
// The plain piece may come before or after the three of the funnel.
constexpr int kFunnelAndPlainSide = 4;
constexpr int kTwoFunnels = 6;

struct Piece {
  int side;
  Line line;
};

int CountPieces(const VYRIDftGraphicDimension_var& dimension) {
  int count = 0;
  dimension->CountExtensionParts(count);
  return count;
}

// Those that have a length.
std::vector<Piece> ListPieces(const VYRIDftGraphicDimension_var& dimension) {
  // The drawing order is kept, since the choice by count goes by index and the choice by side
  // takes the last piece as the outermost in the list.
  std::vector<Piece> pieces;
  const int count = CountPieces(dimension);
  for (int index = 1; index <= count; ++index) {
    VYRDimPart part;
    if (FAILED(dimension->GetExtensionPart(index, part))) continue;
    const Line line(part.start, part.end);
    if (line.GetScale() > LengthTolerance()) pieces.push_back({part.type, line});
  }
  return pieces;
}

// The first of equals wins.
std::optional<Line> Nearest(const std::vector<Line>& lines, const VYRMathPoint2D& point) {
  if (lines.empty()) return std::nullopt;
  return std::ranges::min(lines, {}, [&point](const Line& line) { return line.DistanceTo(point); });
}

// Chooses among the feet or among the legs, by where the point lies along the first of each. None beside the slant.
std::optional<Line> ChooseOnFunnel(const std::vector<Line>& feet, const std::vector<Line>& legs,
                                   const VYRMathPoint2D& point) {
  // The funnel side has to stand first in both lists, as it alone is measured. With a foot from 0
  // to 10 and a leg from 12 to 20, a point at 8 goes to the feet and one at 15 to the legs. One at
  // 11 lies past the foot but before the leg and gets none.
  if (feet.front().Project(point) <= 1) return Nearest(feet, point);
  return legs.front().Project(point) >= 0 ? Nearest(legs, point) : std::nullopt;
}

bool IsStraight(VYRIDrwDimDimensionLine& line) {
  const VYRIEarlySpec_var data = line.GetEarlyData();
  if (!data) return true;
  data->SelectBlock(DimensionLineBlock::kName);
  return data->GetInteger(DimensionLineBlock::kShape) == DimensionLineBlock::kStraight;
}

// The direction in which extension lines leave a straight dimension line.
HRESULT GetExtensionDirection(VYRIDrwDimDimension& dimension, VYRMathVector2D& direction) {
  // This default is returned with S_OK when the lines are not linear or the ends of the dimension
  // line coincide.
  direction = VYRMathI2D;
  const VYRDimPoints ends = dimension.GetDimensionLine()->GetPoints();
  const VYRIDrwDimExtensionLineLinear_var lines = dimension.GetExtensionLines();
  if (!lines || ends.first.DistanceTo(ends.second) <= LengthTolerance()) return S_OK;
  double slant = 0;
  VYR_REQUIRE(SUCCEEDED(lines->GetSlantAngle(slant)), "", E_FAIL);
  // Ends at (10, 0) and (0, 0) with a slant of 30 degrees give a direction at 90 + 30 = 120
  // degrees.
  direction = (ends.first - ends.second).Normalized().Perpendicular().Rotated(VYRToRadians(slant));
  return S_OK;
}

bool RunsAlong(const Line& line, const VYRMathVector2D& direction) {
  // Opposite directions count as the same: an angle just under pi is as good as one just over 0.
  const double angle = std::abs(line.GetDirection().GetAngleTo(direction));
  return std::min(angle, VYRPI - angle) < GetDrwTolerance(DrwToleranceType::kAngle);
}

void CheckFunnelIsOnStraightLine(VYRIDrwDimDimension& dimension, bool isStraight) {
  const VYRIDrwDimExtensionLineLinear_var lines = dimension.GetExtensionLines();
  VYRCheck(!VYRDevelopmentStage() || isStraight || !lines || !lines->HasFunnel(),
           "Hoho! A non linear dimension line used to imply non funneled extension line...");
}

// The last piece whose start the point has passed, else the first.
Line FacedPiece(const std::vector<Line>& side, const VYRMathPoint2D& point) {
  // With a foot from 0 to 10 and a leg from 12 to 20, a point at 15 gets the leg. One at 11 gets
  // the foot, and so does one at -3, through the fallback. The side must not be empty.
  const auto faced =
      std::find_if(side.rbegin(), side.rend(), [&](const Line& line) { return line.Project(point) >= 0; });
  return faced != side.rend() ? *faced : side.front();
}

}  // namespace

std::optional<Line> ChooseExtensionLineByCount(const VYRIDrwDimDimension_var& dimension, const VYRMathPoint2D& point) {
  std::vector<Line> lines;
  for (const Piece& piece : ListPieces(dimension)) lines.push_back(piece.line);
  // Side codes other than (0, 0) bypass the reading by count, and the nearest of the listed pieces
  // is taken, slants included.
  if (dimension->GetExtensionLines()->GetSideCodes() != std::pair(0, 0)) return Nearest(lines, point);

  const int count = CountPieces(dimension);
  // A piece dropped for want of length would shift the indices of those after it, so no role could
  // be read from them.
  if (std::ssize(lines) != count) return std::nullopt;
  switch (count) {
    case kOnePlainSide:
    case kTwoPlainSides: return Nearest(lines, point);
    case kOneFunnel: return ChooseOnFunnel({lines[0]}, {lines[2]}, point);
    // The plain side goes into both lists, since it has no slant and competes with the foot as
    // well as with the leg.
    case kFunnelAndPlainSide:
      // The foot and the leg of a funnel are parallel, which tells on which side it is.
      return lines[0].GetDirection().IsParallel(lines[2].GetDirection())
                 ? ChooseOnFunnel({lines[0], lines[3]}, {lines[2], lines[3]}, point)
                 : ChooseOnFunnel({lines[1], lines[0]}, {lines[3], lines[0]}, point);
    case kTwoFunnels: return ChooseOnFunnel({lines[0], lines[3]}, {lines[2], lines[5]}, point);
    default: return std::nullopt;
  }
}

std::optional<Line> ChooseExtensionLineBySide(const VYRIDrwDimDimension_var& dimension, const VYRMathPoint2D& point) {
  const bool isStraight = IsStraight(*dimension->GetDimensionLine());
  VYRMathVector2D direction;
  if (FAILED(GetExtensionDirection(*dimension, direction))) return std::nullopt;
  CheckFunnelIsOnStraightLine(*dimension, isStraight);

  std::vector<Line> first;
  std::vector<Line> second;
  for (const Piece& piece : ListPieces(dimension)) {
    // This drops the slants. Pieces at a dimension line that is not straight have no common
    // direction to be tested against, so they are kept.
    if (isStraight && !RunsAlong(piece.line, direction)) continue;
    if (piece.side == VYRDimPart::kFirstSide) first.push_back(piece.line);
    if (piece.side == VYRDimPart::kSecondSide) second.push_back(piece.line);
  }
  if (first.empty() && second.empty()) {
    VYRReportAssertion("Null GraphicLine of LDR!");
    VYRReportAssertion("No possible projection!");
    return std::nullopt;
  }
  // The sides are compared by their last pieces, and a tie goes to the second side.
  const bool isSecond =
      first.empty() || (!second.empty() && second.back().DistanceTo(point) <= first.back().DistanceTo(point));
  return FacedPiece(isSecond ? second : first, point);
}
