#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIViewName.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/system/VYRRegistration.h"

namespace {

class VYRViewName : public VYRIViewName {
 public:
  VYRISpecObject_var GetNamePart(std::string_view attributeName) override {
    const VYRISpecAttrAccess_var name(this);
    return name ? name->GetSpecObject(attributeName) : nullptr;
  }
};

const VYRRegistration<VYRViewName, VYRIViewName> registration{VYRClassKind::kCodeExtension, DfViewName};

}  // namespace
