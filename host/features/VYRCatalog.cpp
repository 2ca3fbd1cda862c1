/*
 * Keeps one table of declared late types for the whole process and makes features from them. Each
 * VYRTypeDeclaration enters a type in the table and ties it to its parent in VYRDictionary. The
 * table holds only a type's own attributes, so GetAttributes climbs the dictionary to add the
 * inherited ones. Instances are made from a container's start-up of their type. CreateStartUp
 * enters a type in the dictionary but not in the table; without an entry there, it has no catalog
 * and only its parents' attributes.
 */
#include "host/features/VYRCatalog.h"

#include <algorithm>
#include <unordered_map>

#include "host/features/store/VYRContainer.h"
#include "host/features/store/VYRFeature.h"
#include "host/system/VYRRegistration.h"

namespace {

struct DeclaredType {
  std::string catalog;
  std::vector<VYRAttrDeclaration> attributes;
};

// Built at the first call, because declarations are globals of many source files and may run
// before the globals of this one.
std::unordered_map<VYRLateType, DeclaredType>& DeclaredTypes() {
  static std::unordered_map<VYRLateType, DeclaredType> types;
  return types;
}

}  // namespace

// Like the other modifiers, changes a copy and returns it, so calls can be chained on a temporary
// and a shared declaration stays as it was.
VYRAttrDeclaration VYRAttrDeclaration::Initially(VYRInitialValue value) const {
  VYRAttrDeclaration declaration = *this;
  declaration.initialValue = std::move(value);
  return declaration;
}

VYRAttrDeclaration VYRAttrDeclaration::WithQuality(VYRAttrInOut quality) const {
  VYRAttrDeclaration declaration = *this;
  declaration.info.quality = quality;
  return declaration;
}

VYRAttrDeclaration VYRAttrDeclaration::BornWith(VYRLateType type, const VYRUnicodeString& name,
                                                std::vector<std::pair<VYRAttrKey, VYRInitialValue>> values) const {
  VYRAttrDeclaration declaration = *this;
  declaration.children.push_back({type, name, std::move(values)});
  return declaration;
}

VYRTypeDeclaration::VYRTypeDeclaration(std::string_view catalog, VYRLateType type, VYRLateType parent,
                                       std::vector<VYRAttrDeclaration> attributes) {
  // try_emplace leaves an existing entry alone, and the throw comes before the dictionary is
  // touched, so a second declaration does not disturb the first.
  if (!DeclaredTypes().try_emplace(type, DeclaredType{std::string(catalog), std::move(attributes)}).second) {
    throw VYRError("VYRError.LateTypeDeclaredTwice", std::string(type.Text()));
  }
  if (parent) VYRDictionary::DeclareSubType(type, parent);
}

VYRISpecObject_var VYRCatalog::Instantiate(const VYRIContainer_var& container, VYRLateType type,
                                           const VYRUnicodeString& name) {
  const VYRHandle<VYRContainer> store(container);
  const VYRFeature* const startUp = store ? store->ObtainStartUp(type) : nullptr;
  return startUp != nullptr ? startUp->Instantiate(*store, name) : nullptr;
}

std::vector<VYRLateType> VYRCatalog::ListTypes(std::string_view catalog) {
  std::vector<VYRLateType> types;
  for (const auto& [type, declared] : DeclaredTypes()) {
    if (declared.catalog == catalog) types.push_back(type);
  }
  // The table is hashed and has no order of its own; sorting by name makes the result repeatable.
  std::ranges::sort(types, {}, &VYRLateType::Text);
  return types;
}

// The view points into the table. Entries are not removed and do not move when the table grows, so
// it stays valid as long as the table does.
std::optional<std::string_view> VYRCatalog::GetCatalogOf(VYRLateType type) {
  const auto found = DeclaredTypes().find(type);
  if (found == DeclaredTypes().end()) return std::nullopt;
  return found->second.catalog;
}

// The recursion ends at the empty type above the topmost parent. With A and B inherited, a type
// that declares A again and adds C gives A, B, C: its own A replaces the parent's in the same
// place.
std::vector<VYRAttrDeclaration> VYRCatalog::GetAttributes(VYRLateType type) {
  if (!type) return {};
  std::vector<VYRAttrDeclaration> attributes = GetAttributes(VYRDictionary::GetParent(type));
  const auto found = DeclaredTypes().find(type);
  if (found == DeclaredTypes().end()) return attributes;

  for (const VYRAttrDeclaration& own : found->second.attributes) {
    const auto inherited =
        std::ranges::find(attributes, own.info.key, [](const auto& known) { return known.info.key; });
    if (inherited == attributes.end()) {
      attributes.push_back(own);
    } else {
      *inherited = own;
    }
  }
  return attributes;
}

VYRISpecObject_var FindStartUp(const VYRIContainer_var& container, VYRLateType type) {
  const VYRHandle<VYRContainer> store(container);
  return store && store->SeesType(type) ? store->ObtainStartUp(type) : nullptr;
}

VYRISpecObject_var CreateStartUp(const VYRIContainer_var& container, VYRLateType type, VYRLateType parent) {
  const VYRHandle<VYRContainer> store(container);
  // The parent must have an entry in the table, so a type known only through CreateStartUp cannot
  // serve as a parent here.
  if (!store || !type || store->SeesType(type) || (parent && !VYRCatalog::GetCatalogOf(parent))) return nullptr;
  VYRDictionary::DeclareSubType(type, parent);
  return store->AddStartUp(type);
}

// The result is cleared first, so it is null after every failure. The catalog is loaded before the
// search, since FindStartUp answers only for types that the container sees.
HRESULT VYROsmSUHandler::RetrieveSU(const VYRIContainer_var& container, VYRISpecObject_var& startUp) const {
  startUp = nullptr;
  const VYRICatalogManager_var catalogs(container);
  if (!catalogs) return E_INVALIDARG;
  VYR_RETURN_IF_FAILED(catalogs->LoadCatalog(catalog_));
  startUp = FindStartUp(container, type_);
  return startUp ? S_OK : E_FAIL;
}
