#include "host/drawing/standard/VYRDftStandardToolbox.h"

#include "host/features/store/VYRContainer.h"
#include "host/features/store/VYRFeature.h"
#include "host/system/VYRRegistration.h"

namespace {

class ElementWithStandard final : public VYRIDftElementWithStandard {
 public:
  VYRIDftStandard_var GetStandard() override { return VYRDftStandardToolbox::GetStandard(this); }
};

const VYRRegistration<ElementWithStandard, VYRIDftElementWithStandard> registration{VYRClassKind::kCodeExtension,
                                                                                    "VYRFeature"};

}  // namespace

HRESULT VYRDftStandardToolbox::ApplyStyle(const VYRBaseUnknown_var& element, const VYRUnicodeString& objectType,
                                          const VYRUnicodeString& styleName, DftStyleApplyMode mode,
                                          DftStyleApplyContext context) {
  const VYRIDftElementWithStyle_var hook(element);
  const VYRIDftStyle_var style = FindStyle(element, objectType, styleName);
  return hook && style ? hook->ApplyStyle(style, mode, context) : E_FAIL;
}

VYRIDftStandard_var VYRDftStandardToolbox::GetStandard(const VYRBaseUnknown_var& object) {
  if (const VYRIDftStyle_var style(object); style) return style->GetStandard();

  const VYRFeature* const feature = VYRFeature::Of(object);
  const VYRIDftStandardManager_var manager(feature != nullptr ? feature->GetContainer() : object.get());
  VYRIDftStandard_var standard;
  if (manager) manager->GetDefaultStandard(standard);
  return standard;
}

VYRIDftStyle_var VYRDftStandardToolbox::FindStyle(const VYRBaseUnknown_var& object, const VYRUnicodeString& objectType,
                                                  const VYRUnicodeString& styleName) {
  const VYRIDftStyleManager_var styles(GetStandard(object));
  VYRUnicodeString name = styleName;
  if (!styles || (name.IsEmpty() && FAILED(styles->GetDefaultStyleName(objectType, name)))) return nullptr;

  VYRIDftStyle_var style;
  styles->GetStyle(name, objectType, style);
  return style;
}
