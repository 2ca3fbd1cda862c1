#include "orvane/fills/patterns/VYRDftPatternToolBox.h"

#include <array>

#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/toolboxes/VYRDftEditorToolbox.h"
#include "orvane/fills/patterns/PatternCreation.h"
#include "orvane/fills/patterns/StandardPatternEntry.h"
#include "orvane/fills/patterns/StandardPatternKeys.h"
#include "orvane/support/VYRAssert.h"

namespace {

struct PatternGroup {
  PatternListType listType;
  PatternType kind;
  PatternGroupKeys keys;
};

constexpr std::array<PatternGroup, 4> kGroups{{
    {PatternListType::kHatching, PatternType::kHatching, kHatchingGroup},
    {PatternListType::kDotting, PatternType::kDotting, kDottingGroup},
    {PatternListType::kColoring, PatternType::kColoring, kColoringGroup},
    {PatternListType::kMotif, PatternType::kMotif, kMotifGroup},
}};

struct NamedOccurrence {
  VYRUnicodeString name;
  int occurrence;
};

// An occurrence whose name cannot be read is left out.
std::vector<NamedOccurrence> ListOccurrences(VYRIDftStandard& standard, const PatternGroup& group) {
  std::vector<NamedOccurrence> found;
  int size = 0;
  standard.GetGroupSize(group.keys.group, size);
  for (int occurrence = 1; occurrence <= size; ++occurrence) {
    VYRUnicodeString name;
    if (SUCCEEDED(standard.GetString(group.keys.name, occurrence, name))) found.push_back({name, occurrence});
  }
  return found;
}

VYRIDftStandard_var Checked(VYRIDftStandard_var standard) {
  VYRCheckPointer(standard);
  return standard;
}

VYRIDftStandard_var GetStandard(const VYRBaseUnknown_var& element) {
  if (const VYRIDftStyle_var style(element); style) return Checked(style->GetStandard());

  VYRIDrawing_var activeDrawing;
  if (!element && FAILED(VYRDftEditorToolbox::GetActiveWorkingForm(activeDrawing))) return nullptr;
  const VYRIDftElementWithStandard_var holder(element ? element : VYRBaseUnknown_var(activeDrawing));
  VYR_REQUIRE_HANDLE(holder, nullptr);
  return Checked(holder->GetStandard());
}

// Numbered by the name's first position among the patterns of all groups. Null when there is none.
std::unique_ptr<VYRPatternVisu> MakeListedValue(VYRIDftStandard& standard, const VYRUnicodeString& name) {
  int position = 0;
  for (const PatternGroup& group : kGroups) {
    for (const NamedOccurrence& entry : ListOccurrences(standard, group)) {
      ++position;
      if (entry.name == name) return MakePatternValue(group.listType, position);
    }
  }
  return nullptr;
}

VYRIDrwPattern_var CreateFeature(VYRIDrwFactory& factory, PatternType kind) {
  VYRIDrwPattern_var pattern;
  switch (kind) {
    case PatternType::kNone: factory.CreatePattern(pattern); break;
    case PatternType::kHatching: factory.CreateHatchingPattern(pattern); break;
    case PatternType::kDotting: factory.CreateDottingPattern(pattern); break;
    case PatternType::kColoring: factory.CreateColoringPattern(pattern); break;
    case PatternType::kMotif: factory.CreateMotifPattern(pattern); break;
    case PatternType::kAll: break;
  }
  return pattern;
}

}  // namespace

std::unique_ptr<VYRPatternVisu> MakePatternValue(PatternListType type, int number) {
  switch (type) {
    case PatternListType::kHatching: return std::make_unique<VYRHatchingPattern>(number);
    case PatternListType::kDotting: return std::make_unique<VYRDottingPattern>(number);
    case PatternListType::kColoring: return std::make_unique<VYRColoringPattern>(number);
    case PatternListType::kMotif: return std::make_unique<VYRMotifPattern>(number);
  }
  return nullptr;
}

HRESULT VYRDftPatternToolBox::GetStdPatternList(VYRListValVYRUnicodeString& names, VYRList<PatternListType>& types,
                                                const VYRBaseUnknown_var& element) {
  const VYRIDftStandard_var standard = GetStandard(element);
  if (!standard) return E_FAIL;
  for (const PatternGroup& group : kGroups) {
    for (const NamedOccurrence& entry : ListOccurrences(*standard, group)) {
      names.Append(entry.name);
      types.Append(group.listType);
    }
  }
  return S_OK;
}

HRESULT VYRDftPatternToolBox::GetStdPatternList(VYRListValVYRUnicodeString& names, PatternListType type,
                                                const VYRBaseUnknown_var& element) {
  const VYRIDftStandard_var standard = GetStandard(element);
  const auto group = std::ranges::find(kGroups, type, &PatternGroup::listType);
  if (!standard || group == kGroups.end()) return E_FAIL;
  for (const NamedOccurrence& entry : ListOccurrences(*standard, *group)) names.Append(entry.name);
  return S_OK;
}

HRESULT VYRDftPatternToolBox::GetStdPattern(const VYRUnicodeString& name, std::unique_ptr<VYRPatternVisu>& pattern,
                                            const VYRBaseUnknown_var& element) {
  const VYRIDftStandard_var standard = GetStandard(element);
  if (!standard) return E_FAIL;
  if (!pattern) pattern = MakeListedValue(*standard, name);
  if (!pattern) return E_FAIL;

  const auto group = std::ranges::find(kGroups, pattern->type, &PatternGroup::kind);
  if (group == kGroups.end()) return E_FAIL;
  const std::vector<NamedOccurrence> entries = ListOccurrences(*standard, *group);
  const auto entry = std::ranges::find(entries, name, &NamedOccurrence::name);
  if (entry == entries.end()) return E_FAIL;

  VYR_RETURN_IF_FAILED(StandardPatternEntry(standard, entry->occurrence).ReadInto(*pattern));
  pattern->name = name;
  return S_OK;
}

HRESULT VYRDftPatternToolBox::GetStdPatternComment(const VYRUnicodeString& name, VYRUnicodeString& comment,
                                                   const VYRBaseUnknown_var& element) {
  const VYRIDftStandard_var standard = GetStandard(element);
  if (!standard) return E_FAIL;
  for (const PatternGroup& group : kGroups) {
    for (const NamedOccurrence& entry : ListOccurrences(*standard, group)) {
      if (entry.name == name && SUCCEEDED(standard->GetString(group.keys.comment, entry.occurrence, comment))) {
        return S_OK;
      }
    }
  }
  return E_FAIL;
}

HRESULT VYRDftPatternToolBox::CreatePatternFromPatternVisu(const VYRIDrwFactory_var& factory,
                                                           const VYRPatternVisu* value, VYRIDrwPattern_var& pattern) {
  VYR_REQUIRE_HANDLE(factory, E_UNEXPECTED);
  VYR_REQUIRE_POINTER(value, E_UNEXPECTED);
  pattern = nullptr;
  if (!HasFiniteReals(*value)) return E_INVALIDARG;
  pattern = CreateFeature(*factory, value->type);
  VYR_REQUIRE_HANDLE(pattern, E_UNEXPECTED);
  pattern->SetPatternDefinition(value);
  return S_OK;
}
