// The dictionary's registrations, and the dispatch tables that are worked out from them.

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "host/system/VYRClassInfo.h"
#include "host/system/VYRDispatchTable.h"
#include "host/system/VYRRegistration.h"

namespace {

// One registration under one late type; a class registered for several late types has a copy under
// each.
struct Entry {
  bool Lists(const std::type_info& wanted) const {
    return std::ranges::any_of(interfaces, [&wanted](const std::type_info* listed) { return *listed == wanted; });
  }
  // Strict, so an extension does not extend itself. Comparing pointers is enough, because the
  // dictionary keeps one VYRExtensionClass per class.
  bool Extends(const Entry& other) const {
    return extension != other.extension && VYRDerivesFrom(extension->type, other.extension->type);
  }

  const VYRExtensionClass* extension;
  std::vector<const std::type_info*> interfaces;
  VYRCondition condition;
};

struct Dictionary {
  // The tables are emptied but stay in place, because living objects hold pointers to them.
  void ForgetAnswers() {
    for (auto& [type, tablesOfType] : tables) {
      for (auto& [lateType, table] : tablesOfType) table.Forget();
    }
  }

  // References into these maps are handed out and kept. An unordered_map leaves its elements where
  // they are when it grows, so later registrations do not invalidate them.
  std::unordered_map<std::type_index, VYRInterfaceInfo> interfaces;
  std::unordered_map<std::type_index, VYRExtensionClass> classes;
  std::unordered_map<VYRLateType, std::vector<Entry>> entries;
  std::unordered_map<VYRLateType, VYRLateType> parents;
  std::unordered_map<std::type_index, std::unordered_map<VYRLateType, VYRDispatchTable>> tables;
};

Dictionary& TheDictionary() {
  // Never destroyed: components may outlive any static object.
  static auto& dictionary = *new Dictionary;
  return dictionary;
}

// Within one late type, conditional entries come first, then derived classes. The name settles the rest, so that the
// order of registration never shows.
auto Rank(const Entry& entry) {
  // A derived class has a longer lineage than its base, so the negated depth sorts it first. False
  // sorts before true, which puts conditional entries ahead.
  const auto depth = static_cast<int>(VYRGetLineage(entry.extension->type).size());
  return std::tuple(entry.condition == nullptr, -depth, std::string_view(entry.extension->type.name()));
}

// The names run from the late type through its parents to the class and its bases, so an entry for
// a nearer name precedes one for a farther name. The pointers lead into the entry vectors and hold
// only until the next registration.
std::vector<const Entry*> EntriesNearestFirst(const std::vector<VYRLateType>& names) {
  std::vector<const Entry*> entries;
  for (const VYRLateType name : names) {
    const auto found = TheDictionary().entries.find(name);
    if (found == TheDictionary().entries.end()) continue;
    for (const Entry& entry : found->second) entries.push_back(&entry);
  }
  return entries;
}

// An extension also answers what an entry behind it lists, if it derives from that entry's class.
// With B derived from A, and only A listing the interface, the order B, A gives the candidates B,
// A. If B lists it too, B appears twice, and a query reaches the second only when the first gave
// no answer.
std::vector<VYRDispatchTable::Candidate> FindCandidates(const std::vector<const Entry*>& entries,
                                                        const std::type_info& wanted) {
  std::vector<VYRDispatchTable::Candidate> candidates;
  for (const Entry* listing : entries) {
    if (!listing->Lists(wanted)) continue;
    for (const Entry* entry : entries) {
      if (entry == listing || entry->Extends(*listing)) candidates.push_back({entry->extension, entry->condition, {}});
      // The listing entry itself is added before the loop stops; entries behind it cannot override
      // it.
      if (entry == listing) break;
    }
  }
  return candidates;
}

// Expects the pair in rank order. Between unconditional entries the derived class then comes
// first, so testing whether the first extends the second is enough. A derived class overriding its
// base is no conflict.
void AppendConflicts(VYRLateType type, const Entry& first, const Entry& second, std::vector<std::string>& conflicts) {
  if (first.condition != nullptr || second.condition != nullptr) return;
  if (first.extension == second.extension || first.Extends(second)) return;
  for (const std::type_info* listed : first.interfaces) {
    if (!second.Lists(*listed)) continue;
    conflicts.push_back(std::string(type.Text()) + ": " + VYRGetClassName(first.extension->type) + " and " +
                        VYRGetClassName(second.extension->type) + " both answer " + VYRGetClassName(*listed));
  }
}

}  // namespace

