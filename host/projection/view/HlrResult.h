#pragma once

#include <unordered_map>
#include <vector>

#include "host/math/VYRMathBox.h"
#include "host/projection/view/GeneratedItem.h"
#include "host/projection/view/ViewInputs.h"

// The items of one generation, with their indexes.
class HlrResult {
 public:
  HlrResult() = default;
  HlrResult(const VYRISpecObject_var& hlrView, const ViewInputs& inputs);

  const VYRListValVYRIDrawItem& GetItems() const { return items_; }
  // The cell is one of a body as it was generated or, with an instance, as that has it now.
  VYRListValVYRIDrawItem GetItemsOfCell(const VYRCell_var& cell, const VYRIProduct_var& instance) const;
  VYRListValVYRIDrawItem GetItemsOfInstance(const VYRIProduct_var& instance) const;
  VYRListValVYRBaseUnknown_var ListShapes() const;
  // The placed bodies, in the order of the scene.
  std::vector<std::shared_ptr<const ItemOrigin>> ListOrigins() const;

  const VYRMathBox2D& GetBox2D() const { return box2D_; }
  const VYRMathBox& GetBox3D() const { return box3D_; }

 private:
  struct Shape {
    std::shared_ptr<const ItemOrigin> origin;
    VYRBaseUnknown_var feature;
    VYRListValVYRIDrawItem items;
    std::unordered_map<VYRTopologyId, VYRListValVYRIDrawItem> itemsOfCell;
  };

  void AddShapes(const VYRISpecObject_var& hlrView, const ViewInputs& inputs);
  void AddItem(const VYRIDrawItem_var& item, Shape& shape);
  std::vector<const Shape*> ShapesOf(const VYRIProduct_var& instance) const;

  std::vector<Shape> shapes_;
  std::unordered_map<VYRIProduct_var, std::vector<std::size_t>> shapesOfInstance_;
  VYRListValVYRIDrawItem items_;
  VYRMathBox2D box2D_;
  VYRMathBox box3D_;
};
