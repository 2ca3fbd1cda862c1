/*
 * Prepares a drawing for its save into the vault in two steps that share products_ and
 * needsContext_. AcceptPersistencyIntoPDM goes through the views, takes the linked products of the
 * first exploded assembly as the reference, and refuses the drawing if a later assembly view
 * differs. InitDataBeforeSaveOperation runs that step if it never ran, expands the products into
 * instances and hands these to the context factory. The two positional getters read lists that a
 * derived class fills.
 */
#include "orvane/vault/VYRDrwPDMDocumentIntegrationAdpt.h"

#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/features/VYRDocument.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/vault/VYRVault.h"
#include "host/system/VYRScope.h"
#include "orvane/vault/LinkedProducts.h"
#include "orvane/vault/VYRDftGenZRKToolbox.h"

namespace {

constexpr const char* kLinkType = "VYRDrwZRKLink";

VYRListValVYRISpecObject_var ListAllViews(VYRIDrawing& drawing) {
  VYRListValVYRISpecObject_var views;
  for (const VYRISheet_var& sheet : VYRQueryAll<VYRISheet>(drawing.GetSheets())) views.AppendAll(sheet->GetViews());
  return views;
}

// An assembly whose persistency cannot be read counts as exploded.
bool IsExplodedAssembly(const VYRDocument_var& document) {
  VYRPersistency persistency{};
  return document->IsAKindOf(kProductDocument) &&
         (FAILED(VYRDfsNorvelToolbox::GetDocumentPersistency(document, persistency)) ||
          persistency == VYRPersistency::kExplode);
}

// Merges both lists and drops the duplicates: {A, B} and {B, A} shrink from four to two and match,
// while {A, B} and {A, C} leave three and do not. This relies on neither list repeating a product.
bool AreSameProducts(VYRListValVYRBaseUnknown_var products, const VYRListValVYRBaseUnknown_var& expected) {
  if (products.Size() != expected.Size()) return false;
  products.AppendAll(expected);
  products.RemoveDuplicates();
  return products.Size() == expected.Size();
}

void ProcessProductLeafForResult(const VYRIProductInSession_var& product, VYRListValVYRBaseUnknown_var& result) {
  if (VYRPDMLogServices::AreAllReferencesExposed(product)) {
    VYRIProductInSession_var alternate;
    // The status is not tested because alternate stays empty on failure, and the check below then
    // leaves the product out.
    VYRDftGenZRKToolbox::RetrieveAlternateProductFromBlackBoxLeaf(product, alternate);
    if (alternate) result.Append(alternate);
  } else if (product->GetShape()) {
    result.Append(product);
  }
}

template <class Interface>
HRESULT GetLinkAt(const VYRIUnknownList_var& list, int position, VYRUnicodeString& linkType,
                  VYRHandle<Interface>& link) {
  if (!list) return E_FAIL;
  if (position < 0 || position >= list->Count()) return E_INVALIDARG;
  const VYRHandle<Interface> item = list->Item(position);
  // An item that does not offer the wanted interface arrives here as null.
  if (!item) return E_FAIL;
  // Both outputs are set after the last test, so a failure leaves them untouched.
  link = item;
  linkType = kLinkType;
  return S_OK;
}

}  // namespace

HRESULT VYRDrwPDMDocumentIntegrationAdpt::AcceptPersistencyIntoPDM(const VYRUnicodeString& /*vaultKind*/) {
  hasRunAcceptance_ = true;
  const VYRIDftDocumentServices_var services(this);
  VYRIDrawing_var drawing;
  if (!services || FAILED(services->GetDrawingRootInterface(drawing))) return E_FAIL;

  // Only a drawing whose generated views have all lost their source goes without a context.
  needsContext_ = false;
  bool hasGeneratedView = false;
  bool hasAssemblyView = false;
  for (const VYRISpecObject_var& feature : ListAllViews(*drawing)) {
    const VYRIDftView_var view = feature;
    if (!view) return E_FAIL;
    VYRIDftGenView_var generated;
    if (FAILED(view->GetGenerativeBehavior(generated))) continue;
    hasGeneratedView = true;

    VYRIDftGenViewLinks_var links;
    VYRDocument_var source;
    // A generated view that has lost its source is skipped and does not by itself ask for a
    // context.
    if (FAILED(generated->GetLinks(links)) || FAILED(links->GetSourceDocument(source))) continue;
    needsContext_ = true;
    if (!IsExplodedAssembly(source)) continue;

    if (!hasAssemblyView) {
      products_ = ListLinkedProducts(*links);
      hasAssemblyView = true;
    } else if (!AreSameProducts(ListLinkedProducts(*links), products_)) {
      return E_FAIL;
    }
  }
  if (!hasGeneratedView) needsContext_ = true;
  return S_OK;
}

HRESULT VYRDrwPDMDocumentIntegrationAdpt::InitDataBeforeSaveOperation() {
  // Set up before the first return, so the lists are emptied on each way out, failures included.
  const VYRScopeExit clearLists([this] { ClearLists(); });
  if (!hasRunAcceptance_) VYR_RETURN_IF_FAILED(AcceptPersistencyIntoPDM({}));

  VYRListValVYRBaseUnknown_var context;
  VYR_RETURN_IF_FAILED(ListContextProducts(context));
  const VYRIPDMContextFactory_var factory(this);
  if (!factory) return E_FAIL;
  // The save goes on even when the vault cannot make the context.
  if (needsContext_) factory->CreateContext(context);
  return S_OK;
}

HRESULT VYRDrwPDMDocumentIntegrationAdpt::ListContextProducts(VYRListValVYRBaseUnknown_var& context) const {
  for (const VYRBaseUnknown_var& top : products_) {
    // One top that is no product in session stops the expansion, and the save preparation fails
    // with it; the instances gathered so far are dropped by the caller.
    if (!top.Answers<VYRIProductInSession>()) return E_FAIL;
    ForEachSubProductThenSelf(
        top, [&](const VYRIProductInSession_var& product) { ProcessProductLeafForResult(product, context); });
  }
  return S_OK;
}

HRESULT VYRDrwPDMDocumentIntegrationAdpt::ClearLists() {
  arPaths_ = nullptr;
  pointedDocuments_ = nullptr;
  return S_OK;
}

HRESULT VYRDrwPDMDocumentIntegrationAdpt::GetARPathAtPos(int position, VYRUnicodeString& linkType,
                                                         VYRIPDMARPath_var& path) const {
  return GetLinkAt(arPaths_, position, linkType, path);
}

HRESULT VYRDrwPDMDocumentIntegrationAdpt::GetPointedDocIdAtPos(int position, VYRUnicodeString& linkType,
                                                               VYRIDocId_var& document) const {
  return GetLinkAt(pointedDocuments_, position, linkType, document);
}
