// Attaches an extension class to late types. One declaration beside the class is all it takes:
//
//   const VYRRegistration<VYREDrwAxlModel, VYRIDrwAxisCenterModel> registration{VYRClassKind::kCodeExtension,
//                                                                              "DrwAxisLine"};
//
// The extension is made at the first query, serves all the interfaces listed (and a query for its own class), and dies
// with its object. Its constructor may already query the object.
//
// A query looks at the object's late type, then the parents of that, then the object's class and its bases by name, so
// "VYRFeature" reaches every feature. The nearest registration wins. A class that derives from a farther one takes over
// that one's interfaces too, so that the object has a single state.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "host/system/VYRHandle.h"

enum class VYRClassKind {
  kDataExtension,  // keeps state of its own for each object
  kCodeExtension,  // only adds behaviour
};

// Decides at every query whether a registration applies to an object.
using VYRCondition = bool (*)(const VYRBaseUnknown& object);

struct VYRClassDeclaration {
  const std::type_info& type;
  VYRBaseUnknown* (*create)();
  VYRClassKind kind;
  std::vector<const std::type_info*> interfaces;
  VYRCondition condition;
};

// The process-wide dictionary of late types and of their extensions. The order of declarations does not matter.
class VYRDictionary {
 public:
  static void DeclareClass(const VYRClassDeclaration& declaration, std::initializer_list<VYRLateType> lateTypes);
  static void DeclareSubType(VYRLateType type, VYRLateType parent);
  // The empty name for a type without parent.
  static VYRLateType GetParent(VYRLateType type);

  // A line for each interface that two unrelated classes claim on one late type. A sound program has none.
  static std::vector<std::string> ListConflicts();
};

template <class Class, class... Interfaces>
class VYRRegistration {
  static_assert((std::is_base_of_v<Interfaces, Class> && ...), "a class derives from the interfaces it implements");

 public:
  VYRRegistration(VYRClassKind kind, std::initializer_list<VYRLateType> lateTypes, VYRCondition condition = nullptr) {
    VYRDictionary::DeclareClass({typeid(Class), &Create, kind, {&typeid(Class), &typeid(Interfaces)...}, condition},
                                lateTypes);
  }
  VYRRegistration(VYRClassKind kind, VYRLateType lateType, VYRCondition condition = nullptr)
      : VYRRegistration(kind, {lateType}, condition) {}

 private:
  static VYRBaseUnknown* Create() { return new Class; }
};
