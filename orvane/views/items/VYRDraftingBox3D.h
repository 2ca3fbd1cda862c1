#pragma once

#include "host/math/VYRMathBox2D.h"
#include "host/math/VYRMathPlane.h"
#include "orvane/support/VYRExport.h"

using VYRDraftingBox2D = VYRMathBox2D;

// A box parallel to the axes that grows by points and boxes, and tells the room that it will take in a view.
class VYR_EXPORT VYRDraftingBox3D {
 public:
  VYRDraftingBox3D() = default;
  // The corners are taken as they come, even when the minimum lies above the maximum.
  VYRDraftingBox3D(const VYRMathPoint& minimum, const VYRMathPoint& maximum)
      : minimum_(minimum), maximum_(maximum), isEmpty_(false) {}
  explicit VYRDraftingBox3D(const VYRMathPoint& point) : VYRDraftingBox3D(point, point) {}

  VYRDraftingBox3D& operator+=(const VYRDraftingBox3D& other);
  VYRDraftingBox3D& operator+=(const VYRMathPoint& point) { return *this += VYRDraftingBox3D(point); }

  bool IsEmpty() const { return isEmpty_; }
  VYRDraftingBox2D Project(const VYRMathPlane& plane) const;
  // Writes the corners to the trace "DRWFEAT".
  void Dump() const;

 private:
  VYRMathPoint minimum_;
  VYRMathPoint maximum_;
  bool isEmpty_ = true;
};
