// The operator of an auxiliary view.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/system/VYRRegistration.h"
#include "orvane/views/operators/OperatorLinks.h"
#include "orvane/views/operators/OperatorProfile.h"
#include "orvane/views/operators/ViewingSide.h"

namespace {

class VYRProjectionExt : public OperatorWithCallout<VYRIProjection>, public VYRIDrwProjectionDriver {
 public:
  void DefineProjection(const VYRISketch_var& profile, const VYRMathVector& direction) override {
    // A null profile leaves the operator with the profile and viewing side it has.
    if (!profile) return;
    TakeOverProfile(this, kOperatorSketch, profile);
    StoreViewingSide(this, profile, direction);
  }

  // Without a profile, or with one that has no line, both outputs keep the values that the caller
  // passed in.
  void GetProfileLine(std::array<VYRMathPoint, 2>& ends, VYRMathVector& direction) override {
    const VYRISketch_var profile = GetSketch();
    if (!profile || profile->GetComponents<VYRI2DLine>().IsEmpty()) return;
    const VYRMathPlane plane = SketchAxis::Of(profile).GetPlane();
    if (const std::optional<Chord> line = FindFirstProfileLine(profile)) {
      // The chord is in the two-dimensional coordinates of the sketch; the plane of the sketch
      // turns its ends into points in space.
      ends = {plane.EvalPoint(line->start), plane.EvalPoint(line->end)};
    }
    direction = GetViewingDirection(this, plane.GetNormal(), ends[1] - ends[0]);
  }

  VYRMathPlane ComputeViewPlane() override { return ComputeAuxiliaryViewPlane(); }

 private:
  VYRMathPlane ComputeAuxiliaryViewPlane() {
    const VYRISketch_var profile = GetSketch();
    if (!profile) return {};
    std::array<VYRMathPoint, 2> ends;
    // Set beforehand because GetProfileLine may return without writing to it.
    VYRMathVector direction = VYRMathI;
    GetProfileLine(ends, direction);
    // The fold runs along the profile line: the sketch plane, the vector from its start to its
    // end, the viewing direction and the stored upright mode together determine the plane of the
    // view.
    return FoldViewPlane(SketchAxis::Of(profile).GetPlane(), ends[1] - ends[0], direction,
                         ReadUprightMode(this, kProjectionMode));
  }
};

const VYRRegistration<VYRProjectionExt, VYRIProjection, VYRIDrwProjectionDriver> registration{
    VYRClassKind::kDataExtension, DfProjection};

}  // namespace
