#pragma once

#include <cstdint>

#include "host/features/VYRISpecAttrAccess.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/vault/VYRIPDMIntegration.h"
#include "host/system/VYRIUnknownList.h"
#include "orvane/support/VYRExport.h"

// How the vault keeps the source of a view: instance by instance, or as whole documents.
enum class ZRKMode { kNone = 0, kExplode = 1, kBlackBox = 2 };

// Records on the links of a generated view what it shows of the product-data vault, so that its sources can be found
// again: the path of each instance in explode mode, the identifier and time stamp of each document in black-box mode.
//
// With the variable DRW_NO_ARIMPACT_GRAPH, no paths are stored and no work mode is changed.
class VYR_EXPORT VYRDftGenZRKToolbox {
 public:
  // The stamp that the update of a drawing compares; 0 for null. The version is that of the drawing's model. A vault
  // product that is only visualised from the cache is loaded further first.
  static std::int32_t GetProductTimeStamp(const VYRIProduct_var& product, int stampKind, int version,
                                          bool withGraphicChanges);

  static ZRKMode GetZRKMode(const VYRIDftGenViewLinks_var& links);

  // False only when it is known that the session has another number of instances than was stored, on the links or
  // else in the context of the document.
  static bool CompareSessionAndPDMContext(const VYRDocument_var& document, const VYRIDftGenViewLinks_var& links);

  // Explode mode: replaces all that was stored. S_OK when every instance with a loaded shape was linked. Paths that
  // could not be stored go to the front of `failures`, which is created when needed.
  static HRESULT StoreAssemblyLinks(const VYRIDftGenView_var& view, VYRIUnknownList_var& failures);
  // Black-box mode: replaces the stored documents. S_OK when at least one was stored.
  static HRESULT StoreDocLinks(const VYRIDftGenView_var& view);

  // Each appends one text to its list on the view links.
  static HRESULT StoreDocID(const VYRISpecAttrAccess_var& links, const VYRUnicodeString& identifier);
  static HRESULT StoreDocTS(const VYRISpecAttrAccess_var& links, const VYRTime& time);
  static HRESULT StoreZRKLink(const VYRISpecAttrAccess_var& links, const VYRIPDMARPath_var& path);

  // The nearest product above a black-box leaf that is none itself; the vault knows the leaf by that one.
  static HRESULT RetrieveAlternateProductFromBlackBoxLeaf(const VYRIProductInSession_var& leaf,
                                                          VYRIProductInSession_var& alternate);
};
