#pragma once

#include "host/features/VYRIContainer.h"
#include "orvane/fills/patterns/VYRIDrwPattern.h"
#include "orvane/support/VYRExport.h"

// A fatherless coloring pattern on layer 0, from the start-up of the session's drawing. Null without a session; a
// session without that start-up raises VYRError.
VYR_EXPORT VYRIDrwColoringPattern_var CreateDrwColoringPattern(const VYRIContainer_var& container);
// In the session's drawing; null without one.
VYR_EXPORT VYRIDrwColoringPattern_var CreateDrwColoringPattern();
