/*
 * Sets up the containers that drafting needs in a document, and extends drawing documents with
 * access to their drawing and to the style files embedded in their standard. Both creation
 * functions go through `AddThreeContainers`, and differ in the type of the features container and
 * in the layout feature that only a 2D layout receives. The methods for embedded files keep no
 * state of their own: each call looks up the default standard again through
 * `VYRGetDraftingContainer`, so they find nothing until the containers exist.
 */
#include "host/drawing/document/VYRDrawingDocument.h"

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/generative/VYRIDftGenParamAccess.h"
#include "host/drawing/standard/BuiltInStandards.h"
#include "host/drawing/standard/StyleFiles.h"
#include "host/drawing/standard/VYRDftStandard.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRCatalog.h"
#include "host/system/VYRRegistration.h"

namespace {

// Loads the draft catalog into the new container at once, so that drafting features can be
// instantiated there as soon as the caller has it.
VYRIContainer_var AddDraftingContainer(VYRDocument& document, VYRLateType type) {
  const VYRIContainer_var container = document.AddContainer(type);
  VYRICatalogManager_var(container)->LoadCatalog(kDraftCatalog);
  return container;
}

// Answers the container of the features.
VYRIContainer_var AddThreeContainers(VYRDocument& document, VYRLateType type) {
  const VYRIContainer_var features = AddDraftingContainer(document, type);
  AddDraftingContainer(document, kDefaultContainerType);
  // The standard's container is added without the draft catalog. The standard feature is
  // instantiated in it and then filled by name, before any caller can ask for the default
  // standard.
  const VYRHandle<VYRDftStandard> standard =
      VYRCatalog::Instantiate(document.AddContainer(kStandardContainerType), kStandardType);
  standard->Load(kDefaultStandardName);
  return features;
}

class DrawingDocument final : public KORVADrawingDocument, public VYRIStandardManager {
 public:
  VYRIDrawing_var GetDrawingRoot() override {
    VYRIDrawing_var drawing;
    VYRDftModelToolbox::FindDrawing(this, drawing);
    return drawing;
  }

  // Both the standard and the file must be found before anything is stored, so a failed call
  // leaves the standard as it was. The entry name built from folder and file name is the key that
  // the other methods expect.
  HRESULT Embed(const VYRUnicodeString& folder, const VYRUnicodeString& fileName) override {
    const VYRHandle<VYRDftStandard> standard = FindStandard();
    std::shared_ptr<const VYRStyleFile> file = LoadStyleFile(folder, fileName);
    if (!standard || !file) return E_FAIL;
    standard->EmbedFile(EmbeddedEntryName(folder, fileName), std::move(file));
    return S_OK;
  }

  std::vector<VYRUnicodeString> ListEmbedded() override {
    const VYRHandle<VYRDftStandard> standard = FindStandard();
    std::vector<VYRUnicodeString> entries;
    if (!standard) return entries;
    for (const VYRDftStandard::EmbeddedFile& embedded : standard->ListEmbeddedFiles())
      entries.push_back(embedded.entry);
    return entries;
  }

  bool IsEmbedded(const VYRUnicodeString& entry) override { return FindFile(entry) != nullptr; }

  HRESULT RemoveEmbedded(const VYRUnicodeString& entry) override {
    const VYRHandle<VYRDftStandard> standard = FindStandard();
    // E_FAIL covers two cases: the document has no standard, or the standard did not remove such
    // an entry.
    return standard && standard->RemoveEmbeddedFile(entry) ? S_OK : E_FAIL;
  }

  std::optional<VYRUnicodeString> GetEmbeddedParameter(const VYRUnicodeString& entry,
                                                       const VYRUnicodeString& name) override {
    return FindStyleParameter(FindFile(entry), name);
  }

 private:
  // The embedded files live in the drawing's standard, so that its journal takes back their edits too.
  VYRHandle<VYRDftStandard> FindStandard() {
    // The search starts from the drafting container of this document. A missing container, or a
    // failure to get the default standard, gives null, which the callers must test before use.
    const VYRIDftStandardManager_var standards(VYRGetDraftingContainer(this));
    VYRIDftStandard_var standard;
    if (!standards || FAILED(standards->GetDefaultStandard(standard))) return nullptr;
    return standard;
  }

  std::shared_ptr<const VYRStyleFile> FindFile(const VYRUnicodeString& entry) {
    const VYRHandle<VYRDftStandard> standard = FindStandard();
    return standard ? standard->FindEmbeddedFile(entry) : nullptr;
  }
};

// Tied to the drawing document type, so a part document that holds a 2D layout does not get this
// extension from here.
const VYRRegistration<DrawingDocument, KORVADrawingDocument, VYRIStandardManager> registration{
    VYRClassKind::kDataExtension, kDrawingDocumentType};

}  // namespace

VYRDocument_var VYRCreateDrawingDocument(std::string identifier) {
  const VYRDocument_var document = VYRDocument::Create(kDrawingDocumentType, std::move(identifier));
  AddThreeContainers(*document, kDrawingContainerType);
  return document;
}

VYRIContainer_var VYRAddLayoutContainer(const VYRDocument_var& document) {
  // This test also matches a drawing container, so a drawing document gets that one back and no
  // layout is added to it.
  if (VYRIContainer_var existing = VYRGetDraftingContainer(document)) return existing;
  const VYRIContainer_var container = AddThreeContainers(*document, kLayoutContainerType);
  // The layout goes into the features container, whose catalog is already loaded by now.
  VYRCatalog::Instantiate(container, DfLayoutPVQ);
  return container;
}

VYRIContainer_var VYRGetDraftingContainer(const VYRBaseUnknown_var& object) {
  // Built on the first call and reused by later ones.
  static const VYRLateType kDrawing(kDrawingContainerType);
  static const VYRLateType kLayout(kLayoutContainerType);

  const VYRDocument_var document = VYRGetDocumentOf(object);
  if (!document) return nullptr;
  const VYRIContainer_var drawing = document->GetContainer(kDrawing);
  // The drawing container wins; the layout container is looked up only when there is none.
  return drawing ? drawing : document->GetContainer(kLayout);
}
