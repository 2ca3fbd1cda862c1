/*
 * Presents the lines of a dimension as components that hold a handle to it and read its stored
 * measure and attributes anew on each call. The two factory functions at the end choose the
 * component, and only a distance gets one with a funnel and a slant. Setters write to the
 * dimension's attributes and do not lay anything out themselves.
 */
#include "host/annotation/dimensions/DimensionLines.h"

#include <cmath>

#include "host/annotation/AnnotationCatalog.h"
#include "host/annotation/dimensions/VYRDrwDimensionExt.h"

namespace {

using Dimension = VYRHandle<VYRDrwDimensionExt>;

constexpr double kRightAngle = 90;

// A dimension without a stored measure gives default points instead of an error.
DimensionMeasure MeasureOf(const Dimension& dimension) { return dimension->GetMeasure().value_or(DimensionMeasure()); }

// Holds a copy of the funnel's values, so it does not follow later changes of the dimension,
// unlike the line components.
class Funnel final : public VYRIDrwDimFunnel {
 public:
  explicit Funnel(const VYRDimFunnel& funnel) : funnel_(funnel) {}

  double GetHeight() override { return funnel_.height; }
  double GetWidth() override { return funnel_.width; }
  bool IsInside() override { return funnel_.inside; }
  FunnelSide GetSide() override { return funnel_.side; }

 private:
  VYRDimFunnel funnel_;
};

class ExtensionLines : public VYRIDrwDimExtensionLine {
 public:
  explicit ExtensionLines(Dimension dimension) : dimension_(std::move(dimension)) {}

  VYRDimPoints GetPoints() override { return MeasureOf(dimension_).feet; }
  std::pair<int, int> GetSideCodes() override { return {0, 0}; }

 protected:
  const Dimension& GetDimension() const { return dimension_; }

 private:
  Dimension dimension_;
};

class LinearExtensionLines final : public ExtensionLines, public VYRIDrwDimExtensionLineLinear {
 public:
  using ExtensionLines::ExtensionLines;

  bool HasFunnel() override { return GetDimension()->GetFunnel().has_value(); }

  // Null when the dimension has no funnel, in step with HasFunnel.
  VYRIDrwDimFunnel_var GetFunnel() override {
    const std::optional<VYRDimFunnel> funnel = GetDimension()->GetFunnel();
    return funnel ? VYRMake<Funnel>(*funnel) : nullptr;
  }

  // A null pointer removes the funnel.
  HRESULT SetFunnel(const VYRDimFunnel* funnel) override {
    return GetDimension()->SetFunnel(funnel != nullptr ? std::optional(*funnel) : std::nullopt);
  }

  HRESULT GetSlantAngle(double& angle) override {
    angle = VYRISpecAttrAccess_var(GetDimension())->GetDouble(DimensionKeys::kSlant);
    return S_OK;
  }

  HRESULT SetSlantAngle(double angle) override {
    // At 90 degrees the extension lines would run parallel to the dimension line and never meet
    // it; the division by the cosine in MeasureDistance needs less. NaN fails the comparison and
    // is refused too.
    const bool isValid = std::abs(angle) < kRightAngle;
    return isValid ? StoreReal(*VYRISpecAttrAccess_var(GetDimension()), DimensionKeys::kSlant, angle) : E_INVALIDARG;
  }
};

class DimensionLine final : public VYRIDrwDimDimensionLine {
 public:
  explicit DimensionLine(Dimension dimension) : dimension_(std::move(dimension)) {}

  VYRDimPoints GetPoints() override { return MeasureOf(dimension_).line; }
  VYRBaseUnknown_var GetEarlyData() override {
    return VYRISpecAttrAccess_var(dimension_)->GetSpecObject(DimensionKeys::kEarlyData);
  }

 private:
  Dimension dimension_;
};

}  // namespace

VYRIDrwDimExtensionLine_var MakeExtensionLines(VYRDrwDimensionExt& dimension) {
  // The type is read once, here, so a component already handed out keeps its kind.
  if (dimension.GetDimensionType() == DimensionType::kDistance) return VYRMake<LinearExtensionLines>(&dimension);
  return VYRMake<ExtensionLines>(&dimension);
}

VYRIDrwDimDimensionLine_var MakeDimensionLine(VYRDrwDimensionExt& dimension) {
  return VYRMake<DimensionLine>(&dimension);
}
