#include "host/drawing/standard/VYRDftValueTable.h"

#include <cmath>

#include "host/drawing/standard/StandardJournal.h"

namespace {

// The entries of a key and of the keys below it.
template <class Values>
auto EntriesIn(Values& values, const VYRUnicodeString& group) {
  std::vector<decltype(&values.begin()->second)> entries;
  if (const auto exact = values.find(group); exact != values.end()) entries.push_back(&exact->second);

  const VYRUnicodeString prefix = group + ".";
  for (auto key = values.lower_bound(prefix); key != values.end() && key->first.StartsWith(prefix); ++key) {
    entries.push_back(&key->second);
  }
  return entries;
}

}  // namespace

template <class Kind>
HRESULT VYRDftValueTable::Read(const VYRUnicodeString& key, int occurrence, Kind& value) const {
  const auto occurrences = values_.find(key);
  if (occurrences == values_.end()) return E_FAIL;
  const auto stored = occurrences->second.occurrences.find(occurrence);
  if (stored == occurrences->second.occurrences.end() || !std::holds_alternative<Kind>(stored->second)) return E_FAIL;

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
  // Every element that takes the value would store it.
  if (!std::isfinite(value)) return E_INVALIDARG;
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
  Edit(values_[key])[occurrence] = std::move(value);
  return S_OK;
}

void VYRDftValueTable::RemoveValues(const VYRUnicodeString& keyOrGroup) {
  for (Occurrences* occurrences : EditKeysOf(keyOrGroup)) occurrences->clear();
}

void VYRDftValueTable::Clear() {
  for (auto& [key, entry] : values_) {
    if (!entry.occurrences.empty()) Edit(entry).clear();
  }
}

void VYRDftValueTable::ForEachValue(
    const std::function<void(const VYRUnicodeString& key, int occurrence, const Value&)>& visit) const {
  for (const auto& [key, entry] : values_) {
    for (const auto& [occurrence, value] : entry.occurrences) visit(key, occurrence, value);
  }
}

VYRDftValueTable::Occurrences& VYRDftValueTable::Edit(Entry& entry) {
  VYRJournalStandardEdit(GetJournallingStandard(), this, entry.occurrences, &entry.journalledInEpoch);
  return entry.occurrences;
}

std::vector<const VYRDftValueTable::Occurrences*> VYRDftValueTable::KeysOf(const VYRUnicodeString& group) const {
  std::vector<const Occurrences*> keys;
  for (const Entry* entry : EntriesIn(values_, group)) keys.push_back(&entry->occurrences);
  return keys;
}

std::vector<VYRDftValueTable::Occurrences*> VYRDftValueTable::EditKeysOf(const VYRUnicodeString& group) {
  std::vector<Occurrences*> keys;
  for (Entry* entry : EntriesIn(values_, group)) keys.push_back(&Edit(*entry));
  return keys;
}
