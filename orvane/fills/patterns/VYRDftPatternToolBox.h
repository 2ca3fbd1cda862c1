#pragma once

#include "orvane/fills/patterns/VYRIDrwPattern.h"

struct VYRIDrwFactory;

// The groups of patterns in a standard. Each is one less than the PatternType of its patterns.
enum class PatternListType { kHatching = 0, kDotting = 1, kColoring = 2, kMotif = 3 };

// Reads the named patterns of a drafting standard. The element is a style or anything else that has a standard; null
// means the active drawing. Without a standard the answer is E_FAIL.
class VYR_EXPORT VYRDftPatternToolBox {
 public:
  // Both append: the first the patterns of all groups, in the order of the list types, the second those of one group.
  static HRESULT GetStdPatternList(VYRListValVYRUnicodeString& names, VYRList<PatternListType>& types,
                                   const VYRBaseUnknown_var& element);
  static HRESULT GetStdPatternList(VYRListValVYRUnicodeString& names, PatternListType type,
                                   const VYRBaseUnknown_var& element);

  // Fills the pattern from the first of that name in the group of its own kind; a failure leaves it unchanged.
  // An empty pointer first receives a pattern of the kind and number under which the full list has the name.
  static HRESULT GetStdPattern(const VYRUnicodeString& name, std::unique_ptr<VYRPatternVisu>& pattern,
                               const VYRBaseUnknown_var& element);
  static HRESULT GetStdPatternComment(const VYRUnicodeString& name, VYRUnicodeString& comment,
                                      const VYRBaseUnknown_var& element);

  // Makes a fatherless pattern feature of the value's kind, with its values. E_UNEXPECTED when an argument is null,
  // E_INVALIDARG and no feature for a value with a real that is not finite.
  static HRESULT CreatePatternFromPatternVisu(const VYRHandle<VYRIDrwFactory>& factory, const VYRPatternVisu* value,
                                              VYRIDrwPattern_var& pattern);
};

// A value of the group's kind, with all its values at 0. Null for a type that is no group.
std::unique_ptr<VYRPatternVisu> MakePatternValue(PatternListType type, int number);
