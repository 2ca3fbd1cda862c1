// Inside the feature store: one link from an attribute to its target, and the links of one attribute.
//
// A link is known to its target, so finding who points at a feature, and cutting a child from its father, cost no
// search. It does not keep a feature alive, and reads null while that feature is deleted; nothing has to be rewritten
// when a deletion is done or undone.
#pragma once

#include <list>

#include "host/features/VYRAttribute.h"
#include "host/system/VYRHandle.h"

class VYRFeature;

class VYRLink {
 public:
  // Links never move in memory: they are spliced between an attribute and the undo journal.
  using Chain = std::list<VYRLink>;

  VYRLink(VYRFeature& source, const VYRAttrInfo& attribute, const VYRBaseUnknown_var& target, bool owns);
  VYRLink(const VYRLink&) = delete;
  VYRLink& operator=(const VYRLink&) = delete;
  ~VYRLink();

  VYRFeature& GetSource() const { return source_; }
  VYRAttrKey GetKey() const { return key_; }
  bool IsInternal() const { return internal_; }
  bool Owns() const { return owns_; }
  // False while the journal holds the link in place of its attribute.
  bool IsActive() const { return active_; }

  // The target when it is a feature, deleted or not.
  VYRFeature* GetFeature() const { return feature_; }
  // The target as users see it.
  VYRBaseUnknown* Resolve() const;
  // When the target was last modified or deleted, even if its object is gone since; 0 for what is no feature.
  std::uint64_t GetTimeOfTarget() const;

 private:
  friend class VYRLinkList;
  friend class VYRFeature;

  void SetActive(bool active);
  // Keeps the target's count of instances true when the link or its source comes or goes.
  void Recount();

  VYRFeature& source_;
  VYRFeature* feature_;
  VYRBaseUnknown_var otherTarget_;
  VYRAttrKey key_;
  Chain::iterator placeInChain_;
  std::list<VYRLink*>::iterator placeAtTarget_;
  std::uint64_t targetDeletedAt_ = 0;
  bool internal_;
  bool owns_;
  bool active_ = false;
  bool countsAsInstance_ = false;
};

class VYRLinkList {
 public:
  int Size() const { return static_cast<int>(links_.size()); }
  // Walks from the nearer end or from the position last asked for, so that a loop over positions is linear.
  VYRLink& At(int position);
  // Null at the end.
  VYRLink* After(const VYRLink& link);

  // Moves the only link of `loose` in front of `next`, or to the end for null.
  void Insert(VYRLink::Chain& loose, const VYRLink* next);
  void Extract(VYRLink& link, VYRLink::Chain& loose);

  auto begin() const { return links_.begin(); }
  auto end() const { return links_.end(); }

 private:
  VYRLink::Chain links_;
  VYRLink::Chain::iterator cursor_;
  int cursorPosition_ = 0;  // 0 while there is no cursor
};
