// The part feature, its container and its document.
#include "host/features/VYRCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/interfaces/VYRIDftGenRequest.h"
#include "host/solid/interfaces/VYRITechResults.h"
#include "host/solid/parts/PartModel.h"
#include "host/solid/products/ProductModel.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/VYRRegistration.h"

namespace part_model {
namespace {

const VYRLateType kResultContainer = "VYRPrtResultCont";

// Accepts whatever VYRGetDocumentOf can place in a document, and gives null when the document, its
// part container or the part is absent.
VYRIPrtPart_var FindPart(const VYRBaseUnknown_var& inDocument) {
  const VYRDocument_var document = VYRGetDocumentOf(inDocument);
  const VYRIPrtContainer_var container = document ? document->GetContainer(kContainer) : nullptr;
  return container ? container->GetPart() : nullptr;
}

class Part final : public VYRIPrtPart, public VYRIDftGenRequest, public VYRIGenPartRequest {
 public:
  // The first document root that is a product, as lists count from 1. For a part from
  // VYRCreatePart this is the product feature made along with it.
  VYRIProduct_var GetProduct() const override {
    const VYRDocument_var document = VYRGetDocumentOf(this);
    const VYRProductList roots = document ? VYRQueryAll<VYRIProduct>(document->GetRoots()) : VYRProductList();
    return roots.IsEmpty() ? nullptr : roots[1];
  }

  VYRList<VYRIBasicTool_var> GetTools() const override {
    return VYRQueryAll<VYRIBasicTool>(Attributes()->GetSpecObjects(kTools));
  }

  // Ids of bodies stay unique within a part, because FindTool returns the first match and decoding
  // and result lookup go through it. A null body or an id already in use throws before a feature
  // is created.
  VYRIBasicTool_var AddTool(const VYRBody_var& body) override {
    if (!body || FindTool(body->GetId())) throw VYRError("VYRSolid.InvalidBody", "a tool needs a body with a new id");
    const VYRIContainer_var container = VYRISpecObject_var(this)->GetFeatContainer();
    const VYRIBasicTool_var tool = VYRCatalog::Instantiate(container, kTool, body->GetId());
    // The body must be set before the tool joins the list, since FindTool dereferences the body of
    // each tool it visits.
    tool->SetBody(body);
    Attributes()->SetSpecObject(kTools, tool);
    return tool;
  }

  // Compares ids, not bodies, so an earlier body with the same id finds the tool too. Callers that
  // need the very same body compare it themselves, as FindHolder does.
  VYRIBasicTool_var FindTool(const VYRTopologyId& bodyId) const override {
    for (const VYRIBasicTool_var& tool : GetTools()) {
      if (tool->GetBody()->GetId() == bodyId) return tool;
    }
    return nullptr;
  }

  std::int32_t GetGraphicStamp() const override { return Attributes()->GetInteger(kGraphicStamp); }
  // Moves only the graphic stamp, for example from 4 to 5, and leaves kRevision alone, which
  // NoteEdit counts up for edits.
  void NoteGraphicChange() override { Attributes()->SetInteger(kGraphicStamp, GetGraphicStamp() + 1); }

  std::vector<VYRDftGenRequestWithMatrix> GetSubRequests(const VYRDftGenContext&) const override {
    std::vector<VYRDftGenRequestWithMatrix> requests;
    for (const VYRIBasicTool_var& tool : GetTools()) requests.push_back({tool, {}});
    return requests;
  }

  // Gives directly the same bodies that the tools behind GetSubRequests give one by one.
  std::vector<VYRDftGenResult> GetResults(const VYRDftGenContext&) const override {
    std::vector<VYRDftGenResult> results;
    for (const VYRIBasicTool_var& tool : GetTools()) results.push_back({tool->GetBody()});
    return results;
  }

  // The name plays no part in the choice: the first tool answers, or null when the part has none.
  VYRIGenBodyRequest_var GetBodyRequest(const VYRUnicodeString&) const override {
    const VYRList<VYRIBasicTool_var> tools = GetTools();
    return tools.IsEmpty() ? nullptr : tools[1];
  }

