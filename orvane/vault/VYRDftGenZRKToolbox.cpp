/*
 * Turns products and documents into texts and stores them in three lists on a view's links: paths,
 * document identifiers and time stamps. StoreAssemblyLinks and StoreDocLinks both ask GetZRKMode
 * first and go on in one mode each; the former walks the instances through an InstanceLinker, the
 * latter goes document by document. The identifier and the stamp at one position belong together,
 * so these two lists must grow in step. CompareSessionAndPDMContext sets the number of stored
 * paths against the instances in session. GetProductTimeStamp stands apart and writes nothing to
 * the links.
 */
#include "orvane/vault/VYRDftGenZRKToolbox.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/interfaces/VYRIDftGenRequest.h"
#include "host/solid/vault/VYRPrdServices.h"
#include "host/solid/vault/VYRVault.h"
#include "host/system/VYRDrwError.h"
#include "host/system/VYRScope.h"
#include "host/system/session/VYREnvironment.h"
#include "host/system/session/VYRSysLog.h"
#include "orvane/support/VYRDrwTraces.h"
#include "orvane/vault/LinkedProducts.h"

namespace {

// Each limit is the first version with the newer behaviour. With graphic changes asked for,
// version 5019000 gives graphic mode 1 for both sources of a stamp, 5020500 gives 2 for the
// database but still 1 for the session, and 5021001 gives 2 for both.
constexpr int kGraphicChangesSinceVersion = 5016003;
constexpr int kSecondSessionStampSinceVersion = 5018002;
constexpr int kFinerDatabaseGraphicsSinceVersion = 5020004;
constexpr int kFinerSessionGraphicsSinceVersion = 5021001;

VYRAttrKey PathsKey() { return VYRKeySetDraftCatalog::GetKeyDrwGenViewLinksZRKARPathLinks(); }
VYRAttrKey DocumentsKey() { return VYRKeySetDraftCatalog::GetKeyDrwGenViewLinksZRKDocLinks(); }
VYRAttrKey TimeStampsKey() { return VYRKeySetDraftCatalog::GetKeyDrwGenViewLinksZRKDocTS(); }

// The variable is read once, at the first call, and the answer is kept for the life of the
// process; setting it later has no effect.
bool IsImpactGraphOff() {
  static const bool isOff = VYRIsEnvSet("DRW_NO_ARIMPACT_GRAPH");
  return isOff;
}

template <class... Pieces>
void TraceLink(const Pieces&... pieces) {
  if (VYRDevelopmentStage()) GetVaultLinkTrace().Write(pieces...);
}

std::int32_t TraceStamp(const char* label, std::int32_t stamp) {
  if (VYRDevelopmentStage()) GetUpdateStatusTrace().Write(label, stamp);
  return stamp;
}

// A drafting error of the vault becomes a status; other errors pass.
template <class Step>
HRESULT CatchDraftingError(const char* complaint, Step step) {
  try {
    return step();
  } catch (const VYRDrwError&) {
    TraceLink(complaint);
    return E_UNEXPECTED;
  }
}

// Position 0 appends; any other replaces the text there.
HRESULT WriteText(VYRISpecAttrAccess& links, VYRAttrKey key, const VYRUnicodeString& text, const char* report,
                  int position = 0) {
  if (text.IsEmpty()) return E_FAIL;
  VYR_RETURN_IF_FAILED(links.SetString(key, text, position));
  TraceLink(report);
  return S_OK;
}

HRESULT WritePath(VYRISpecAttrAccess& links, const VYRIPDMARPath_var& path, int position) {
  return CatchDraftingError("GEN_ZRK_LNK : ============> ARPath storage failure !!!", [&] {
    return WriteText(links, PathsKey(), VYRDfsNorvelToolbox::BuildStringFromSequence(path->GetSequence()),
                     "GEN_ZRK_LNK : ============> ARPath stored...", position);
  });
}

// An empty result equals none of the enumerators, so callers can compare it directly, and an
// unreadable persistency simply fails their tests.
std::optional<VYRPersistency> PersistencyOf(const VYRDocument_var& document) {
  VYRPersistency persistency{};
  if (FAILED(VYRDfsNorvelToolbox::GetDocumentPersistency(document, persistency))) return std::nullopt;
  return persistency;
}

// The cache bracket is opened for one vault kind only. The scope exit closes it under the same
// condition, also when the work mode services raise, so start and stop stay paired. A product in
// another mode than kVisuMode is left as it is.
void LeaveVisuMode(const VYRIProduct_var& product, const VYRUnicodeString& vaultKind) {
  const bool trustsCache = vaultKind == kZrkVaultKind;
  if (trustsCache) VYRZRKCacheServices::StartIsValidCache();
  const VYRScopeExit closeBracket([trustsCache] {
    if (trustsCache) VYRZRKCacheServices::StopIsValidCache();
  });
  if (VYRPrdWorkModeServices::MinimalWorkMode(product) == VYRWorkMode::kVisuMode) {
    VYRPrdWorkModeServices::ChangeWorkMode(product, VYRWorkMode::kProdMode);
  }
}

// 0 leaves graphic changes out of a stamp; 1 and 2 are the older and the finer way to count them.
int GraphicModeOf(bool withGraphicChanges, int version, int finerSinceVersion) {
  if (!withGraphicChanges || version < kGraphicChangesSinceVersion) return 0;
  return version < finerSinceVersion ? 1 : 2;
}

// An instance counts when it has a shape, is not an exposed reference, does not come from a
// document foreign to the vault, and is represented in drawings. A product whose document cannot
// be found passes the document test, while one without drafting properties is left out.
bool CountsAsSessionInstance(const VYRIProductInSession_var& instance) {
  if (!instance->GetShape() || VYRPDMLogServices::AreAllReferencesExposed(instance)) return false;
  const VYRIProduct_var product = instance;
  const VYRDocument_var home = VYRGetDocumentOf(product ? product->GetReferenceProduct() : nullptr);
  if (home && FAILED(VYRDfsNorvelToolbox::IsAPDMDocument(home))) return false;
  const VYRIProdDraftingProperties_var properties = instance;
  return properties && properties->IsRepresentedInDrawings();
}

// 0 also when the source is no product.
int RetrieveSessionInstancesNb(VYRIDftGenViewLinks& links) {
  VYRDocument_var document;
  if (FAILED(links.GetSourceDocument(document)) || !document->IsAKindOf(kProductDocument)) return 0;
  const VYRListValVYRBaseUnknown_var roots = document->GetRoots();
  if (roots.IsEmpty() || !roots[1].Answers<VYRIProductInSession>()) return 0;
  int count = 0;
  ForEachSubProductThenSelf(roots[1], [&count](const VYRIProductInSession_var& instance) {
    if (CountsAsSessionInstance(instance)) ++count;
  });
  return count;
}

HRESULT ComputeARPath(const VYRBaseUnknown_var& object, VYRIPDMARPath_var& path) {
  return CatchDraftingError("GEN_ZRK_LNK : ============> ARPath Computation failure !!!", [&] {
    // The path goes to the caller only after the computation, so a drafting error leaves the
    // caller's handle as it was.
    const VYRIPDMARPath_var computed = VYRCreateARPath();
    computed->ComputePath(object);
    path = computed;
    return S_OK;
  });
}

// A view uses every instance whose shape is loaded.
bool GetProductInstanceUseStatus(const VYRIProductInSession& instance) { return instance.GetShape() != nullptr; }

// One run of StoreAssemblyLinks over the instances of a view.
//
// The paths of the run replace those of the last one in place, so that the texts of a large assembly are reused rather
// than all freed and made again; Finish drops what the last run stored beyond this one's paths. The list then holds
// just the paths of this run, in their order, as though it had been emptied first.
class InstanceLinker {
 public:
  // The size is read once, here, so the linker has to be made before anything else changes the
  // path list. links_ is declared ahead of replaceable_ and is therefore set first. The failures
  // stay a reference to the caller's handle, which must outlive the linker.
  InstanceLinker(VYRISpecAttrAccess_var links, VYRIUnknownList_var& failures)
      : links_(std::move(links)), failures_(failures), replaceable_(links_->GetListSize(PathsKey())) {}

