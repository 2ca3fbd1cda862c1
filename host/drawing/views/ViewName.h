#pragma once

#include "host/features/VYRISpecObject.h"

// Prefix, ident and suffix of a view's name feature, with a blank between those that are not empty.
VYRUnicodeString ComposeViewName(const VYRISpecObject_var& viewName);

// The string parameter that holds the composed name, made or brought up to date as needed. Null without a name feature.
VYRISpecObject_var RefreshNameParameter(const VYRISpecObject_var& viewName);
