// One paste, from a selection straight to a target, in the phases that all documents share. A feature may delete
// itself in any phase, and is skipped from then on.
#pragma once

#include "host/features/paste/VYRICutAndPastable.h"

class VYRPaste {
 public:
  // The target is the feature under which the copies go, or a container.
  VYRPaste(VYRListValVYRBaseUnknown_var selection, VYRBaseUnknown_var target, VYRFormat format = VYRFormat::Direct());

  // Extracts what the selection needs, copies it and mends the links. E_FAIL when nothing could be copied.
  HRESULT Copy();
  // Aggregates the copies that the host places, and post-processes those that came with their father.
  void Place();
  // Makes it a cut. Call it after Place: the original of a copy that the target refused stays.
  void DeleteOriginals();
  // Takes back what came along, for a paste of which nothing selected is left.
  void DeleteCopies();

  // The live copies of the selected features that did not come with their father, in the order of the selection.
  VYRListValVYRBaseUnknown_var ListSelectedCopies() const;
  // All live copies, descendants included.
  VYRListValVYRBaseUnknown_var ListCopies() const;
  const VYRBaseUnknown_Associations& GetAssociations() const { return associations_; }

 private:
  VYRListValVYRBaseUnknown_var Extract() const;
  bool IsRoot(const VYRBaseUnknown_var& copy) const { return roots_.contains(copy); }

  VYRListValVYRBaseUnknown_var selection_;
  VYRBaseUnknown_var target_;
  VYRFormat format_;
  VYRBaseUnknown_Associations associations_;
  std::unordered_set<VYRBaseUnknown_var> roots_;
};
