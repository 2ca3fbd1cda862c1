#pragma once

#include <sstream>
#include <string>
#include <string_view>

// A named channel of diagnostics, written to the standard error stream. A channel is silent unless an environment
// variable of its name is defined or it is captured. It passes the lines whose level is not above its own.
class VYRTrace {
 public:
  VYRTrace(std::string name, std::string comment, int level);

  const std::string& GetName() const { return name_; }
  const std::string& GetComment() const { return comment_; }
  int GetLevel() const { return level_; }
  bool IsActive() const;

  // Writes the pieces as one line of level 1: trace.Write("cpu=", cpu).
  template <class... Pieces>
  void Write(const Pieces&... pieces) const {
    WriteAtLevel(1, pieces...);
  }

  template <class... Pieces>
  void WriteAtLevel(int level, const Pieces&... pieces) const {
    if (level > level_ || !IsActive()) return;
    std::ostringstream line;
    (line << ... << pieces);
    Emit(line.str());
  }

 private:
  void Emit(std::string line) const;

  std::string name_;
  std::string comment_;
  int level_;
};

// Switches one channel on and takes its lines, without the channel's comment, for as long as it lives.
class VYRTraceCapture {
 public:
  explicit VYRTraceCapture(std::string channel);
  ~VYRTraceCapture();
  VYRTraceCapture(const VYRTraceCapture&) = delete;
  VYRTraceCapture& operator=(const VYRTraceCapture&) = delete;

  const std::string& GetChannel() const { return channel_; }
  const std::string& GetText() const { return text_; }

 private:
  friend class VYRTrace;

  std::string channel_;
  std::string text_;
};
