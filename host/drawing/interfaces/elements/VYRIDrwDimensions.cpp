/*
 * Maps a dimension's numeric type to its family name and appends "Cumulate" for a cumulated one,
 * so type 1 gives "Distance" or "DistanceCumulate".
 */
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"

#include <algorithm>
#include <vector>

namespace {

struct Family {
  const char* name;
  std::vector<int> types;
};

std::string FamilyName(DimensionType type) {
  static const Family kFamilies[] = {
      {"Distance", {0, 1, 2, 3, 22, 26}},    {"Angle", {4}},    {"Radius", {5, 6, 7, 8, 23, 24}},
      {"Diameter", {9, 10, 11, 12, 13, 25}}, {"Chamfer", {14}},
  };
  for (const Family& family : kFamilies) {
    // Compared as integers because the enum names just the first type of each family: 24 has no
    // enumerator, yet yields "Radius".
    if (std::ranges::count(family.types, static_cast<int>(type)) > 0) return family.name;
  }
  return {};
}

}  // namespace

std::string GetDefaultSubtype(const VYRBaseUnknown_var& element) {
  const VYRIDrwDimDimension_var dimension(element);
  if (!dimension) return {};

  const VYRIDftDimCumulate_var cumulate(element);
  const bool isCumulated = cumulate && SUCCEEDED(cumulate->QueryCumulated());
  return GetDefaultSubtype(dimension->GetDimensionType(), isCumulated);
}

std::string GetDefaultSubtype(DimensionType type, bool cumulated) {
  // A type outside the table, such as 15, leaves "" or a bare "Cumulate".
  return FamilyName(type) + (cumulated ? "Cumulate" : "");
}
