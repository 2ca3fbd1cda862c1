#include "host/system/VYRIUnknownList.h"

#include <algorithm>

int VYRIUnknownListImpl::Count() const { return static_cast<int>(items_.size()); }

VYRBaseUnknown_var VYRIUnknownListImpl::Item(int index) const {
  return index >= 0 && index < Count() ? items_[index] : nullptr;
}

HRESULT VYRIUnknownListImpl::Add(int index, const VYRBaseUnknown_var& item) {
  if (index < 0) return E_INVALIDARG;
  items_.insert(items_.begin() + std::min(index, Count()), item);
  return S_OK;
}
