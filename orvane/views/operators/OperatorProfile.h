#pragma once

#include "host/features/VYRISpecObject.h"

// Stores a profile sketch in an attribute of its operator. A profile that was drawn as a view of its own leaves its
// sheet, with its make-up, and becomes the operator's child; one that has a father but no make-up stays where it is.
void TakeOverProfile(const VYRISpecObject_var& viewOperator, VYRAttrKey attribute, const VYRISpecObject_var& profile);
