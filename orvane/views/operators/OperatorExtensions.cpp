// How operators take part in walks, in the replacement of a 3D document, and in a paste.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/features/paste/VYRICutAndPastable.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/system/VYRRegistration.h"
#include "orvane/views/operators/OperatorAttributes.h"
#include "orvane/views/operators/OperatorLinks.h"

namespace {

// Keeps the profile out of walks over the children of a view.
class VYRDrwOperatorDescendantExt : public VYRIDescendants {
 public:
  VYRListValVYRISpecObject_var GetChildren(const IID&) const override { return {}; }
  void RemoveChild(const VYRISpecObject_var& child) override {
    VYRISpecObject_var(this)->Remove(child, VYRISpecObject::kDeleteChild);
  }
};

class VYRDrwOperatorLinkValuateExt : public VYRIExternalLinkValuate {
 public:
  HRESULT GetValuationText(VYRUnicodeString&) override { return S_OK; }

  HRESULT GetValuationTextForDocument(const VYRIDocId_var& document, VYRUnicodeString&) override {
    return document ? S_OK : E_INVALIDARG;
  }

  HRESULT ValuateExternalLinks(const VYRIDocId_var& document) override {
    return document ? ValuateOperatorLinks(document) : E_FAIL;
  }

 private:
  // Answers the status of the last imported geometry.
  HRESULT ValuateOperatorLinks(const VYRIDocId_var& document) const {
    HRESULT status = S_OK;
    if (const VYRISpecAttrAccess_var profile = GetProfileOf(this)) {
      for (const VYRIDrwImportedGeometry_var imported :
           profile->GetSpecObjects(VYRSketchCatalog::kExternalReferences)) {
        const VYRIExternalLinkValuate_var connector = imported->GetConnector();
        if (connector) status = connector->ValuateExternalLinks(document);
      }
    }
    const VYRIDftTechnoCtor_var link = VYRISpecAttrAccess_var(this)->GetSpecObject(kSectionLink);
    if (link) link->Valuate(document);
    return status;
  }
};

// A copy in another document must not keep the callout view of its original.
class VYRDrwViewOperatorForCCP : public ObjectCCP_SPEC {
 public:
  bool Update(VYRBaseUnknown_Associations& associations, const VYRFormat* format,
              const VYRListValVYRBaseUnknown_var* pasted) override {
    const bool isUpdated = ObjectCCP_SPEC::Update(associations, format, pasted);
    if (!format || format->IsNative() || !pasted) return isUpdated;
    const VYRISpecObject_var calloutView = GetCalloutViewOf(this);
    if (calloutView && calloutView->GetFeatContainer() != VYRISpecObject_var(this)->GetFeatContainer()) {
      VYRISpecAttrAccess_var(this)->Unset(kOperatorCalloutView);
    }
    return isUpdated;
  }
};

const VYRRegistration<VYRDrwOperatorDescendantExt, VYRIDescendants> descendantsRegistration{
    VYRClassKind::kCodeExtension, {DfSection, DfProjection}};
const VYRRegistration<VYRDrwOperatorLinkValuateExt, VYRIExternalLinkValuate> valuationRegistration{
    VYRClassKind::kDataExtension, {DfSection, DfProjection}};
// A quick detail is a detail too, though its type is one of its own.
const VYRRegistration<VYRDrwViewOperatorForCCP, VYRICutAndPastable> pasteRegistration{
    VYRClassKind::kCodeExtension, {DfSection, DfDetail, DfQuickDetail, DfProjection, DfDrwBreakOut}};

}  // namespace
