// What the builds of callouts and their stored defaults both do to a callout's texts.
#pragma once

#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"

// The string of a text that came from a stored default. The next build of its callout links the ident in its place.
inline constexpr const char* kIdentPlaceholder = "SetAsDefault";

inline void RemoveAllLeaders(VYRIDrwEltWithLeader& text) {
  for (int remaining = text.GetLeaderCount(); remaining > 0; --remaining) text.RemoveLeader(1);
}