  // False when the instance needs a link and has none.
  bool ProcessInstanceLink(const VYRIProductInSession_var& instance) {
    // An instance without a shape shows nothing in the view and needs no link, so it counts as a
    // success.
    if (!GetProductInstanceUseStatus(*instance)) return true;
    return VYRPDMLogServices::AreAllReferencesExposed(instance) ? LinkAlternateOf(instance) : Link(instance);
  }

  // Should a change raise half-way, no path is kept rather than some of the last run's.
  void Finish() {
    try {
      if (stored_ == 0) {
        links_->Unset(PathsKey());
        return;
      }
      // Going down from the end keeps the positions still to be removed valid. With five old paths
      // and three new ones, positions 5 and 4 go and 1 to 3 stay.
      for (int position = links_->GetListSize(PathsKey()); position > stored_; --position) {
        links_->RemovePosition(PathsKey(), position);
      }
    } catch (...) {
      links_->Unset(PathsKey());
      throw;
    }
  }

 private:
  bool Link(const VYRIProductInSession_var& instance) {
    VYRIPDMARPath_var path;
    // A path that could not be computed leaves nothing to hand back, so just a failed storage is
    // noted in the failures.
    if (FAILED(ComputeARPath(instance, path))) return false;
    if (SUCCEEDED(StorePath(path))) return true;
    if (!failures_) failures_ = VYRMake<VYRIUnknownListImpl>();
    failures_->Add(failureCount_++, path);
    return false;
  }

