#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIViewName.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/system/VYRRegistration.h"

namespace {

class VYRViewName : public VYRIViewName {
 public:
  // An attribute that holds no feature, a text for one, has no part to give.
  VYRISpecObject_var GetNamePart(std::string_view attributeName) override {
    const VYRISpecAttrAccess_var name(this);
    const std::optional<VYRAttrInfo> attribute = name ? name->GetAttribute(attributeName) : std::nullopt;
    if (!attribute || !attribute->HoldsLinks()) return nullptr;
    return name->GetSpecObject(attributeName, attribute->IsList() ? 1 : 0);
  }
};

const VYRRegistration<VYRViewName, VYRIViewName> registration{VYRClassKind::kCodeExtension, DfViewName};

}  // namespace
