/*
 * Joins segment ends closer than the tolerance into shared connections, looked up through a hash
 * grid of squares instead of a scan of the whole list. AddSegmentEnds asks FindConnectionsAtEnds
 * for the connection at each end, adds the segment to those found and creates the missing ones.
 * The grid holds indexes into connections_, which only grows at its end, so they stay right when
 * the vector moves its elements.
 */
#include "orvane/fills/search/VYRDrwConnectionList.h"

#include <algorithm>
#include <cmath>

namespace {

// Wide enough that the surroundings of most points lie in one square of the hash grid.
constexpr double kSquareInTolerances = 16;
// Round coordinates are common, and would lie on the borders of the squares.
constexpr double kSquareOffset = 0.37;
// Below the largest 32-bit integer, so that the cast in SquareOf is defined and the loops of
// CollectNear can step past the last square. Everything farther out shares that square.
constexpr double kLastSquare = 2e9;

bool ShareStraightSegment(const VYRDrwConnection& one, const VYRDrwConnection& other) {
  return std::ranges::any_of(one.segments, [&](const VYRDrwBreakSegment* segment) {
    return segment->IsStraight() && std::ranges::find(other.segments, segment) != other.segments.end();
  });
}

}  // namespace

void VYRDrwConnectionList::AddConnection(const VYRDrwBreakSegment& segment, const VYRMathPoint2D& point) {
  connectionsBySquare_.emplace(KeyOf(SquareOf(point.x), SquareOf(point.y)), connections_.size());
  connections_.push_back({point, {&segment}});
}

bool VYRDrwConnectionList::AddSegmentEnds(const VYRDrwBreakSegment& segment) {
  const auto [atStart, atEnd] = FindConnectionsAtEnds(segment);
  if (atStart && atEnd && segment.IsStraight() && ShareStraightSegment(*atStart, *atEnd)) return false;

  // Both pointers lead into connections_, so they are used before AddConnection, whose push_back
  // may move the elements.
  if (atStart) atStart->segments.push_back(&segment);
  if (atEnd) atEnd->segments.push_back(&segment);
  if (!atStart) AddConnection(segment, segment.startPoint);
  if (!atEnd) AddConnection(segment, segment.endPoint);
  return true;
}

std::pair<VYRDrwConnection*, VYRDrwConnection*> VYRDrwConnectionList::FindConnectionsAtEnds(
    const VYRDrwBreakSegment& segment) {
  nearConnections_.clear();
  CollectNear(segment.startPoint);
  CollectNear(segment.endPoint);
  // The hash map gives no useful order; sorted indexes are in order of creation. An index
  // collected for both ends appears twice, which changes nothing.
  std::ranges::sort(nearConnections_);

  // It is not the nearest connection that joins but the latest one met: stored cell indexes rest on that.
  VYRDrwConnection* atStart = nullptr;
  VYRDrwConnection* atEnd = nullptr;
  for (const size_t index : nearConnections_) {
    VYRDrwConnection& connection = connections_[index];
    const double toStart = connection.point.DistanceTo(segment.startPoint);
    const double toEnd = connection.point.DistanceTo(segment.endPoint);
    // One connection serves one end at most, the nearer one, and a tie goes to the end point.
    if (toEnd > toStart && toStart < tolerance_) {
      atStart = &connection;
    } else if (toEnd < tolerance_) {
      atEnd = &connection;
    }
    // The search stops once both ends are served: if connections 0 and 2 touch the start and 1 the
    // end, the start keeps 0.
    if (atStart && atEnd) break;
  }
  return {atStart, atEnd};
}

void VYRDrwConnectionList::CollectNear(const VYRMathPoint2D& point) {
  const std::int32_t lastColumn = SquareOf(point.x + tolerance_);
  const std::int32_t lastRow = SquareOf(point.y + tolerance_);
  for (std::int32_t column = SquareOf(point.x - tolerance_); column <= lastColumn; ++column) {
    for (std::int32_t row = SquareOf(point.y - tolerance_); row <= lastRow; ++row) {
      const auto [first, last] = connectionsBySquare_.equal_range(KeyOf(column, row));
      for (auto entry = first; entry != last; ++entry) nearConnections_.push_back(entry->second);
    }
  }
}

std::int32_t VYRDrwConnectionList::SquareOf(double coordinate) const {
  // With a tolerance of 0.1 a square is 1.6 wide: 0 falls in square 0, and 2 in square 1, from
  // 1.25 + 0.37.
  const double square = std::floor(coordinate / (kSquareInTolerances * tolerance_) + kSquareOffset);
  return static_cast<std::int32_t>(std::abs(square) < kLastSquare ? square : std::copysign(kLastSquare, square));
}

std::uint64_t VYRDrwConnectionList::KeyOf(std::int32_t column, std::int32_t row) {
  // Without the unsigned cast a negative row would fill the upper half with ones and wipe out the
  // column.
  return static_cast<std::uint64_t>(column) << 32 | static_cast<std::uint32_t>(row);
}
