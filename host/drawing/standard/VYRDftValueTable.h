#pragma once

#include <map>
#include <variant>
#include <vector>

#include "host/drawing/interfaces/VYRIDftStandard.h"

// The store behind a standard and behind a style: typed values by key and occurrence.
class VYRDftValueTable : public virtual VYRIDftValues {
 public:
  using Value = std::variant<VYRUnicodeString, double, int, std::vector<int>>;

  HRESULT GetString(const VYRUnicodeString& key, int occurrence, VYRUnicodeString& value) override;
  HRESULT GetDouble(const VYRUnicodeString& key, int occurrence, double& value) override;
  HRESULT GetInteger(const VYRUnicodeString& key, int occurrence, int& value) override;
  HRESULT GetIntegers(const VYRUnicodeString& key, int occurrence, std::vector<int>& values) override;

  HRESULT SetString(const VYRUnicodeString& key, int occurrence, const VYRUnicodeString& value) override;
  HRESULT SetDouble(const VYRUnicodeString& key, int occurrence, double value) override;
  HRESULT SetInteger(const VYRUnicodeString& key, int occurrence, int value) override;
  HRESULT SetIntegers(const VYRUnicodeString& key, int occurrence, std::span<const int> values) override;

  void RemoveValues(const VYRUnicodeString& keyOrGroup) override;

  HRESULT SetValue(const VYRUnicodeString& key, int occurrence, Value value);

 protected:
  using Occurrences = std::map<int, Value>;

  // The key itself and the keys below it.
  std::vector<Occurrences*> KeysOf(const VYRUnicodeString& group);
  void Clear() { values_.clear(); }

 private:
  template <class Kind>
  HRESULT Read(const VYRUnicodeString& key, int occurrence, Kind& value) const;

  std::map<VYRUnicodeString, Occurrences> values_;
};
