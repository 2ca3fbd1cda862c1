#pragma once

// The level of the annotation modeller that a computation asks for. This host has one level, so it is only carried.
class VYRAnnConfiguration {
 public:
  static constexpr int kLatestLevel = -1;
  static const VYRAnnConfiguration AnnRLTConfig;

  constexpr explicit VYRAnnConfiguration(int level = kLatestLevel, int mode = 0, int options = 0)
      : level_(level), mode_(mode), options_(options) {}

  constexpr int GetLevel() const { return level_; }
  constexpr bool operator==(const VYRAnnConfiguration&) const = default;

 private:
  int level_;
  int mode_;
  int options_;
};

inline constexpr VYRAnnConfiguration VYRAnnConfiguration::AnnRLTConfig{};
