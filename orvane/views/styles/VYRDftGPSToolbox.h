#pragma once

#include "host/drawing/standard/VYRDftGVSToolbox.h"
#include "orvane/support/VYRExport.h"

// The older names of the readers of a generative view style. Each takes the arguments of every overload that it
// forwards to.
class VYR_EXPORT VYRDftGPSToolbox {
 public:
  template <class... Values>
  static HRESULT GetAttributeCoreValue(const VYRUnicodeString& text, Values&... values) {
    return VYRDftGVSToolbox::GetAttributeCoreValue(text, values...);
  }

  template <class... ValuesAndAccesses>
  static HRESULT GetGPSAttribute(const VYRUnicodeString& name, ValuesAndAccesses&&... arguments) {
    return VYRDftGVSToolbox::GetGVSAttribute(name, std::forward<ValuesAndAccesses>(arguments)...);
  }

  static HRESULT GetGVSAccessForFeature(const VYRIView_var& view, const VYRBaseUnknown_var& feature,
                                        VYRIDftGenParamAccess_var& access) {
    return VYRDftGVSToolbox::GetGVSAccessForFeature(view, feature, access);
  }
};
