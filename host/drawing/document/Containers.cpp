// What the containers of a drawing or of a 2D layout answer.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/interfaces/VYRIDrwAccessContainer.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/standard/VYRDftStandard.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/sketch/features/VYRSketchExt.h"
#include "host/solid/geometry/VYRGeoFactory.h"
#include "host/system/VYRRegistration.h"

namespace {

const VYRAttrKey kContext{"Context"};
const VYRLateType kDefaults{kDefaultContainerType};
const VYRLateType kStandards{kStandardContainerType};
const VYRLateType kStandard{kStandardType};

// Null once the document is closed.
VYRIContainer_var SiblingOf(const VYRBaseUnknown_var& container, VYRLateType type) {
  // The result may be the container itself, since the classes below are registered on the default
  // and standard containers too.
  const VYRDocument_var document = VYRGetDocumentOf(container);
  return document ? document->GetContainer(type) : nullptr;
}

class ContainerAccess final : public VYRIDrwAccessContainer, public VYRIDftStandardManager {
 public:
  // The interface of the caller's handle chooses the answer: a handle for VYRIDftStandardManager
  // receives the container of standards, which answers that interface through this same class. Any
  // interface not named here is asked of the drafting container. The geometry factory is made anew
  // for each call and belongs to no container.
  HRESULT GetSubContainer(VYROutHandle out) override {
    if (out.GetIid() == kIid<VYRGeoFactory>) return out.Assign(VYRMake<VYRGeoFactory>());
    if (out.GetIid() == kIid<VYRIDrwDefaultContainer>) return out.Assign(SiblingOf(this, kDefaults));
    if (out.GetIid() == kIid<VYRIDftStandardManager>) return out.Assign(SiblingOf(this, kStandards));
    return out.Assign(VYRGetDraftingContainer(this));
  }

  HRESULT GetDefaultStandard(VYRIDftStandard_var& standard) override { return FindStandard(standard); }
  HRESULT GetStandardValue(VYRIStandardValue_var& values) override { return FindStandard(values); }

 private:
  // Both public methods look for the same feature and differ only in the interface they ask of it.
  HRESULT FindStandard(VYROutHandle out) {
    const VYRIContainer_var container = SiblingOf(this, kStandards);
    if (!container) return E_FAIL;
    const VYRListValVYRBaseUnknown_var standards = container->ListMembersOfType(kStandard);
    // Lists count from 1, so this is the first standard; further ones are ignored.
    return standards.IsEmpty() ? E_FAIL : out.Assign(standards[1]);
  }
};

// For these types the context passed to FindDefault plays no part, though the subtype still has to
// match.
bool HasOneDefaultForAllContexts(const VYRUnicodeString& type) {
  return type == DfDrwAxisLine || type == DfDrwCenterLine || type == DfDrwThread || type == DfDrwAreaFill;
}

bool WasStoredInContext(const VYRISpecAttrAccess_var& feature, const VYRUnicodeString& context) {
  // A feature without the attribute matches no context, not even an empty one.
  return feature->HasAttribute(kContext) && feature->GetString(kContext) == context;
}

// Nobody tells the container a default's key, so it is read from the defaults themselves.
class Defaults final : public VYRIDrwDefaultContainer {
 public:
  VYRISpecObject_var FindDefault(const VYRUnicodeString& type, const VYRUnicodeString& context,
                                 const VYRUnicodeString& subtype) override {
    // The defaults are looked up through the document, so the search gives the same result from
    // whichever registered container it is started.
    const VYRIContainer_var container = SiblingOf(this, kDefaults);
    if (!container) return nullptr;

    for (const VYRISpecObject_var& feature : VYRQueryAll<VYRISpecObject>(container->ListMembersOfType(type))) {
      // A feature with a father is part of another feature and not a default in its own right.
      if (feature->GetFather() || subtype != GetDefaultSubtype(feature)) continue;
      // The first match wins. For DfDrwThread a default stored under any context will do, while a
      // type outside the list above must have been stored under exactly the context asked for.
      if (HasOneDefaultForAllContexts(type) || WasStoredInContext(feature, context)) return feature;
    }
    return nullptr;
  }
};

// Every sketch of a drafting container is a view, be it meant as a profile.
class ViewFactory final : public VYRISketchFactory, public VYRI2DDetailFactory {
 public:
  VYRISketch_var CreateSketch(const VYRBaseUnknown_var& support) override {
    // The container decides the type of view, the caller only the support.
    return VYRCreateSketch(this, IsAKindOf(kLayoutContainerType) ? DfViewPVQ : DfView, support);
  }

  HRESULT CreateDetail(VYROutHandle out, int option) override {
    const VYRIProperty_var detail = VYRCatalog::Instantiate(this, DfDrwDetail);
    if (!detail) return E_FAIL;
    // The option is stored as given, without a check of its range.
    detail->SetIntegerProperty("CreationOption", option);
    return out.Assign(detail);
  }
};

const VYRRegistration<ContainerAccess, VYRIDrwAccessContainer, VYRIDftStandardManager> containerAccess{
    VYRClassKind::kCodeExtension,
    {kDrawingContainerType, kLayoutContainerType, kDefaultContainerType, kStandardContainerType}};
const VYRRegistration<Defaults, VYRIDrwDefaultContainer> defaults{
    VYRClassKind::kCodeExtension, {kDrawingContainerType, kLayoutContainerType, kDefaultContainerType}};
// The mirror container is included, so views and details can be created there as well as in the
// drafting containers. The containers of defaults and standards create neither.
const VYRRegistration<ViewFactory, VYRISketchFactory, VYRI2DDetailFactory> viewFactory{
    VYRClassKind::kCodeExtension, {kDrawingContainerType, kLayoutContainerType, kMirrorContainerType}};

}  // namespace