 private:
  VYRISpecAttrAccess_var Attributes() const { return this; }
};

class PartContainer final : public VYRIPrtContainer {
 public:
  // Takes the first member of type kPart; further ones would be ignored.
  VYRIPrtPart_var GetPart() const override {
    const VYRListValVYRBaseUnknown_var parts = VYRIContainer_var(this)->ListMembersOfType(kPart);
    return parts.IsEmpty() ? nullptr : parts[1];
  }
};

// Has no results of its own. It finds the part through the document they share and passes the
// request on, so both give the same bodies.
class ResultContainer final : public VYRIDftGenRequest {
 public:
  std::vector<VYRDftGenRequestWithMatrix> GetSubRequests(const VYRDftGenContext&) const override { return {}; }

  std::vector<VYRDftGenResult> GetResults(const VYRDftGenContext& context) const override {
    const VYRIDftGenRequest_var part = FindPart(this);
    return part ? part->GetResults(context) : std::vector<VYRDftGenResult>();
  }
};

class PartDocument final : public VYRIContainerOfDocument, public VYRILoadMode, public VYRITerDocument {
 public:
  VYRIContainer_var GetSpecContainer() const override { return VYRDocument_var(this)->GetContainer(kContainer); }
  VYRBaseUnknown_var GetResultContainer() const override {
    return VYRDocument_var(this)->GetContainer(kResultContainer);
  }

  void SetLoadMode(const VYRUnicodeString& mode) override { loadMode_ = mode; }
  VYRUnicodeString GetLoadMode() const override { return loadMode_; }

  // The tool's index holds thread features as well as results; the query keeps only the objects
  // that are results. An unknown body id gives an empty list.
  VYRList<VYRITerTechResBase_var> ListResults(const VYRTopologyId& body, const VYRTopologyId& face) const override {
    const VYRIPrtPart_var part = FindPart(this);
    const VYRHandle<ToolIndex> tool = part ? part->FindTool(body) : nullptr;
    if (!tool) return {};
    return VYRQueryAll<VYRITerTechResBase>(tool->ListFeaturesOfFace(face));
  }

 private:
  // Kept in the extension object rather than in an attribute of the document.
  VYRUnicodeString loadMode_ = kDesignLoadMode;
};

const VYRRegistration<Part, VYRIPrtPart, VYRIDftGenRequest, VYRIGenPartRequest> partRegistration{
    VYRClassKind::kCodeExtension, kPart};
const VYRRegistration<PartContainer, VYRIPrtContainer> containerRegistration{VYRClassKind::kCodeExtension, kContainer};
const VYRRegistration<ResultContainer, VYRIDftGenRequest> resultRegistration{VYRClassKind::kCodeExtension,
                                                                             kResultContainer};
// PartDocument keeps loadMode_ between calls and is therefore a data extension. The code
// extensions above have no fields, and a field added to one of them would need the same change of
// kind.
const VYRRegistration<PartDocument, VYRIContainerOfDocument, VYRILoadMode, VYRITerDocument> documentRegistration{
    VYRClassKind::kDataExtension, {kPartDocument, kShapeDocument}};

}  // namespace
}  // namespace part_model

// Without a body the part starts with no tools, and AddTool can supply them later.
VYRIPrtPart_var VYRCreatePart(const VYRBody_var& body, VYRLateType kind) {
  const VYRDocument_var document = VYRDocument::Create(kind);
  const VYRIContainer_var container = document->AddContainer(part_model::kContainer);
  document->AddContainer(part_model::kResultContainer);
  const VYRIPrtPart_var part = VYRCatalog::Instantiate(container, part_model::kPart, "Part");
  // The product links the part as its shape and is a root of the same document. That closes the
  // circle: an instance elsewhere that links this part reaches this product through GetProduct.
  document->AddRoot(CreateProductFeature(container, "Part", part));
  // Comes last because AddTool creates the tool in the container of an existing part.
  if (body) part->AddTool(body);
  return part;
}
