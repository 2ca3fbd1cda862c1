#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "orvane/fills/search/VYRDrwBreakSegment.h"

// A point where ends of break segments meet. It lies at the first of these ends.
struct VYRDrwConnection {
  VYRMathPoint2D point;
  std::vector<const VYRDrwBreakSegment*> segments;
};

// Joins the ends of break segments that are closer than a tolerance. The segments stay the caller's.
class VYRDrwConnectionList {
 public:
  explicit VYRDrwConnectionList(double tolerance) : tolerance_(tolerance) {}

  void AddConnection(const VYRDrwBreakSegment& segment, const VYRMathPoint2D& point);

  // Refuses a second straight segment between the same two connections.
  bool AddSegmentEnds(const VYRDrwBreakSegment& segment);

  // In the order of their creation.
  const std::vector<VYRDrwConnection>& GetConnections() const { return connections_; }

 private:
  // The connections that the start and the end of the segment join, or null.
  std::pair<VYRDrwConnection*, VYRDrwConnection*> FindConnectionsAtEnds(const VYRDrwBreakSegment& segment);
  void CollectNear(const VYRMathPoint2D& point);
  std::int32_t SquareOf(double coordinate) const;
  static std::uint64_t KeyOf(std::int32_t column, std::int32_t row);

  double tolerance_;
  std::vector<VYRDrwConnection> connections_;
  std::unordered_multimap<std::uint64_t, size_t> connectionsBySquare_;
  std::vector<size_t> nearConnections_;
};
