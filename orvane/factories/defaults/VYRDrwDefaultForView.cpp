#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/VYRRegistration.h"
#include "orvane/factories/defaults/DefaultStore.h"

namespace {

void UnlinkAnnotations(const VYRIView_var& view) {
  const VYRIDrwDressUp_var dressUp = view->GetDressUp();
  VYRListValVYRISpecObject_var annotations;
  if (dressUp) dressUp->ListDressUpElements(kIid<VYRIDrwAnnotationComponent>, annotations);
  for (const VYRISpecObject_var& annotation : annotations)
    UnsetAttributes(annotation, {VYRKeySetDraftCatalog::GetKeyDrwAnnotationComponentWuboGen1Elt()});
}

// The geometry and the dittos placed in the view; the view's own axis stays.
void RemoveContent(const VYRISpecObject_var& view) {
  const VYRIDescendants_var descendants(view);
  if (!descendants) return;
  const VYRBaseUnknown_var axis = VYRISketch_var(view)->GetAbsoluteAxis();
  for (const IID& content : {kIid<VYRI2DWFGeometry>, kIid<VYRI2DDitto>}) {
    for (const VYRISpecObject_var& child : descendants->GetChildren(content)) {
      // A point may have gone with its curve.
      if (child != axis && !child->IsNull()) view->Remove(child, VYRISpecObject::kDeleteChild);
    }
  }
}

// Takes away the content, the position and the name, and leaves the options.
void StripView(const VYRISpecObject_var& view) {
  UnlinkAnnotations(view);
  if (const VYRISpecObject_var hlrView =
          VYRISpecAttrAccess_var(view)->GetSpecObject(VYRKeySetDraftCatalog::GetKeyViewHlrViewattr()))
    view->Remove(hlrView, VYRISpecObject::kDeleteChild);
  UnsetAttributes(view, {"Part", "Doc", "DrwDressUp", "OLESiteList", "PictureList", "Operator", "X", "Y", "Relation",
                         "DrwCalloutList", "ViewName", "Name"});
  RemoveContent(view);
}

// Stores an emptied copy of a view, and its make-up along with it.
class VYRDrwDefaultForView : public VYRIDrwDefault {
 public:
  void StoreAsDefault(std::string_view context) override {
    const VYRISpecObject_var view(this);
    const VYRIDrwDefaultContainer_var defaults = FindDefaultContainer(view);
    if (!defaults) return;
    DeleteDefault(defaults, IsA(), context);

    const VYRISpecObject_var copy = view->InstanciateForCopy(defaults);
    SetDefaultContext(copy, context);
    StripView(copy);

    VYRIDrwDefault_var makeUp;
    if (SUCCEEDED(VYRDftModelToolbox::FindMakeup(view, makeUp))) makeUp->StoreAsDefault(context);
  }

  VYRISpecObject_var InstantiateFromDefault(const VYRUnicodeString& /*subtype*/,
                                            const VYRBaseUnknown_var& container) override {
    const auto [stored, copy] = CopyDefaultOf(this, {}, container);
    // The new view holds a mode of its own even where the default left it to the style.
    const VYRAttrKey hiddenLines = VYRKeySetDraftCatalog::GetKeyViewHiddenLinesMode();
    if (copy)
      VYRISpecAttrAccess_var(copy)->SetInteger(hiddenLines, VYRISpecAttrAccess_var(stored)->GetInteger(hiddenLines));
    return copy;
  }
};

const VYRRegistration<VYRDrwDefaultForView, VYRIDrwDefault> registration{VYRClassKind::kCodeExtension,
                                                                         {DfView, DfBackgroundView}};

}  // namespace