const VYRInterfaceInfo& VYRInterfaceInfo::Intern(const std::type_info& type, Cast cast) {
  auto& interfaces = TheDictionary().interfaces;
  // The size before insertion serves as the index, so interfaces are numbered 0, 1, 2 and so on,
  // and a dispatch table can use a plain vector. For a known type the existing record is returned
  // unchanged.
  return interfaces.try_emplace(type, VYRInterfaceInfo{type, cast, interfaces.size()}).first->second;
}

void VYRDictionary::DeclareClass(const VYRClassDeclaration& declaration, std::initializer_list<VYRLateType> lateTypes) {
  Dictionary& dictionary = TheDictionary();
  const VYRExtensionClass extension{declaration.type, declaration.create};
  const Entry entry{&dictionary.classes.try_emplace(declaration.type, extension).first->second, declaration.interfaces,
                    declaration.condition};
  for (const VYRLateType type : lateTypes) {
    std::vector<Entry>& entries = dictionary.entries[type];
    // Inserting at the upper bound keeps the vector sorted by rank, which FindCandidates and
    // AppendConflicts rely on.
    entries.insert(std::ranges::upper_bound(entries, Rank(entry), {}, Rank), entry);
  }
  dictionary.ForgetAnswers();
}

void VYRDictionary::DeclareSubType(VYRLateType type, VYRLateType parent) {
  if (GetParent(type) == parent) return;
  // Walks up from the new parent before anything is changed. If B already has the parent A,
  // declaring A under B visits B, then A, and raises. A cycle would keep GetNames from ever
  // ending.
  for (VYRLateType ancestor = parent; ancestor; ancestor = GetParent(ancestor)) {
    if (ancestor == type) throw VYRError("VYRError.LateTypeCycle", std::string(type.Text()));
  }
  TheDictionary().parents[type] = parent;
  TheDictionary().ForgetAnswers();
}

// The empty late type returned for a type without a parent ends the loops that climb the parents.
VYRLateType VYRDictionary::GetParent(VYRLateType type) {
  const auto found = TheDictionary().parents.find(type);
  return found == TheDictionary().parents.end() ? VYRLateType() : found->second;
}

std::vector<std::string> VYRDictionary::ListConflicts() {
  std::vector<std::string> conflicts;
  for (const auto& [type, entries] : TheDictionary().entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      for (std::size_t j = i + 1; j < entries.size(); ++j) AppendConflicts(type, entries[i], entries[j], conflicts);
    }
  }
  // The map is walked in no fixed order, so sorting makes the list repeatable.
  std::ranges::sort(conflicts);
  return conflicts;
}

VYRDispatchTable& VYRDispatchTable::For(const VYRBaseUnknown& object) {
  const VYRLateType lateType = object.GetLateType();
  // While a constructor or destructor runs, typeid and GetLateType see the class as it is at that
  // stage, so the table found may differ from that of the finished object.
  return TheDictionary().tables[typeid(object)].try_emplace(lateType, typeid(object), lateType).first->second;
}

VYRDispatchTable::VYRDispatchTable(const std::type_info& type, VYRLateType lateType)
    : type_(type), lateType_(lateType) {}

const std::vector<VYRLateType>& VYRDispatchTable::GetNames() {
  if (!names_.empty()) return names_;
  for (VYRLateType type = lateType_; type; type = VYRDictionary::GetParent(type)) names_.push_back(type);
  for (const std::type_info* base : VYRGetLineage(type_)) names_.emplace_back(VYRGetClassName(*base));
  return names_;
}

// The slots stay in storage_, since a query may still be using one when an extension's constructor
// changes the dictionary. The usual room is kept as well.
void VYRDispatchTable::Forget() {
  names_.clear();
  slots_.clear();
}

const VYRDispatchTable::Slot& VYRDispatchTable::Resolve(const VYRInterfaceInfo& wanted) {
  Slot& slot = *storage_.emplace_back(std::make_unique<Slot>());
  slot.candidates = FindCandidates(EntriesNearestFirst(GetNames()), wanted.type);
  slot.objectDerivesFromIt = VYRDerivesFrom(type_, wanted.type);
  // The gaps this opens are null, which GetSlot takes as not yet resolved.
  if (slots_.size() <= wanted.index) slots_.resize(wanted.index + 1);
  slots_[wanted.index] = &slot;
  return slot;
}
