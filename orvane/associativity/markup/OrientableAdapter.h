#pragma once

#include "host/annotation/interfaces/VYRIDrwMarkupable.h"

// The base of the orientable adapters: an element that gives no direction.
class OrientableAdapter : public VYRIDrwOrientable {
 public:
  using Points = std::vector<VYRMathPoint2D>;
  using Directions = std::vector<VYRMathDirection2D>;

  int ComputeDirectionThroughPoint(const VYRMathPoint2D&, double, Points&, Directions&) override { return kNotFound; }
  int ComputeDirections(const VYRMathPoint2D&, double, Points&, Directions&, VYRAssProjectingMode, int) override {
    return kNotFound;
  }
  int ComputeDirectionAtAngle(double, Points&, Directions&) override { return kNotFound; }
};
