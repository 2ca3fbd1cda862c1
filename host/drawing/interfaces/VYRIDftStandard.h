#pragma once

#include <span>
#include <vector>

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// Typed values by full key ("Patterns.hatching.Name") and occurrence, which counts from 1. A read of a missing value
// or of one of another kind answers E_FAIL and leaves the output alone; an integer also reads as a double.
struct VYRIDftValues : virtual VYRBaseUnknown {
  virtual HRESULT GetString(const VYRUnicodeString& key, int occurrence, VYRUnicodeString& value) = 0;
  virtual HRESULT GetDouble(const VYRUnicodeString& key, int occurrence, double& value) = 0;
  virtual HRESULT GetInteger(const VYRUnicodeString& key, int occurrence, int& value) = 0;
  virtual HRESULT GetIntegers(const VYRUnicodeString& key, int occurrence, std::vector<int>& values) = 0;

  virtual HRESULT SetString(const VYRUnicodeString& key, int occurrence, const VYRUnicodeString& value) = 0;
  // E_INVALIDARG, and nothing changes, for a value that is not finite.
  virtual HRESULT SetDouble(const VYRUnicodeString& key, int occurrence, double value) = 0;
  virtual HRESULT SetInteger(const VYRUnicodeString& key, int occurrence, int value) = 0;
  virtual HRESULT SetIntegers(const VYRUnicodeString& key, int occurrence, std::span<const int> values) = 0;

  // Removes a key, or a group with all the keys below it, in every occurrence.
  virtual void RemoveValues(const VYRUnicodeString& keyOrGroup) = 0;
};

// The drafting standard of a drawing. Each drawing has its own, which is a feature of its standard container.
struct VYRIDftStandard : virtual VYRIDftValues {
  virtual VYRUnicodeString GetStandardName() = 0;
  virtual void SetStandardName(const VYRUnicodeString& name) = 0;
  virtual int GetVersion() = 0;
  virtual void SetVersion(int version) = 0;

  // The number of occurrences of a group ("Patterns.hatching"); E_FAIL when the standard has no such group.
  virtual HRESULT GetGroupSize(const VYRUnicodeString& group, int& size) = 0;
  // Every occurrence of one key, in order.
  virtual HRESULT GetStrings(const VYRUnicodeString& key, std::vector<VYRUnicodeString>& values) = 0;
};

// Writes into a standard.
struct VYRIStandardValue : virtual VYRIDftValues {
  // Makes room for a new occurrence of a group; those from there on move up by one.
  virtual HRESULT InsertOccurrence(const VYRUnicodeString& group, int occurrence) = 0;
  // Removes the values of one occurrence and keeps its place.
  virtual HRESULT ClearOccurrence(const VYRUnicodeString& group, int occurrence) = 0;
};
using VYRIStandardValue_var = VYRHandle<VYRIStandardValue>;

// Answered by the containers of a drawing.
struct VYRIDftStandardManager : virtual VYRBaseUnknown {
  virtual HRESULT GetDefaultStandard(VYRIDftStandard_var& standard) = 0;
  virtual HRESULT GetStandardValue(VYRIStandardValue_var& values) = 0;
};
using VYRIDftStandardManager_var = VYRHandle<VYRIDftStandardManager>;

// Answered by the features of a drawing, which reach the standard through their container.
struct VYRIDftElementWithStandard : virtual VYRBaseUnknown {
  // Null outside a drawing.
  virtual VYRIDftStandard_var GetStandard() = 0;
};
using VYRIDftElementWithStandard_var = VYRHandle<VYRIDftElementWithStandard>;
