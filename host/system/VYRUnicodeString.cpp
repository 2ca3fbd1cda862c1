#include "host/system/VYRUnicodeString.h"

#include <algorithm>
#include <bit>
#include <ostream>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t code) { return code >= kFirstHighSurrogate && code <= kLastSurrogate; }

// Takes one code point off the front of UTF-8 text. Malformed input reads as the replacement character.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t code = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, kFirstSupplementary};
  return code < kSmallestOfLength[length] || code > kLastCodePoint || IsSurrogate(code) ? kReplacement : code;
}

char32_t TakeCodePoint(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  if (first >= kFirstLowSurrogate || text.empty()) return kReplacement;
  const char32_t second = text.front();
  if (second < kFirstLowSurrogate || second > kLastSurrogate) return kReplacement;
  text.remove_prefix(1);
  return kFirstSupplementary + ((first - kFirstHighSurrogate) << 10) + (second - kFirstLowSurrogate);
}

void AppendCodePoint(std::u16string& text, char32_t code) {
  if (code < kFirstSupplementary) {
    text += static_cast<char16_t>(code);
    return;
  }
  code -= kFirstSupplementary;
  text += static_cast<char16_t>(kFirstHighSurrogate + (code >> 10));
  text += static_cast<char16_t>(kFirstLowSurrogate + (code & 0x3FF));
}

void AppendCodePoint(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
    return;
  }
  const int trailing = code < 0x800 ? 1 : code < kFirstSupplementary ? 2 : 3;
  text += static_cast<char>(0xFF80U >> trailing | code >> (6 * trailing));
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

}  // namespace

VYRUnicodeString::VYRUnicodeString(const char* text) : VYRUnicodeString(std::string_view(text ? text : "")) {}

VYRUnicodeString::VYRUnicodeString(const char16_t* text) : units_(text ? text : u"") {}

VYRUnicodeString::VYRUnicodeString(std::string_view text) {
  units_.reserve(text.size());
  while (!text.empty()) AppendCodePoint(units_, TakeCodePoint(text));
}

VYRUnicodeString VYRUnicodeString::FromNumber(int number) { return std::to_string(number); }

std::string VYRUnicodeString::ConvertToChar() const {
  std::string text;
  text.reserve(units_.size());
  for (std::u16string_view rest = units_; !rest.empty();) AppendCodePoint(text, TakeCodePoint(rest));
  return text;
}

int VYRUnicodeString::SearchSubString(const VYRUnicodeString& part, int from) const {
  const std::size_t position = units_.find(part.units_, std::max(from, 0));
  return position == std::u16string::npos ? kNotFound : static_cast<int>(position);
}

VYRUnicodeString VYRUnicodeString::SubString(int from, int length) const {
  if (from < 0 || from > GetLengthInChar() || length < 0) return {};
  return units_.substr(from, length);
}

VYRUnicodeString& VYRUnicodeString::Append(const VYRUnicodeString& tail) {
  units_ += tail.units_;
  return *this;
}

std::ostream& operator<<(std::ostream& stream, const VYRUnicodeString& text) { return stream << text.ConvertToChar(); }
