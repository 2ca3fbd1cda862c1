#pragma once

#include "host/drawing/interfaces/VYRIDftStyle.h"

class VYRDftStandardToolbox {
 public:
  // Hands a style of the element's standard to the element's hook. An empty name is the default style of the type.
  // Without such a style or without a hook it fails and changes nothing.
  static HRESULT ApplyStyle(const VYRBaseUnknown_var& element, const VYRUnicodeString& objectType,
                            const VYRUnicodeString& styleName = {}, DftStyleApplyMode mode = DftStyleApplyMode::kAll,
                            DftStyleApplyContext context = DftStyleApplyContext::kCreation);

  // The standard of a container, of a feature or of a style; null outside a drawing.
  static VYRIDftStandard_var GetStandard(const VYRBaseUnknown_var& object);

  // The style of that type in the standard of the object; an empty name is the default style. Null when there is none.
  static VYRIDftStyle_var FindStyle(const VYRBaseUnknown_var& object, const VYRUnicodeString& objectType,
                                    const VYRUnicodeString& styleName = {});
};
