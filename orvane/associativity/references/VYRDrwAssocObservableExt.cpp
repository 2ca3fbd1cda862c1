/*
 * Keeps the listeners of a dimension and calls them when it changes. One map orders them by rank
 * and the other finds the rank from the serial, so both have to change together. Dead listeners
 * are dropped when a notification comes across them.
 */
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwAssociative.h"
#include "host/system/VYRRegistration.h"
#include "orvane/associativity/references/VYRIDrwAssociativeListener.h"
#include "orvane/support/VYRAssert.h"

namespace {

// The listeners of a dimension. They are held weakly, and the newest is called first.
class VYRDrwAssocObservableExt final : public VYRIDrwAssociativeObservable {
 public:
  HRESULT AddAssociativeListener(const VYRBaseUnknown_var& listener) override {
    if (!listener.Answers<VYRIDrwAssociativeListener>()) return E_INVALIDARG;
    const std::uint64_t serial = listener->GetSerial();
    // A listener that is added twice keeps its first rank, though the counter moves on. Adding A,
    // B, A, C gives ranks 1, 2 and 4, and the calls go to C, B, A.
    if (rankBySerial_.emplace(serial, ++lastRank_).second) listeners_[lastRank_] = {listener, serial};
    return S_OK;
  }

  HRESULT RemoveAssociativeListener(const VYRBaseUnknown_var& listener) override {
    if (!listener.Answers<VYRIDrwAssociativeListener>()) return E_INVALIDARG;
    Forget(listener->GetSerial());
    return S_OK;
  }

  // The rebuild that a listener starts may remove any listener, so the walk looks each one up again.
  HRESULT NotifyAssociativeListeners() override {
    // A listener may release the last outside handle to this object during the walk.
    const VYRBaseUnknown_var keepAlive(this);
    // The walk runs over a copy of the ranks, so listeners may come and go meanwhile. One added
    // during the walk waits for the next notification.
    std::vector<Rank> ranks;
    for (const auto& entry : listeners_) ranks.push_back(entry.first);
    for (auto rank = ranks.rbegin(); rank != ranks.rend(); ++rank) {
      if (const auto found = listeners_.find(*rank); found != listeners_.end()) Notify(found->second);
    }
    return S_OK;
  }

 private:
  using Rank = std::uint64_t;

  struct Entry {
    VYRWeak<VYRBaseUnknown> listener;
    // Kept beside the weak handle because a listener that is gone can no longer be asked for it.
    std::uint64_t serial = 0;
  };

  void Notify(const Entry& entry) {
    // The strong handle keeps the listener alive until its callback returns.
    const VYRBaseUnknown_var object = entry.listener.Lock();
    if (!object) return Forget(entry.serial);
    if (const VYRIDrwAssociativeListener_var listener(object); VYRCheckHandle(listener))
      listener->OnAssociativeChange();
  }

  void Forget(std::uint64_t serial) {
    if (const auto rank = rankBySerial_.extract(serial)) listeners_.erase(rank.mapped());
  }

  std::map<Rank, Entry> listeners_;
  std::unordered_map<std::uint64_t, Rank> rankBySerial_;
  Rank lastRank_ = 0;
};

const VYRRegistration<VYRDrwAssocObservableExt, VYRIDrwAssociativeObservable> registration{VYRClassKind::kDataExtension,
                                                                                           DfDrwDimension};

}  // namespace
