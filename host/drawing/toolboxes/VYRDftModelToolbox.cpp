/*
 * Looks up and changes drawing features through the feature store: containers list their members,
 * links lead back from a view to its make-up, and properties hold plain numbers. The lookups clear
 * their output before they can fail, so a caller never reads a stale handle after an error. The
 * remaining methods check their handle and forward to one call.
 */
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/store/VYRFeature.h"

namespace {

constexpr std::string_view kPositioningAlgorithm = "AlgoPos";

// A make-up that is stored as a default still links the view that it once showed, and does not count.
bool IsFromMakeUp(const VYRLink& link) {
  static const VYRLateType kDefaults(kDefaultContainerType);
  // The key is tested first, so the container is looked up only for links that come from a
  // make-up.
  if (link.GetKey() != VYRKeySetDraftCatalog::GetKeyViewMakeUpView()) return false;
  const VYRIContainer_var container = VYRISpecObject_var(&link.GetSource())->GetFeatContainer();
  return container && container->IsA() != kDefaults;
}

bool IsFromPlacedMakeUp(const VYRLink& link) { return IsFromMakeUp(link) && link.GetSource().GetFather() != nullptr; }

}  // namespace

HRESULT VYRDftModelToolbox::DeleteSpec(const VYRISpecObject_var& feature) { return VYRDeleteFeature(feature); }

HRESULT VYRDftModelToolbox::FindDrawing(const VYRBaseUnknown_var& containerOrFeature, VYROutHandle drawing) {
  // Resolved before the output is cleared, because both arguments may refer to the same handle,
  // and clearing first would lose the input.
  const VYRIContainer_var container = VYRGetDraftingContainer(containerOrFeature);
  drawing.Clear();
  if (!container) return E_FAIL;
  const VYRListValVYRBaseUnknown_var drawings = container->ListMembers(kIid<VYRIDrawing>);
  // Positions in this list start at 1, so this is the first drawing; the empty check must come
  // before it.
  return drawings.IsEmpty() ? E_FAIL : drawing.Assign(drawings[1]);
}

HRESULT VYRDftModelToolbox::FindMakeup(const VYRBaseUnknown_var& view, VYROutHandle makeUp) {
  const VYRFeature* const feature = VYRFeature::Of(view);
  makeUp.Clear();
  if (feature == nullptr) return E_INVALIDARG;

  // The make-up is among the oldest links to a view, ahead of those of its many constraints.
  const VYRLink* link = feature->FindIncomingLink(IsFromPlacedMakeUp);
  // A second pass is needed because one pass would stop at the first make-up of either kind. With
  // links from A, which has no father, and then B, which lies in a sheet, the first pass skips A
  // and returns B; with A alone, only this pass finds it.
  if (link == nullptr) link = feature->FindIncomingLink(IsFromMakeUp);
  return link != nullptr ? makeUp.Assign(&link->GetSource()) : E_FAIL;
}

HRESULT VYRDftGenerativeModelToolbox::GetDrwAlgoPosOnMakeUp(const VYRIDftViewMakeUp_var& makeUp, int& algorithm) {
  const VYRIProperty_var properties(makeUp);
  if (!properties) return E_INVALIDARG;
  const std::optional<int> stored = properties->GetIntegerProperty(kPositioningAlgorithm);
  // S_FALSE still passes SUCCEEDED, so a caller that needs a number must compare with S_OK or
  // preset `algorithm`.
  if (!stored) return S_FALSE;
  algorithm = *stored;
  return S_OK;
}

HRESULT VYRDftGenerativeModelToolbox::SetDrwAlgoPosOnMakeUp(const VYRIDftViewMakeUp_var& makeUp, int algorithm) {
  const VYRIProperty_var properties(makeUp);
  return properties ? properties->SetIntegerProperty(kPositioningAlgorithm, algorithm) : E_INVALIDARG;
}

HRESULT VYRDftGenerativeModelToolbox::ComputeRepairing(const VYRIView_var& view) { return view ? S_OK : E_INVALIDARG; }

HRESULT VYRDfsViewActivationToolbox::SetPickMode(const VYRISheet_var& sheet, int mode) {
  return sheet ? sheet->SetOption(VYRISheet::Option::kPickMode, mode) : E_INVALIDARG;
}
