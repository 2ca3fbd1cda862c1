#pragma once

#include <utility>
#include <vector>

#include "host/features/VYRDocument.h"
#include "host/solid/vault/VYRTime.h"

// The other documents that a text takes parameters from. Indexes count from 0.
class VYRDrwTextExternalLinksInfos {
 public:
  void AddLink(const VYRIDocId_var& document, const VYRTime& timeStamp) { links_.emplace_back(document, timeStamp); }

  HRESULT GetNbLinks(int& count) const {
    count = static_cast<int>(links_.size());
    return S_OK;
  }

  // The time stamp of a document outside the vault is all zeros. E_INVALIDARG for an index without a link.
  HRESULT GetLink(int index, VYRIDocId_var& document, VYRTime& timeStamp) const {
    if (index < 0 || std::cmp_greater_equal(index, links_.size())) return E_INVALIDARG;
    const auto& link = links_[static_cast<std::size_t>(index)];
    document = link.first;
    timeStamp = link.second;
    return S_OK;
  }

 private:
  std::vector<std::pair<VYRIDocId_var, VYRTime>> links_;
};
