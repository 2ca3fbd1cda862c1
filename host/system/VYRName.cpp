#include "host/system/VYRName.h"

#include <unordered_set>

namespace {

struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

}  // namespace

const std::string* VYRIntern(std::string_view text) {
  // Never destroyed: names are still read while static objects die.
  static auto& texts = *new std::unordered_set<std::string, TextHash, std::equal_to<>>;
  if (text.empty()) return nullptr;
  const auto found = texts.find(text);
  return found != texts.end() ? &*found : &*texts.emplace(text).first;
}
