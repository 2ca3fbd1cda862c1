// The creation of views and of their make-ups.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/standard/VYRDftGVSToolbox.h"
#include "host/drawing/toolboxes/VYRFactoryAdapterToolbox.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "orvane/factories/drawing/VYRDrwFactoryImpl.h"
#include "orvane/views/generative/GenerationMode.h"

namespace {

// The settings only ever switch the generation of these lines off.
void ApplyDressUpSettings(const VYRSettingRepository& options, GenerationMode mode, VYRIGenerSpec& view) {
  constexpr std::pair<const char*, const char*> kKinds[] = {
      {"GenAxisCreate", "VYRIDrwAxisLine"},
      {"GenCenterCreate", "VYRIDrwCenterLine"},
      {"GenThreadCreate", "VYRIDrwThread"},
  };
  for (const auto& [setting, kind] : kKinds) {
    // A missing setting counts as 0 and switches the lines off. With GenThreadCreate at 1 threads
    // are still switched off in every mode but the exact one, where the view keeps what it has.
    if (options.ReadSettingOr(setting, 0) == 0 || mode != GenerationMode::kExact)
      view.SetDressUpGeneration(kind, false);
  }
}

void ApplyFilletSettings(const VYRSettingRepository& options, VYRIGenerSpec& view) {
  // Fillets are on unless the setting says otherwise, the opposite of the dress-up settings, where
  // a missing value means off.
  if (options.ReadSettingOr("GenFilCreate", 1) == 0) {
    view.SetFilletRep(FilletRep::kNone);
    return;
  }
  const auto chosen = static_cast<FilletRep>(options.ReadSettingOr("DrwGenFilConfigure", 1));
  // A value outside the range of representations is ignored, and the view keeps the one it has.
  if (chosen >= FilletRep::kBoundaries && chosen <= FilletRep::kProjectedOriginalEdges) view.SetFilletRep(chosen);
}

int ReadWireframeMode(const VYRSettingRepository& options) {
  const int mode = options.ReadSettingOr("GenWireFrame", kWireframeOff);
  // The detailed mode counts only when wireframe is plainly on, and is itself on by default. Other
  // values of the first setting are returned unchanged.
  return mode == kWireframeOn ? options.ReadSettingOr("GenWireFrameMod", kWireframeOn) : mode;
}

void ApplyExtractionSettings(const VYRSettingRepository& options, GenerationMode mode, VYRIGenerSpec& view) {
  // The two conditions differ in one mode each: a raster view has no wireframe but may inherit
  // colors, an approximate view is the reverse, and a tessellated view has neither.
  const bool hasWireframe = mode != GenerationMode::kTessellated && mode != GenerationMode::kRaster;
  const bool hasColors = mode != GenerationMode::kTessellated && mode != GenerationMode::kApproximate;

  view.SetHiddenLinesMode(options.ReadSettingOr("GenHiddenLines", 0));
  view.SetWireframeExtractionMode(hasWireframe ? ReadWireframeMode(options) : kWireframeOff);
  view.SetUse3DSpec(options.ReadSettingOr("GenApplyUncut", 1));
  view.Set3DPointExtractionMode(hasWireframe && options.ReadSettingOr("DrwProject3DPts", 0) != 0);
  view.Set3DColorInheritance(hasColors && options.ReadSettingOr("Gen3DColors", 0) != 0);
  view.Set3DPointsSymbol(hasWireframe ? options.ReadSettingOr("DrwProject3DSymbol", 1) : 0);
}

void InitialiseGenerationOptions(const VYRIGenerSpec_var& view) {
  bool usesStyles = false;
  // Where generative view styles are in use, the view initialises its own attributes and none of
  // the single settings below is read. A failed query counts as no styles.
  if (SUCCEEDED(VYRDftGVSToolbox::GetUseGVSSetting(usesStyles)) && usesStyles) {
    view->InitViewAttributes();
    return;
  }
  const VYRSettingRepository* options = VYRSettingRepository::GetRepository(kDraftingOptions);
  // Without a repository the view keeps the generation options it was created with.
  if (options == nullptr) return;

  const GenerationMode mode = ReadGenerationMode(*options);
  ApplyDressUpSettings(*options, mode, *view);
  ApplyFilletSettings(*options, *view);
  ApplyExtractionSettings(*options, mode, *view);
  ApplyGenerationMode(mode, *view);
}

bool IsInDrawingDocument(const VYRBaseUnknown_var& container) {
  const VYRDocument_var document = VYRGetDocumentOf(container);
  // A container without a document counts as outside a drawing.
  return document && document->IsAKindOf(kDrawingDocumentType);
}

void InitialiseDrawingView(VYRIDrwFactory& factory, const VYRIView_var& view) {
  VYRISpecObject_var name;
  // A view whose name cannot be created is still initialised; only the naming is left out.
  if (SUCCEEDED(factory.CreateViewName(name))) VYRFactoryAdapterToolbox::FinishViewName(view, name);
  view->SetViewType(ViewType::kPlain);
  InitialiseGenerationOptions(view);
  if (const VYRIDrwLock_var lock = view) lock->SetLock(false);
}

}  // namespace

HRESULT VYRDrwFactoryImpl::CreateView(VYROutHandle out) {
  const VYRISpecObject_var startUp = FindStartUp(Container(), DfView);
  // The start-up is required even though the fallback below does not use it: without one the
  // method fails and makes no sketch.
  if (!startUp) return E_FAIL;
  VYRIView_var view = CopyStoredDefault(startUp, Container());
  // Without a stored default the view is made as a sketch, by the sketch factory that the
  // container itself answers.
  if (!view) view = VYRISketchFactory_var(this)->CreateSketch(nullptr);
  if (!view) return E_FAIL;
  VYRISpecAttrAccess_var(view)->SetInteger("ViewDocStamp", 0);

  VYRIDrwDressUp_var dressUp;
  // A view is not handed back without its dress-up, so a failure here ends the creation.
  VYR_RETURN_IF_FAILED(CreateDressUp(dressUp));
  view->SetDressUp(dressUp);

  // In a document of another type the view gets no name, view type or generation options from
  // here, while the properties below are finished in either case.
  if (IsInDrawingDocument(this)) InitialiseDrawingView(*this, view);
  VYRFactoryAdapterToolbox::FinishViewProperties(view);
  return out.Assign(view);
}

HRESULT VYRDrwFactoryImpl::CreateViewMakeUp(VYROutHandle out) {
  const VYRISpecObject_var makeUp = CopyStoredDefault(FindStartUp(Container(), DfViewMakeUp), Container());
  // The fallback also covers a missing start-up, for which it returns E_FAIL. It finishes the
  // make-up through the toolbox, whereas a copied default only has its layer set.
  if (!makeUp) return InstantiateViewMakeUp(DfViewMakeUp, out);
  VYRDftVisPropertiesToolbox::SetLayer(makeUp);
  return out.Assign(makeUp);
}

HRESULT VYRDrwFactoryImpl::CreateViewWithMakeUp(VYROutHandle out) {
  VYRISpecObject_var view;
  VYR_RETURN_IF_FAILED(CreateView(view));
  // This calls back into CreateViewMakeUp for the make-up and links it to the view just created.
  return AttachViewMakeUp(view, out);
}
