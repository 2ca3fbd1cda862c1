#include "host/system/VYRRecord.h"

#include "host/system/session/VYRSessionReset.h"

namespace {
VYRRecord& Record() {
  static VYRRecord record;
  return record;
}

const VYRSessionReset reset{[] { Record() = {}; }};
}  // namespace

VYRRecord* VYRRecord::GetMain() { return Record().mode_ == Mode::kNone ? nullptr : &Record(); }

void VYRRecord::SetMode(Mode mode) { Record().mode_ = mode; }

int VYRRecord::GetRecordedLevel(const std::string& key) const {
  const auto found = levels_.find(key);
  return found == levels_.end() ? 0 : found->second;
}
