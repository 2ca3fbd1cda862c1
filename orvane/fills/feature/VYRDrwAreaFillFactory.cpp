/*
 * Builds an area fill from corner points or from ready break elements, in the view that is the
 * factory's context. Both creations take the same path: the input is checked for emptiness,
 * Instantiate makes a fill and sets its tolerance, the fill takes its outer contour, and Finish
 * gives it a pattern or style before it enters the context. A contour that the fill refuses leads
 * to Discard instead of Finish. The two longer overrides serve the base factory: one finds the
 * start up to instantiate, the other hooks the fill to the dress-up of the view.
 */
#include "orvane/fills/feature/VYRDrwAreaFillFactory.h"

#include <algorithm>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRCatalog.h"
#include "host/projection/VYRAnnViewContAccessTool.h"
#include "orvane/fills/feature/AreaFillLook.h"
#include "orvane/fills/feature/VYRDrwAreaFill.h"
#include "orvane/fills/feature/VYRIDrwBreakElem.h"
#include "orvane/support/VYRAssert.h"

VYRIDrwAreaFill_var VYRDrwAreaFillFactory::CreateAreaFillFromPoints(std::span<const VYRMathPoint2D> points,
                                                                    const VYRISpecObject_var& pattern,
                                                                    AFTolType toleranceType) {
  VYR_REQUIRE_PLAIN(!points.empty(), "No break elems given to factory", nullptr);
  // A corner that no number places would give break elements that lead nowhere.
  if (!std::ranges::all_of(points, &VYRMathPoint2D::IsFinite)) return nullptr;
  // Created after the checks on the points, so the returns above have nothing to delete.
  VYRIDrwAreaFill_var fill = Instantiate(toleranceType);
  if (!fill) return nullptr;
  if (FAILED(fill->AddContourOfPoints(points))) return Discard(fill);
  Finish(fill, pattern);
  return fill;
}

VYRIDrwAreaFill_var VYRDrwAreaFillFactory::CreateAreaFillFromBreakElemsEx(
    const VYRListValVYRISpecObject_var& breakElements, const VYRISpecObject_var& pattern, AFTolType toleranceType) {
  VYR_REQUIRE_PLAIN(!breakElements.IsEmpty(), "No break elems given to factory", nullptr);
  VYRIDrwAreaFill_var fill = Instantiate(toleranceType);
  if (!fill) return nullptr;
  for (const VYRISpecObject_var& element : breakElements) {
    // The result of this check is not used, so a wrong element does not end the loop. Whether the
    // creation goes on is decided by the contour call below.
    VYRCheck(element.Answers<VYRIDrwBreakElem>(), "Only VYRIDrwBreakElem elements are allowed", kAssertPlain);
  }
  if (FAILED(fill->AddContourOfBreakElems(breakElements))) return Discard(fill);
  Finish(fill, pattern);
  return fill;
}

// A fill without a contour would stay in the store for good, since only a change of its boundary rebuilds it, and
// each reader of its contours would fail on it.
VYRIDrwAreaFill_var VYRDrwAreaFillFactory::Discard(const VYRIDrwAreaFill_var& fill) {
  VYRDftModelToolbox::DeleteSpec(fill);
  return nullptr;
}

VYRIDrwAreaFill_var VYRDrwAreaFillFactory::Instantiate(AFTolType toleranceType) {
  VYR_REQUIRE_HANDLE(VYRAnnViewContAccessTool::GetDrwCont(GetContextObject()), nullptr);
  VYRISpecObject_var fill;
  bool fromDefault = false;
  GetInstance(fill, fromDefault);
  const VYRIDrwAreaFillModel_var model(fill);
  VYR_REQUIRE_HANDLE(model, nullptr);
  // Ahead of the contour, which must be checked with the tolerance it was found with, not that of a stored default.
  if (toleranceType == AFTolType::kCoarse || toleranceType == AFTolType::kFine) model->SetToleranceType(toleranceType);
  return fill;
}

void VYRDrwAreaFillFactory::Finish(const VYRIDrwAreaFill_var& fill, const VYRISpecObject_var& pattern) {
  // KeepsAsPattern decides, not a plain test for null, so a pattern that it turns down also gives
  // the style.
  if (VYRDrwAreaFill::KeepsAsPattern(pattern)) {
    fill->SetPattern(pattern);
  } else {
    VYRDftStandardToolbox::ApplyStyle(fill, kAreaFillStyleType);
  }
  // Comes last, so that the fill has its contour and its look before it enters the context.
  SetInContext(fill);
}

HRESULT VYRDrwAreaFillFactory::GetStartUp(VYRISpecObject_var& startUp) {
  // Cleared first, so a failure below does not leave the caller with an old value.
  startUp = nullptr;
  VYR_REQUIRE_HANDLE(GetContextObject(), E_FAIL);
  const VYRIContainer_var container = VYRAnnViewContAccessTool::GetDrwCont(GetContextObject());
  VYR_REQUIRE_HANDLE(container, E_FAIL);
  startUp = FindStartUp(container, DfDrwAreaFill);
  VYR_REQUIRE_PLAIN(startUp, "Area Fill start up not found!", E_FAIL);
  return S_OK;
}

HRESULT VYRDrwAreaFillFactory::AggregateInContext(const VYRISpecObject_var& fill) {
  // The feature, the view and its dress-up are all obtained before the first change, so a return
  // from these checks leaves both fill and view as they were.
  const VYRHandle<VYRDrwAreaFill> feature(fill);
  VYR_REQUIRE_HANDLE(feature, E_UNEXPECTED);
  const VYRIView_var view(GetContextObject());
  VYR_REQUIRE_HANDLE(view, E_UNEXPECTED);
  const VYRIDrwDressUp_var dressUp = view->GetDressUp();
  VYR_REQUIRE_HANDLE(dressUp, E_UNEXPECTED);

  dressUp->AddAreaFill(fill);
  feature->UpdateIsolationWatch();
  // Moves and the reading of contours later ask for this version to choose how they compute.
  return VYRIDrwAreaFillModel_var(fill)->SetCurrentVersion();
}
