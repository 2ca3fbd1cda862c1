#pragma once

#include <optional>
#include <vector>

#include "host/drawing/standard/VYRDftValueTable.h"

// The content of a drafting standard that comes with the host.
struct VYRStandardDefinition {
  struct Parameter {
    const char* key;
    VYRDftValueTable::Value value;
  };
  // One occurrence of a group, or a style. The keys of an occurrence are relative to its group.
  struct Block {
    const char* name;
    std::vector<Parameter> parameters;
  };

  int version = 0;
  std::vector<Block> occurrences;
  // Named by their object type.
  std::vector<Block> defaultStyles;
};

inline constexpr char kDefaultStandardName[] = "ISO";

// "ISO" and "ANSI"; none for another name.
std::optional<VYRStandardDefinition> FindBuiltInStandard(const VYRUnicodeString& name);
