/*
 * Ties the life of a link to its target: the constructor registers the link with the target
 * feature and the destructor takes it off. SetActive keeps the target's owner and instance count
 * in step with the link's state. Insert and Extract splice the list node between an attribute and
 * a loose chain, so the link's address and the iterators it stores stay valid.
 */
#include "host/features/store/VYRLink.h"

#include <cstdlib>

#include "host/features/store/VYRFeature.h"

VYRLink::VYRLink(VYRFeature& source, const VYRAttrInfo& attribute, const VYRBaseUnknown_var& target, bool owns)
    : source_(source),
      feature_(VYRFeature::Of(target)),
      key_(attribute.key),
      internal_(attribute.quality == VYRAttrInOut::kInternal),
      owns_(owns) {
  if (feature_ == nullptr) {
    otherTarget_ = target;
  } else {
    placeAtTarget_ = feature_->incomingLinks_.insert(feature_->incomingLinks_.end(), this);
  }
}

VYRLink::~VYRLink() {
  // Comes first because it still writes to the target, so feature_ must be alive or null here.
  SetActive(false);
  if (feature_ != nullptr) feature_->incomingLinks_.erase(placeAtTarget_);
}

VYRBaseUnknown* VYRLink::Resolve() const {
  VYRBaseUnknown* const target = feature_ != nullptr ? feature_ : otherTarget_.get();
  return target != nullptr && !target->IsNull() ? target : nullptr;
}

std::uint64_t VYRLink::GetTimeOfTarget() const {
  return feature_ != nullptr ? feature_->modifiedAt_ : targetDeletedAt_;
}

void VYRLink::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (owns_ && feature_ != nullptr) {
    // Deactivation clears the owner whichever link set it, so a child's old owning link must go
    // inactive before its new one goes active.
    feature_->owningLink_ = active ? this : nullptr;
    feature_->owningFather_ = active ? &source_ : nullptr;
  }
  Recount();
}

void VYRLink::Recount() {
  const bool counts = active_ && key_ == VYRFeature::ReferenceKey() && !source_.deleted_;
  // The exchange makes repeated calls harmless: the count moves only when the answer changes.
  if (std::exchange(countsAsInstance_, counts) == counts || feature_ == nullptr) return;
  feature_->instanceCount_ += counts ? 1 : -1;
}

VYRLink& VYRLinkList::At(int position) {
  if (position < 1 || position > Size()) ThrowErrorOutOfRange(position, Size());
  // With 10 links and the cursor at 6, position 7 is 1 step from the cursor, 6 from the front and
  // 3 from the back, so the cursor stays. Without a cursor the distance is Size(), which makes one
  // of the ends win and sets cursor_.
  const int fromCursor = cursorPosition_ == 0 ? Size() : std::abs(position - cursorPosition_);
  if (position - 1 <= std::min(fromCursor, Size() - position)) {
    cursor_ = links_.begin();
    cursorPosition_ = 1;
  } else if (Size() - position < fromCursor) {
    cursor_ = std::prev(links_.end());
    cursorPosition_ = Size();
  }
  std::advance(cursor_, position - cursorPosition_);
  cursorPosition_ = position;
  return *cursor_;
}

VYRLink* VYRLinkList::After(const VYRLink& link) {
  const auto next = std::next(link.placeInChain_);
  return next == links_.end() ? nullptr : &*next;
}

void VYRLinkList::Insert(VYRLink::Chain& loose, const VYRLink* next) {
  VYRLink& link = loose.front();
  link.placeInChain_ = loose.begin();
  links_.splice(next != nullptr ? next->placeInChain_ : links_.end(), loose);
  link.SetActive(true);
  // Positions after the inserted link have shifted, so the remembered number may no longer match.
  cursorPosition_ = 0;
}

void VYRLinkList::Extract(VYRLink& link, VYRLink::Chain& loose) {
  link.SetActive(false);
  loose.splice(loose.end(), links_, link.placeInChain_);
  cursorPosition_ = 0;
}
