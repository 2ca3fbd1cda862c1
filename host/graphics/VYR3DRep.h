// Representations in space. The host has no 3D viewer: they are placed, grouped and measured.
#pragma once

#include <memory>
#include <vector>

#include "host/graphics/VYRRep.h"
#include "host/math/VYRMathTransformation.h"

struct VYRMathVectorf {
  float x = 0;
  float y = 0;
  float z = 0;

  VYRMathVectorf() = default;
  explicit VYRMathVectorf(const VYRMathVector& vector)
      : x(static_cast<float>(vector.x)), y(static_cast<float>(vector.y)), z(static_cast<float>(vector.z)) {}
  VYRMathVector ToDouble() const { return {x, y, z}; }
};

// The single-precision affine map that places a representation: the images of the axes and of the origin.
struct VYR4x4Matrix {
  VYRMathVectorf u{VYRMathI};
  VYRMathVectorf v{VYRMathJ};
  VYRMathVectorf w{VYRMathK};
  VYRMathVectorf origin;

  VYR4x4Matrix() = default;
  explicit VYR4x4Matrix(const VYRMathTransformation& map)
      : u(map * VYRMathI), v(map * VYRMathJ), w(map * VYRMathK), origin(map.GetVector()) {}
  VYRMathTransformation ToTransformation() const {
    return {u.ToDouble(), v.ToDouble(), w.ToDouble(), origin.ToDouble()};
  }
};

// Collects the box of what is drawn into it.
class VYR3DBoundingBoxRender {
 public:
  const VYRMathBox& GetBoundingBox() const { return box_; }
  void DrawBox(const VYRMathBox& box) { box_.AddInside(box); }

 private:
  VYRMathBox box_;
};

class VYR3DRep : public VYRRep {
 public:
  using VYRRep::VYRRep;

  virtual VYRMathBox GetBox() const = 0;
  void Draw(VYR3DBoundingBoxRender& render) const { render.DrawBox(GetBox()); }
};

// Stands for one shape by its extent.
class VYR3DShapeRep final : public VYR3DRep {
 public:
  VYR3DShapeRep(VYRModelIdentificator model, const VYRMathBox& box) : VYR3DRep(std::move(model)), box_(box) {}

  VYRMathBox GetBox() const override { return box_; }

 private:
  VYRMathBox box_;
};

// Children under one matrix. A child may be in several bags.
class VYR3DBagRep final : public VYR3DRep {
 public:
  using VYR3DRep::VYR3DRep;

  // A null child is ignored.
  void AddChild(std::shared_ptr<VYR3DRep> child) {
    if (child) children_.push_back(std::move(child));
  }
  const std::vector<std::shared_ptr<VYR3DRep>>& GetChildren() const { return children_; }
  void SetMatrix(const VYR4x4Matrix& matrix) { matrix_ = matrix; }
  const VYR4x4Matrix& GetMatrix() const { return matrix_; }

  VYRMathBox GetBox() const override {
    VYRMathBox box;
    for (const auto& child : children_) box.AddInside(matrix_.ToTransformation() * child->GetBox());
    return box;
  }

 private:
  std::vector<std::shared_ptr<VYR3DRep>> children_;
  VYR4x4Matrix matrix_;
};
