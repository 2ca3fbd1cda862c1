/*
 * Keeps two tables in step: entries by ascending rank, which is the calling order, and ranks by
 * the observer's serial. Add and Remove change both, and Visit also drops the entries whose
 * observer has died.
 */
#include "host/system/events/VYRObserverSet.h"

bool VYRObserverList::Add(const VYRBaseUnknown_var& observer) {
  if (!observer || Contains(observer)) return false;
  rankBySerial_.emplace(observer->GetSerial(), ++lastRank_);
  observers_.emplace_hint(observers_.end(), lastRank_, Entry{observer, observer->GetSerial()});
  return true;
}

bool VYRObserverList::Remove(const VYRBaseUnknown_var& observer) {
  if (!Contains(observer)) return false;
  observers_.erase(rankBySerial_.extract(observer->GetSerial()).mapped());
  return true;
}

bool VYRObserverList::Contains(const VYRBaseUnknown_var& observer) const {
  return observer && rankBySerial_.contains(observer->GetSerial());
}

void VYRObserverList::Visit(const std::function<void(const VYRBaseUnknown_var&)>& visit) {
  // Ranks only grow: if 3 is the last one now, an observer added during a visit gets 4 and waits.
  const std::uint64_t lastRankOfRound = lastRank_;
  // No iterator is kept over a visit, which may change the set in any way.
  for (auto next = observers_.begin(); next != observers_.end() && next->first <= lastRankOfRound;) {
    const std::uint64_t rank = next->first;
    if (const VYRBaseUnknown_var observer = next->second.observer.Lock(); !observer) {
      // A dead observer can't be asked for its serial, so the entry holds a copy.
      rankBySerial_.erase(next->second.serial);
      observers_.erase(next);
    } else if (!observer->IsNull()) {
      visit(observer);
    }
    // Searching by rank works even if the visit removed this very entry.
    next = observers_.upper_bound(rank);
  }
}
