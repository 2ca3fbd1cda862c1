#pragma once

#include <optional>

#include "host/graphics/VYRRender.h"

// What a pick found: the model objects whose representations lead to the primitive, and the primitive's index.
class VYRPickPath {
 public:
  explicit VYRPickPath(int subElement = DrawnItem::kNoSubElement, std::vector<VYRBaseUnknown_var> models = {})
      : subElement_(subElement), models_(std::move(models)) {}

  // The shown and pickable primitive nearest to a point of the paper, if one lies within the distance. Lines, markers
  // and texts come before the fills and images under them; among equals the topmost wins.
  static std::optional<VYRPickPath> Pick(const VYR2DRep& rep, const VYRMathPoint2D& point, double distance);

  // Negative for a primitive that lies in no custom representation.
  int GetCurrentSubElement() const { return subElement_; }
  // From the outermost to the innermost.
  const std::vector<VYRBaseUnknown_var>& GetModels() const { return models_; }

 private:
  int subElement_;
  std::vector<VYRBaseUnknown_var> models_;
};
