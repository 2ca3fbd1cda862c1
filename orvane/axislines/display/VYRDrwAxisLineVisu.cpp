/*
 * Shows an axis line as one straight primitive and resolves a pick on it to the element itself.
 * BuildAxisRep first asks whether the generation deleted the line, then reads the drawn segment,
 * so nothing is computed here from the references. An axis line has no separately pickable pieces,
 * so the decoded path names just the element.
 */
#include <array>
#include <memory>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/graphics/VYR2DCustomRep.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/graphics/visu/VYRPathElement.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/VYRRegistration.h"
#include "orvane/axislines/features/AxisLineCurve.h"

namespace {

// Draws the stored segment of an axis line, also when its last build failed.
class VYRDrwAxisLineVisu final : public VYRExtIVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override { return BuildAxisRep(); }

  HRESULT DecodeGraphic(const VYRPickPath& pick, VYRPathElement& path) override {
    const VYRIPathObjectFactory_var factory(this);
    if (!factory) return VYRExtIVisu::DecodeGraphic(pick, path);
    path.AddChildElement(this);
    VYRIPathObject_var picked;
    // The list holds the element alone, whichever part of the segment was hit.
    factory->CreatePathObject(VYRMake<VYRIUnknownListImpl>(std::array{VYRBaseUnknown_var(this)}), picked);
    path.AddBrotherElement(picked);
    return S_OK;
  }

 private:
  std::shared_ptr<VYR2DCustomRep> BuildAxisRep() {
    auto rep = std::make_shared<VYR2DCustomRep>();
    bool isDeleted = false;
    VYRIGenDrwDelete_var(this)->GetGenDeleted(isDeleted);
    const std::optional<VYRMathLine2D> segment = isDeleted ? std::nullopt : GetDrawnSegment(this);
    // A deleted line, or one without a segment, yields an empty representation and not a null one.
    if (!segment) return rep;

    VYRGraphicAttributeSet attributes = kAxisGraphicAttributes;
    VYRDftVisuToolbox::SetVisualPriority(attributes, VisualObjectType::kAxisLine);
    rep->AddGP(std::make_shared<VYR2DLineGP>(VYRMathPoint2Df(segment->GetOrigin()), VYRMathPoint2Df(segment->GetEnd())),
               attributes);
    return rep;
  }
};

const VYRRegistration<VYRDrwAxisLineVisu, VYRI2DGeoVisu> registration{VYRClassKind::kDataExtension, DfDrwAxisLine};

}  // namespace
