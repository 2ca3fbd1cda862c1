#pragma once

#include "host/system/VYRHandle.h"
#include "host/system/VYRList.h"
#include "host/system/VYRStatus.h"
#include "orvane/support/VYRExport.h"

// The model versions of axis lines, center lines and threads. A stored line keeps computing as its version did.
// Before it, an axis had its overruns built into its parameters, and was not mapped back into a broken view.
inline constexpr int kOverrunsSinceVersion = 1;
// Before it, a thread of the generation that had no support took the default radius.
inline constexpr int kGeneratedThreadNeedsSupportSinceVersion = 1;
// Before it, the ends of a first axis that lies on its direction line were replaced by those of the second.
inline constexpr int kCoveredAxisKeepsEndsSinceVersion = 2;
inline constexpr int kSecondConfigurationSinceVersion = 3;
inline constexpr int kOrientedAxisSinceVersion = 4;
inline constexpr int kFullThreadCircleSinceVersion = 4;
inline constexpr int kMergedEdgesSinceVersion = 5;
// A direction line covers the first axis only when both are shown or both are hidden.
inline constexpr int kCoverNeedsSameShowSinceVersion = 5;
inline constexpr int kPickedAxisHasLengthSinceVersion = 6;
inline constexpr int kCurrentAxisCenterVersion = 6;

// The stored state of an axis line, a center line or a thread. Nothing here is cached, built or announced.
struct VYR_EXPORT VYRIDrwAxisCenterModel : virtual VYRBaseUnknown {
  // Gives the line the current version.
  virtual HRESULT SetAxisCenterVersion() = 0;
  // A version from the future reads as 0.
  virtual int GetAxisCenterVersion() = 0;
  // Marks a line that the generation of its view has deleted. Only the lowest bit counts.
  virtual HRESULT SetNoShowFlag(int flag) = 0;
  virtual HRESULT GetNoShowFlag(bool& flag) = 0;
  // An axis line has six values: origin, unit direction, start and end parameter. A center line has seven: centre,
  // unit direction, radius, secondary extent and thread radius.
  virtual HRESULT SetGeometryData(const VYRRawColldouble& values) = 0;
  virtual HRESULT GetGeometryData(VYRRawColldouble& values) = 0;
  virtual HRESULT HasNoReference(bool& hasNone) = 0;
  // Appends one value for each end: S_OK for stored values, S_FALSE for the defaults.
  virtual HRESULT GetOverrunValues(VYRRawColldouble& overruns) = 0;
  // A center line also takes one value for all ends. No value at all brings back the defaults.
  virtual HRESULT SetOverrunValues(const VYRRawColldouble& overruns) = 0;
};
using VYRIDrwAxisCenterModel_var = VYRHandle<VYRIDrwAxisCenterModel>;

// 0 for anything that has no model.
inline int GetModelVersion(const VYRIDrwAxisCenterModel_var& line) { return line ? line->GetAxisCenterVersion() : 0; }
