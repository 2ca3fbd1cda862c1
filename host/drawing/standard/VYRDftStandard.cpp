#include "host/drawing/standard/VYRDftStandard.h"

#include "host/drawing/standard/BuiltInStandards.h"
#include "host/features/VYRCatalog.h"
#include "host/system/VYRRegistration.h"

namespace {

constexpr char kDefaultStyleName[] = "Default";

class Style final : public VYRDftValueTable, public VYRIDftStyle {
 public:
  Style(VYRUnicodeString name, VYRUnicodeString objectType, const VYRIDftStandard* standard)
      : name_(std::move(name)), objectType_(std::move(objectType)), standard_(standard) {}

  VYRUnicodeString GetStyleName() override { return name_; }
  VYRUnicodeString GetObjectType() override { return objectType_; }
  VYRIDftStandard_var GetStandard() override { return standard_.Lock(); }

 private:
  VYRLateType GetLateType() const override { return "VYRDftStyle"; }

  VYRUnicodeString name_;
  VYRUnicodeString objectType_;
  VYRWeak<VYRIDftStandard> standard_;
};

const VYRTypeDeclaration declaration{/*catalog=*/{}, kStandardType};
const VYRRegistration<VYRDftStandard, VYRIDftStandard, VYRIStandardValue, VYRIDftStyleManager> registration{
    VYRClassKind::kDataExtension, kStandardType};

}  // namespace

HRESULT VYRDftStandard::Load(const VYRUnicodeString& name) {
  const std::optional<VYRStandardDefinition> definition = FindBuiltInStandard(name);
  if (!definition) return E_FAIL;

  Clear();
  stylesByType_.clear();
  name_ = name;
  version_ = definition->version;
  for (const auto& [group, parameters] : definition->occurrences) {
    const int occurrence = CountOccurrences(group) + 1;
    for (const auto& [key, value] : parameters) SetValue(VYRUnicodeString(group) + "." + key, occurrence, value);
  }
  for (const auto& [objectType, parameters] : definition->defaultStyles) {
    const VYRHandle<Style> style = VYRMake<Style>(kDefaultStyleName, objectType, this);
    for (const auto& [key, value] : parameters) style->SetValue(key, kStyleOccurrence, value);
    stylesByType_[objectType].emplace_back(style);
  }
  return S_OK;
}

int VYRDftStandard::CountOccurrences(const VYRUnicodeString& group) {
  int count = 0;
  for (const Occurrences* occurrences : KeysOf(group)) {
    if (!occurrences->empty()) count = std::max(count, occurrences->rbegin()->first);
  }
  return count;
}

HRESULT VYRDftStandard::GetGroupSize(const VYRUnicodeString& group, int& size) {
  const int count = CountOccurrences(group);
  if (count == 0) return E_FAIL;
  size = count;
  return S_OK;
}

HRESULT VYRDftStandard::GetStrings(const VYRUnicodeString& key, std::vector<VYRUnicodeString>& values) {
  std::vector<VYRUnicodeString> found;
  for (const Occurrences* occurrences : KeysOf(key)) {
    for (const auto& [occurrence, value] : *occurrences) {
      if (const auto* text = std::get_if<VYRUnicodeString>(&value)) found.push_back(*text);
    }
  }
  if (found.empty()) return E_FAIL;
  values = std::move(found);
  return S_OK;
}

HRESULT VYRDftStandard::InsertOccurrence(const VYRUnicodeString& group, int occurrence) {
  if (occurrence < 1) return E_INVALIDARG;
  for (Occurrences* occurrences : KeysOf(group)) {
    Occurrences shifted;
    for (auto& [old, value] : *occurrences) shifted[old < occurrence ? old : old + 1] = std::move(value);
    *occurrences = std::move(shifted);
  }
  return S_OK;
}

HRESULT VYRDftStandard::ClearOccurrence(const VYRUnicodeString& group, int occurrence) {
  if (occurrence < 1) return E_INVALIDARG;
  for (Occurrences* occurrences : KeysOf(group)) occurrences->erase(occurrence);
  return S_OK;
}

HRESULT VYRDftStandard::GetDefaultStyleName(const VYRUnicodeString& objectType, VYRUnicodeString& name) {
  const auto styles = stylesByType_.find(objectType);
  if (styles == stylesByType_.end()) return E_FAIL;
  name = styles->second.front()->GetStyleName();
  return S_OK;
}

HRESULT VYRDftStandard::GetStyle(const VYRUnicodeString& name, const VYRUnicodeString& objectType,
                                 VYRIDftStyle_var& style) {
  const auto styles = stylesByType_.find(objectType);
  if (styles == stylesByType_.end()) return E_FAIL;
  const auto found = std::ranges::find(styles->second, name, [](const auto& each) { return each->GetStyleName(); });
  if (found == styles->second.end()) return E_FAIL;
  style = *found;
  return S_OK;
}

VYRIDftStyle_var VYRDftStandard::AddStyle(const VYRUnicodeString& name, const VYRUnicodeString& objectType) {
  VYRIDftStyle_var style;
  if (SUCCEEDED(GetStyle(name, objectType, style))) return style;
  return stylesByType_[objectType].emplace_back(VYRMake<Style>(name, objectType, this));
}
