#pragma once

#include <string>

#include "host/system/VYRUnicodeString.h"

// A narrow text of limited size. A longer one is cut after the last whole character that fits.
template <std::size_t kMaxBytes>
class VYRPatternName {
 public:
  VYRPatternName& operator=(const VYRUnicodeString& text) {
    bytes_ = text.ConvertToChar();
    if (bytes_.size() > kMaxBytes) {
      std::size_t end = kMaxBytes;
      while (end > 0 && ContinuesCharacter(bytes_[end])) --end;
      bytes_.resize(end);
    }
    return *this;
  }

  bool IsEmpty() const { return bytes_.empty(); }
  VYRUnicodeString GetText() const { return bytes_; }

 private:
  static bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

  std::string bytes_;
};
