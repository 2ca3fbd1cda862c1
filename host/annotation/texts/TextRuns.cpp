/*
 * Loads, stores and refreshes the runs of a text. They are spread over three attributes: the
 * strings of all runs, the positions of the linked runs, counted from 1, and the parameters in the
 * same order as those positions. LoadRuns and StoreRuns must agree on this layout, while
 * ResolveRuns works only in memory.
 */
#include "host/annotation/texts/TextRuns.h"

#include <string>

#include "host/annotation/AnnotationCatalog.h"

namespace {

using Keys = AnnotationKeys;

void AppendLiteral(const std::u16string& text, TextRuns& runs) {
  if (!text.empty()) runs.push_back({text});
}

void AppendWithLinks(const std::u16string& literal, const VYRBaseUnknown_var& context, TextRuns& runs) {
  constexpr std::size_t kNone = std::u16string::npos;
  std::size_t taken = 0;
  std::size_t opening = kNone;
  for (std::size_t i = 0; i < literal.size(); ++i) {
    // A later "<" replaces an earlier one. With a parameter named L, "a<b<L>c" gives "a<b", the
    // link and "c". An unknown name stays in the literal, because `taken` does not move.
    if (literal[i] == u'<') opening = i;
    if (literal[i] != u'>' || opening == kNone) continue;
    if (const VYRICkeParm_var parameter = VYRFindParameter(context, literal.substr(opening + 1, i - opening - 1))) {
      AppendLiteral(literal.substr(taken, opening - taken), runs);
      runs.push_back({parameter->AsString(), parameter});
      taken = i + 1;
    }
    opening = kNone;
  }
  AppendLiteral(literal.substr(taken), runs);
}

}  // namespace

TextRuns LoadRuns(const VYRISpecAttrAccess& attributes) {
  TextRuns runs;
  for (const VYRUnicodeString& text : attributes.GetStrings(Keys::kRuns)) runs.push_back({text});
  const VYRRawCollint linkedRuns = attributes.GetIntegers(Keys::kLinkedRuns);
  for (int link = 1; link <= linkedRuns.Size(); ++link) {
    const int run = linkedRuns[link];
    if (run < 1 || run > std::ssize(runs)) ThrowErrorOutOfRange(run, static_cast<int>(runs.size()));
    runs[run - 1].parameter = attributes.GetSpecObject(Keys::kParameters, link);
  }
  return runs;
}

HRESULT StoreRuns(VYRISpecAttrAccess& attributes, const TextRuns& runs) {
  if (runs == LoadRuns(attributes)) return S_OK;
  VYRListValVYRUnicodeString texts;
  VYRRawCollint linkedRuns;
  VYRListValVYRISpecObject_var parameters;
  for (const TextRun& run : runs) {
    texts.Append(run.text);
    if (!run.parameter) continue;
    // Read after the append, the size is the position from 1: a literal followed by a link stores
    // 2.
    linkedRuns.Append(texts.Size());
    parameters.Append(run.parameter);
  }
  // If this fails, neither positions nor strings are written.
  VYR_RETURN_IF_FAILED(attributes.SetSpecObjects(Keys::kParameters, parameters));
  attributes.SetIntegers(Keys::kLinkedRuns, linkedRuns);
  return attributes.SetStrings(Keys::kRuns, texts);
}

TextRuns ResolveRuns(const TextRuns& runs, const VYRBaseUnknown_var& context) {
  TextRuns resolved;
  for (const TextRun& run : runs) {
    if (run.parameter) {
      // The value of a link is not searched for names, so brackets in it stay plain text.
      resolved.push_back({run.Shown(), run.parameter});
    } else {
      AppendWithLinks(run.text.Units(), context, resolved);
    }
  }
  return resolved;
}
