#pragma once

#include <vector>

#include "orvane/associativity/markup/AnnotationOutline.h"

// A rule that picks points of an annotation's box for anchors to snap to. Stored anchors hold the rank of their point,
// so the order never changes. Each strategy exists once.
class VYRAnnHotPointsStrategy {
 public:
  // Appends.
  void ComputeHotPoints(const AnnotationOutline& box, std::vector<VYRMathPoint2D>& hotPoints) const;
  virtual ~VYRAnnHotPointsStrategy() = default;

 private:
  virtual std::vector<VYRMathPoint2D> ListPoints(const AnnotationOutline& box) const = 0;
};

template <class Strategy>
class SingleHotPointsStrategy : public VYRAnnHotPointsStrategy {
 public:
  static const VYRAnnHotPointsStrategy* Get() {
    static const Strategy instance;
    return &instance;
  }
};

class VYRAnnCornersStrategy final : public SingleHotPointsStrategy<VYRAnnCornersStrategy> {
  std::vector<VYRMathPoint2D> ListPoints(const AnnotationOutline& box) const override;
};

class VYRAnnMiddlesRightCornersStrategy final : public SingleHotPointsStrategy<VYRAnnMiddlesRightCornersStrategy> {
  std::vector<VYRMathPoint2D> ListPoints(const AnnotationOutline& box) const override;
};

class VYRAnnMiddlesLeftCornersStrategy final : public SingleHotPointsStrategy<VYRAnnMiddlesLeftCornersStrategy> {
  std::vector<VYRMathPoint2D> ListPoints(const AnnotationOutline& box) const override;
};

class VYRAnnSideMiddlesStrategy final : public SingleHotPointsStrategy<VYRAnnSideMiddlesStrategy> {
  std::vector<VYRMathPoint2D> ListPoints(const AnnotationOutline& box) const override;
};

class VYRAnnDiagonalCornersStrategy final : public SingleHotPointsStrategy<VYRAnnDiagonalCornersStrategy> {
  std::vector<VYRMathPoint2D> ListPoints(const AnnotationOutline& box) const override;
};

class VYRAnnRaisedBaseCornersStrategy final : public SingleHotPointsStrategy<VYRAnnRaisedBaseCornersStrategy> {
  std::vector<VYRMathPoint2D> ListPoints(const AnnotationOutline& box) const override;
};

class VYRAnnBaseCornersAndMiddlesStrategy final : public SingleHotPointsStrategy<VYRAnnBaseCornersAndMiddlesStrategy> {
  std::vector<VYRMathPoint2D> ListPoints(const AnnotationOutline& box) const override;
};

class VYRAnnCentreQuarterStrategy final : public SingleHotPointsStrategy<VYRAnnCentreQuarterStrategy> {
  std::vector<VYRMathPoint2D> ListPoints(const AnnotationOutline& box) const override;
};

using HotPointsStrategies = std::vector<const VYRAnnHotPointsStrategy*>;

// The strategies of a text whose frame has the shape code; none for an unknown code.
HotPointsStrategies GetHotPointsStrategiesOfShape(int shapeCode);
