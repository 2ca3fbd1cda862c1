#pragma once

#include "host/drawing/catalog/VYRDraftTypes.h"

// The names under which the catalog and the drafting standard know a kind of line.
struct DressUpLineKind {
  const char* lateType;
  const char* styleType;
};

inline constexpr DressUpLineKind kAxisLineKind{DfDrwAxisLine, "AxisLine"};
inline constexpr DressUpLineKind kCenterLineKind{DfDrwCenterLine, "CenterLine"};
inline constexpr DressUpLineKind kThreadKind{DfDrwThread, "Thread"};
