// The operators of details and clippings.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/system/VYRRegistration.h"
#include "orvane/views/operators/OperatorLinks.h"
#include "orvane/views/operators/OperatorProfile.h"
#include "orvane/views/profiles/ProfileGeometry.h"

namespace {

// An integer serves as the flag. SetClipping adds the attribute to the operator before it writes
// 1, while RemoveClipping writes 0 and leaves the attribute in place, so its presence alone does
// not mean that the detail is clipped.
const VYRAttrKey kClipping = "Clipping";

class VYRDetail : public OperatorWithCallout<VYRIDetail> {
 public:
  void DefineDetail(const VYRISketch_var& profile) override {
    if (!profile) return;
    TakeOverProfile(this, kOperatorSketch, profile);
    // Also the profile that it had already puts the detail out of date.
    Attributes()->Reset(kOperatorSketch);
  }

  VYRMathVector GetProfileNormal() override {
    const VYRISketch_var profile = GetSketch();
    // Without a profile there is no axis to take a normal from, and the answer falls back to
    // VYRMathI.
    return profile ? SketchAxis::Of(profile).GetNormal() : VYRMathI;
  }

  HRESULT SetClipping() override {
    if (!VYRISpecObject_var(this)->AddAttribute(kClipping, TCKind::kInteger)) return E_FAIL;
    return Attributes()->SetInteger(kClipping, 1);
  }

  HRESULT RemoveClipping() override {
    Attributes()->SetInteger(kClipping, 0);
    return S_OK;
  }

  // Both answers are success codes, so SUCCEEDED is true for either; a caller has to compare with
  // S_OK to learn whether the detail is clipped.
  HRESULT IsClipping() override { return Attributes()->GetInteger(kClipping) != 0 ? S_OK : S_FALSE; }
};

class VYRQuickDetail : public VYRDetail {};

const VYRRegistration<VYRDetail, VYRIDetail> detailRegistration{VYRClassKind::kCodeExtension, DfDetail};
const VYRRegistration<VYRQuickDetail, VYRIDetail> quickRegistration{VYRClassKind::kCodeExtension, DfQuickDetail};

}  // namespace
