// What the workbench does for a free arrow: it draws it, and puts a pasted one into its view.

#include <cmath>

#include "host/annotation/core/ViewContext.h"
#include "host/annotation/display/Strokes.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/features/paste/VYRICutAndPastable.h"
#include "host/graphics/VYR2DCustomRep.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/system/VYRRegistration.h"

namespace {

// The style is a head symbol and the length that of the head on paper. Other values give an open head of usual size.
ArrowHead HeadOf(VYRIDrwArrow& arrow) {
  const auto symbol = static_cast<HeadSymbol>(arrow.GetArrowStyle());
  ArrowHead head;
  head.symbol = symbol >= HeadSymbol::kSimple && symbol <= HeadSymbol::kFilled ? symbol : HeadSymbol::kSimple;
  if (const double length = arrow.GetArrowLength(); length > 0 && std::isfinite(length)) head.length = length;
  head.length /= GetViewScaleOf(&arrow);
  return head;
}

class FreeArrowVisu final : public VYRExtIVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    auto rep = std::make_shared<VYR2DCustomRep>();
    const VYRIDrwArrow_var arrow(this);
    if (!arrow) return rep;

    VYRMathPoint2D bottom;
    VYRMathPoint2D head;
    arrow->GetBottom(bottom.x, bottom.y);
    arrow->GetHead(head.x, head.y);
    if (bottom == head) return rep;

    const VYRMathPoint2D shaft[] = {bottom, AddArrowHead(*rep, head, (head - bottom).Normalized(), HeadOf(*arrow))};
    AddPolyline(*rep, shaft);
    return rep;
  }
};

class FreeArrowPaste final : public VYRIPasteAggregation {
 public:
  HRESULT AggregateInto(const VYRBaseUnknown_var& target) override {
    const VYRIView_var view = VYRGetPasteView(target);
    const VYRIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
    if (!dressUp) return E_INVALIDARG;
    VYR_RETURN_IF_FAILED(dressUp->AddArrow(this));
    return VYRDfsVisuEventsToolbox::Announce(this, dressUp);
  }
};

const VYRRegistration<FreeArrowVisu, VYRI2DGeoVisu> display{VYRClassKind::kDataExtension, DfDrwArrow};
const VYRRegistration<FreeArrowPaste, VYRIPasteAggregation> paste{VYRClassKind::kCodeExtension, DfDrwArrow};

}  // namespace
