// Interned names. Making one from text costs a hash look-up; copying and comparing cost a pointer. Keep a name that is
// used often in a constant.
#pragma once

#include <string>
#include <string_view>

#include "host/system/VYRUnicodeString.h"

// The one copy of a text, which lives as long as the process; null for the empty text.
const std::string* VYRIntern(std::string_view text);

// The tag keeps late types, attribute keys and event names from being mixed.
template <class Tag>
class VYRName {
 public:
  constexpr VYRName() = default;
  VYRName(std::string_view text) : text_(VYRIntern(text)) {}
  VYRName(const char* text) : VYRName(std::string_view(text)) {}
  VYRName(const std::string& text) : VYRName(std::string_view(text)) {}
  VYRName(const VYRUnicodeString& text) : VYRName(text.ConvertToChar()) {}

  std::string_view Text() const { return text_ ? std::string_view(*text_) : std::string_view(); }
  // False for the empty name, which stands for "none".
  explicit operator bool() const { return text_ != nullptr; }
  friend bool operator==(const VYRName&, const VYRName&) = default;

 private:
  friend struct std::hash<VYRName>;
  const std::string* text_ = nullptr;
};

template <class Tag>
struct std::hash<VYRName<Tag>> {
  std::size_t operator()(const VYRName<Tag>& name) const { return std::hash<const std::string*>{}(name.text_); }
};

// The name of a type of object, such as "DrwAxisLine", by which extensions attach to it.
using VYRLateType = VYRName<struct VYRLateTypeTag>;
