#pragma once

#include <optional>

#include "host/graphics/VYRRender.h"

// What a pick found: the model objects whose representations lead to the primitive, and the primitive's index.
class VYRPickPath {
 public:
  explicit VYRPickPath(int subElement = DrawnItem::kNoSubElement, std::vector<VYRBaseUnknown_var> models = {},
                       int piece = kNoPiece)
      : subElement_(subElement), piece_(piece), models_(std::move(models)) {}

  static constexpr int kNoPiece = -1;

  // The shown and pickable primitive nearest to a point of the paper, if one lies within the distance. Lines, markers
  // and texts come before the fills and images under them; among equals the topmost wins.
  static std::optional<VYRPickPath> Pick(const VYR2DRep& rep, const VYRMathPoint2D& point, double distance);

  // Negative for a primitive that lies in no custom representation.
  int GetCurrentSubElement() const { return subElement_; }
  // Of a polyline, the piece nearest to the point, from 0 for the one that starts at its first point; kNoPiece for
  // any other shape.
  int GetPiece() const { return piece_; }
  // From the outermost to the innermost.
  const std::vector<VYRBaseUnknown_var>& GetModels() const { return models_; }

 private:
  int subElement_;
  int piece_;
  std::vector<VYRBaseUnknown_var> models_;
};
