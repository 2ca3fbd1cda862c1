// The string of every name, attribute text and message: UTF-16 units, with positions that count from 0.
// Narrow text is UTF-8 in both directions.
#pragma once

#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>

class VYRUnicodeString {
 public:
  // What Compare answers for equal strings.
  static constexpr int kEqual = 2;
  // What SearchSubString answers when it finds nothing.
  static constexpr int kNotFound = -1;

  VYRUnicodeString() = default;
  // A null pointer is the empty text.
  VYRUnicodeString(const char* text);
  VYRUnicodeString(const char16_t* text);
  VYRUnicodeString(std::string_view text);
  VYRUnicodeString(const std::string& text) : VYRUnicodeString(std::string_view(text)) {}
  VYRUnicodeString(std::u16string text) : units_(std::move(text)) {}

  static VYRUnicodeString FromNumber(int number);

  int GetLengthInChar() const { return static_cast<int>(units_.size()); }
  bool IsEmpty() const { return units_.empty(); }
  const std::u16string& Units() const { return units_; }
  std::string ConvertToChar() const;

  // kEqual for equal strings, otherwise 0.
  int Compare(const VYRUnicodeString& other) const { return *this == other ? kEqual : 0; }
  int SearchSubString(const VYRUnicodeString& part, int from = 0) const;
  bool Contains(const VYRUnicodeString& part) const { return SearchSubString(part) != kNotFound; }
  bool StartsWith(const VYRUnicodeString& part) const { return units_.starts_with(part.units_); }
  bool EndsWith(const VYRUnicodeString& part) const { return units_.ends_with(part.units_); }
  // The part of the range that lies within the string.
  VYRUnicodeString SubString(int from, int length) const;

  VYRUnicodeString& Append(const VYRUnicodeString& tail);

  VYRUnicodeString& operator+=(const VYRUnicodeString& tail) { return Append(tail); }
  friend VYRUnicodeString operator+(VYRUnicodeString head, const VYRUnicodeString& tail) { return head += tail; }
  friend bool operator==(const VYRUnicodeString&, const VYRUnicodeString&) = default;
  friend std::strong_ordering operator<=>(const VYRUnicodeString& a, const VYRUnicodeString& b) {
    return a.units_ <=> b.units_;
  }
  friend std::ostream& operator<<(std::ostream& stream, const VYRUnicodeString& text);

 private:
  std::u16string units_;
};

template <>
struct std::hash<VYRUnicodeString> {
  std::size_t operator()(const VYRUnicodeString& text) const { return std::hash<std::u16string>{}(text.Units()); }
};
