#pragma once

#include "host/drawing/interfaces/VYRIDrwElement.h"

// The base of the extensions that place pasted elements: an element that needs no adjustment and points to nothing.
class VYRDrwElement : public VYRIDrwElement {
 public:
  void AdjustForPaste(const VYRBaseUnknown_var& /*target*/) override {}

  HRESULT GetPointedElements(VYRListValVYRBaseUnknown_var& positional,
                             VYRListValVYRBaseUnknown_var& directional) override {
    positional = {};
    directional = {};
    return S_OK;
  }

  HRESULT SetPointedElements(const VYRListValVYRBaseUnknown_var& /*positional*/,
                             const VYRListValVYRBaseUnknown_var& /*directional*/) override {
    return E_NOTIMPL;
  }
};
