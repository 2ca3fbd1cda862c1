// Observers of one kind, held weakly and called in the order in which they were added. The rules are those of
// callbacks: one that is removed meanwhile is not called, one that is added waits for the next round, and a dead or
// deleted one is skipped.
#pragma once

#include <functional>
#include <map>
#include <unordered_map>

#include "host/system/VYRHandle.h"

// The part of VYRObserverSet that does not depend on the observers' interface.
class VYRObserverList {
 public:
  // False when the observer is null or was there already.
  bool Add(const VYRBaseUnknown_var& observer);
  // False when the observer was not there.
  bool Remove(const VYRBaseUnknown_var& observer);
  bool Contains(const VYRBaseUnknown_var& observer) const;
  bool IsEmpty() const { return observers_.empty(); }

 protected:
  void Visit(const std::function<void(const VYRBaseUnknown_var&)>& visit);

 private:
  struct Entry {
    VYRWeak<VYRBaseUnknown> observer;
    std::uint64_t serial;
  };

  std::map<std::uint64_t, Entry> observers_;
  std::unordered_map<std::uint64_t, std::uint64_t> rankBySerial_;
  std::uint64_t lastRank_ = 0;
};

template <class Observer>
class VYRObserverSet : public VYRObserverList {
 public:
  // Calls notify(Observer&) for each. The caller keeps the owner of the set alive meanwhile.
  template <class Notify>
  void ForEach(Notify notify) {
    Visit([&notify](const VYRBaseUnknown_var& component) {
      if (const VYRHandle<Observer> observer(component); observer) notify(*observer);
    });
  }
};
