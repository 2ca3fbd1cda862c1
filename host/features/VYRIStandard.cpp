#include "host/features/VYRIStandard.h"

#include "host/features/VYRISpecObject.h"
#include "host/system/VYRRegistration.h"

namespace {

class FeatureState final : public VYRIStandard {
 public:
  int GetState() const override { return IsNull() || SUCCEEDED(VYRSpecIsAStartUp(this)) ? kStartUpOrDeleted : kLive; }
};

const VYRRegistration<FeatureState, VYRIStandard> registration{VYRClassKind::kCodeExtension, "VYRFeature"};

}  // namespace
