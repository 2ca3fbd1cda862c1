#pragma once

#include "host/system/VYRError.h"

// The drafting error. Some error frames catch only this kind, and let other platform errors pass.
class VYRDrwError : public VYRError {
 public:
  using VYRError::VYRError;
};
