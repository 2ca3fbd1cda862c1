// The product-data vault, as a registry in memory: it knows facts about open documents and stores no content.
#pragma once

#include <optional>

#include "host/features/links/VYRLinkName.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/vault/VYRTime.h"

using VYROctetSequence = std::vector<std::uint8_t>;

// How a document is kept.
enum class VYRPersistency { kBlackBox = 1, kExposedBlackBox = 2, kFile = 3, kExplode = 4 };

inline constexpr const char* kZrkVaultKind = "ZRK1";

struct VYRVaultEntry {
  // None when it cannot be read, here and for the time stamp.
  std::optional<VYRPersistency> persistency = VYRPersistency::kExplode;
  std::optional<VYRTime> timeStamp{};
  // The number of instances in the document's context container; none without a container.
  std::optional<int> contextCount{};
  VYRUnicodeString kind = kZrkVaultKind;
};

class VYRVault {
 public:
  // Puts the document of an object into the vault, or replaces its entry. E_INVALIDARG without an open document.
  static HRESULT Enter(const VYRBaseUnknown_var& object, VYRVaultEntry entry = {});
  // None for an object whose document is not in the vault.
  static std::optional<VYRVaultEntry> Find(const VYRBaseUnknown_var& object);
};

// Each question answers E_FAIL, and leaves its output alone, for a document that is null or not in the vault.
class VYRDfsNorvelToolbox {
 public:
  static HRESULT IsAPDMDocument(const VYRDocument_var& document, VYRUnicodeString* kind = nullptr);
  static HRESULT GetDocumentPersistency(const VYRDocument_var& document, VYRPersistency& persistency);
  static HRESULT FindPDMContextContainer(const VYRDocument_var& document, int& instanceCount);
  // Succeeds for the name of a product of a vault document.
  static HRESULT IsAPDMProduct(const VYRLinkName& name);

  // Binds a name to the feature with its number in the given document, or in the name's own for null.
  static HRESULT BindSequenceLink(const VYRLinkName& name, const VYRIDocId_var& document, VYROutHandle object);
  // Two hexadecimal digits, in capitals, for each octet.
  static VYRUnicodeString BuildStringFromSequence(const VYROctetSequence& octets);
};

// A document's identifier as octets, and back. VYRFindDocId is null unless the document is open.
VYROctetSequence VYRGetDocIdOctets(const VYRIDocId_var& document);
VYRIDocId_var VYRFindDocId(const VYROctetSequence& octets);

class VYRDfsTimeServices {
 public:
  static HRESULT GetTimeStampFromDocID(const VYRIDocId_var& document, VYRTime& timeStamp);
};

class VYRPDMLogServices {
 public:
  // True for a black-box leaf; false at first, and for what is no product.
  static bool AreAllReferencesExposed(const VYRBaseUnknown_var& product);
  static HRESULT SetAllReferencesExposed(const VYRBaseUnknown_var& product, bool areExposed);
};
