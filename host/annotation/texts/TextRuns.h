#pragma once

// The string of a text as a list of runs.

#include <vector>

#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/parameters/VYRICkeParm.h"

// A literal, or a link together with the value that it last showed. A link whose parameter is deleted reads as that
// value.
struct TextRun {
  VYRUnicodeString Shown() const { return parameter ? parameter->AsString() : text; }
  bool operator==(const TextRun&) const = default;

  VYRUnicodeString text;
  VYRICkeParm_var parameter = nullptr;
};
using TextRuns = std::vector<TextRun>;

TextRuns LoadRuns(const VYRISpecAttrAccess& attributes);
// Writes nothing when the runs are those stored.
HRESULT StoreRuns(VYRISpecAttrAccess& attributes, const TextRuns& runs);

// The runs with the current values of their parameters, and with a link for each "<name>" in a literal that is the
// link name of a parameter in the context's document.
TextRuns ResolveRuns(const TextRuns& runs, const VYRBaseUnknown_var& context);
