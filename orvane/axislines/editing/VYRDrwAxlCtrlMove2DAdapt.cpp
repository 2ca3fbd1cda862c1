// Moves a free line. One that has references follows those instead.

#include <utility>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/math/VYRMathConstants.h"
#include "host/math/VYRMathTransformation2D.h"
#include "host/system/VYRRegistration.h"
#include "orvane/axislines/features/VYRDrwAxisCenterExt.h"
#include "orvane/axislines/model/StoredLine.h"
#include "orvane/axislines/model/VYRIDrwAxisCenterModel.h"

namespace {

// Runs one sequence for both kinds of line and leaves the layout of the raw values to two hooks.
// BeginMove and EndMove do nothing, so each Transform is complete in itself.
class VYRDrwAxlCtrlMove2DAdapt : public VYRIMove2D {
 public:
  HRESULT BeginMove() override { return S_OK; }
  HRESULT EndMove() override { return S_OK; }
  VYRListValVYRBaseUnknown_var GetMovedElements() override { return {}; }

  void Transform(const VYRMathTransformation2D& transformation) override {
    const VYRIDrwAxisCenterModel_var model(this);
    bool isFree = false;
    // A failed query counts as having references, and the move ends before anything is written.
    if (FAILED(model->HasNoReference(isFree)) || !isFree) return;

    // The defaults are read before the geometry changes: a reflection stores them as they were.
    VYRRawColldouble overruns;
    // Without stored overruns the defaults stay unscaled: at scale 2 a stored 5 becomes 10, while
    // a default 5 stays 5.
    const bool areStored = model->GetOverrunValues(overruns) == S_OK;
    if (areStored) {
      for (double& overrun : overruns) overrun *= transformation.GetScale();
    }
    const bool areReordered = transformation.IsMirroring() && MirrorOverruns(overruns);

    VYRRawColldouble values;
    model->GetGeometryData(values);
    const VYRRawColldouble moved = TransformGeometry(values, transformation);
    // A map that is not finite, or takes the line beyond the reals, would leave it nowhere.
    if (!VYRAreFinite(moved) || !VYRAreFinite(overruns)) return;
    // Both writes wait until geometry and overruns have passed the check, so a rejected move
    // changes neither.
    model->SetGeometryData(moved);
    // Defaults become stored values just when a reflection reorders them; a plain move or scaling
    // leaves them unstored.
    if (areStored || areReordered) model->SetOverrunValues(overruns);
    // The cache goes before the event is sent, so that whoever reacts to it does not meet geometry
    // from before the move.
    VYRHandle<VYRDrwAxisCenterExt>(this)->DropCachedGeometry();
    VYRDfsVisuEventsToolbox::DispatchModify(this);
  }

 private:
  virtual VYRRawColldouble TransformGeometry(const VYRRawColldouble& values,
                                             const VYRMathTransformation2D& transformation) const = 0;
  // Answers whether a reflection changes their order.
  virtual bool MirrorOverruns(VYRRawColldouble& overruns) const = 0;
};

class VYREDrwAxlMove2D final : public VYRDrwAxlCtrlMove2DAdapt {
  VYRRawColldouble TransformGeometry(const VYRRawColldouble& values,
                                     const VYRMathTransformation2D& transformation) const override {
    const AxisGeometry axis = AxisGeometry::FromValues(values);
    const double scale = transformation.GetScale();
    // Normalizing takes the scale out of the direction, so the two limits along it carry it
    // instead: at scale 2, -10 to 30 becomes -20 to 60.
    return AxisGeometry{transformation * axis.origin, (transformation * axis.direction).Normalized(),
                        axis.start * scale, axis.end * scale}
        .ToValues();
  }

  // Start and end travel with the direction, so each overrun stays at its own end.
  bool MirrorOverruns(VYRRawColldouble& /*overruns*/) const override { return false; }
};

class VYREDrwCtrlMove2D final : public VYRDrwAxlCtrlMove2DAdapt {
  VYRRawColldouble TransformGeometry(const VYRRawColldouble& values,
                                     const VYRMathTransformation2D& transformation) const override {
    const CenterGeometry line = CenterGeometry::FromValues(values);
    const double scale = transformation.GetScale();
    return CenterGeometry{transformation * line.center, (transformation * line.direction).Normalized(),
                          line.radius * scale, line.secondaryExtent * scale, line.threadRadius * scale}
        .ToValues();
  }

  // The two halves of the second axis change sides.
  bool MirrorOverruns(VYRRawColldouble& overruns) const override {
    // The geometry holds one direction. Mirrored across the x axis, (1, 0) stays as it is, but
    // what was drawn above it is now below, so these two values trade places.
    std::swap(overruns[2], overruns[4]);
    return true;
  }
};

const VYRRegistration<VYREDrwAxlMove2D, VYRIMove2D> axisLines{VYRClassKind::kCodeExtension, DfDrwAxisLine};
const VYRRegistration<VYREDrwCtrlMove2D, VYRIMove2D> centerLines{VYRClassKind::kCodeExtension, DfDrwCenterLine};

}  // namespace
