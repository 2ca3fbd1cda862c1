#pragma once

#include <map>
#include <string>

// The session's record and replay service. A capture notes under a key which level of a behaviour the software has,
// so that the replay of an older record can ask for the older behaviour.
class VYRRecord {
 public:
  enum class Mode { kNone, kCapture, kReplay };

  // Null unless the session is captured or replayed.
  static VYRRecord* GetMain();
  // The levels outlast a change of mode: a replay sees those of the capture before it.
  static void SetMode(Mode mode);

  bool IsCapturing() const { return mode_ == Mode::kCapture; }
  bool IsReplaying() const { return mode_ == Mode::kReplay; }

  void SetSoftwareLevel(const std::string& key, int level) { levels_[key] = level; }
  // 0 for a key that the record does not hold.
  int GetRecordedLevel(const std::string& key) const;

 private:
  Mode mode_ = Mode::kNone;
  std::map<std::string, int> levels_;
};
