// How a feature's attributes are named and described.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/system/VYRName.h"

// An attribute's key is its interned name, so a name finds the same attribute as the catalog's key.
using VYRAttrKey = VYRName<struct VYRAttrKeyTag>;

// The value of an octets attribute. It never changes, so copies and the undo journal share it.
using VYROctets = std::shared_ptr<const std::vector<std::uint8_t>>;

enum class TCKind : std::uint8_t {
  kNone = 0,
  kReal = 7,
  kBoolean = 8,
  kOctets = 9,
  kConfiguration = 10,  // a configuration level, read and written as an integer
  kString = 18,
  kFeatureLink = 23,
  kObjectLink = 24,  // any component; one that is no feature is kept alive by the link
  kList = 25,
  kOwnedFeature = 26,
  kInteger = 28,
};

// The part that an attribute plays in the update of its feature.
enum class VYRAttrInOut : std::uint8_t {
  kInput = 0,   // a newer feature behind it puts this one out of date
  kOutput = 1,  // only a write does
  // The host's own data: journalled and copied, but never listed, no link for ListPointing and no cause for an update.
  kInternal = 2,
};

// Marks that the platform keeps for each attribute. The host only stores them.
enum class VYRAttrFlag : std::uint8_t { kLocal = 1, kNoPropagation = 2 };

struct VYRAttrInfo {
  bool IsList() const { return kind == TCKind::kList; }
  // The kind of the single value, or of each item of a list.
  TCKind ValueKind() const { return IsList() ? itemKind : kind; }
  bool HoldsLinks() const {
    const TCKind value = ValueKind();
    return value == TCKind::kFeatureLink || value == TCKind::kObjectLink || value == TCKind::kOwnedFeature;
  }

  VYRAttrKey key;
  TCKind kind = TCKind::kNone;
  TCKind itemKind = TCKind::kNone;
  VYRAttrInOut quality = VYRAttrInOut::kInput;
};
