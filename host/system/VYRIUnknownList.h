#pragma once

#include <vector>

#include "host/system/VYRHandle.h"

// The list of components that the public interfaces hand out. Unlike the other lists it counts from 0.
struct VYRIUnknownList : virtual VYRBaseUnknown {
  virtual int Count() const = 0;
  // Null outside the list.
  virtual VYRBaseUnknown_var Item(int index) const = 0;
  // Inserts before the item at the index, or appends when there is none. E_INVALIDARG for a negative index.
  virtual HRESULT Add(int index, const VYRBaseUnknown_var& item) = 0;
  // For range-for.
  virtual const std::vector<VYRBaseUnknown_var>& Items() const = 0;
};
using VYRIUnknownList_var = VYRHandle<VYRIUnknownList>;

// Holds a reference to each of its items.
class VYRIUnknownListImpl : public VYRIUnknownList {
 public:
  VYRIUnknownListImpl() = default;
  template <class Range>
  explicit VYRIUnknownListImpl(const Range& items) : items_(items.begin(), items.end()) {}

  int Count() const override;
  VYRBaseUnknown_var Item(int index) const override;
  HRESULT Add(int index, const VYRBaseUnknown_var& item) override;
  const std::vector<VYRBaseUnknown_var>& Items() const override { return items_; }

 private:
  std::vector<VYRBaseUnknown_var> items_;
};
