// What the generation of a view made of its dress-up: for each element, the key of its face and role, and the link to
// it. An entry is written once and removed in place, so that the link to an element that the user deleted stays, and
// undo brings it back with the element. The record lives on the HLR view.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "host/features/VYRISpecAttrAccess.h"

class DressUpRecord {
 public:
  struct Entry {
    std::string key;
    VYRISpecObject_var element;  // null once the user deleted it
    int position = 0;            // in the stored lists
    bool isSeen = false;         // by this generation
  };

  explicit DressUpRecord(const VYRISpecObject_var& hlrView);

  Entry* Find(const std::string& key);
  void Add(const std::string& key, const VYRISpecObject_var& element);
  std::vector<Entry>& Entries() { return entries_; }
  // Removes the entries for which the predicate holds.
  template <class Predicate>
  void RemoveIf(Predicate drops) {
    for (const Entry& entry : entries_) {
      if (drops(entry)) dropped_.push_back(entry.position);
    }
    Store();
  }

 private:
  void Store();

  VYRISpecAttrAccess_var attributes_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> positions_;
  std::vector<int> dropped_;
  int size_ = 0;
  // The two lists differ in length, which no write of ours leaves: the record is written anew.
  bool isTorn_ = false;
};
