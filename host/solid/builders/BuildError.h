#pragma once

#include "host/system/VYRError.h"

// The message keys of the errors that the builders raise.
inline constexpr const char* kInvalidSize = "VYRSolid.InvalidSize";
inline constexpr const char* kInvalidProfile = "VYRSolid.InvalidProfile";
inline constexpr const char* kInvalidHole = "VYRSolid.InvalidHole";

inline void RequireOfBuild(bool condition, const char* messageKey, const std::string& subject, const char* complaint) {
  if (!condition) throw VYRError(messageKey, subject + " " + complaint);
}
