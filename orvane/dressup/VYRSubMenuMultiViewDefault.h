#pragma once

#include <memory>

#include "host/system/VYRHandle.h"
#include "host/ui/VYRCmdStarter.h"
#include "orvane/support/VYRExport.h"

// The entry for construction lines in the contextual menu of a view.
class VYR_EXPORT VYRSubMenuMultiViewDefault {
 public:
  VYRSubMenuMultiViewDefault() = delete;

  // Null when there is nothing to offer for the object.
  static std::unique_ptr<VYRCmdStarter> GetMenu(const VYRBaseUnknown_var& object);
};
