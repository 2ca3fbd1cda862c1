#pragma once

#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/drawing/toolboxes/VYRDrwGenericFactory.h"
#include "orvane/fills/search/AreaFillTolerance.h"

// Creates an area fill with its outer contour in the view that is its context. A null pattern is that of the area fill
// style, and an unknown tolerance type that of the stored default. Null on failure, a contour that is refused included:
// the fill made for it is deleted again.
class VYRDrwAreaFillFactory final : public VYRDrwGenericFactory {
 public:
  using VYRDrwGenericFactory::VYRDrwGenericFactory;

  VYRIDrwAreaFill_var CreateAreaFillFromPoints(std::span<const VYRMathPoint2D> points,
                                               const VYRISpecObject_var& pattern, AFTolType toleranceType);
  VYRIDrwAreaFill_var CreateAreaFillFromBreakElemsEx(const VYRListValVYRISpecObject_var& breakElements,
                                                     const VYRISpecObject_var& pattern, AFTolType toleranceType);

  HRESULT GetStartUp(VYRISpecObject_var& startUp) override;
  // The creations choose between pattern and style themselves.
  HRESULT ApplyFactoryStyle(const VYRISpecObject_var& /*fill*/) override { return S_OK; }
  HRESULT AggregateInContext(const VYRISpecObject_var& fill) override;

 private:
  VYRIDrwAreaFill_var Instantiate(AFTolType toleranceType);
  void Finish(const VYRIDrwAreaFill_var& fill, const VYRISpecObject_var& pattern);
  static VYRIDrwAreaFill_var Discard(const VYRIDrwAreaFill_var& fill);
};
