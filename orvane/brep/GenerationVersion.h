#pragma once

#include "host/drawing/interfaces/VYRIDftGenVersion.h"

// The version of the generation that made an HLR view or an operator; 0 when it has none.
inline int GetGenerationVersion(const VYRIDftGenVersion_var& generated) {
  int version = 0;
  return generated && SUCCEEDED(generated->GetGenVersion(version)) ? version : 0;
}
