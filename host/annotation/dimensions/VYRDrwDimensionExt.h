#pragma once

#include "host/annotation/core/VYRDrwAnnotationExt.h"
#include "host/annotation/dimensions/DimensionLayout.h"

// A dimension on one or two 2D elements or generated items of its view. An item lasts only until the next update, so
// the dimension owns a connector to its cell instead. Its position and its box are those of its value. While the
// elements cannot be measured, because one is gone or they coincide, it keeps its last measure and its place.
class VYRDrwDimensionExt final : public VYRDrwAnnotationExt, public VYRIDrwDimDimension {
 public:
  // Replaces all that a stored default may have carried over of another dimension's elements and place. The view is
  // the one which is to take the dimension. E_INVALIDARG when there is nothing to measure.
  HRESULT Define(VYRDimensionDefinition definition, const VYRIView_var& view);

  DimensionType GetDimensionType() override;
  double GetValue() override;
  VYRIDrwDimExtensionLine_var GetExtensionLines() override;
  VYRIDrwDimDimensionLine_var GetDimensionLine() override;
  VYRListValVYRISpecObject_var GetMeasuredElements() override { return ListSources(); }
  HRESULT SetPrefix(const VYRUnicodeString& prefix) override;
  double GetOffset() override;
  HRESULT SetOffset(double offset) override;

  std::optional<DimensionMeasure> GetMeasure() const;
  // Empty without a measure.
  DimensionLayout GetLayout();
  std::optional<VYRDimFunnel> GetFunnel() const;
  HRESULT SetFunnel(const std::optional<VYRDimFunnel>& funnel);

  void Draw(VYR2DCustomRep& rep) override;

 protected:
  VYRListValVYRISpecObject_var ListSources() const override;
  void Announce() override;
  VYRUnicodeString GetLabel() override;
  void RecomputeContent() override;
  // The dimension line moves through the anchor.
  void FollowAnchor(const VYRMathPoint2D& anchor) override;
  // A value always reads along its line.
  void FollowDirection(const VYRMathVector2D& /*direction*/) override {}
  VYRMathVector2D LocateAnchor(const AnnotationBox& box) override;

 private:
  HRESULT ConnectItems(std::vector<VYRAnnSelection>& selections, const VYRIView_var& view);
  MeasuredShapes LoadShapes() const;
  DimensionPlacement LoadPlacement() const;
  void StorePlacement(const DimensionPlacement& placement);
  void StoreMeasure(const std::optional<DimensionMeasure>& measure);
  void StoreElements(const VYRDimensionDefinition& definition, std::span<const MeasuredShape> shapes);
  void InitializeEarlyData();
};
