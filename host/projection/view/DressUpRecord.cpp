/*
 * Keeps the record as two parallel lists on the HLR view, keys in one and links in the other,
 * where equal positions make one entry. The constructor loads both into memory, where Find looks.
 * Add also writes to the lists at once unless they are torn, and Store takes out what RemoveIf
 * dropped.
 */
#include "host/projection/view/DressUpRecord.h"

#include <algorithm>
#include <functional>

namespace {
const VYRAttrKey kRecordedFaces = "GenDressUpFaces";
const VYRAttrKey kRecordedElements = "GenDressUpElements";
}  // namespace

DressUpRecord::DressUpRecord(const VYRISpecObject_var& hlrView) : attributes_(hlrView) {
  const VYRListValVYRUnicodeString keys = attributes_->GetStrings(kRecordedFaces);
  isTorn_ = keys.Size() != attributes_->GetListSize(kRecordedElements);
  for (int position = 1; position <= keys.Size(); ++position) {
    entries_.push_back(
        {keys[position].ConvertToChar(), attributes_->GetSpecObject(kRecordedElements, position), position});
    positions_.emplace(entries_.back().key, entries_.size() - 1);
  }
  size_ = keys.Size();
}

// The pointer goes into a vector that Add grows, so it must not be kept across an Add.
DressUpRecord::Entry* DressUpRecord::Find(const std::string& key) {
  const auto found = positions_.find(key);
  return found == positions_.end() ? nullptr : &entries_[found->second];
}

void DressUpRecord::Add(const std::string& key, const VYRISpecObject_var& element) {
  entries_.push_back({key, element, ++size_, true});
  positions_.emplace(key, entries_.size() - 1);
  // Lists of unequal length have no common next position, so the entry waits in memory until Store
  // rewrites both.
  if (isTorn_) return;
  attributes_->SetString(kRecordedFaces, VYRUnicodeString(key), 0);
  attributes_->InsertSpecObject(kRecordedElements, element, size_);
}

void DressUpRecord::Store() {
  if (isTorn_) {
    VYRListValVYRUnicodeString keys;
    VYRListValVYRISpecObject_var elements;
    for (const Entry& entry : entries_) {
      if (std::ranges::find(dropped_, entry.position) != dropped_.end()) continue;
      keys.Append(VYRUnicodeString(entry.key));
      elements.Append(entry.element);
    }
    attributes_->SetStrings(kRecordedFaces, keys);
    attributes_->SetSpecObjects(kRecordedElements, elements);
    return;
  }
  // The highest position goes first, because a removal moves the later ones up: of 2 and 5,
  // removing 2 first would leave the old 5 at 4.
  std::ranges::sort(dropped_, std::greater());
  for (const int position : dropped_) {
    attributes_->RemovePosition(kRecordedFaces, position);
    attributes_->RemovePosition(kRecordedElements, position);
  }
  dropped_.clear();
}
