#pragma once

#include <memory>

#include "host/graphics/VYR2DCustomRep.h"
#include "host/math/VYRMathTransformation.h"
#include "host/solid/VYRSolidHandles.h"

// What a view shows of one instance, when it holds that as graphic primitives and not as generated items.
struct VYRIDftHRVStabilizer : virtual VYRBaseUnknown {
  virtual std::shared_ptr<VYR2DCustomRep> GetRep() const = 0;
  // The indexes of the other primitives stay valid.
  virtual HRESULT RemoveGP(const VYRGraphicPrimitive& primitive) = 0;
  virtual VYRIProduct_var GetProduct() const = 0;
  // The placement of the instance.
  virtual const VYRMathTransformation& GetTransformation() const = 0;
};
using VYRIDftHRVStabilizer_var = VYRHandle<VYRIDftHRVStabilizer>;

// Starts without primitives. The projector makes none: whoever draws such a view fills the representation.
class VYRDftHRVStabilizer : public VYRIDftHRVStabilizer {
 public:
  VYRDftHRVStabilizer(VYRIProduct_var product, const VYRMathTransformation& placement)
      : product_(std::move(product)), placement_(placement) {}

  std::shared_ptr<VYR2DCustomRep> GetRep() const override { return rep_; }
  HRESULT RemoveGP(const VYRGraphicPrimitive& primitive) override { return rep_->RemoveGP(primitive); }
  VYRIProduct_var GetProduct() const override { return product_; }
  const VYRMathTransformation& GetTransformation() const override { return placement_; }

 private:
  std::shared_ptr<VYR2DCustomRep> rep_ = std::make_shared<VYR2DCustomRep>();
  VYRIProduct_var product_;
  VYRMathTransformation placement_;
};
