// Tells a 2D component from its instances, the dittos, which have the same late type.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRI2DDetail.h"
#include "host/features/store/VYRFeature.h"
#include "host/system/VYRRegistration.h"

namespace {

// A component is an instance of the start-up, and a ditto one of a component, which may be gone.
bool IsDetail(const VYRBaseUnknown& object) {
  const VYRFeature* feature = VYRFeature::Of(&object);
  const VYRFeature* reference = feature->GetReference();
  return feature->IsStartUp() || (reference != nullptr && reference->IsStartUp());
}

bool IsDitto(const VYRBaseUnknown& object) { return !IsDetail(object); }

class Detail final : public VYRI2DDetail {};

class Ditto final : public VYRI2DDitto {
 public:
  // A ditto may be made from another one.
  VYRI2DDetail_var GetDetail() override {
    const VYRISpecObject_var reference = VYRISpecObject_var(this)->GetReference();
    const VYRI2DDitto_var ditto(reference);
    return ditto ? ditto->GetDetail() : VYRI2DDetail_var(reference);
  }
};

const VYRRegistration<Detail, VYRI2DDetail> details{VYRClassKind::kCodeExtension, DfDrwDetail, &IsDetail};
const VYRRegistration<Ditto, VYRI2DDitto> dittos{VYRClassKind::kCodeExtension, DfDrwDetail, &IsDitto};

}  // namespace
