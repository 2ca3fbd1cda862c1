// Presents a section as a link from its view to a 3D sketch.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/features/links/VYRIExternalLink.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/VYRRegistration.h"
#include "orvane/views/operators/OperatorAttributes.h"

namespace {

// Nothing is cached: both ends and the context are read anew from the section on each call. A
// getter that finds nothing hands out null together with E_FAIL.
class VYRSectionExternalLinkExt : public VYRIExternalLink {
 public:
  HRESULT GetLinkContext(VYRBaseUnknown_var& context) override {
    const VYRIView_var view = VYRISpecObject_var(this)->GetFather();
    // The direct father must itself be the view here, whereas GetLinkSource climbs further.
    context = view ? view->GetSheet() : nullptr;
    return context ? S_OK : E_FAIL;
  }

  HRESULT GetLinkName(VYRUnicodeString& name) override {
    name = "ViewLink";
    return S_OK;
  }

  HRESULT GetLinkTarget(VYRBaseUnknown_var& target) override {
    const VYRIDftTechnoCtor_var link = VYRISpecAttrAccess_var(this)->GetSpecObject(kSectionLink);
    VYRISketch_var sketch3D;
    // Without an object under kSectionLink the sketch stays null, and the call ends in E_FAIL.
    if (link) link->GetLinkedElement(sketch3D);
    target = sketch3D;
    return target ? S_OK : E_FAIL;
  }

  HRESULT GetLinkSource(VYRBaseUnknown_var& source) override {
    // The climb ends at the nearest ancestor that is a view, or at null above the topmost one,
    // which becomes E_FAIL.
    VYRISpecObject_var ancestor = VYRISpecObject_var(this)->GetFather();
    while (ancestor && !ancestor.Answers<VYRIView>()) ancestor = ancestor->GetFather();
    source = ancestor;
    return source ? S_OK : E_FAIL;
  }

  // The link cannot be synchronized or loaded through this class, so callers must expect failure
  // codes.
  HRESULT SynchronizeLink() override { return E_FAIL; }
  HRESULT IsolateLink() override { return E_NOTIMPL; }

  HRESULT GetLinkState(int& state) override {
    state = 0;
    return S_OK;
  }

  HRESULT LoadLinkTarget() override { return E_FAIL; }
};

const VYRRegistration<VYRSectionExternalLinkExt, VYRIExternalLink> registration{VYRClassKind::kDataExtension,
                                                                                DfSection};

}  // namespace
