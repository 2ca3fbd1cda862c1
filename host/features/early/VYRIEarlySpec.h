// Early specs: light typed objects whose data is not described in a catalog. Each is a feature, so an owning attribute
// holds, copies and journals one like any child. An early type is declared without a catalog:
//
//   const VYRTypeDeclaration kPlane{{}, "VYREarlyMathPlane", kEarlySpecType};
//
// All data starts as 0 or null, and grows as it is written. Indexes count from 1.
#pragma once

#include "host/features/links/VYRLinkName.h"

inline constexpr const char* kEarlySpecType = "EarlySpec";

struct VYRIEarlySpec : virtual VYRBaseUnknown {
  // Named fields, in the block selected last.
  virtual void SelectBlock(std::string_view name) = 0;
  virtual int GetInteger(std::string_view field) const = 0;
  virtual HRESULT SetInteger(std::string_view field, int value) = 0;
  virtual VYRISpecObject_var GetFeature(std::string_view field) const = 0;
  virtual HRESULT SetFeature(std::string_view field, const VYRISpecObject_var& feature) = 0;

  // Indexed reals.
  virtual double GetDouble(int index) const = 0;
  virtual HRESULT SetDouble(int index, double value) = 0;

  // Entries of a link, its name and a word of flags. The name outlasts the document that the link points into.
  virtual int GetEntryCount() const = 0;
  virtual std::uint32_t GetFlags(int entry) const = 0;
  virtual HRESULT SetFlags(int entry, std::uint32_t flags) = 0;
  virtual VYRBaseUnknown_var GetLink(int entry) const = 0;
  virtual HRESULT SetLink(int entry, const VYRBaseUnknown_var& target) = 0;
  // Empty for an entry without a link.
  virtual VYRLinkName GetIdentifier(int entry) const = 0;
  // Stores a link by its name; it resolves whenever the named feature exists.
  virtual HRESULT SetIdentifier(int entry, const VYRLinkName& name) = 0;
};
using VYRIEarlySpec_var = VYRHandle<VYRIEarlySpec>;

// A fatherless early spec; null for a type that is no declared early type.
VYRIEarlySpec_var VYRCreateEarlySpec(const VYRIContainer_var& container, VYRLateType type,
                                     const VYRUnicodeString& name = {});
