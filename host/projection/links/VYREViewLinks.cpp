// The behaviour of the feature that says what a view shows.
#include <functional>
#include <unordered_map>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/graphics/VYR3DRep.h"
#include "host/graphics/visu/VYRI3DGeoVisu.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/projection/links/Placement.h"
#include "host/solid/VYRShapes.h"
#include "host/solid/interfaces/VYRIDftGenRequest.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/interfaces/VYRIPrtPart.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/VYRRegistration.h"

namespace {

VYRAttrKey SourceKey() { return VYRKeySetDraftCatalog::GetKeyDrwGenViewLinksRefElt(); }
VYRAttrKey InstancesKey() { return VYRKeySetDraftCatalog::GetKeyDrwGenViewLinksPositiveLinks(); }
// One for each instance; the empty id stands for all that it holds.
const VYRAttrKey kBodyIds = "PositiveBodies";
// Whether it is set matters as well as its value: unset means that no such view was selected,
// while false means one without a limited profile.
const VYRAttrKey kLimitedProfile = "TPSViewLimitedProfile";

// Made anew by ListLinks from the stored boolean, so one that a caller holds does not follow a
// later SelectTPSView.
class SelectedTPSView : public VYRIDftGenSelectTPSView {
 public:
  explicit SelectedTPSView(bool hasLimitedProfile) : hasLimitedProfile_(hasLimitedProfile) {}
  bool HasLimitedProfile() override { return hasLimitedProfile_; }

