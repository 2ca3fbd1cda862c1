// The behaviour of the feature that links a section to a sketch of a part. It is its own link to that sketch.
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/projection/links/Placement.h"
#include "host/projection/links/Rebind.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/system/VYRRegistration.h"

namespace {

const VYRAttrKey kRoot = "PathRoot";
const VYRAttrKey kInstance = "PathInstance";
const VYRAttrKey kElement = "PathElement";
// Root, instance and element, in that order; a path of one item holds the element alone.
constexpr int kAssemblyPathLength = 3;

class VYRETechnoCtor : public VYRSpecObjectExt,
                       public VYRIDftTechnoCtor,
                       public VYRIDftGenPersistentTransfo,
                       public VYRIDftGenExternalLink {
 public:
  HRESULT SetPath(const VYRIUnknownList_var& path) override {
    if (!path || (path->Count() != 1 && path->Count() != kAssemblyPathLength)) return E_INVALIDARG;
    // The links can hold features only. An item that is not one drops out of the query, so the two
    // counts differ and the path is refused before any link changes.
    if (VYRQueryAll<VYRISpecObject>(path->Items()).Size() != path->Count()) return E_INVALIDARG;
    const bool isInAssembly = path->Count() == kAssemblyPathLength;
    // A path of one item writes null here and to the instance, which clears what an earlier
    // assembly path left.
    Link(kRoot, isInAssembly ? path->Item(0) : nullptr);
    Link(kInstance, isInAssembly ? path->Item(1) : nullptr);
    return Link(kElement, path->Item(path->Count() - 1));
  }

  HRESULT BuildLink() override { return Element() ? S_OK : E_FAIL; }
  HRESULT GetLinkedElement(VYROutHandle element) override { return element.Assign(Element()); }

  // The list holds this feature and not the sketch; GetLinkedElement leads from it to the sketch.
  HRESULT ListPathElements(VYRIUnknownList_var& elements) override {
    if (!Element()) return E_FAIL;
    elements = VYRMake<VYRIUnknownListImpl>(std::array{VYRBaseUnknown_var(GetImpl())});
    return S_OK;
  }

  // The instance decides which document holds the element. When it cannot be rebound, because it
  // is unset or the document has no such feature, the element is sought in the given document
  // itself.
  HRESULT Valuate(const VYRIDocId_var& document) override {
    if (FAILED(RebindLink(GetImpl(), kInstance, document))) return RebindLink(GetImpl(), kElement, document);
    RebindLink(GetImpl(), kRoot, document);
    // Instance() must already give the rebound instance here, since the element is sought in the
    // document that this instance refers to. Rebinding the element first would look through the
    // old instance.
    return RebindLink(GetImpl(), kElement, VYRCntrUtilities::GetRefDocIdFromPrdInstance(Instance()));
  }

  // The father of this feature is the section, and the father of the section is the view. Without
  // an instance the result is the identity, so the sketch keeps the coordinates of its part.
  HRESULT GetTransformation(VYRMathTransformation& transformation) override {
    const VYRISpecObject_var section = GetFather();
    transformation = GetPlacementInView(Instance(), section ? section->GetFather() : nullptr);
    return S_OK;
  }

  HRESULT GetLinkedObject(VYRBaseUnknown_var& object) override {
    object = Element();
    return object ? S_OK : E_FAIL;
  }

 private:
  VYRISpecObject_var Element() const { return Attributes().GetSpecObject(kElement); }
  VYRIProduct_var Instance() const { return Attributes().GetSpecObject(kInstance); }
  HRESULT Link(VYRAttrKey key, const VYRBaseUnknown_var& target) {
    return Attributes().SetSpecObject(AddAttribute(key, TCKind::kFeatureLink), target);
  }
};

const VYRRegistration<VYRETechnoCtor, VYRISpecObject, LifeCycleObject, VYRIDftTechnoCtor, VYRIDftGenPersistentTransfo,
                      VYRIDftGenExternalLink>
    registration{VYRClassKind::kDataExtension, DfDrwTechnoCtor};

}  // namespace
