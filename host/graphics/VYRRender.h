#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/graphics/VYRDrawnShape.h"
#include "host/graphics/VYRRep.h"

class VYR2DRep;

// The model objects above a drawn item, from the innermost outwards.
struct DrawnOwner {
  VYRModelIdentificator model;
  std::shared_ptr<const DrawnOwner> parent;
};

// One shape as it appears on paper.
struct DrawnItem {
  static constexpr int kNoSubElement = -1;

  DrawnShape shape;
  // With everything inherited or imposed already worked in.
  VYRGraphicAttributeSet attributes;
  // Null when no representation above it has a model object.
  std::shared_ptr<const DrawnOwner> owner;
  // The primitive's index in its custom representation.
  int subElement = kNoSubElement;

  // The innermost model object, or null.
  VYRBaseUnknown_var GetModel() const { return owner ? owner->model.Lock() : nullptr; }
};

// Walks representations and records what they show, after all matrices. Picking and the SVG writer read the record.
class VYRRender {
 public:
  VYRRender() = default;
  // Leaves out the representations whose box lies outside a window on the paper.
  explicit VYRRender(const VYR2DBoundingBox& window) : window_(window) {}

  // What one representation shows.
  static std::vector<DrawnItem> Record(const VYR2DRep& rep);

  void Draw(const VYR2DRep& rep);

  // By rising priority, and within one priority in the order of drawing. The render is empty afterwards.
  std::vector<DrawnItem> TakeItems();

  // The operations below are for representations and primitives while they are being drawn.

  // The culling test. When it accepts, the attributes become the current ones.
  bool IsDrawable(const VYRGraphicAttributeSet& attributes, const VYR2DBoundingBox& box, const VYRRep& rep);
  // Makes a primitive's index and attributes the current ones; false when it is hidden.
  bool BeginSubElement(int index, const VYRGraphicAttributeSet& attributes);
  // Holds for the rest of the current representation.
  void ApplyMatrix(const VYRMathTransformation2D& matrix) { state_.matrix = state_.matrix * matrix; }
  VYRMathPoint2D ToPaper(const VYRMathPoint2D& point) const { return state_.matrix * point; }
  void Draw(DrawnShape shape);
  void DrawOnPaper(DrawnShape shape);

 private:
  struct State {
    VYRMathTransformation2D matrix;
    VYRGraphicAttributeSet repAttributes;
    VYRGraphicAttributeSet attributes;
    std::uint32_t imposed = 0;
    std::shared_ptr<const DrawnOwner> owner;
    int subElement = DrawnItem::kNoSubElement;
  };

  VYRGraphicAttributeSet Inherit(VYRGraphicAttributeSet attributes) const;

  std::optional<VYR2DBoundingBox> window_;
  State state_;
  std::vector<DrawnItem> items_;
};
