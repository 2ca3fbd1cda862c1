// The attributes of a feature that hold plain values.

#include "host/features/store/VYRFeature.h"
#include "host/features/store/VYRFeatureChanges.h"

namespace {

// Tells whether an attribute's declared kind is stored as T. Integers, booleans and configurations
// share int; octets match no T and have their own accessors.
template <class T>
bool Stores(const VYRAttrInfo& info) {
  const TCKind kind = info.ValueKind();
  if constexpr (std::is_same_v<T, int>) {
    return kind == TCKind::kInteger || kind == TCKind::kBoolean || kind == TCKind::kConfiguration;
  } else if constexpr (std::is_same_v<T, double>) {
    return kind == TCKind::kReal;
  } else {
    static_assert(std::is_same_v<T, VYRUnicodeString>);
    return kind == TCKind::kString;
  }
}

[[noreturn]] void ThrowWrongKind(VYRAttrKey key) {
  throw VYRError("VYRError.WrongAttributeKind", std::string(key.Text()));
}

// Recognises the list types among the stored values by their RemovePosition.
template <class T>
constexpr bool kIsList = requires(T list) {
  list.RemovePosition(1);
};

}  // namespace

// The stored value decides first, and the declared kind counts only when neither a T nor a list of
// T is stored. So GetInteger answers 0 for an unset integer but throws for an unset real. A
// missing attribute gives the default value and never throws.
template <class T>
T VYRFeature::Read(VYRAttrKey key, int position) const {
  const Attribute* const attribute = Find(key);
  if (attribute == nullptr) return {};
  if (const T* const single = std::get_if<T>(&attribute->value)) {
    if (position != 0 && position != 1) ThrowErrorOutOfRange(position, 1);
    return *single;
  }
  if (const auto* const list = std::get_if<VYRList<T>>(&attribute->value)) return (*list)[position];
  if (!Stores<T>(attribute->info)) ThrowWrongKind(key);
  return {};
}

// A single value comes back as a list of one. Missing and unset attributes give an empty list, but
// a wrong kind throws.
template <class T>
VYRList<T> VYRFeature::ReadAll(VYRAttrKey key) const {
  const Attribute* const attribute = Find(key);
  if (attribute == nullptr) return {};
  if (const auto* const list = std::get_if<VYRList<T>>(&attribute->value)) return *list;
  if (const T* const single = std::get_if<T>(&attribute->value)) return {*single};
  if (!Stores<T>(attribute->info)) ThrowWrongKind(key);
  return {};
}

template <class T>
HRESULT VYRFeature::Write(VYRAttrKey key, const T& value, int position) {
  Attribute* const attribute = FindWritable(key);
  if (attribute == nullptr) return E_FAIL;
  // Size stays 0 for a single attribute, so the check below lets it take positions 0 and 1 whether
  // or not it has a value. A list of three takes 0 to 4.
  const int size = attribute->info.IsList() ? GetListSize(key) : 0;
  if (!Stores<T>(attribute->info) || position < 0 || position > size + 1) return E_INVALIDARG;

  // Edit comes after all checks because it already records the old value and notes a write.
  Value& stored = Edit(*attribute);
  if (!attribute->info.IsList()) {
    stored = value;
  } else if (size == 0) {
    // An empty list is stored as no value at all, so there is no list to append to yet and the
    // first item has to create it.
    stored = VYRList<T>{value};
  } else if (position == 0 || position > size) {
    std::get<VYRList<T>>(stored).Append(value);
  } else {
    std::get<VYRList<T>>(stored)[position] = value;
  }
  return S_OK;
}

template <class T>
HRESULT VYRFeature::WriteAll(VYRAttrKey key, const VYRList<T>& values) {
  Attribute* const attribute = FindWritable(key);
  if (attribute == nullptr) return E_FAIL;
  if (!attribute->info.IsList() || !Stores<T>(attribute->info)) return E_INVALIDARG;
  // Storing no value for an empty list keeps one form of emptiness, the one that GetListSize
  // counts as 0 and Write expects.
  Edit(*attribute) = values.IsEmpty() ? Value() : Value(values);
  return S_OK;
}

// The old value is recorded once between two marks of the journal, so filling a list item by item stays linear.
VYRFeature::Value& VYRFeature::Edit(Attribute& attribute) {
  VYRFaultPoint::Pass();
  VYRJournal* const journal = GetRecordingJournal();
  // The record copies the value as it stands, so it must be made before the caller writes. Further
  // edits in the same epoch need no record: undoing goes back to the value before the first of
  // them.
  if (journal != nullptr && attribute.journalledInEpoch != journal->GetEpoch()) {
    attribute.journalledInEpoch = journal->GetEpoch();
    journal->Record(std::make_unique<ValueChange>(*this, attribute));
  }
  // Every edit is noted, also one that needs no new record.
  NoteWrite(attribute);
  // The reference is for immediate use: adding or removing an attribute can move the attributes in
  // their vector.
  return attribute.value;
}

