/*
 * Stores a feature's support as an internal link on the feature itself, for sketches and
 * constraints alike.
 */
#include "host/features/VYRISpecAttrAccess.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/sketch/interfaces/VYRIMechanicalFeature.h"
#include "host/system/VYRRegistration.h"

namespace {

const VYRAttrKey kSupport = "_MechanicalSupport";

class MechanicalFeatureExt final : public VYRIMechanicalFeature {
 public:
  void SetSupport(const VYRIMechanicalFeature_var& support) override {
    // The declaration of the constraint type does not list this attribute, so it is added to the
    // instance before the link is set.
    VYRISpecObject_var(this)->AddAttribute(kSupport, TCKind::kFeatureLink, VYRAttrInOut::kInternal);
    VYRISpecAttrAccess_var(this)->SetSpecObject(kSupport, support);
  }

  VYRIMechanicalFeature_var GetSupport() override { return VYRISpecAttrAccess_var(this)->GetSpecObject(kSupport); }
};

const VYRRegistration<MechanicalFeatureExt, VYRIMechanicalFeature> registration{
    VYRClassKind::kCodeExtension, {VYRSketchCatalog::kSketch, "Constraint"}};

}  // namespace
