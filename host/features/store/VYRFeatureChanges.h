// Inside the feature store: the four elementary changes of a feature. Each is its own inverse, so making a change,
// undoing it and redoing it are one operation.
#pragma once

#include "host/features/store/VYRFeature.h"
#include "host/features/undo/VYRJournal.h"
#include "host/system/VYRFaultPoint.h"

// Exchanges an attribute's value with the one that it holds.
class VYRFeature::ValueChange final : public VYRChange {
 public:
  ValueChange(VYRFeature& feature, const Attribute& attribute)
      : VYRChange(&feature),
        owner_(feature),
        key_(attribute.info.key),
        value_(attribute.value),
        flags_(attribute.flags) {}

  void Toggle() override {
    Attribute& attribute = *owner_.Find(key_);
    std::swap(attribute.value, value_);
    std::swap(attribute.flags, flags_);
    owner_.NoteWrite(attribute);
  }

 private:
  VYRFeature& owner_;
  VYRAttrKey key_;
  Value value_;
  std::uint8_t flags_;
};

// Moves one link into its attribute, or out of it.
class VYRFeature::LinkChange final : public VYRChange {
 public:
  LinkChange(VYRFeature& source, const VYRAttrInfo& attribute, const VYRBaseUnknown_var& target, bool owns,
             const VYRLink* next)
      : VYRChange(&source, Kind::kLink), link_(loose_.emplace_back(source, attribute, target, owns)), next_(next) {}
  LinkChange(VYRFeature& source, VYRLink& link) : VYRChange(&source, Kind::kLink), link_(link) {}

  void Toggle() override {
    VYRFeature& source = link_.GetSource();
    Attribute& attribute = *source.Find(link_.GetKey());
    if (!attribute.links) attribute.links = std::make_unique<VYRLinkList>();
    if (link_.IsActive()) {
      next_ = attribute.links->After(link_);
      attribute.links->Extract(link_, loose_);
    } else {
      attribute.links->Insert(loose_, next_);
    }
    source.NoteWrite(attribute);
  }

  VYRBaseUnknown_var GetMovedChild() const override { return link_.Owns() ? link_.GetFeature() : nullptr; }

 private:
  VYRLink::Chain loose_;
  VYRLink& link_;
  // Changes are replayed in strict order, so the neighbour is back in the list whenever this link returns.
  const VYRLink* next_ = nullptr;
};

// Adds an attribute, or takes away one that holds no link.
class VYRFeature::AttributeChange final : public VYRChange {
 public:
  AttributeChange(VYRFeature& feature, const VYRAttrInfo& added)
      : VYRChange(&feature), owner_(feature), index_(std::ssize(feature.attributes_)), loose_({added, {}, {}}) {}
  AttributeChange(VYRFeature& feature, std::ptrdiff_t removed)
      : VYRChange(&feature), owner_(feature), index_(removed) {}

  void Toggle() override {
    std::vector<Attribute>& attributes = owner_.attributes_;
    if (loose_) {
      attributes.insert(attributes.begin() + index_, std::move(*loose_));
      loose_.reset();
    } else {
      loose_ = std::move(attributes[index_]);
      attributes.erase(attributes.begin() + index_);
    }
  }

 private:
  VYRFeature& owner_;
  std::ptrdiff_t index_;
  std::optional<Attribute> loose_;
};

// A creation or a deletion.
class VYRFeature::LifeChange final : public VYRChange {
 public:
  explicit LifeChange(VYRFeature& feature) : VYRChange(&feature, Kind::kLife), owner_(feature) {}

  void Toggle() override { owner_.SetDeleted(!owner_.deleted_); }

 private:
  VYRFeature& owner_;
};

template <class Change, class... Arguments>
void VYRFeature::Apply(Arguments&&... arguments) {
  VYRFaultPoint::Pass();
  if (VYRJournal* const journal = GetRecordingJournal()) {
    auto change = std::make_unique<Change>(*this, std::forward<Arguments>(arguments)...);
    change->Toggle();
    journal->Record(std::move(change));
  } else {
    Change(*this, std::forward<Arguments>(arguments)...).Toggle();
  }
}
