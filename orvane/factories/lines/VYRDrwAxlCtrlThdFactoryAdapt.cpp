/*
 * Supplies the steps that the factories of dress-up lines share, from checking the selected
 * elements to keeping or deleting the line. The kind given at construction selects the start-up
 * and the style. MakeRealReference may produce a connector, which DiscardIfUnused drops if nothing
 * points to it, and Finish decides whether the line itself stays.
 */
#include "orvane/factories/lines/VYRDrwAxlCtrlThdFactoryAdapt.h"

#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRCatalog.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/projection/VYRAnnViewContAccessTool.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/axislines/model/VYRIDrwAxisCenterModel.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Adapter = VYRDrwAxlCtrlThdFactoryAdapt;

// An element without a view gives E_UNEXPECTED, and one of another view gives E_FAIL.
HRESULT CheckReferenceInView(const VYRBaseUnknown_var& reference, const VYRIView_var& view) {
  const VYRIView_var viewOfReference = GetViewOf(reference);
  VYR_REQUIRE_HANDLE(viewOfReference, E_UNEXPECTED);
  VYR_REQUIRE_PLAIN(viewOfReference == view, "Reference element isn't in correct view", E_FAIL);
  return S_OK;
}

void ApplyDefaultGraphics(const VYRIVisProperties_var& line) {
  VYRVisPropertiesValues values;
  values.SetWidth(1);
  values.SetLineType(LineType::kAxis);
  values.SetColor(0, 0, 0);
  line->SetPropertiesAtt(values, VisPropertyType::kAll, VisGeometryType::kLine);
}

}  // namespace

HRESULT Adapter::GetStartUp(VYRISpecObject_var& startUp) {
  startUp = FindStartUp(GetContextContainer(), kind_.lateType);
  return startUp ? S_OK : E_FAIL;
}

HRESULT Adapter::ApplyFactoryStyle(const VYRISpecObject_var& element) {
  VYRDftStandardToolbox::ApplyStyle(element, kind_.styleType);
  return S_OK;
}

// The first element is required, and a null second one passes. The context must be a view with a
// drawing container, which is tested before either element is compared with it.
HRESULT Adapter::CheckReferencesInView(const VYRBaseUnknown_var& first, const VYRBaseUnknown_var& second) {
  VYR_REQUIRE_POINTER(first, E_UNEXPECTED);
  const VYRIView_var view = GetContextObject();
  VYR_REQUIRE_HANDLE(view, E_UNEXPECTED);
  VYR_REQUIRE_HANDLE(VYRAnnViewContAccessTool::GetDrwCont(view), E_UNEXPECTED);
  VYR_RETURN_IF_FAILED(CheckReferenceInView(first, view));
  return second ? CheckReferenceInView(second, view) : S_OK;
}

// A context that is no view answers like a view without dress-up.
VYRIDrwDressUp_var Adapter::GetDressUp() const {
  const VYRIView_var view = GetContextObject();
  return view ? view->GetDressUp() : nullptr;
}

VYRISpecObject_var Adapter::CreateBareLine() {
  VYRISpecObject_var line;
  bool isFromDefault = false;
  if (FAILED(GetInstance(line, isFromDefault))) return nullptr;
  if (const VYRIDrwDressUp_var dressUp = GetDressUp()) dressUp->AddCenterAxisLine(line);
  VYRIDrwAxisCenterModel_var(line)->SetAxisCenterVersion();
  // A line made from the stored default brings its own graphics, which this would overwrite.
  if (!isFromDefault) ApplyDefaultGraphics(line);
  return line;
}

void Adapter::ClaimForGeneration(const VYRISpecObject_var& line) {
  VYRIOwner_var(line)->SetOwnerName(VYRUnicodeString(kGenerativeOwner));
  VYRDftVisPropertiesToolbox::SetLayer(line);
  ApplyFactoryStyle(line);
}

Adapter::RealReference Adapter::MakeRealReference(VYRDrwAxisLineType type, const VYRBaseUnknown_var& selected,
                                                  ReferenceRank rank, const VYRISpecObject_var& result) const {
  RealReference real{.selected = selected};
  // Only S_OK counts as associative, so another success code is treated like a failure. S_OK with
  // a null reference is what IsRefused reports, while any other result leaves the caller the
  // present geometry.
  real.isAssociative =
      VYRDrwAxisLineServices::GetRealReference(type, selected, GetContextContainer(), GetContextObject(),
                                               real.reference, rank, result) == S_OK;
  return real;
}

void Adapter::RealReference::DiscardIfUnused() const {
  // The reference can be the selected element itself, which must not be deleted. A reference that
  // something points to is in use and stays.
  if (reference && reference != selected && reference->ListPointing().IsEmpty()) {
    VYRDftModelToolbox::DeleteSpec(reference);
  }
}

VYRISpecObject_var Adapter::Finish(const VYRISpecObject_var& line, bool isBuilt) {
  // After a failed build the line passed in is gone, so callers go on with the returned handle
  // only.
  if (!isBuilt) {
    VYRDftModelToolbox::DeleteSpec(line);
    return nullptr;
  }
  SetInContext(line);
  return line;
}
