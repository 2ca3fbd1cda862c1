// The platform's list: a bounds-checked vector whose positions count from 1.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <unordered_set>
#include <vector>

#include "host/system/VYRError.h"
#include "host/system/VYRUnicodeString.h"

template <class T>
class VYRList {
 public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  VYRList() = default;
  VYRList(std::initializer_list<T> items) : items_(items) {}
  VYRList(std::vector<T> items) : items_(std::move(items)) {}
  template <std::input_iterator Iterator>
  VYRList(Iterator first, Iterator last) : items_(first, last) {}

  int Size() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  const std::vector<T>& Items() const { return items_; }

  // A position outside the list raises VYRError.
  T& operator[](int position) { return items_[IndexOf(position)]; }
  const T& operator[](int position) const { return items_[IndexOf(position)]; }

  // The position of the first equal item, or 0.
  int Locate(const T& item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
  }
  bool Contains(const T& item) const { return Locate(item) != 0; }

  void Append(T item) { items_.push_back(std::move(item)); }
  // By index, because the other list may be this one.
  void AppendAll(const VYRList& other) {
    for (std::size_t i = 0, count = other.items_.size(); i < count; ++i) items_.push_back(other.items_[i]);
  }
  // The item takes the position, from 1 to Size() + 1.
  void InsertAt(int position, T item) {
    items_.insert(position == Size() + 1 ? end() : begin() + IndexOf(position), std::move(item));
  }

  void RemovePosition(int position) { items_.erase(begin() + IndexOf(position)); }
  // Removes the first equal item and answers the position it had, or 0.
  int RemoveValue(const T& item) {
    const int position = Locate(item);
    if (position != 0) RemovePosition(position);
    return position;
  }
  void RemoveAll() { items_.clear(); }
  // Keeps the first occurrences, in order.
  void RemoveDuplicates() {
    std::unordered_set<T> seen;
    std::erase_if(items_, [&seen](const T& item) { return !seen.insert(item).second; });
  }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  friend bool operator==(const VYRList& a, const VYRList& b) { return a.items_ == b.items_; }

 private:
  std::ptrdiff_t IndexOf(int position) const {
    if (position < 1 || position > Size()) ThrowErrorOutOfRange(position, Size());
    return position - 1;
  }

  std::vector<T> items_;
};

using VYRRawColldouble = VYRList<double>;
using VYRRawCollint = VYRList<int>;
using VYRListValVYRUnicodeString = VYRList<VYRUnicodeString>;
