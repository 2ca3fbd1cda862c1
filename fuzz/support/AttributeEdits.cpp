/*
 * Turns lines of text into edits and carries them out on the stored attributes of a document's
 * features. The constructor names the features once, and Apply looks up the feature and its
 * attribute by those names before it touches anything. Octets are then replaced as a whole, while
 * other values go item by item through Write, which uses the same names to resolve links.
 */
#include "fuzz/support/AttributeEdits.h"

#include <cstdlib>
#include <istream>
#include <map>
#include <ostream>

#include "host/features/VYRDocument.h"

namespace {

// Time and memory may grow with the size of the stored data; this keeps that apart from a fault.
constexpr int kLongestList = 200;

// Base 0 also takes 0x10 as 16 and 010 as 8. Text that starts with no number gives 0, and 1e300
// gives 1.
int ToInteger(const std::string& text) { return static_cast<int>(std::strtoll(text.c_str(), nullptr, 0)); }

// The stored octets are constant, so a copy is edited and stored in their place; missing ones
// count as empty. The value keeps its low eight bits, so 300 becomes 44.
void EditOctets(VYRISpecAttrAccess& store, VYRAttrKey key, const AttributeEdit& edit) {
  const VYROctets stored = store.GetOctets(key);
  std::vector<std::uint8_t> octets = stored ? *stored : std::vector<std::uint8_t>();
  const auto octet = static_cast<std::uint8_t>(ToInteger(edit.value));
  if (edit.resizes) {
    // The octet only fills what is added: growing from 2 to 5 appends three, and shrinking ignores
    // it.
    octets.resize(edit.number, octet);
  } else if (edit.number < std::ssize(octets)) {
    // Octets count from 0, unlike the items of a list. A number past the end changes nothing.
    octets[edit.number] = octet;
  }
  store.SetOctets(key, std::make_shared<const std::vector<std::uint8_t>>(std::move(octets)));
}

}  // namespace

// Fields end at white space, so a value cannot contain any, and a line without a value fails
// unless another line follows to supply one. Any operation but "size" counts as "set".
std::istream& operator>>(std::istream& in, AttributeEdit& edit) {
  std::string operation;
  in >> edit.feature >> edit.key >> operation >> edit.number >> edit.value;
  edit.resizes = operation == "size";
  return in;
}

std::ostream& operator<<(std::ostream& out, const AttributeEdit& edit) {
  return out << edit.feature << ' ' << edit.key << (edit.resizes ? " size " : " set ") << edit.number << ' '
             << edit.value;
}

// Ranks start at 0 for each type and run on across containers. Features made later get no name
// here.
NamedFeatures::NamedFeatures(const VYRDocument& document) {
  std::map<std::string, int> counts;
  for (const VYRIContainer_var& container : document.ListContainers()) {
    for (const VYRISpecObject_var& feature : container->ListMembers<VYRISpecObject>()) {
      const std::string type(feature->GetType().Text());
      entries_.push_back({type + "#" + std::to_string(counts[type]++), feature});
    }
  }
}

VYRISpecObject_var NamedFeatures::Find(const std::string& name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  return found == entries_.end() ? nullptr : found->feature;
}

void NamedFeatures::Apply(const AttributeEdit& edit) const {
  const VYRISpecAttrAccess_var store = Find(edit.feature);
  const std::optional<VYRAttrInfo> attribute = store ? store->GetAttribute(VYRAttrKey(edit.key)) : std::nullopt;
  // The number may be a position, an index or a size, so this one check bounds all three to 0
  // through 200.
  if (!attribute || edit.number < 0 || edit.number > kLongestList) return;

  const VYRAttrKey key = attribute->key;
  // This comes before the kinds are told apart, so size 0 unsets octets, lists and single values
  // alike.
  if (edit.resizes && edit.number == 0) {
    store->Unset(key);
  } else if (attribute->kind == TCKind::kOctets) {
    EditOctets(*store, key, edit);
  } else if (!edit.resizes) {
    Write(*store, *attribute, edit.number, edit.value);
  } else if (attribute->IsList()) {
    // Items go from the end, where the position equals the size: from 5 to 3, positions 5 and 4
    // are removed. Both loops ask for the size once and then count themselves, so they end even if
    // the store refuses a change.
    for (int size = store->GetListSize(key); size > edit.number; --size) store->RemovePosition(key, size);
    for (int size = store->GetListSize(key); size < edit.number; ++size) Write(*store, *attribute, 0, edit.value);
  }
}

// Links are settled first, and a name that is not found is passed on as a null link. Kinds other
// than real and string are written as integers.
HRESULT NamedFeatures::Write(VYRISpecAttrAccess& store, const VYRAttrInfo& attribute, int position,
                             const std::string& value) const {
  if (attribute.HoldsLinks()) return store.SetSpecObject(attribute.key, Find(value), position);
  switch (attribute.ValueKind()) {
    case TCKind::kReal: return store.SetDouble(attribute.key, std::strtod(value.c_str(), nullptr), position);
    case TCKind::kString: return store.SetString(attribute.key, value, position);
    default: return store.SetInteger(attribute.key, ToInteger(value), position);
  }
}
