// Where a drafting standard keeps its patterns. Each pattern is one occurrence of the group of its kind.
#pragma once

#include "host/system/VYRUnicodeString.h"

struct PatternGroupKeys {
  const char* group;
  const char* name;
  const char* comment;
};

inline constexpr PatternGroupKeys kHatchingGroup{"Patterns.hatching", "Patterns.hatching.Name",
                                                 "Patterns.hatching.Comment"};
inline constexpr PatternGroupKeys kDottingGroup{"Patterns.dotting", "Patterns.dotting.Name",
                                                "Patterns.dotting.Comment"};
inline constexpr PatternGroupKeys kColoringGroup{"Patterns.coloring", "Patterns.coloring.Name",
                                                 "Patterns.coloring.Comment"};
inline constexpr PatternGroupKeys kMotifGroup{"Patterns.motif", "Patterns.motif.Name", "Patterns.motif.Comment"};

inline constexpr const char* kHatchCountKey = "Patterns.hatching.nb hatch";

// The keys of one hatch, which end in its number. The first hatch has the number 1.
struct HatchKeys {
  explicit HatchKeys(int number) : suffix(VYRUnicodeString::FromNumber(number)) {}

  VYRUnicodeString suffix;
  VYRUnicodeString offset = "Patterns.hatching.offset" + suffix;
  VYRUnicodeString angle = "Patterns.hatching.angle" + suffix;
  VYRUnicodeString pitch = "Patterns.hatching.pitch" + suffix;
  VYRUnicodeString thickness = "Patterns.hatching.thickness" + suffix;
  VYRUnicodeString lineType = "Patterns.hatching.linetype" + suffix;
  VYRUnicodeString color = "Patterns.hatching.color" + suffix;
};

inline constexpr const char* kDottingPitchKey = "Patterns.dotting.pitch";
inline constexpr const char* kDottingColorKey = "Patterns.dotting.color";
inline constexpr const char* kDottingZigZagKey = "Patterns.dotting.zig-zag";

inline constexpr const char* kColoringColorKey = "Patterns.coloring.color";

inline constexpr const char* kMotifFileKey = "Patterns.motif.File name";
inline constexpr const char* kMotifScaleKey = "Patterns.motif.Scale";
inline constexpr const char* kMotifAngleKey = "Patterns.motif.Angle";
inline constexpr const char* kMotifHorizontalOffsetKey = "Patterns.motif.OffsetH";
inline constexpr const char* kMotifVerticalOffsetKey = "Patterns.motif.OffsetV";
