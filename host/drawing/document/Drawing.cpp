// What a drawing, or the root of a 2D layout, answers.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/document/HostLinks.h"
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/standard/VYRDftStandard.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/drawing/toolboxes/VYRDrwCoordConverter.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/system/VYRRegistration.h"

namespace {

const VYRAttrKey kSheets{"SheetList"};
const VYRAttrKey kCurrentSheet{"_CurrentSheet"};
constexpr std::string_view kUnit = "Unit";
constexpr std::string_view kDisplayMode = "DisplayMode";

class Drawing final : public VYRIDrawing {
 public:
  VYRListValVYRISpecObject_var GetSheets() override { return Attributes()->GetSpecObjects(kSheets); }

  HRESULT AddSheet(const VYRISheet_var& sheet) override {
    const VYRISpecObject_var feature(sheet);
    if (!feature || feature->IsNull()) return E_INVALIDARG;
    // Tested before the father, because a sheet of this drawing has one and would be refused below
    // instead of answering S_FALSE.
    if (Owns(feature)) return S_FALSE;
    // A sheet has to be free and to live in the container of the drawing. One that belongs to
    // another drawing must be released by it first.
    if (feature->GetFather() || feature->GetFeatContainer() != VYRISpecObject_var(this)->GetFeatContainer())
      return E_INVALIDARG;
    return Attributes()->SetSpecObject(kSheets, feature);
  }

  // Until one is chosen, and after the chosen one is removed, the first sheet is current.
  VYRISheet_var GetCurrentSheet() override {
    // Ownership is tested at each read, so the link need not be cleared when its sheet is removed.
    if (const VYRISpecObject_var chosen = GetHostLink(this, kCurrentSheet); Owns(chosen)) return chosen;
    // A drawing without sheets answers null; the test keeps the first position from being read in
    // an empty list.
    return Attributes()->IsValuated(kSheets) ? Attributes()->GetSpecObject(kSheets, 1) : nullptr;
  }

  HRESULT SetCurrentSheet(const VYRISheet_var& sheet) override {
    // Null is not owned either, so a choice can be replaced here but not withdrawn.
    return Owns(sheet) ? SetHostLink(this, kCurrentSheet, sheet) : E_INVALIDARG;
  }

  HRESULT SetUnit(int unit) override { return Properties()->SetIntegerProperty(kUnit, unit); }
  // A unit that was never set reads as 0, the same as one that was set to 0.
  int GetUnit() override { return Properties()->GetIntegerProperty(kUnit).value_or(0); }
  HRESULT SetDisplayMode(int mode) override { return Properties()->SetIntegerProperty(kDisplayMode, mode); }
  int GetDisplayMode() override { return Properties()->GetIntegerProperty(kDisplayMode).value_or(0); }

 private:
  VYRISpecAttrAccess_var Attributes() const { return this; }
  VYRIProperty_var Properties() const { return this; }
  // The implementations are compared, since the father and this object are reached through
  // different interfaces.
  bool Owns(const VYRISpecObject_var& sheet) const { return sheet && sheet->GetFather().GetImpl() == GetImpl(); }
};

// Also registered on the layout container, which is no drawing itself, so each method goes through
// a toolbox to find its drawing or standard instead of using this object.
class DrawingServices final : public VYRIDrawingServices {
 public:
  VYRUnicodeString GetStandardName() override {
    const VYRIDftStandard_var standard = VYRDftStandardToolbox::GetStandard(this);
    return standard ? standard->GetStandardName() : VYRUnicodeString();
  }

  HRESULT ApplyStandard(const VYRUnicodeString& name) override {
    // The handle asks for the class that can load, not just for the interface, and stays null
    // where the standard is of another class.
    const VYRHandle<VYRDftStandard> standard = VYRDftStandardToolbox::GetStandard(this);
    return standard ? standard->Load(name) : E_FAIL;
  }

  std::optional<VYRDrwCoordConverter> GetCoordConverter() override {
    VYRIDrawing_var drawing;
    // The way leads from the drawing over its current sheet to the current view. The sheet falls
    // back to the first one, but the view does not: while none is chosen there is no converter.
    if (FAILED(VYRDftModelToolbox::FindDrawing(this, drawing))) return std::nullopt;
    const VYRISheet_var sheet = drawing->GetCurrentSheet();
    const VYRIView_var view = sheet ? sheet->GetCurrentView() : nullptr;
    if (!view) return std::nullopt;
    return VYRDrwCoordConverter(view);
  }
};

// Adds nothing to the interface. Since it is registered for DfLayoutPVQ alone, answering
// VYRI2DLayout is what tells the root of a layout from a drawing, as both share the classes above.
class Layout final : public VYRI2DLayout {};

const VYRRegistration<Drawing, VYRIDrawing> drawings{VYRClassKind::kCodeExtension, {DfDrawing, DfLayoutPVQ}};
const VYRRegistration<DrawingServices, VYRIDrawingServices> services{VYRClassKind::kCodeExtension,
                                                                     {DfDrawing, DfLayoutPVQ, kLayoutContainerType}};
const VYRRegistration<Layout, VYRI2DLayout> layouts{VYRClassKind::kCodeExtension, DfLayoutPVQ};

}  // namespace
