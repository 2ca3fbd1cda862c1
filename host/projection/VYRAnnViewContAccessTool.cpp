/*
 * Looks up drawing, standard, placement and view data for an object by handing each question to
 * the class that holds the answer. Where a lookup finds nothing, the standard name is empty, the
 * placement is the identity and a view is not approximate, so callers cannot tell these defaults
 * from real answers.
 */
#include "host/projection/VYRAnnViewContAccessTool.h"

#include "host/drawing/interfaces/VYRIDftStandard.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/features/VYRFeatureQueries.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/projection/view/GeneratedItem.h"
#include "host/projection/view/VYRBrokenLayout.h"

VYRIContainer_var VYRAnnViewContAccessTool::GetDrwCont(const VYRBaseUnknown_var& object) {
  return VYRContainerOf(object);
}

VYRUnicodeString VYRAnnViewContAccessTool::GetDrwStandardName(const VYRBaseUnknown_var& object) {
  const VYRIDftStandard_var standard = VYRDftStandardToolbox::GetStandard(object);
  return standard ? standard->GetStandardName() : VYRUnicodeString();
}

VYRMathTransformation VYRAnnViewContAccessTool::GetASMTransfo(const VYRBaseUnknown_var& item) {
  // The handle is null when the object is not a generated item, which leads to the identity below.
  const VYRHandle<GeneratedItem> generated(item);
  return generated ? generated->GetPlacement() : VYRMathTransformation();
}

bool VYRAnnViewContAccessTool::IsAnApproximateView(const VYRBaseUnknown_var& view) {
  const VYRIHlrView_var hlrView = VYRGetHlrView(view);
  return hlrView && hlrView->IsApproximate();
}

HRESULT VYRAnnViewContAccessTool::ComputeCoordsInBrokenView(const VYRIView_var& view, const VYRMathPoint2D& point,
                                                            VYRMathPoint2D& converted) {
  const std::optional<VYRBrokenLayout> layout = VYRBrokenLayout::Of(view);
  // The layout exists only for a broken view; otherwise `converted` is never touched.
  return layout ? layout->ToBroken(point, converted) : E_FAIL;
}
