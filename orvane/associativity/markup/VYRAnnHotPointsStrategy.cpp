/*
 * Turns a shape code into the strategies that pick snap points on an annotation's box, and gives
 * each strategy its fixed list of corners and side middles. The public ComputeHotPoints appends
 * what the private ListPoints of the strategy returns, so several strategies run over one vector
 * give one running rank. That rank therefore rests on two orders: that of the points in a list and
 * that of the strategies in a table row.
 */
#include "orvane/associativity/markup/VYRAnnHotPointsStrategy.h"

#include <algorithm>

namespace {

using Points = std::vector<VYRMathPoint2D>;

constexpr double kHeightOverRaise = 2.2285749912261963;

// Every shape has a twin whose code is higher by this.
constexpr int kTwinShapeOffset = 50;

VYRMathPoint2D LeftMiddle(const AnnotationOutline& box) { return VYRMidpoint(box.lowerLeft, box.upperLeft); }
VYRMathPoint2D RightMiddle(const AnnotationOutline& box) { return VYRMidpoint(box.lowerRight, box.upperRight); }
VYRMathPoint2D BottomMiddle(const AnnotationOutline& box) { return VYRMidpoint(box.lowerLeft, box.lowerRight); }
VYRMathPoint2D TopMiddle(const AnnotationOutline& box) { return VYRMidpoint(box.upperLeft, box.upperRight); }

}  // namespace

void VYRAnnHotPointsStrategy::ComputeHotPoints(const AnnotationOutline& box, Points& hotPoints) const {
  const Points points = ListPoints(box);
  // Earlier entries stay, so the ranks of points that another strategy added before do not shift.
  hotPoints.insert(hotPoints.end(), points.begin(), points.end());
}

Points VYRAnnCornersStrategy::ListPoints(const AnnotationOutline& box) const {
  return {box.lowerLeft, box.upperLeft, box.upperRight, box.lowerRight};
}

Points VYRAnnMiddlesRightCornersStrategy::ListPoints(const AnnotationOutline& box) const {
  return {LeftMiddle(box), box.upperRight, RightMiddle(box), box.lowerRight};
}

Points VYRAnnMiddlesLeftCornersStrategy::ListPoints(const AnnotationOutline& box) const {
  return {LeftMiddle(box), box.upperLeft, RightMiddle(box), box.lowerLeft};
}

Points VYRAnnSideMiddlesStrategy::ListPoints(const AnnotationOutline& box) const {
  return {LeftMiddle(box), TopMiddle(box), RightMiddle(box), BottomMiddle(box)};
}

Points VYRAnnDiagonalCornersStrategy::ListPoints(const AnnotationOutline& box) const {
  return {box.lowerLeft, box.upperRight};
}

// The points rise along the view's y, also on a box that is turned.
Points VYRAnnRaisedBaseCornersStrategy::ListPoints(const AnnotationOutline& box) const {
  // The raise is about 0.449 of the right side's length: a side of 100 lifts both base corners by
  // about 44.87.
  const VYRMathVector2D raise(0, box.lowerRight.DistanceTo(box.upperRight) / kHeightOverRaise);
  return {box.lowerLeft + raise, box.lowerRight + raise};
}

Points VYRAnnBaseCornersAndMiddlesStrategy::ListPoints(const AnnotationOutline& box) const {
  return {box.lowerLeft, TopMiddle(box), box.lowerRight, BottomMiddle(box)};
}

Points VYRAnnCentreQuarterStrategy::ListPoints(const AnnotationOutline& box) const {
  // With the bottom at y = 0 and the top at y = 8, the centre is at 4 and the two points are at 6
  // and 2.
  const VYRMathPoint2D center = VYRMidpoint(box.lowerLeft, box.upperRight);
  return {VYRMidpoint(TopMiddle(box), center), VYRMidpoint(BottomMiddle(box), center)};
}

HotPointsStrategies GetHotPointsStrategiesOfShape(int shapeCode) {
  struct Row {
    std::vector<int> shapes;
    HotPointsStrategies strategies;
  };
  // The order within a row counts: for code 1, run in turn on an empty vector, the side middles
  // take ranks 1 to 4 and the corners 5 to 8. The table is built on the first call, and the
  // strategies it points to are static objects too.
  static const Row kRows[] = {
      {{0, 1, 2, 20}, {VYRAnnSideMiddlesStrategy::Get(), VYRAnnCornersStrategy::Get()}},
      {{3, 4, 5, 9, 10, 11, 15, 16, 17, 18, 19}, {VYRAnnSideMiddlesStrategy::Get()}},
      {{6}, {VYRAnnBaseCornersAndMiddlesStrategy::Get()}},
      {{7, 12}, {VYRAnnMiddlesLeftCornersStrategy::Get()}},
      {{8, 13}, {VYRAnnMiddlesRightCornersStrategy::Get()}},
      {{14}, {VYRAnnRaisedBaseCornersStrategy::Get()}},
      {{21}, {VYRAnnDiagonalCornersStrategy::Get()}},
  };
  // The code 0 is no frame at all, and has no twin.
  const int shape = shapeCode > kTwinShapeOffset ? shapeCode - kTwinShapeOffset : shapeCode;
  for (const Row& row : kRows) {
    if (std::ranges::find(row.shapes, shape) != row.shapes.end()) return row.strategies;
  }
  return {};
}