  // The leaves of one black box share a link.
  bool LinkAlternateOf(const VYRIProductInSession_var& leaf) {
    VYRIProductInSession_var alternate;
    if (FAILED(VYRDftGenZRKToolbox::RetrieveAlternateProductFromBlackBoxLeaf(leaf, alternate))) return false;
    if (linkedAlternates_.contains(alternate)) return true;

    VYRIPDMARPath_var path;
    if (FAILED(ComputeARPath(alternate, path)) || FAILED(StorePath(path))) return false;
    // The alternate is remembered only after its path is stored, so when that fails the next leaf
    // of the same black box tries again.
    linkedAlternates_.insert(alternate);
    return true;
  }

  HRESULT StorePath(const VYRIPDMARPath_var& path) {
    if (!path) return E_INVALIDARG;
    // Position 0 appends once the old paths are used up. With two old paths, the first two go to
    // positions 1 and 2 and the third is appended. A failed write does not step stored_, so the
    // next path aims at the same position and no gap arises.
    VYR_RETURN_IF_FAILED(WritePath(*links_, path, stored_ < replaceable_ ? stored_ + 1 : 0));
    ++stored_;
    return S_OK;
  }

  VYRISpecAttrAccess_var links_;
  VYRIUnknownList_var& failures_;
  int failureCount_ = 0;
  // How many paths of the last run are still there to be replaced, and how many this run has stored.
  const int replaceable_;
  int stored_ = 0;
  std::unordered_set<VYRIProductInSession_var> linkedAlternates_;
};

HRESULT ListShownDocuments(const VYRIDftGenViewLinksAnalyzer_var& analyser, std::vector<VYRDocument_var>& documents) {
  if (!analyser) return E_FAIL;
  const VYRDftGenContext context;
  const VYRDftGenAnalysis analysis(analyser, context);
  return analyser->ListDocumentIds(context, documents);
}

// The time stamp is read first, so that the two lists stay parallel.
bool StoreDocument(const VYRISpecAttrAccess_var& links, const VYRDocument_var& document) {
  VYRTime timeStamp;
  if (!document || FAILED(VYRDfsTimeServices::GetTimeStampFromDocID(document->GetDocId(), timeStamp))) return false;
  const VYRUnicodeString text = VYRDfsNorvelToolbox::BuildStringFromSequence(VYRGetDocIdOctets(document->GetDocId()));
  return SUCCEEDED(VYRDftGenZRKToolbox::StoreDocID(links, text)) &&
         SUCCEEDED(VYRDftGenZRKToolbox::StoreDocTS(links, timeStamp));
}

}  // namespace

