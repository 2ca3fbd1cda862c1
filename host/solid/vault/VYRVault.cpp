/*
 * Remembers what the session knows of the vault and answers queries about it. Enter puts an entry
 * on the document behind an object and Find reads it back; the document queries and the time stamp
 * go through Find, so they fail for a document that was never entered. Exposure of references is
 * kept apart, as a set of product serials. The remaining functions convert link names, document
 * ids and octets.
 */
#include "host/solid/vault/VYRVault.h"

#include <unordered_set>

#include "host/solid/products/ProductModel.h"
#include "host/system/VYRRegistration.h"
#include "host/system/session/VYRSessionReset.h"

namespace {

// An empty entry means that the document is not in the vault, so a record without one answers like
// no record at all.
struct DocumentRecord final : virtual VYRBaseUnknown {
  std::optional<VYRVaultEntry> entry;
};

const VYRRegistration<DocumentRecord> documentRegistration{VYRClassKind::kDataExtension, "VYRDocument"};

// Black-box leaves are few, so the session knows them by their serial numbers, rather than by a record that every
// product would need and that a walk over a large assembly would make and read for each instance. No serial is given
// twice, so that of a product that is gone answers nothing.
std::unordered_set<std::uint64_t> exposedProducts;
const VYRSessionReset reset{[] { exposedProducts.clear(); }};

template <class Value>
HRESULT Read(const VYRDocument_var& document, std::optional<Value> VYRVaultEntry::*field, Value& value) {
  const std::optional<VYRVaultEntry> entry = VYRVault::Find(document);
  // The member pointer picks the field from the entry. A missing entry and an empty field fail
  // alike, and the caller's value is then left as it was.
  const std::optional<Value> stored = entry ? *entry.*field : std::nullopt;
  if (!stored) return E_FAIL;
  value = *stored;
  return S_OK;
}

}  // namespace

HRESULT VYRVault::Enter(const VYRBaseUnknown_var& object, VYRVaultEntry entry) {
  const VYRHandle<DocumentRecord> record = VYRGetDocumentOf(object);
  if (!record) return E_INVALIDARG;
  // The new entry replaces the old one whole; fields left empty in it are not filled from before.
  record->entry = std::move(entry);
  return S_OK;
}

std::optional<VYRVaultEntry> VYRVault::Find(const VYRBaseUnknown_var& object) {
  const VYRHandle<DocumentRecord> record = VYRGetDocumentOf(object);
  return record ? record->entry : std::nullopt;
}

HRESULT VYRDfsNorvelToolbox::IsAPDMDocument(const VYRDocument_var& document, VYRUnicodeString* kind) {
  const std::optional<VYRVaultEntry> entry = VYRVault::Find(document);
  if (!entry) return E_FAIL;
  if (kind) *kind = entry->kind;
  return S_OK;
}

HRESULT VYRDfsNorvelToolbox::GetDocumentPersistency(const VYRDocument_var& document, VYRPersistency& persistency) {
  return Read(document, &VYRVaultEntry::persistency, persistency);
}

HRESULT VYRDfsNorvelToolbox::FindPDMContextContainer(const VYRDocument_var& document, int& instanceCount) {
  return Read(document, &VYRVaultEntry::contextCount, instanceCount);
}

HRESULT VYRDfsNorvelToolbox::IsAPDMProduct(const VYRLinkName& name) {
  const VYRIProduct_var product = VYRBindLinkName(name);
  return VYRVault::Find(product) ? S_OK : E_FAIL;
}

HRESULT VYRDfsNorvelToolbox::BindSequenceLink(const VYRLinkName& name, const VYRIDocId_var& document,
                                              VYROutHandle object) {
  return SUCCEEDED(object.Assign(VYRBindLinkName(name, document))) ? S_OK : E_FAIL;
}

VYRUnicodeString VYRDfsNorvelToolbox::BuildStringFromSequence(const VYROctetSequence& octets) {
  constexpr std::u16string_view kDigits = u"0123456789ABCDEF";
  std::u16string text;
  text.reserve(2 * octets.size());
  // The high digit comes first and there are always two: 31 gives 31 / 16 = 1 and 31 % 16 = 15, so
  // "1F", and 10 gives "0A".
  for (const std::uint8_t octet : octets) text += {kDigits[octet / kDigits.size()], kDigits[octet % kDigits.size()]};
  return text;
}

VYROctetSequence VYRGetDocIdOctets(const VYRIDocId_var& document) {
  if (!document) return {};
  return {document->GetIdentifier().begin(), document->GetIdentifier().end()};
}

VYRIDocId_var VYRFindDocId(const VYROctetSequence& octets) {
  // The octets are the plain bytes of the identifier, as VYRGetDocIdOctets gives them, so no
  // decoding is needed before the search.
  const VYRDocument_var document = VYRDocument::Find(std::string(octets.begin(), octets.end()));
  return document ? document->GetDocId() : nullptr;
}

HRESULT VYRDfsTimeServices::GetTimeStampFromDocID(const VYRIDocId_var& document, VYRTime& timeStamp) {
  return document ? Read(document->GetDocument(), &VYRVaultEntry::timeStamp, timeStamp) : E_FAIL;
}

bool VYRPDMLogServices::AreAllReferencesExposed(const VYRBaseUnknown_var& product) {
  // While nothing is exposed, the test for an empty set spares the read of the serial.
  return product && !exposedProducts.empty() && exposedProducts.contains(product->GetSerial());
}

HRESULT VYRPDMLogServices::SetAllReferencesExposed(const VYRBaseUnknown_var& product, bool areExposed) {
  if (!product || !product->IsAKindOf(kProductType)) return E_INVALIDARG;
  // Setting the same state twice changes nothing: the set holds a serial once, and erasing an
  // absent one does nothing.
  if (areExposed) {
    exposedProducts.insert(product->GetSerial());
  } else {
    exposedProducts.erase(product->GetSerial());
  }
  return S_OK;
}
