/*
 * Stores the rendering of an inserted object on its feature, reports changes to observers, and
 * puts new or pasted objects into a view. Insertion and paste both end in `PlaceInView`, which
 * links the object to the view before announcing it.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/embedded/VYRIInsertedObject.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/paste/VYRICutAndPastable.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/system/VYRRegistration.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

// An internal attribute, so that the content is undone and copied with the feature.
constexpr const char* kRendering = "_Rendering";

class ContentChanged : public VYRNotification {};

class VYRInsertedObject : public VYRIOleInsertedObject, public VYRIInsertedObject, public VYRIContentObjectEvents {
 public:
  Bytes GetBmpRendering() override {
    const VYROctets bytes = VYRISpecAttrAccess_var(this)->GetOctets(kRendering);
    return bytes ? *bytes : Bytes();
  }

  // The attribute is declared before each write, ahead of the octets that go into it. The event
  // follows only a successful write, so an observer that reads the rendering on it gets the new
  // bytes.
  HRESULT SetBmpRendering(Bytes bytes) override {
    VYRISpecObject_var(this)->AddAttribute(kRendering, TCKind::kOctets, VYRAttrInOut::kInternal);
    const HRESULT status =
        VYRISpecAttrAccess_var(this)->SetOctets(kRendering, std::make_shared<const Bytes>(std::move(bytes)));
    if (SUCCEEDED(status) && observations_ > 0)
      DispatchCallbacks(this, {GetContentChangedEventName()}, ContentChanged());
    return status;
  }

  void BeginObservation() override { ++observations_; }
  // Stops at zero. After two begins and one end the count is 1 and changes are still reported; a
  // stray end at 0 stays at 0, where -1 would make the next begin count for nothing.
  void EndObservation() override { observations_ = std::max(observations_ - 1, 0); }

  VYREventName GetContentChangedEventName() const override { return "InsertedObject.ContentChanged"; }

 private:
  int observations_ = 0;
};

// Puts an object into a view's list and announces it; E_INVALIDARG for what is no view.
HRESULT PlaceInView(const VYRISpecObject_var& site, const VYRBaseUnknown_var& view) {
  const VYRAttrKey list = VYRKeySetDraftCatalog::GetKeyViewOLESiteList();
  const VYRISpecAttrAccess_var owner(view);
  // Having the list attribute is what makes an object a view here. A null view fails the same
  // test.
  if (!owner || !owner->HasAttribute(list)) return E_INVALIDARG;
  VYR_RETURN_IF_FAILED(owner->SetSpecObject(list, site));
  // Connected first, so that the link between view and object is in place when the creation is
  // dispatched.
  VYRDfsVisuEventsToolbox::Connect(view, site);
  VYRDfsVisuEventsToolbox::DispatchCreate(site, view);
  return S_OK;
}

// A pasted object joins the view that takes the paste, or goes.
class InsertedObjectPaste final : public VYRIPasteAggregation {
 public:
  HRESULT AggregateInto(const VYRBaseUnknown_var& target) override {
    // A sheet as target resolves to its current view; when no view is found, the null handle ends
    // in E_INVALIDARG.
    return PlaceInView(this, VYRGetPasteView(target));
  }
};

const VYRRegistration<VYRInsertedObject, VYRIOleInsertedObject, VYRIInsertedObject, VYRIContentObjectEvents>
    registration{VYRClassKind::kDataExtension, DfOleSite};
const VYRRegistration<InsertedObjectPaste, VYRIPasteAggregation> paste{VYRClassKind::kCodeExtension, DfOleSite};
}  // namespace

VYRIOleInsertedObject_var VYRInsertObject(const VYRBaseUnknown_var& view, Bytes bmpRendering,
                                          const VYRMathPoint2D& position, double width, double height) {
  const VYRISpecAttrAccess_var owner(view);
  // Tested before the site is instantiated, so that a wrong target leaves no stray feature in the
  // container.
  if (!owner || !owner->HasAttribute(VYRKeySetDraftCatalog::GetKeyViewOLESiteList())) return nullptr;
  const VYRISpecAttrAccess_var site = VYRCatalog::Instantiate(VYRISpecObject_var(view)->GetFeatContainer(), DfOleSite);
  if (!site) return nullptr;
  site->SetDouble("XPos", position.x);
  site->SetDouble("YPos", position.y);
  site->SetDouble("Width", width);
  site->SetDouble("Height", height);
  // The content and the geometry are set before the object is placed, so they are there when its
  // creation is announced. Nobody observes the new site yet, so this write sends no content event.
  VYRIOleInsertedObject_var(site)->SetBmpRendering(std::move(bmpRendering));
  PlaceInView(site, view);
  return site;
}