std::int32_t VYRDftGenZRKToolbox::GetProductTimeStamp(const VYRIProduct_var& product, int stampKind, int version,
                                                      bool withGraphicChanges) {
  if (!product) return 0;
  const VYRDocument_var document = VYRGetDocumentOf(product);
  VYRUnicodeString vaultKind;

  // The first test also fills vaultKind, which LeaveVisuMode needs to decide on the cache bracket.
  // A product that fails either test gets its stamp from the session instead.
  if (SUCCEEDED(VYRDfsNorvelToolbox::IsAPDMDocument(document, &vaultKind)) &&
      PersistencyOf(document) == VYRPersistency::kExplode) {
    // This comes before the stamp call, so that the stamp is asked of a product that has left
    // kVisuMode.
    if (VYRPrdSettings::IsCacheOn() && !IsImpactGraphOff()) LeaveVisuMode(product, vaultKind);
    const int graphicMode = GraphicModeOf(withGraphicChanges, version, kFinerDatabaseGraphicsSinceVersion);
    const int generation = version >= kGraphicChangesSinceVersion ? 1 : 0;
    return TraceStamp("* DRW_GEN_UPDATE_STATUS *  PrdGetUpdateStampForDrawingFromDatabase() = ",
                      PrdGetUpdateStampForDrawingFromDatabase(product, graphicMode, generation));
  }

  const int graphicMode = GraphicModeOf(withGraphicChanges, version, kFinerSessionGraphicsSinceVersion);
  const int generation = version >= kSecondSessionStampSinceVersion ? 1 : 0;
  // Just the kind 1 is passed on as such; any other value counts as 0. The database branch above
  // ignores the kind.
  return TraceStamp("* DRW_GEN_UPDATE_STATUS *  PrdGetUpdateStampForDrawing() = ",
                    PrdGetUpdateStampForDrawing(product, stampKind == 1 ? 1 : 0, graphicMode, generation));
}

// A view without links, a source that cannot be reached and a persistency that is unreadable or of
// another kind end alike in kNone, which StoreAssemblyLinks and StoreDocLinks turn into E_FAIL.
ZRKMode VYRDftGenZRKToolbox::GetZRKMode(const VYRIDftGenViewLinks_var& links) {
  VYRDocument_var document;
  if (!links || FAILED(links->GetSourceDocument(document))) return ZRKMode::kNone;

  const std::optional<VYRPersistency> persistency = PersistencyOf(document);
  if (persistency == VYRPersistency::kExplode) {
    TraceLink("GEN_ZRK_LNK : ============> ZRK Mode Explode...");
    return ZRKMode::kExplode;
  }
  if (persistency == VYRPersistency::kBlackBox || persistency == VYRPersistency::kExposedBlackBox) {
    TraceLink("GEN_ZRK_LNK : ============> ZRK Mode Blackbox...");
    return ZRKMode::kBlackBox;
  }
  return ZRKMode::kNone;
}

bool VYRDftGenZRKToolbox::CompareSessionAndPDMContext(const VYRDocument_var& document,
                                                      const VYRIDftGenViewLinks_var& links) {
  if (!document || !links) return true;
  const VYRISpecAttrAccess_var attributes = links;
  int stored = attributes ? attributes->GetListSize(PathsKey()) : 0;
  // The paths on the links come first; the context container is asked only when there are none,
  // and it then fills the same variable.
  if (stored == 0 && FAILED(VYRDfsNorvelToolbox::FindPDMContextContainer(document, stored))) return true;

  const int inSession = RetrieveSessionInstancesNb(*links);
  // A count of 0 means unknown rather than none: 12 stored against 0 in session gives true, 12
  // against 10 gives false.
  if (stored == 0 || inSession == 0 || stored == inSession) return true;
  TraceLink("GEN_ZRK_LNK : !!! WARNING !!! Pas le meme nombre d'instances en session et PDMContext ! ");
  TraceLink("GEN_ZRK_LNK :  PDMContext # ", stored);
  TraceLink("GEN_ZRK_LNK :  Session # ", inSession);
  return false;
}