 private:
  bool hasLimitedProfile_;
};

// A product wherever there is one, else a document.
VYRBaseUnknown_var ResolveSource(const VYRBaseUnknown_var& source) {
  // The order matters: a product stays as it is, a part gives its product, and a document gives
  // its first root product.
  if (source.Answers<VYRIProduct>()) return source;
  if (const VYRIPrtPart_var part = source) return part->GetProduct();
  const VYRDocument_var document(source);
  if (!document) return nullptr;
  const VYRProductList roots = VYRQueryAll<VYRIProduct>(document->GetRoots());
  // Lists count from 1. A document without a root product stands for itself, and GetSourceProduct
  // then has no product to give.
  return roots.IsEmpty() ? source : VYRBaseUnknown_var(roots[1]);
}

// Stores the source and, to narrow it, a list of instances with a parallel list of body ids. The
// calls that take a context and return an HRESULT need that context to be open, except OpenContext
// itself; the representation is one for the whole feature, whichever context asked for it.
class VYREViewLinks : public VYRSpecObjectExt,
                      public VYRIDftGenViewLinks,
                      public VYRIDftGenViewLinksAnalyzer,
                      public VYRIDftGenRequest {
 public:
  HRESULT SetSource(const VYRBaseUnknown_var& source) override;
  VYRIProduct_var GetSourceProduct() override { return Source(); }
  HRESULT GetSourceDocument(VYRDocument_var& document) override {
    document = VYRGetDocumentOf(Source());
    return document ? S_OK : E_FAIL;
  }
  HRESULT AddLink(const VYRIProduct_var& instance, const VYRBody_var& body) override;
  bool HasInstanceList() override { return Attributes().GetListSize(InstancesKey()) > 0; }
  VYRIUnknownList_var ListLinks(const IID& iid) override;
  HRESULT SelectTPSView(bool hasLimitedProfile) override {
    return Attributes().SetBoolean(AddAttribute(kLimitedProfile, TCKind::kBoolean), hasLimitedProfile);
  }
  std::vector<VYRPlacedBody> ListShownBodies() override { return ShownBodies(); }

  // Contexts are known by their address, so the caller must keep the same object alive until
  // CloseContext: an equal copy does not count as open.
  HRESULT OpenContext(const VYRDftGenContext& context) override {
    openContexts_.Append(&context);
    return S_OK;
  }
  HRESULT CloseContext(const VYRDftGenContext& context) override {
    return openContexts_.RemoveValue(&context) != 0 ? S_OK : E_FAIL;
  }
  HRESULT GetTimeStamp(const VYRDftGenContext& context, long& stamp) override;
  HRESULT GetVisu(const VYRDftGenContext& context, std::shared_ptr<VYR3DBagRep>& representation) override;
  HRESULT ReleaseVisu(const VYRDftGenContext& context) override {
    // The context is tested first, so a call with one that is not open leaves the representation
    // alone. The exchange yields the old pointer, so a second release in a row fails.
    return IsOpen(context) && std::exchange(representation_, nullptr) ? S_OK : E_FAIL;
  }
  HRESULT GetBox(const VYRDftGenContext& context, VYRMathBox& box) override;
  HRESULT GetTransformation(const VYRDftGenContext& context, const VYRIProduct_var& instance,
                            VYRMathTransformation& transformation) override;
  HRESULT ListDocumentIds(const VYRDftGenContext& context, std::vector<VYRDocument_var>& documents) override;

  std::vector<VYRDftGenRequestWithMatrix> GetSubRequests(const VYRDftGenContext& /*context*/) const override {
    const VYRIDftGenRequest_var source = Source();
    if (!source) return {};
    // The source is asked in its own space, hence the identity matrix. The linked instances do not
    // narrow this request.
    return {{source, {}}};
  }
  std::vector<VYRDftGenResult> GetResults(const VYRDftGenContext& /*context*/) const override { return {}; }

  HRESULT ChangeComponentState(int /*from*/, int /*to*/) override {
    representation_ = nullptr;
    return S_OK;
  }

 private:
  VYRBaseUnknown_var Source() const;
  std::vector<VYRPlacedBody> ShownBodies() const;
  bool IsOpen(const VYRDftGenContext& context) const { return openContexts_.Contains(&context); }

  VYRList<const VYRDftGenContext*> openContexts_;
  std::shared_ptr<VYR3DBagRep> representation_;
};

const VYRRegistration<VYREViewLinks, VYRISpecObject, LifeCycleObject, VYRIDftGenViewLinks, VYRIDftGenViewLinksAnalyzer,
                      VYRIDftGenRequest>
    registration{VYRClassKind::kDataExtension, DfDrwGenViewLinks};

VYRBaseUnknown_var VYREViewLinks::Source() const {
  const VYRBaseUnknown_var source = Attributes().GetObject(SourceKey());
  // A link whose target reports itself null counts as no source, so callers need a single test.
  return source && !source->IsNull() ? source : nullptr;
}

HRESULT VYREViewLinks::SetSource(const VYRBaseUnknown_var& source) {
  const VYRBaseUnknown_var resolved = ResolveSource(source);
  // A null source is accepted and clears the link; one that resolves to nothing is refused before
  // the instances are touched.
  if (source && !resolved) return E_INVALIDARG;
  // The instances and body ids were chosen under the old source, and they are paired by position,
  // so both lists go together.
  Attributes().Unset(InstancesKey());
  RemoveAttribute(kBodyIds);
  return Attributes().SetSpecObject(SourceKey(), resolved);
}

HRESULT VYREViewLinks::AddLink(const VYRIProduct_var& instance, const VYRBody_var& body) {
  // The source product itself passes, since the walk starts at the instance. A null instance
  // fails, as does one outside the source.
  if (!FindPlacementUnder(instance, GetSourceProduct())) return E_INVALIDARG;
  // The body must be the one that the instance gives for that id, because only the id is stored
  // and a later match rests on it.
  if (body && body != VYRFindBody(instance, body->GetId())) return E_INVALIDARG;
  VYR_RETURN_IF_FAILED(Attributes().SetSpecObject(InstancesKey(), instance));
  // Adds the id that belongs to the instance just linked. A link without a body still writes an
  // empty id, or the ids of later links would move up to the wrong instance.
  return Attributes().SetString(AddListAttribute(kBodyIds, TCKind::kString), body ? body->GetId() : VYRTopologyId());
}

VYRIUnknownList_var VYREViewLinks::ListLinks(const IID& iid) {
  std::vector<VYRBaseUnknown_var> links = Attributes().GetObjects(InstancesKey()).Items();
  // The selection is stored as a boolean, so it becomes an object here in order to stand in the
  // list beside the instances.
  if (Attributes().IsValuated(kLimitedProfile)) {
    links.emplace_back(VYRMake<SelectedTPSView>(Attributes().GetBoolean(kLimitedProfile)));
  }
  // Runs last, so that the interface asked for sorts the instances and the selection alike: asking
  // for products leaves the selection out.
  std::erase_if(links, [&iid](const VYRBaseUnknown_var& link) { return !link->Answers(iid); });
  return VYRMake<VYRIUnknownListImpl>(links);
}

std::vector<VYRPlacedBody> VYREViewLinks::ShownBodies() const {
  std::vector<VYRPlacedBody> bodies = VYRListShownBodies(Source());
  const int linkCount = Attributes().GetListSize(InstancesKey());
  // No links means no narrowing: the whole source is shown.
  if (linkCount == 0) return bodies;

  // A multimap, since one instance may be linked several times, once for each of its bodies.
  std::unordered_multimap<VYRIProduct_var, VYRTopologyId> links;
  const VYRListValVYRUnicodeString bodyIds = Attributes().GetStrings(kBodyIds);
  for (int position = 1; position <= linkCount; ++position) {
    links.emplace(Attributes().GetSpecObject(InstancesKey(), position),
                  position <= bodyIds.Size() ? bodyIds[position].ConvertToChar() : VYRTopologyId());
  }
  // Climbs from the instance that places the body through its fathers. An empty id on any of them
  // is enough, while a body id counts only on the placing instance itself. With part P in
  // sub-assembly S, a link to S with an empty id shows the bodies of P, but a link to S with the
  // id of a body does not, even if a body of P has the same id.
  const auto isLinked = [&links](const VYRPlacedBody& placed) {
    for (VYRIProduct_var product = placed.instance; product; product = product->GetFatherProduct()) {
      const auto [first, last] = links.equal_range(product);
      for (auto link = first; link != last; ++link) {
        if (link->second.empty() || (product == placed.instance && link->second == placed.body->GetId())) return true;
      }
    }
    return false;
  };
  // Filtering in place keeps the remaining bodies in the order in which the source lists them.
  std::erase_if(bodies, std::not_fn(isLinked));
  return bodies;
}

HRESULT VYREViewLinks::GetTimeStamp(const VYRDftGenContext& context, long& stamp) {
  // The stamp is that of a product, so a source that is a bare document fails here, although
  // GetVisu accepts it.
  if (!IsOpen(context) || !GetSourceProduct()) return E_FAIL;
  stamp = VYRGetChangeStamp(GetSourceProduct());
  return S_OK;
}

HRESULT VYREViewLinks::GetVisu(const VYRDftGenContext& context, std::shared_ptr<VYR3DBagRep>& representation) {
  if (!IsOpen(context) || !Source()) return E_FAIL;
  // Built anew at each call. A caller that still holds the former representation keeps it alive
  // through its own pointer.
  representation_ = std::make_shared<VYR3DBagRep>();
  for (const VYRPlacedBody& placed : ShownBodies()) {
    const auto bag = std::make_shared<VYR3DBagRep>();
    bag->SetMatrix(VYR4x4Matrix(placed.placement));
    // The matrix sits on a bag of its own for each body, so one body placed twice appears in both
    // places. A body that has no visualization leaves its bag empty.
    if (const VYRI3DGeoVisu_var visu = placed.body) bag->AddChild(visu->GetRep());
    representation_->AddChild(bag);
  }
  representation = representation_;
  return S_OK;
}

HRESULT VYREViewLinks::GetBox(const VYRDftGenContext& context, VYRMathBox& box) {
  if (!IsOpen(context)) return E_FAIL;
  // Starts from an empty box, so nothing of the caller's former value remains; with no shown
  // bodies it stays so.
  box = {};
  for (const VYRPlacedBody& placed : ShownBodies()) box.AddInside(VYRGetPlacedBox(placed, context));
  return S_OK;
}

HRESULT VYREViewLinks::GetTransformation(const VYRDftGenContext& context, const VYRIProduct_var& instance,
                                         VYRMathTransformation& transformation) {
  const std::optional<VYRMathTransformation> placement = FindPlacementUnder(instance, GetSourceProduct());
  // Both conditions are tested before the output is written, so a failure leaves the caller's
  // transformation as it was.
  if (!IsOpen(context) || !placement) return E_FAIL;
  transformation = *placement;
  return S_OK;
}

HRESULT VYREViewLinks::ListDocumentIds(const VYRDftGenContext& context, std::vector<VYRDocument_var>& documents) {
  if (!IsOpen(context) || !Source()) return E_FAIL;
  // The document of the source comes in even when no body is shown. Those of the shapes follow, as
  // a part may live in a document other than that of the assembly.
  VYRList<VYRDocument_var> found{VYRGetDocumentOf(Source())};
  for (const VYRPlacedBody& placed : ShownBodies()) {
    if (const VYRIProductInSession_var instance = placed.instance) found.Append(VYRGetDocumentOf(instance->GetShape()));
  }
  // Many instances may share one part: four placements of the same part would otherwise list its
  // document four times.
  found.RemoveDuplicates();
  documents = found.Items();
  return S_OK;
}

}  // namespace
