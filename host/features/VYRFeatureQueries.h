// What is asked of any object that may be a feature. Each takes null.
#pragma once

#include "host/features/VYRISpecObject.h"

// False once the object has been deleted.
inline bool VYRIsLive(const VYRBaseUnknown_var& object) { return object && !object->IsNull(); }

// The container of a feature; a container stands for itself.
VYRIContainer_var VYRContainerOf(const VYRBaseUnknown_var& featureOrContainer);

// For a caller that finds out from what the feature then answers whether its update failed.
void VYRUpdateQuietly(const VYRISpecObject_var& feature);
