/*
 * Takes the origin and two axes of a sketch once, in the constructor, and projects onto them or
 * rebuilds from them. Points differ from vectors only in that the origin is subtracted or added.
 */
#include "host/drawing/toolboxes/VYRDrwCoordConverter.h"

#include "host/sketch/interfaces/VYRISketch.h"

VYRDrwCoordConverter::VYRDrwCoordConverter(const VYRBaseUnknown_var& view) {
  if (const VYRISketch_var sketch(view); sketch) sketch->GetAxisData(origin_, horizontal_, vertical_);
  // The dot products measure lengths only along unit axes: with an axis (2, 0, 0), the vector (3,
  // 0, 0) would give 6 instead of 3.
  horizontal_.Normalize();
  vertical_.Normalize();
}

VYRMathPoint2D VYRDrwCoordConverter::SpaceToView(const VYRMathPoint& point) const {
  return VYRMathO2D + SpaceToView(point - origin_);
}

VYRMathVector2D VYRDrwCoordConverter::SpaceToView(const VYRMathVector& vector) const {
  // The part across the plane is dropped, so with the default plane (13, 4, 7) becomes (13, 4) and
  // returns as (13, 4, 0).
  return {vector.Dot(horizontal_), vector.Dot(vertical_)};
}

VYRMathPoint VYRDrwCoordConverter::ViewToSpace(const VYRMathPoint2D& point) const {
  return origin_ + ViewToSpace(point.AsVector());
}

VYRMathVector VYRDrwCoordConverter::ViewToSpace(const VYRMathVector2D& vector) const {
  return horizontal_ * vector.x + vertical_ * vector.y;
}
