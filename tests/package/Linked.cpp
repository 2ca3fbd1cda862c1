// Links the installed library, calls something that it exports, and reads installed data.

#include <iostream>

#include "host/system/session/VYRMsgCatalog.h"
#include "orvane/support/VYRDftGenEScaleServices.h"

int main() {
  const double tolerance = VYRDftGenEScaleServices::GetGenScaledTolerance(DftGenToleranceType::kLength);
  const VYRUnicodeString message = VYRMsgCatalog::BuildMessage("DraftCatalogNLS", "Instance");
  std::cout << "tolerance " << tolerance << ", message \"" << message << "\"\n";
  return tolerance == 0.1 && message == "Instance" ? 0 : 1;
}
