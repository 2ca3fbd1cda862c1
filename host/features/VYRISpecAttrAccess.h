// Reads and writes the attributes of a feature.
//
// An attribute is missing, unset or set. Reading a missing or unset one gives 0, false, null or nothing; reading one of
// another kind, or a position outside a list, raises VYRError. Booleans and integers read and write as each other.
//
// A write answers E_FAIL for a missing attribute or a deleted feature, and E_INVALIDARG for another kind or a bad
// position. Positions count from 1. Position 0 is the single value, and written to a list it appends.
#pragma once

#include <optional>

#include "host/features/VYRISpecObject.h"

struct VYRISpecAttrAccess : virtual VYRBaseUnknown {
  virtual bool HasAttribute(VYRAttrKey key) const = 0;
  virtual std::optional<VYRAttrInfo> GetAttribute(VYRAttrKey key) const = 0;
  // In the order of declaration.
  virtual std::vector<VYRAttrInfo> ListAttributes() const = 0;
  // False for an empty list, and for a single link that reads null.
  virtual bool IsValuated(VYRAttrKey key) const = 0;
  // A single value that is set counts as a list of one.
  virtual int GetListSize(VYRAttrKey key) const = 0;

  virtual bool GetBoolean(VYRAttrKey key, int position = 0) const = 0;
  virtual int GetInteger(VYRAttrKey key, int position = 0) const = 0;
  virtual double GetDouble(VYRAttrKey key, int position = 0) const = 0;
  virtual VYRUnicodeString GetString(VYRAttrKey key, int position = 0) const = 0;
  virtual VYROctets GetOctets(VYRAttrKey key) const = 0;
  // A link to a deleted feature, or into a closed document, reads null; in a list it keeps its position.
  virtual VYRISpecObject_var GetSpecObject(VYRAttrKey key, int position = 0) const = 0;
  virtual VYRBaseUnknown_var GetObject(VYRAttrKey key, int position = 0) const = 0;

  virtual VYRRawCollint GetIntegers(VYRAttrKey key) const = 0;
  virtual VYRRawColldouble GetDoubles(VYRAttrKey key) const = 0;
  virtual VYRListValVYRUnicodeString GetStrings(VYRAttrKey key) const = 0;
  // Both leave out the links that read null.
  virtual VYRListValVYRISpecObject_var GetSpecObjects(VYRAttrKey key) const = 0;
  virtual VYRListValVYRBaseUnknown_var GetObjects(VYRAttrKey key) const = 0;

  // Whether the attribute links the feature. It costs the feature's number of incoming links, not the list's length.
  virtual bool HoldsSpecObject(VYRAttrKey key, const VYRBaseUnknown_var& feature) const = 0;

  virtual HRESULT SetBoolean(VYRAttrKey key, bool value, int position = 0) = 0;
  virtual HRESULT SetInteger(VYRAttrKey key, int value, int position = 0) = 0;
  virtual HRESULT SetDouble(VYRAttrKey key, double value, int position = 0) = 0;
  virtual HRESULT SetString(VYRAttrKey key, const VYRUnicodeString& value, int position = 0) = 0;
  virtual HRESULT SetOctets(VYRAttrKey key, VYROctets value) = 0;
  // An owning attribute adopts a fatherless feature of its document and only refers to any other. A child that is
  // replaced, unset or removed here is dropped without events and life-cycle extensions; Remove deletes it with them.
  // Only an object link takes a component that is no feature. Null unsets a single link.
  virtual HRESULT SetSpecObject(VYRAttrKey key, const VYRBaseUnknown_var& target, int position = 0) = 0;

  // Each replaces a whole list.
  virtual HRESULT SetIntegers(VYRAttrKey key, const VYRRawCollint& values) = 0;
  virtual HRESULT SetDoubles(VYRAttrKey key, const VYRRawColldouble& values) = 0;
  virtual HRESULT SetStrings(VYRAttrKey key, const VYRListValVYRUnicodeString& values) = 0;
  virtual HRESULT SetSpecObjects(VYRAttrKey key, const VYRListValVYRISpecObject_var& targets) = 0;

  // The link takes the position, from 1 to one past the end.
  virtual HRESULT InsertSpecObject(VYRAttrKey key, const VYRBaseUnknown_var& target, int position) = 0;
  // Removes the oldest link to the feature, at the cost of HoldsSpecObject; S_FALSE when there is none.
  virtual HRESULT RemoveSpecObject(VYRAttrKey key, const VYRBaseUnknown_var& feature) = 0;
  virtual HRESULT RemovePosition(VYRAttrKey key, int position) = 0;
  virtual HRESULT Unset(VYRAttrKey key) = 0;
  // Keeps the value and only puts the feature out of date.
  virtual HRESULT Reset(VYRAttrKey key) = 0;

  virtual bool GetFlag(VYRAttrKey key, VYRAttrFlag flag) const = 0;
  virtual HRESULT SetFlag(VYRAttrKey key, VYRAttrFlag flag, bool raised) = 0;
};
using VYRISpecAttrAccess_var = VYRHandle<VYRISpecAttrAccess>;
