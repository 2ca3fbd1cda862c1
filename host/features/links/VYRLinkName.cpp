/*
 * Turns a feature into octets that name it, and finds the feature again from them. Encode and
 * Decode hold the layout between them, and the public functions work on the decoded document
 * identifier and feature number. A name that does not decode gives null, or E_INVALIDARG where a
 * status is returned.
 */
#include "host/features/links/VYRLinkName.h"

#include <optional>

#include "host/features/store/VYRFeature.h"

namespace {

// The octets are the feature's number, the length of the identifier and the identifier. Numbers are little-endian.
constexpr std::size_t kWordSize = 4;
constexpr std::size_t kHeaderSize = 2 * kWordSize;

struct Target {
  std::string document;
  std::uint32_t feature;
};

void AppendWord(VYRLinkName& name, std::uint32_t word) {
  for (std::size_t i = 0; i < kWordSize; ++i) name.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
}

// Reads four octets without a bounds check; the caller makes sure that they exist.
std::uint32_t ReadWord(const VYRLinkName& name, std::size_t offset) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < kWordSize; ++i) word |= std::uint32_t{name[offset + i]} << (8 * i);
  return word;
}

// Feature 5 of a document "ab" becomes 5 0 0 0, 2 0 0 0, 'a' 'b'.
VYRLinkName Encode(const Target& target) {
  VYRLinkName name;
  name.reserve(kHeaderSize + target.document.size());
  AppendWord(name, target.feature);
  AppendWord(name, static_cast<std::uint32_t>(target.document.size()));
  for (const char letter : target.document) name.push_back(static_cast<std::uint8_t>(letter));
  return name;
}

std::optional<Target> Decode(const VYRLinkName& name) {
  // The size is tested first, which keeps ReadWord within the name. Eight octets or fewer hold no
  // identifier and are refused; a name of ten octets must give 2 as its length.
  if (name.size() <= kHeaderSize || ReadWord(name, kWordSize) != name.size() - kHeaderSize) return std::nullopt;
  return Target{{name.begin() + kHeaderSize, name.end()}, ReadWord(name, 0)};
}

}  // namespace

VYRLinkName VYRGetLinkName(const VYRBaseUnknown_var& object) {
  const VYRFeature* const feature = VYRFeature::Of(object);
  if (feature == nullptr || feature->IsNull() || feature->GetId() == 0) return {};
  return Encode({feature->GetDocument()->GetDocId()->GetIdentifier(), static_cast<std::uint32_t>(feature->GetId())});
}

VYRLinkName GetSpecObjectName(const VYRISpecAttrAccess_var& feature, VYRAttrKey key, int position) {
  return VYRGetLinkName(feature->GetObject(key, position));
}

VYRIDocId_var VYRCreateDocIdFromNameB(const VYRLinkName& name) {
  const std::optional<Target> target = Decode(name);
  return target ? VYRMakeDocId(target->document) : nullptr;
}

VYRBaseUnknown_var VYRBindLinkName(const VYRLinkName& name, const VYRIDocId_var& documentId) {
  const std::optional<Target> target = Decode(name);
  if (!target) return nullptr;
  // A given document takes the place of the one in the name, and the two identifiers are not
  // compared: only the feature number is looked up there.
  const VYRDocument_var document = documentId ? documentId->GetDocument() : VYRDocument::Find(target->document);
  return document ? document->FindFeature(static_cast<int>(target->feature)) : nullptr;
}

HRESULT VYRReplaceDocInfo(VYRLinkName& name, const VYRIDocId_var& document) {
  const std::optional<Target> target = Decode(name);
  if (!target || !document) return E_INVALIDARG;
  // Only the document changes; the feature number is kept. After a failure above, the name is as
  // it was.
  name = Encode({document->GetIdentifier(), target->feature});
  return S_OK;
}

bool VYRDocIdServices::AreEqual(const VYRIDocId_var& first, const VYRIDocId_var& second) {
  // Two null identifiers are not equal.
  return first && second && first->GetIdentifier() == second->GetIdentifier();
}
