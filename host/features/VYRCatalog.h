// The catalogs of late types. A type is declared once, in any source file:
//
//   using Attr = VYRAttrDeclaration;
//   const VYRTypeDeclaration kArrow{"DraftCatalog.feat", "MarkupArrow", /*parent=*/{}, {
//       Attr::Reals("Point"),
//       Attr::Real("Scale").Initially(1.0),
//       Attr::Owned("Length").BornWith("RealParameter", "Length", {{"Value", 10.0}}),
//   }};
//
// A type has the attributes of its parents first. Each container makes its own start-up of a type at first need: a
// real, fatherless feature that answers the type's extensions and from which instances take their values and children.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/features/VYRISpecObject.h"

// The initial value of an attribute. An integer also serves a boolean.
using VYRInitialValue = std::variant<int, double, VYRUnicodeString, VYRRawCollint, VYRRawColldouble>;

// A child with which every instance is born.
struct VYRChildDeclaration {
  VYRLateType type;
  VYRUnicodeString name;
  std::vector<std::pair<VYRAttrKey, VYRInitialValue>> values;
};

struct VYRAttrDeclaration {
  static VYRAttrDeclaration Single(VYRAttrKey key, TCKind kind) { return {{key, kind}, {}, {}}; }
  static VYRAttrDeclaration List(VYRAttrKey key, TCKind itemKind) { return {{key, TCKind::kList, itemKind}, {}, {}}; }

  static VYRAttrDeclaration Boolean(VYRAttrKey key) { return Single(key, TCKind::kBoolean); }
  static VYRAttrDeclaration Integer(VYRAttrKey key) { return Single(key, TCKind::kInteger); }
  static VYRAttrDeclaration Real(VYRAttrKey key) { return Single(key, TCKind::kReal); }
  static VYRAttrDeclaration String(VYRAttrKey key) { return Single(key, TCKind::kString); }
  static VYRAttrDeclaration Octets(VYRAttrKey key) { return Single(key, TCKind::kOctets); }
  static VYRAttrDeclaration Link(VYRAttrKey key) { return Single(key, TCKind::kFeatureLink); }
  static VYRAttrDeclaration Object(VYRAttrKey key) { return Single(key, TCKind::kObjectLink); }
  static VYRAttrDeclaration Owned(VYRAttrKey key) { return Single(key, TCKind::kOwnedFeature); }

  static VYRAttrDeclaration Integers(VYRAttrKey key) { return List(key, TCKind::kInteger); }
  static VYRAttrDeclaration Reals(VYRAttrKey key) { return List(key, TCKind::kReal); }
  static VYRAttrDeclaration Strings(VYRAttrKey key) { return List(key, TCKind::kString); }
  static VYRAttrDeclaration Links(VYRAttrKey key) { return List(key, TCKind::kFeatureLink); }
  static VYRAttrDeclaration Objects(VYRAttrKey key) { return List(key, TCKind::kObjectLink); }
  static VYRAttrDeclaration OwnedList(VYRAttrKey key) { return List(key, TCKind::kOwnedFeature); }

  VYRAttrDeclaration Initially(VYRInitialValue value) const;
  VYRAttrDeclaration WithQuality(VYRAttrInOut quality) const;
  // On a list, each call adds a child.
  VYRAttrDeclaration BornWith(VYRLateType type, const VYRUnicodeString& name = {},
                              std::vector<std::pair<VYRAttrKey, VYRInitialValue>> values = {}) const;

  VYRAttrInfo info;
  std::optional<VYRInitialValue> initialValue;
  std::vector<VYRChildDeclaration> children;
};

// Declares a late type. With an empty catalog name only the host can instantiate it. A type that is declared twice
// raises VYRError.
class VYRTypeDeclaration {
 public:
  VYRTypeDeclaration(std::string_view catalog, VYRLateType type, VYRLateType parent = {},
                     std::vector<VYRAttrDeclaration> attributes = {});
};

class VYRCatalog {
 public:
  // A new, fatherless feature, whichever catalogs the container has. Null for an unknown type or a closed container.
  static VYRISpecObject_var Instantiate(const VYRIContainer_var& container, VYRLateType type,
                                        const VYRUnicodeString& name = {});

  // The declared types of a catalog, in alphabetical order.
  static std::vector<VYRLateType> ListTypes(std::string_view catalog);
  // The catalog of a declared type; nothing for any other.
  static std::optional<std::string_view> GetCatalogOf(VYRLateType type);
  // The attributes of a type, those of its parents first. A sub-type may declare one again to change it.
  static std::vector<VYRAttrDeclaration> GetAttributes(VYRLateType type);
};

// The container's start-up of a type, when the type's catalog is attached to it or CreateStartUp made one there.
VYRISpecObject_var FindStartUp(const VYRIContainer_var& container, VYRLateType type);

// Adds a start-up with the attributes of its parent type. Null when the container has one already or the parent is
// unknown.
VYRISpecObject_var CreateStartUp(const VYRIContainer_var& container, VYRLateType type, VYRLateType parent);

// Names a start-up by its type and catalog.
class VYROsmSUHandler {
 public:
  VYROsmSUHandler(VYRLateType type, std::string_view catalog) : type_(type), catalog_(catalog) {}

  // The object that FindStartUp gives, after attaching the catalog to the container.
  HRESULT RetrieveSU(const VYRIContainer_var& container, VYRISpecObject_var& startUp) const;

 private:
  VYRLateType type_;
  std::string catalog_;
};
