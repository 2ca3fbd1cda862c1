#pragma once

#include <vector>

#include "host/drawing/interfaces/VYRIDftStandard.h"

// A style has one value for each parameter.
inline constexpr int kStyleOccurrence = 1;

enum class DftStyleApplyMode { kAll = 0 };

enum class DftStyleApplyContext {
  kCreation = 0,
  kUpgrade = 1,  // The element exists already and is brought up to its style.
};

// A named set of values for one type of element ("SectionCallout"). It belongs to a standard.
struct VYRIDftStyle : virtual VYRIDftValues {
  virtual VYRUnicodeString GetStyleName() = 0;
  virtual VYRUnicodeString GetObjectType() = 0;
  // Null once the standard is gone.
  virtual VYRIDftStandard_var GetStandard() = 0;
};

// The styles of a standard, which answers this interface.
struct VYRIDftStyleManager : virtual VYRBaseUnknown {
  // The default style of a type is its oldest.
  virtual HRESULT GetDefaultStyleName(const VYRUnicodeString& objectType, VYRUnicodeString& name) = 0;
  virtual HRESULT GetStyle(const VYRUnicodeString& name, const VYRUnicodeString& objectType,
                           VYRIDftStyle_var& style) = 0;
  // The style of that name and type, which is created empty when there is none.
  virtual VYRIDftStyle_var AddStyle(const VYRUnicodeString& name, const VYRUnicodeString& objectType) = 0;
  virtual void RemoveStyles(const VYRUnicodeString& objectType) = 0;
};
using VYRIDftStyleManager_var = VYRHandle<VYRIDftStyleManager>;

// The hook through which an element takes the values of a style, and gives its own to one. Derive from
// `VYRDftElementWithStyle` to answer it.
struct VYRIDftElementWithStyle : virtual VYRBaseUnknown {
  virtual HRESULT ApplyStyle(const VYRIDftStyle_var& style, DftStyleApplyMode mode, DftStyleApplyContext context) = 0;
  // The default style of the element's first style object type.
  virtual HRESULT GetStyle(VYRIDftStyle_var& style) = 0;
  virtual HRESULT GetStyleValues(const VYRIDftStyle_var& style, DftStyleApplyMode mode,
                                 DftStyleApplyContext context) = 0;
  // Adds a style with the element's values to the element's standard.
  virtual HRESULT CreateStyle(const VYRUnicodeString& name, VYRIDftStyle_var& style) = 0;
  virtual HRESULT GetStyleObjectTypes(std::vector<VYRUnicodeString>& types) = 0;
};
using VYRIDftElementWithStyle_var = VYRHandle<VYRIDftElementWithStyle>;