bool VYRFeature::IsValuated(VYRAttrKey key) const {
  const Attribute* const attribute = Find(key);
  if (attribute == nullptr) return false;
  // A single link counts as a value only if it resolves. A list of links counts by its size, even
  // when its targets do not resolve.
  if (attribute->info.HoldsLinks() && !attribute->info.IsList()) return GetObject(key) != nullptr;
  return GetListSize(key) > 0;
}

int VYRFeature::GetListSize(VYRAttrKey key) const {
  const Attribute* const attribute = Find(key);
  if (attribute == nullptr) return 0;
  // Once a link list has been made, its size decides, 0 included. Otherwise a stored list gives
  // its own size, a single value 1 and an unset attribute 0.
  if (attribute->links) return attribute->links->Size();
  return std::visit(
      []<class T>(const T& value) {
        if constexpr (kIsList<T>) {
          return value.Size();
        } else {
          return std::is_same_v<T, std::monostate> ? 0 : 1;
        }
      },
      attribute->value);
}

bool VYRFeature::GetBoolean(VYRAttrKey key, int position) const { return Read<int>(key, position) != 0; }

int VYRFeature::GetInteger(VYRAttrKey key, int position) const { return Read<int>(key, position); }

double VYRFeature::GetDouble(VYRAttrKey key, int position) const { return Read<double>(key, position); }

VYRUnicodeString VYRFeature::GetString(VYRAttrKey key, int position) const {
  return Read<VYRUnicodeString>(key, position);
}

// The declared kind is tested before the value, so a wrong kind throws even when a value is set;
// unset octets give null.
VYROctets VYRFeature::GetOctets(VYRAttrKey key) const {
  const Attribute* const attribute = Find(key);
  if (attribute == nullptr) return nullptr;
  if (attribute->info.kind != TCKind::kOctets) ThrowWrongKind(key);
  const auto* const octets = std::get_if<VYROctets>(&attribute->value);
  return octets != nullptr ? *octets : nullptr;
}

VYRRawCollint VYRFeature::GetIntegers(VYRAttrKey key) const { return ReadAll<int>(key); }

VYRRawColldouble VYRFeature::GetDoubles(VYRAttrKey key) const { return ReadAll<double>(key); }

VYRListValVYRUnicodeString VYRFeature::GetStrings(VYRAttrKey key) const { return ReadAll<VYRUnicodeString>(key); }

HRESULT VYRFeature::SetBoolean(VYRAttrKey key, bool value, int position) { return Write(key, value ? 1 : 0, position); }

HRESULT VYRFeature::SetInteger(VYRAttrKey key, int value, int position) { return Write(key, value, position); }

HRESULT VYRFeature::SetDouble(VYRAttrKey key, double value, int position) { return Write(key, value, position); }

HRESULT VYRFeature::SetString(VYRAttrKey key, const VYRUnicodeString& value, int position) {
  return Write(key, value, position);
}

HRESULT VYRFeature::SetOctets(VYRAttrKey key, VYROctets value) {
  Attribute* const attribute = FindWritable(key);
  if (attribute == nullptr) return E_FAIL;
  if (attribute->info.kind != TCKind::kOctets) return E_INVALIDARG;
  // Null octets clear the attribute, so IsValuated then answers false.
  Edit(*attribute) = value ? Value(std::move(value)) : Value();
  return S_OK;
}

HRESULT VYRFeature::SetIntegers(VYRAttrKey key, const VYRRawCollint& values) { return WriteAll(key, values); }

HRESULT VYRFeature::SetDoubles(VYRAttrKey key, const VYRRawColldouble& values) { return WriteAll(key, values); }

HRESULT VYRFeature::SetStrings(VYRAttrKey key, const VYRListValVYRUnicodeString& values) {
  return WriteAll(key, values);
}

HRESULT VYRFeature::RemovePosition(VYRAttrKey key, int position) {
  Attribute* const attribute = FindWritable(key);
  if (attribute == nullptr) return E_FAIL;
  const int size = GetListSize(key);
  if (position < 1 || position > size) return E_INVALIDARG;
  // Removing the last item goes through Unset, so that no empty list stays stored. This also
  // serves a single attribute, whose only position is 1.
  if (size == 1) return Unset(key);

  if (attribute->links) {
    // The child is deleted at once, as no new link could have adopted it since the cut.
    if (const VYRHandle<VYRFeature> child = CutLink(attribute->links->At(position))) child->Drop();
    return S_OK;
  }
  // The list is changed in place, and later items move up: removing position 2 of three leaves the
  // old third item at 2.
  std::visit(
      [position]<class T>(T& value) {
        if constexpr (kIsList<T>) value.RemovePosition(position);
      },
      Edit(*attribute));
  return S_OK;
}

HRESULT VYRFeature::Unset(VYRAttrKey key) {
  Attribute* const attribute = FindWritable(key);
  if (attribute == nullptr) return E_FAIL;
  // An attribute that holds no plain value, such as one with links, skips Edit, so clearing it
  // again records nothing.
  if (!std::holds_alternative<std::monostate>(attribute->value)) Edit(*attribute) = {};
  // CutAllLinks finishes before the loop begins, so the attribute has no links left when the first
  // child is deleted. The returned handles keep the children alive until then.
  for (const VYRHandle<VYRFeature>& child : CutAllLinks(*attribute)) child->Drop();
  return S_OK;
}
