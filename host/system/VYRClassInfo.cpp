/*
 * Reads the C++ ABI's type information to find a class's direct bases, and builds both the lineage
 * and the derivation test by recursion over them. It also turns mangled type names into bare class
 * names.
 */
#include "host/system/VYRClassInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>

namespace {

std::vector<const std::type_info*> DirectBases(const std::type_info& type) {
  // The ABI describes a lone public non-virtual base in one record type, and several or virtual
  // bases in another. A class without bases matches neither and gets an empty list.
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) return {single->__base_type};
  std::vector<const std::type_info*> bases;
  if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
    const abi::__base_class_type_info* first = multiple->__base_info;
    for (const auto& base : std::span(first, multiple->__base_count)) bases.push_back(base.__base_type);
  }
  return bases;
}

// A shared base moves to the end each time it is met, and so ends up behind everything that derives from it.
void CollectLineage(const std::type_info& type, std::vector<const std::type_info*>& lineage) {
  // For D with bases B and C that share A, the list grows to D, B, A; then C is added and A moves
  // behind it: D, B, C, A.
  std::erase_if(lineage, [&type](const std::type_info* known) { return *known == type; });
  lineage.push_back(&type);
  for (const std::type_info* base : DirectBases(type)) CollectLineage(*base, lineage);
}

}  // namespace

std::string VYRGetClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Searching back from the first '<' skips scopes inside template arguments: a::B<c::D> gives
  // B<c::D>.
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::vector<const std::type_info*> VYRGetLineage(const std::type_info& type) {
  std::vector<const std::type_info*> lineage;
  CollectLineage(type, lineage);
  return lineage;
}

bool VYRDerivesFrom(const std::type_info& type, const std::type_info& base) {
  return type == base || std::ranges::any_of(DirectBases(type), [&base](const std::type_info* direct) {
           return VYRDerivesFrom(*direct, base);
         });
}