HRESULT VYRDftGenZRKToolbox::StoreAssemblyLinks(const VYRIDftGenView_var& view, VYRIUnknownList_var& failures) {
  if (IsImpactGraphOff()) return E_NOTIMPL;
  if (!view) return E_INVALIDARG;
  VYRIDftGenViewLinks_var links;
  if (FAILED(view->GetLinks(links)) || GetZRKMode(links) != ZRKMode::kExplode) return E_FAIL;
  const VYRISpecAttrAccess_var attributes = links;
  if (!attributes) return E_FAIL;

  const VYRListValVYRBaseUnknown_var linked = ListLinkedProducts(*links);
  if (linked.IsEmpty()) return S_OK;

  // The paths of the last run stay until this one replaces them, so a raise from here on must drop them too.
  InstanceLinker linker(attributes, failures);
  // One failed instance settles the answer, but the walk goes on, so the others are still linked.
  HRESULT status = S_OK;
  try {
    // Documents and time stamps belong to black-box mode and would be stale beside paths. Both
    // calls stand inside the try, as a raise here must make the linker drop the old paths too.
    attributes->Unset(DocumentsKey());
    attributes->Unset(TimeStampsKey());
    for (const VYRIProductInSession_var& top : VYRQueryAll<VYRIProductInSession>(linked)) {
      int number = 0;
      ForEachSubProductThenSelf(top, [&](const VYRIProductInSession_var& instance) {
        TraceLink("GEN_ZRK_LNK : Link # ", ++number);
        if (!linker.ProcessInstanceLink(instance)) status = E_FAIL;
      });
    }
  } catch (...) {
    linker.Finish();
    throw;
  }
  linker.Finish();
  return status;
}

HRESULT VYRDftGenZRKToolbox::StoreDocLinks(const VYRIDftGenView_var& view) {
  if (!view) return E_INVALIDARG;
  VYRIDftGenViewLinks_var links;
  if (FAILED(view->GetLinks(links)) || GetZRKMode(links) != ZRKMode::kBlackBox) return E_FAIL;
  const VYRISpecAttrAccess_var attributes = links;
  if (!attributes) return E_FAIL;
  // Emptied before the documents are listed, so that no stale entries remain when the listing
  // fails.
  attributes->Unset(DocumentsKey());
  attributes->Unset(TimeStampsKey());

  std::vector<VYRDocument_var> documents;
  if (FAILED(ListShownDocuments(links, documents))) return E_FAIL;
  // E_FAIL stands until one document is stored, so an empty list of documents fails as well.
  HRESULT status = E_FAIL;
  for (const VYRDocument_var& document : documents) {
    if (StoreDocument(attributes, document)) status = S_OK;
  }
  return status;
}

HRESULT VYRDftGenZRKToolbox::StoreDocID(const VYRISpecAttrAccess_var& links, const VYRUnicodeString& identifier) {
  if (!links) return E_INVALIDARG;
  return WriteText(*links, DocumentsKey(), identifier, "GEN_ZRK_LNK : ============> DocLink stored...");
}

HRESULT VYRDftGenZRKToolbox::StoreDocTS(const VYRISpecAttrAccess_var& links, const VYRTime& time) {
  if (!links) return E_INVALIDARG;
  return CatchDraftingError("GEN_ZRK_LNK : ============> TS storage failure !!!", [&] {
    // Stored stamps have no leading zeros.
    std::string text = std::to_string(time.year);
    // The fields follow the year from the largest unit down: 7 March 2024, 09:05:00 gives
    // 2024.3.7.9.5.0.
    for (const int field : {time.month, time.day, time.hour, time.minute, time.second}) {
      text += '.' + std::to_string(field);
    }
    return WriteText(*links, TimeStampsKey(), text, "GEN_ZRK_LNK : ============> TS stored...");
  });
}

HRESULT VYRDftGenZRKToolbox::StoreZRKLink(const VYRISpecAttrAccess_var& links, const VYRIPDMARPath_var& path) {
  if (!links || !path) return E_INVALIDARG;
  return WritePath(*links, path, 0);
}

// Climbs one product per call until it meets one whose references are not all exposed. For a leaf
// under A under B, with A exposed and B not, the first call moves on from A and the second returns
// B. Past the top the result is E_FAIL and alternate keeps its former value, so a caller that
// tests the handle must pass it in empty.
HRESULT VYRDftGenZRKToolbox::RetrieveAlternateProductFromBlackBoxLeaf(const VYRIProductInSession_var& leaf,
                                                                      VYRIProductInSession_var& alternate) {
  const VYRIProductInSession_var above = leaf ? leaf->GetReferenceSideProduct() : nullptr;
  if (!above) return E_FAIL;
  if (VYRPDMLogServices::AreAllReferencesExposed(above))
    return RetrieveAlternateProductFromBlackBoxLeaf(above, alternate);
  alternate = above;
  return S_OK;
}
