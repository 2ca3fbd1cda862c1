#pragma once

#include "host/system/VYRHandle.h"
#include "host/system/VYRStatus.h"
#include "host/system/VYRUnicodeString.h"

// Describes a link into another document to whoever lists such links. An output is null after a failure.
struct VYRIExternalLink : virtual VYRBaseUnknown {
  // The object under which the link is listed.
  virtual HRESULT GetLinkContext(VYRBaseUnknown_var& context) = 0;
  virtual HRESULT GetLinkName(VYRUnicodeString& name) = 0;
  virtual HRESULT GetLinkTarget(VYRBaseUnknown_var& target) = 0;
  // The object that depends on the target.
  virtual HRESULT GetLinkSource(VYRBaseUnknown_var& source) = 0;
  virtual HRESULT SynchronizeLink() = 0;
  virtual HRESULT IsolateLink() = 0;
  // 0 for a link with nothing to report.
  virtual HRESULT GetLinkState(int& state) = 0;
  virtual HRESULT LoadLinkTarget() = 0;
};
using VYRIExternalLink_var = VYRHandle<VYRIExternalLink>;
