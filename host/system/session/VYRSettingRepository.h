#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "host/system/VYRUnicodeString.h"

// Both exist, empty, at the start of a session.
inline constexpr std::string_view kDraftingOptions = "DraftingOptions";
inline constexpr std::string_view kDraftingSession = "DraftingSession";

// A named set of the user's choices. The session owns the repositories, and keeps them in memory only.
class VYRSettingRepository {
 public:
  using Value = std::variant<int, double, VYRUnicodeString>;

  // Null when there is no such repository.
  static VYRSettingRepository* GetRepository(std::string_view name);
  // Answers the existing one, if there is one.
  static VYRSettingRepository& CreateRepository(std::string_view name);
  static void RemoveRepository(std::string_view name);

  // These answer whether they read, and leave the value as it was when the key is missing or of another type.
  // An integer also reads as a real.
  bool ReadSetting(std::string_view key, int& value) const;
  bool ReadSetting(std::string_view key, double& value) const;
  bool ReadSetting(std::string_view key, VYRUnicodeString& value) const;

  template <class T>
  T ReadSettingOr(std::string_view key, T preset) const {
    ReadSetting(key, preset);
    return preset;
  }

  void WriteSetting(std::string_view key, Value value);

  // Accepts what was written so far.
  void SaveRepository() { hasUnsavedChanges_ = false; }
  bool HasUnsavedChanges() const { return hasUnsavedChanges_; }

  // Preferences are the settings that hold a text.
  static VYRSettingRepository* GetPreferenceRepository(std::string_view name) { return GetRepository(name); }
  bool ReadPreference(std::string_view key, VYRUnicodeString& value) const { return ReadSetting(key, value); }
  void WritePreference(std::string_view key, const VYRUnicodeString& value) { WriteSetting(key, value); }

 private:
  template <class Stored, class Wanted>
  bool Read(std::string_view key, Wanted& value) const;

  std::map<std::string, Value, std::less<>> values_;
  bool hasUnsavedChanges_ = false;
};

// The preset when the option or its whole repository is missing.
inline int VYRReadDraftingOption(std::string_view key, int preset) {
  const VYRSettingRepository* options = VYRSettingRepository::GetRepository(kDraftingOptions);
  return options != nullptr ? options->ReadSettingOr(key, preset) : preset;
}

using VYRSysPreferenceRepository = VYRSettingRepository;
