/*
 * Keeps the session's repositories in one map by name and reads typed values out of them. A
 * pointer from GetRepository stays valid while other repositories come and go, but not after its
 * own is removed or the session is reset.
 */
#include "host/system/session/VYRSettingRepository.h"

#include <utility>

#include "host/system/session/VYRSessionReset.h"

namespace {
using RepositoryMap = std::map<std::string, VYRSettingRepository, std::less<>>;

RepositoryMap InitialRepositories() {
  return {{std::string(kDraftingOptions), {}}, {std::string(kDraftingSession), {}}};
}

RepositoryMap& Repositories() {
  static RepositoryMap repositories = InitialRepositories();
  return repositories;
}

// Replaces the whole map: added repositories go, and the two initial ones are empty again.
const VYRSessionReset reset{[] { Repositories() = InitialRepositories(); }};
}  // namespace

VYRSettingRepository* VYRSettingRepository::GetRepository(std::string_view name) {
  const auto found = Repositories().find(name);
  return found == Repositories().end() ? nullptr : &found->second;
}

VYRSettingRepository& VYRSettingRepository::CreateRepository(std::string_view name) {
  // A missing repository is created empty; an existing one keeps its settings.
  return Repositories()[std::string(name)];
}

void VYRSettingRepository::RemoveRepository(std::string_view name) { Repositories().erase(std::string(name)); }

// Stored is the type held in the variant, Wanted that of the caller. They differ only where an
// integer is read as a real.
template <class Stored, class Wanted>
bool VYRSettingRepository::Read(std::string_view key, Wanted& value) const {
  const auto found = values_.find(key);
  // Both checks come before the assignment, so a failed read leaves the value alone. ReadSettingOr
  // relies on this to return its preset.
  if (found == values_.end() || !std::holds_alternative<Stored>(found->second)) return false;
  value = std::get<Stored>(found->second);
  return true;
}

bool VYRSettingRepository::ReadSetting(std::string_view key, int& value) const { return Read<int>(key, value); }

bool VYRSettingRepository::ReadSetting(std::string_view key, double& value) const {
  // A stored 3 reads as 3.0, but a stored 2.5 does not read as an integer.
  return Read<double>(key, value) || Read<int>(key, value);
}

bool VYRSettingRepository::ReadSetting(std::string_view key, VYRUnicodeString& value) const {
  return Read<VYRUnicodeString>(key, value);
}

void VYRSettingRepository::WriteSetting(std::string_view key, Value value) {
  // The new value may change the type of the key, after which reads of the old type fail.
  values_.insert_or_assign(std::string(key), std::move(value));
  hasUnsavedChanges_ = true;
}
