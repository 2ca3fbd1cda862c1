#include "host/drawing/standard/VYRDftValueTable.h"

template <class Kind>
HRESULT VYRDftValueTable::Read(const VYRUnicodeString& key, int occurrence, Kind& value) const {
  const auto occurrences = values_.find(key);
  if (occurrences == values_.end()) return E_FAIL;
  const auto stored = occurrences->second.find(occurrence);
  if (stored == occurrences->second.end() || !std::holds_alternative<Kind>(stored->second)) return E_FAIL;

  value = std::get<Kind>(stored->second);
  return S_OK;
}

HRESULT VYRDftValueTable::GetString(const VYRUnicodeString& key, int occurrence, VYRUnicodeString& value) {
  return Read(key, occurrence, value);
}

HRESULT VYRDftValueTable::GetDouble(const VYRUnicodeString& key, int occurrence, double& value) {
  int integer = 0;
  if (FAILED(Read(key, occurrence, integer))) return Read(key, occurrence, value);
  value = integer;
  return S_OK;
}

HRESULT VYRDftValueTable::GetInteger(const VYRUnicodeString& key, int occurrence, int& value) {
  return Read(key, occurrence, value);
}

HRESULT VYRDftValueTable::GetIntegers(const VYRUnicodeString& key, int occurrence, std::vector<int>& values) {
  return Read(key, occurrence, values);
}

HRESULT VYRDftValueTable::SetString(const VYRUnicodeString& key, int occurrence, const VYRUnicodeString& value) {
  return SetValue(key, occurrence, value);
}

HRESULT VYRDftValueTable::SetDouble(const VYRUnicodeString& key, int occurrence, double value) {
  return SetValue(key, occurrence, value);
}

HRESULT VYRDftValueTable::SetInteger(const VYRUnicodeString& key, int occurrence, int value) {
  return SetValue(key, occurrence, value);
}

HRESULT VYRDftValueTable::SetIntegers(const VYRUnicodeString& key, int occurrence, std::span<const int> values) {
  return SetValue(key, occurrence, std::vector<int>(values.begin(), values.end()));
}

HRESULT VYRDftValueTable::SetValue(const VYRUnicodeString& key, int occurrence, Value value) {
  if (key.IsEmpty() || occurrence < 1) return E_INVALIDARG;
  values_[key][occurrence] = std::move(value);
  return S_OK;
}

void VYRDftValueTable::RemoveValues(const VYRUnicodeString& keyOrGroup) {
  for (Occurrences* occurrences : KeysOf(keyOrGroup)) occurrences->clear();
}

std::vector<VYRDftValueTable::Occurrences*> VYRDftValueTable::KeysOf(const VYRUnicodeString& group) {
  std::vector<Occurrences*> keys;
  if (const auto exact = values_.find(group); exact != values_.end()) keys.push_back(&exact->second);

  const VYRUnicodeString prefix = group + ".";
  for (auto key = values_.lower_bound(prefix); key != values_.end() && key->first.StartsWith(prefix); ++key) {
    keys.push_back(&key->second);
  }
  return keys;
}
