#include "host/drawing/standard/VYRDftStandard.h"

#include <algorithm>

#include "host/drawing/standard/BuiltInStandards.h"
#include "host/drawing/standard/StandardJournal.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRIContainer.h"
#include "host/graphics/visu/VYRExtIVisu.h"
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

 protected:
  VYRBaseUnknown_var GetJournallingStandard() const override { return standard_.Lock(); }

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
  for (auto& [objectType, styles] : stylesByType_) {
    if (!styles.empty()) EditStyles(objectType).clear();
  }
  SetHeader(name, definition->version);
  for (const auto& [group, parameters] : definition->occurrences) {
    const int occurrence = CountOccurrences(group) + 1;
    for (const auto& [key, value] : parameters) SetValue(VYRUnicodeString(group) + "." + key, occurrence, value);
  }
  for (const auto& [objectType, parameters] : definition->defaultStyles) {
    const VYRHandle<Style> style = VYRMake<Style>(kDefaultStyleName, objectType, this);
    for (const auto& [key, value] : parameters) style->SetValue(key, kStyleOccurrence, value);
    EditStyles(objectType).emplace_back(style);
  }
  return S_OK;
}

int VYRDftStandard::CountOccurrences(const VYRUnicodeString& group) const {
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
  for (Occurrences* occurrences : EditKeysOf(group)) {
    Occurrences shifted;
    for (auto& [old, value] : *occurrences) shifted[old < occurrence ? old : old + 1] = std::move(value);
    *occurrences = std::move(shifted);
  }
  return S_OK;
}

HRESULT VYRDftStandard::ClearOccurrence(const VYRUnicodeString& group, int occurrence) {
  if (occurrence < 1) return E_INVALIDARG;
  for (Occurrences* occurrences : EditKeysOf(group)) occurrences->erase(occurrence);
  return S_OK;
}

HRESULT VYRDftStandard::GetDefaultStyleName(const VYRUnicodeString& objectType, VYRUnicodeString& name) {
  const Styles* const styles = FindStyles(objectType);
  if (styles == nullptr) return E_FAIL;
  name = styles->front()->GetStyleName();
  return S_OK;
}

HRESULT VYRDftStandard::GetStyle(const VYRUnicodeString& name, const VYRUnicodeString& objectType,
                                 VYRIDftStyle_var& style) {
  const Styles* const styles = FindStyles(objectType);
  if (styles == nullptr) return E_FAIL;
  const auto found = std::ranges::find(*styles, name, [](const auto& each) { return each->GetStyleName(); });
  if (found == styles->end()) return E_FAIL;
  style = *found;
  return S_OK;
}

VYRIDftStyle_var VYRDftStandard::AddStyle(const VYRUnicodeString& name, const VYRUnicodeString& objectType) {
  VYRIDftStyle_var style;
  if (SUCCEEDED(GetStyle(name, objectType, style))) return style;
  return EditStyles(objectType).emplace_back(VYRMake<Style>(name, objectType, this));
}

void VYRDftStandard::RemoveStyles(const VYRUnicodeString& objectType) {
  if (FindStyles(objectType) != nullptr) EditStyles(objectType).clear();
}

std::vector<VYRIDftStyle_var> VYRDftStandard::ListStyles() const {
  std::vector<VYRIDftStyle_var> all;
  for (const auto& [objectType, styles] : stylesByType_) all.insert(all.end(), styles.begin(), styles.end());
  return all;
}

std::shared_ptr<const VYRStyleFile> VYRDftStandard::FindEmbeddedFile(const VYRUnicodeString& entry) const {
  const auto found = std::ranges::find(embedded_, entry, &EmbeddedFile::entry);
  return found == embedded_.end() ? nullptr : found->file;
}

void VYRDftStandard::EmbedFile(const VYRUnicodeString& entry, std::shared_ptr<const VYRStyleFile> file) {
  const auto found = std::ranges::find(embedded_, entry, &EmbeddedFile::entry);
  if (found != embedded_.end() && found->file == file) return;
  VYRJournalStandardEdit(this, this, embedded_);
  if (found == embedded_.end()) {
    embedded_.push_back({entry, std::move(file)});
  } else {
    found->file = std::move(file);
  }
}

bool VYRDftStandard::RemoveEmbeddedFile(const VYRUnicodeString& entry) {
  const auto found = std::ranges::find(embedded_, entry, &EmbeddedFile::entry);
  if (found == embedded_.end()) return false;
  VYRJournalStandardEdit(this, this, embedded_);
  embedded_.erase(found);
  return true;
}

void VYRDftStandard::DropRepresentationsOfDocument() {
  if (const VYRDocument_var document = VYRGetDocumentOf(this)) VYRExtIVisu::DropRepsOfDocument(*document);
}

void VYRDftStandard::SetStandardName(const VYRUnicodeString& name) { SetHeader(name, version_); }

void VYRDftStandard::SetVersion(int version) { SetHeader(name_, version); }

VYRDftStandard::Styles& VYRDftStandard::EditStyles(const VYRUnicodeString& objectType) {
  Styles& styles = stylesByType_[objectType];
  VYRJournalStandardEdit(this, this, styles);
  return styles;
}

const VYRDftStandard::Styles* VYRDftStandard::FindStyles(const VYRUnicodeString& objectType) const {
  const auto styles = stylesByType_.find(objectType);
  return styles == stylesByType_.end() || styles->second.empty() ? nullptr : &styles->second;
}

void VYRDftStandard::SetHeader(const VYRUnicodeString& name, int version) {
  if (name == name_ && version == version_) return;
  VYRJournalStandardEdit(this, this, name_);
  VYRJournalStandardEdit(this, this, version_);
  name_ = name;
  version_ = version;
}
