// The input of the attribute fuzzer: the name of a sample drawing, then one edit of a stored attribute on each line.
//
//   axes
//   DrwThread#0 CoordVectList set 3 1e300      the third item of a list, or with 0 a single value
//   DrwThread#0 OverRunList size 7 0.5         cuts the list, or pads it with the value; the size 0 unsets
//   DrwThread#0 DirectionRefElt set 0 View#1   a link
//
// Features go by late type and rank, so that a kept input still means the same when the catalog grows.
#pragma once

#include <iosfwd>
#include <string>

#include "host/features/VYRISpecAttrAccess.h"

struct AttributeEdit {
  std::string feature;
  std::string key;
  bool resizes = false;
  int number = 0;
  std::string value;
};

std::istream& operator>>(std::istream& in, AttributeEdit& edit);
std::ostream& operator<<(std::ostream& out, const AttributeEdit& edit);

// The features that a document holds now, with the names that edits use.
class NamedFeatures {
 public:
  struct Entry {
    std::string name;
    VYRISpecObject_var feature;
  };

  explicit NamedFeatures(const VYRDocument& document);

  // Oldest first within a container.
  const std::vector<Entry>& List() const { return entries_; }
  VYRISpecObject_var Find(const std::string& name) const;
  // Writes straight to the store, as a damaged file would. An edit that names nothing does nothing.
  void Apply(const AttributeEdit& edit) const;

 private:
  HRESULT Write(VYRISpecAttrAccess& store, const VYRAttrInfo& attribute, int position, const std::string& value) const;

  std::vector<Entry> entries_;
};
