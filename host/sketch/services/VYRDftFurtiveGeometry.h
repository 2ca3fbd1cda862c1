// Temporary geometry that stands for a part of a feature, such as one axis of a center line, so that it can be picked,
// measured and pointed at. It belongs to no document.
#pragma once

#include "host/sketch/interfaces/VYRCurve2DAdapter.h"

class VYRDftFurtiveGeometry : public VYRCurve2DAdapter {
 public:
  const VYRCurve2D& GetCurveValue() override { return curve_; }

  // The pick name, by which the feature makes the same part again.
  const std::u16string& GetName() const { return name_; }
  void SetName(std::u16string_view name) { name_ = name; }

  int GetLineType() const { return lineType_; }
  int GetWidth() const { return width_; }
  void SetGraphProp(int lineType, int width) {
    lineType_ = lineType;
    width_ = width;
  }

 protected:
  explicit VYRDftFurtiveGeometry(VYRCurve2D curve) : curve_(std::move(curve)) {}

 private:
  VYRCurve2D curve_;
  std::u16string name_;
  int lineType_ = 1;
  int width_ = 1;
};
using VYRDftFurtiveGeometry_var = VYRHandle<VYRDftFurtiveGeometry>;

class VYRDftFurtiveLine : public VYRDftFurtiveGeometry {
 public:
  VYRDftFurtiveLine(const VYRMathPoint2D& start, const VYRMathPoint2D& end, const VYRBaseUnknown_var& reference)
      : VYRDftFurtiveGeometry(VYRCurve2D::Line(start, end)), reference_(reference) {}

  // The feature that the line is a part of; null once that is gone.
  VYRBaseUnknown_var GetReference() const { return reference_.Lock(); }

 protected:
  VYRLateType GetLateType() const override { return "VYRPath2DLine"; }

 private:
  VYRWeak<VYRBaseUnknown> reference_;
};

class VYRDftFurtiveCircle : public VYRDftFurtiveGeometry {
 public:
  // Counter-clockwise, in radians.
  VYRDftFurtiveCircle(const VYRMathPoint2D& center, double radius, double startAngle, double endAngle)
      : VYRDftFurtiveGeometry(VYRCurve2D::Arc(center, radius, startAngle, endAngle)) {}

 protected:
  VYRLateType GetLateType() const override { return "VYRPath2DCircle"; }
};
