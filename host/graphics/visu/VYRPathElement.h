#pragma once

#include <vector>

#include "host/system/VYRHandle.h"

// A selection: the objects from the outermost one down to what was selected. The innermost level may have several
// objects, which are brothers.
class VYRPathElement {
 public:
  VYRPathElement() = default;
  explicit VYRPathElement(const VYRBaseUnknown_var& root) { AddChildElement(root); }

  // Both ignore null.
  void AddChildElement(const VYRBaseUnknown_var& object) {
    if (object) levels_.push_back({object});
  }
  void AddBrotherElement(const VYRBaseUnknown_var& object) {
    if (levels_.empty()) return AddChildElement(object);
    if (object) levels_.back().push_back(object);
  }

  const std::vector<std::vector<VYRBaseUnknown_var>>& GetLevels() const { return levels_; }
  // The first object of the innermost level, or null.
  VYRBaseUnknown_var GetLeaf() const { return levels_.empty() ? nullptr : levels_.back().front(); }

  // The innermost object that answers the interface, or null.
  template <class Interface>
  VYRHandle<Interface> FindElement() const {
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
      for (const VYRBaseUnknown_var& object : *level) {
        if (VYRHandle<Interface> answer(object); answer) return answer;
      }
    }
    return nullptr;
  }

 private:
  std::vector<std::vector<VYRBaseUnknown_var>> levels_;
};
