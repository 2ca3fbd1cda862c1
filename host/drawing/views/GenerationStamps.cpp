// What the host knows of the features that take part in the generation of a view.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/generative/VYRIDftGenVersion.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/VYRRegistration.h"

namespace {

constexpr std::string_view kGenVersion = "GenVersion";

class GenVersion : public VYRIDftGenVersion {
 public:
  HRESULT GetGenVersion(int& version) override {
    // A feature that was never stamped reads as version 0 and still succeeds, so the result code
    // does not tell an unstamped feature from one stamped 0.
    version = VYRIProperty_var(this)->GetIntegerProperty(kGenVersion).value_or(0);
    return S_OK;
  }

  HRESULT SetCurrentGenVersion() override { return SetGenVersion(kCurrentGenVersion); }
  HRESULT SetGenVersion(int version) override {
    return VYRIProperty_var(this)->SetIntegerProperty(kGenVersion, version);
  }
};

// Adds no code: the version comes from GenVersion, and the other two interfaces keep their own
// behaviour.
class Operator final : public GenVersion, public VYRIDftGenOperator, public VYRIProfileOwner {};

const VYRRegistration<GenVersion, VYRIDftGenVersion> versions{VYRClassKind::kCodeExtension,
                                                              {DfHlrViewFeat, DfDrwBox3D}};
// Answering VYRIDftGenOperator has an effect elsewhere: a view whose father answers it reports the
// type kProfile, and VYRFindElementView passes over it. Adding a type to this list therefore
// changes how the views below it are treated.
const VYRRegistration<Operator, VYRIDftGenVersion, VYRIDftGenOperator, VYRIProfileOwner> operators{
    VYRClassKind::kCodeExtension, {DfSection, DfProjection, DfDetail, DfQuickDetail, DfDrwBreakView, DfDrwBreakOut}};

}  // namespace
