// The hidden-line projector; docs/projector.md tells how it works.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "host/projection/hlr/Scene.h"
#include "host/sketch/geometry/VYRCurve2D.h"

namespace hlr {

// Where a curve of the view comes from.
struct Source {
  std::size_t body = 0;  // Among those of the scene.
  // An edge, a lone vertex, or the face of a silhouette.
  VYRCell_var cell;
  std::optional<int> silhouetteRank;
  std::optional<std::size_t> unfoldedSegment;
};

struct Piece {
  Source source;
  // In view coordinates. That of a vertex has no length.
  VYRCurve2D curve;
  bool isHidden = false;
};

// Silhouettes first, then edges and points; each group in the order of the bodies and of their cells, and the pieces
// of one curve in order along it.
std::vector<Piece> Project(const Scene& scene);

}  // namespace hlr
