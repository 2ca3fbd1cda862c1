// Small interfaces that the host answers for every feature. A late type may register its own implementation.
#pragma once

#include <optional>

#include "host/features/VYRISpecObject.h"

// The name that the user sees.
struct VYRIAlias : virtual VYRBaseUnknown {
  virtual void SetAlias(const VYRUnicodeString& alias) = 0;
  virtual VYRUnicodeString GetAlias() const = 0;
};
using VYRIAlias_var = VYRHandle<VYRIAlias>;

// The alias as the feature's own name.
class VYREOsmAlias : public VYRIAlias {
 public:
  void SetAlias(const VYRUnicodeString& alias) override;
  VYRUnicodeString GetAlias() const override;
};

// The direct children of a feature.
struct VYRIDescendants : virtual VYRBaseUnknown {
  // Those that answer an interface.
  virtual VYRListValVYRISpecObject_var GetChildren(const IID& iid) const = 0;
  virtual void RemoveChild(const VYRISpecObject_var& child) = 0;
};
using VYRIDescendants_var = VYRHandle<VYRIDescendants>;

// Named values beside the attributes. They are journalled and copied, but not listed, and cause no update.
struct VYRIProperty : virtual VYRBaseUnknown {
  virtual std::optional<double> GetRealProperty(std::string_view name) const = 0;
  virtual std::optional<int> GetIntegerProperty(std::string_view name) const = 0;
  virtual std::optional<VYRUnicodeString> GetStringProperty(std::string_view name) const = 0;
  // A name holds one value, so each replaces a value of another kind.
  virtual HRESULT SetRealProperty(std::string_view name, double value) = 0;
  virtual HRESULT SetIntegerProperty(std::string_view name, int value) = 0;
  virtual HRESULT SetStringProperty(std::string_view name, const VYRUnicodeString& value) = 0;
  virtual HRESULT RemoveProperty(std::string_view name) = 0;
};
using VYRIProperty_var = VYRHandle<VYRIProperty>;
