#pragma once

#include "host/system/events/VYRCallbacks.h"

// Has an embedded object redrawn whenever its content changes. One controller serves the whole session.
class VYRDrwOleSiteController : public virtual VYRBaseUnknown {
 public:
  static VYRHandle<VYRDrwOleSiteController> GetOleSiteController();

  void SubscribeOleSite(const VYRBaseUnknown_var& site);
  void UnsubscribeOleSite(const VYRBaseUnknown_var& site);

 private:
  static void OleContentChanged(const VYREvent& event);
};
