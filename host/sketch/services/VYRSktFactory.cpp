/*
 * Moves or copies sketch elements according to a mode, a transformation and inputs that are set
 * before the run. A move treats the inputs as one group of the sketch, while a copy creates each
 * element through the sketch's own factory. Results are read from the operator after the run. The
 * factory that makes operators is one shared constant instance, and each operator has its own
 * settings.
 */
#include "host/sketch/services/VYRSktFactory.h"

#include "host/sketch/interfaces/VYRI2DWFFactory.h"
#include "host/sketch/interfaces/VYRICurveValue2D.h"

namespace {

class Transfo2D : public VYRITransfo2D {
 public:
  explicit Transfo2D(VYRISketch_var sketch) : sketch_(std::move(sketch)) {}

  void SetMode(Mode mode) override { mode_ = mode; }
  void SetTransformation(const VYRMathTransformation2D& transformation) override { transformation_ = transformation; }
  void SetInputElements(const VYRListValVYRBaseUnknown_var& elements) override { inputs_ = elements; }
  VYRListValVYRBaseUnknown_var GetOutputElements() override { return outputs_; }

  HRESULT Run() override {
    // Emptied first, so that a failed move does not show the results of an earlier run.
    outputs_.RemoveAll();
    return mode_ == Mode::kCopy ? Copy() : Move();
  }

 private:
  HRESULT Move() {
    const HRESULT grouped = sketch_->SetGroup(VYRListValVYRI2DWFGeometry_var(inputs_.begin(), inputs_.end()));
    if (FAILED(grouped)) return grouped;
    const HRESULT moved = sketch_->TransformGroup(transformation_);
    // The group is dissolved whether or not the transformation succeeded, so that the sketch does
    // not keep it after the run.
    sketch_->ResetGroup();
    if (SUCCEEDED(moved)) outputs_ = inputs_;
    return moved;
  }

  HRESULT Copy() {
    const auto isGeometry = [](const VYRBaseUnknown_var& input) {
      return VYRGetCurve2D(input) || VYRGetPoint2D(input);
    };
    // Every input is checked before the first copy is made, so a bad one leaves the sketch as it
    // was. A failure in the loop below leaves the copies made so far in the outputs.
    if (!std::all_of(inputs_.begin(), inputs_.end(), isGeometry)) return E_INVALIDARG;
    for (const VYRBaseUnknown_var& input : inputs_) {
      const VYRBaseUnknown_var copy = CopyOf(input);
      if (!copy) return E_FAIL;
      outputs_.Append(copy);
    }
    return S_OK;
  }

  VYRBaseUnknown_var CopyOf(const VYRBaseUnknown_var& input) const {
    const VYRI2DWFFactory_var factory(sketch_);
    if (const std::optional<VYRCurve2D> curve = VYRGetCurve2D(input)) {
      return factory->CreateCurve(transformation_.IsIdentity() ? *curve : curve->Transformed(transformation_));
    }
    if (const std::optional<VYRMathPoint2D> point = VYRGetPoint2D(input)) {
      return factory->CreatePoint(transformation_ * *point);
    }
    return nullptr;
  }

  VYRISketch_var sketch_;
  Mode mode_ = Mode::kMove;
  VYRMathTransformation2D transformation_;
  VYRListValVYRBaseUnknown_var inputs_;
  VYRListValVYRBaseUnknown_var outputs_;
};

}  // namespace

const VYRSktFactory& VYRSktFactory::GetInstance() {
  static const VYRSktFactory factory;
  return factory;
}

HRESULT VYRSktFactory::CreateOperator(const VYRISketch_var& sketch, VYROutHandle out) const {
  // Cleared before the check, so that a null sketch does not leave the caller with an older
  // object.
  out.Clear();
  return sketch ? out.Assign(VYRMake<Transfo2D>(sketch)) : E_INVALIDARG;
}
