#pragma once

#include <optional>

#include "host/drawing/interfaces/generative/VYRIDftGenParamAccess.h"

// Whether the view takes the options that it does not hold itself from a generative view style. With a null view,
// whether views do so in general.
bool IsViewUsingGVS(const VYRIView_var& view);

// The parameters of the generative view style of one view. They are out of reach while the view has no HLR view, and
// every read then finds nothing.
class ViewStyle {
 public:
  explicit ViewStyle(const VYRIView_var& view);

  bool IsReachable() const { return static_cast<bool>(access_); }
  std::optional<VYRUnicodeString> GetText(const VYRUnicodeString& parameter) const;
  int GetIntegerOr(const VYRUnicodeString& parameter, int preset) const;
  bool SaysYes(const VYRUnicodeString& parameter) const { return GetText(parameter) == VYRUnicodeString("Yes"); }

 private:
  VYRIDftGenParamAccess_var access_;
};
