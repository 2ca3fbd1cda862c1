// The tree of 2D representations: the base of its nodes, and the bag that groups them.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "host/graphics/VYR2DBoundingBox.h"
#include "host/graphics/VYRRep.h"
#include "host/math/VYR3x3Matrix.h"

class VYR2DBagRep;
class VYR2DRep;
class VYRRender;

// The children of a bag, in the order in which they are drawn.
using VYR2DRepList = std::list<std::shared_ptr<VYR2DRep>>;

// A representation may lie in several bags. Each of them keeps it alive.
class VYR2DRep : public VYRRep {
 public:
  using VYRRep::VYRRep;
  VYR2DRep() = default;
  // A copy lies in no bag, and the target of an assignment stays in its own.
  VYR2DRep(const VYR2DRep& other) : VYRRep(other), declaredBox_(other.declaredBox_) {}
  VYR2DRep& operator=(const VYR2DRep& other);

  // Hands the content to the render, if it accepts the representation. Called by VYRRender::Draw.
  virtual void DrawShading(VYRRender& render) const = 0;
  virtual void DrawWireframe(VYRRender& render) const { DrawShading(render); }

  // In the coordinates of the parents: the box that was set, or else the box of the content.
  const VYR2DBoundingBox& GetBoundingElement() const;
  void SetBoundingElement(const VYR2DBoundingBox& box);
  // Widens the box that was set.
  void AddBoundingElement(const VYR2DBoundingBox& box);
  // Has this box and those above it worked out anew when they are next asked for.
  void ComputeBoundingElement();

  // Counts from 0; null beyond the last parent.
  VYR2DBagRep* GetRepParents(std::size_t index) const {
    return index < parents_.size() ? parents_[index].bag : nullptr;
  }

  // Whether it is the other one, or lies in it at any depth.
  bool LiesIn(const VYR2DRep& ancestor) const;

 protected:
  virtual VYR2DBoundingBox MeasureContent() const { return {}; }

 private:
  friend class VYR2DBagRep;

  // Knowing its place in each bag makes a removal independent of the number of its siblings.
  struct ParentLink {
    VYR2DBagRep* bag;
    VYR2DRepList::iterator place;
  };

  std::vector<ParentLink>::iterator FindLink(const VYR2DBagRep& bag);

  std::vector<ParentLink> parents_;
  std::optional<VYR2DBoundingBox> declaredBox_;
  // Every box that was worked out from this one is forgotten together with it.
  mutable std::optional<VYR2DBoundingBox> knownBox_;
};

// An ordered group of representations under an optional matrix.
class VYR2DBagRep : public VYR2DRep {
 public:
  VYR2DBagRep() = default;
  VYR2DBagRep(const VYR2DBagRep&) = delete;
  VYR2DBagRep& operator=(const VYR2DBagRep&) = delete;
  ~VYR2DBagRep() override;

  const VYR2DRepList& GetChildren() const { return children_; }
  // Counts from 0; null beyond the last child.
  std::shared_ptr<VYR2DRep> GetListItemOrNull(std::size_t index) const;

  // Appends. Null, a child that it has already, and one that would make a cycle are ignored.
  void AddChild(const std::shared_ptr<VYR2DRep>& child);
  void RemoveChildren(VYR2DRep& child);
  // The replacement takes the child's place; a null one only removes it.
  void ReplaceChild(VYR2DRep& child, const std::shared_ptr<VYR2DRep>& replacement);
  void RemoveAllChildren();

  const std::optional<VYR3x3Matrix>& GetMatrix() const { return matrix_; }
  void SetMatrix(const std::optional<VYR3x3Matrix>& matrix);

  void DrawShading(VYRRender& render) const override;
  // Passes over the children that show other model objects.
  void EditAttributes(const AttributeEdit& edit) override;

 protected:
  VYR2DBoundingBox MeasureContent() const override;

 private:
  void Insert(VYR2DRepList::iterator before, const std::shared_ptr<VYR2DRep>& child);

  VYR2DRepList children_;
  std::optional<VYR3x3Matrix> matrix_;
};
