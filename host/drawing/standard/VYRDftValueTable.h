#pragma once

#include <functional>
#include <map>
#include <variant>
#include <vector>

#include "host/drawing/interfaces/VYRIDftStandard.h"

// The store behind a standard and behind a style: typed values by key and occurrence. Every edit is journalled under
// the standard, so that undo takes it back.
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

  // Every value, by key and then by occurrence.
  void ForEachValue(const std::function<void(const VYRUnicodeString& key, int occurrence, const Value&)>& visit) const;

 protected:
  using Occurrences = std::map<int, Value>;

  // The standard under which the edits are journalled; null when they are not.
  virtual VYRBaseUnknown_var GetJournallingStandard() const = 0;

  // The key itself and the keys below it, to read, and to change once journalled.
  std::vector<const Occurrences*> KeysOf(const VYRUnicodeString& group) const;
  std::vector<Occurrences*> EditKeysOf(const VYRUnicodeString& group);
  // Removes every value.
  void Clear();

 private:
  // A key that loses its values stays, so that a journalled change can always find its place again.
  struct Entry {
    Occurrences occurrences;
    std::uint32_t journalledInEpoch = 0;
  };

  template <class Kind>
  HRESULT Read(const VYRUnicodeString& key, int occurrence, Kind& value) const;
  Occurrences& Edit(Entry& entry);

  std::map<VYRUnicodeString, Entry> values_;
};
