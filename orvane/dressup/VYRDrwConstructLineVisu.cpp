// The display of construction lines: the active view's bag holds those of its auxiliary views, and they their lines.

#include <cmath>

#include "host/drawing/construction/VYRDrwConstructionLines.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/graphics/VYR2DSimpleReps.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/system/VYRRegistration.h"
#include "orvane/support/VYRAssert.h"

namespace {

constexpr VYRColor kGrey{200, 200, 200, 255};
// In degrees.
constexpr double kUprightAngle = 90;
// In degrees too, as the gap allowed on either side of upright.
constexpr double kUprightTolerance = 0.001;

void AddCurrentRep(VYR2DBagRep& bag, const VYRI2DGeoVisu_var& visu) {
  // A null handle adds nothing, so callers can pass on the result of a lookup or a conversion
  // unchecked.
  if (visu) bag.AddChild(visu->GetRep());
}

// Shows the construction lines of an active view as a bag with one child for each auxiliary view
// that has a display. The look is set here once, on the bag.
class VYRDrwActivViewCstrLineVisu final : public VYRExtIVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    VYRGraphicAttributeSet attributes;
    attributes.SetThickness(1);
    attributes.SetLineType(LineType::kDashed);
    attributes.SetTrueColor(kGrey);
    VYRDftVisuToolbox::SetVisualPriority(attributes, VisualObjectType::kConstructionLine);

    auto bag = std::make_shared<VYR2DBagRep>();
    bag->SetGraphicAttributeSet(attributes);
    // The bag imposes its color, line type, thickness and priority on its children, so the lines
    // below it need not carry the grey dashed look themselves.
    bag->SetInheritanceMode(kImposeColor | kImposeLineType | kImposeThickness | kImposePriority);
    RefillConstructionLineBag(*bag);
    return bag;
  }

  // The bag stays the same object, whatever happened.
  bool ModifyRep(const VYRNotification& /*notification*/) override {
    // The cast holds because BuildRep makes nothing but a VYR2DBagRep. Before a first build there
    // is no bag, and the result is false.
    const auto bag = std::static_pointer_cast<VYR2DBagRep>(GiveRep());
    if (bag) RefillConstructionLineBag(*bag);
    return bag != nullptr;
  }

 private:
  void RefillConstructionLineBag(VYR2DBagRep& bag) const {
    // Emptied before the checks, so that hidden lines or a missing interface leave an empty bag
    // and not the former children.
    bag.RemoveAllChildren();

    const VYRIDrwCstrLnShowMngt_var visibility(this);
    VYR_REQUIRE_HANDLE(visibility);
    if (!visibility->IsShown()) return;

    const VYRIDrwConstructionLines_var lines(this);
    VYR_REQUIRE_HANDLE(lines);
    const VYRDrwActivViewCstrLineEarlyExt_var activeView(lines);
    VYR_REQUIRE_POINTER(activeView);
    for (const VYRISpecObject_var& view : lines->GetViews()) AddCurrentRep(bag, activeView->GetAuxView(view));
  }
};

// Gathers the lines of one auxiliary view. The single context, updated once, serves all its lines
// and the extra segment.
class VYRDrwAuxViewCstrLineVisu final : public VYRExtIVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    const VYRIDrwSubscriber_var subscriber(this);
    VYR_REQUIRE_HANDLE(subscriber, nullptr);

    auto bag = std::make_shared<VYR2DBagRep>();
    const VYRDrwAuxViewCstrLineEarlyExt_var lines(subscriber);
    VYRDrwConstructLineContext context(this);
    // The context is updated last, and only for lines that are shown. Each of these cases gives an
    // empty bag, not null, so the parent still gets a child.
    if (!lines || !lines->IsShown() || context.Update() != S_OK) return bag;

    const int count = lines->GetNumberOfCstrLines();
    // Lines are counted from 1, so the last index is the count itself.
    for (int index = 1; index <= count; ++index) {
      const VYRHandle<VYRDrwConstructLine> line = lines->GetCstrLine(index);
      if (!line) continue;
      // The line gets its context and its coordinates before its representation is asked for,
      // since that is what it is to be drawn from.
      line->SetUp(context, {lines->GetCstrLineX(index), lines->GetCstrLineY(index)});
      AddCurrentRep(*bag, line);
    }
    // The segment is added only for two lines or more at an angle of 90 or -90 degrees. At
    // -90.0005 the difference is 0.0005 and it is added; at 89.99 it is 0.01 and it is not.
    if (count > 1 && std::abs(std::abs(context.GetAngle()) - kUprightAngle) < kUprightTolerance)
      bag->AddChild(BuildSegment(context));
    return bag;
  }

 private:
  // With an empty box it is never culled, and does not widen the box of the bag.
  static std::shared_ptr<VYR2DRep> BuildSegment(const VYRDrwConstructLineContext& context) {
    auto segment =
        std::make_shared<VYR2DLineRep>(VYRMathPoint2Df(context.GetStart()), VYRMathPoint2Df(context.GetEnd()));
    segment->SetBoundingElement({});
    return segment;
  }
};

// Hands the work to the line object itself, which the auxiliary view has set up beforehand.
class VYRDrwConstructLineVisu final : public VYRExtIVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override { return VYRHandle<VYRDrwConstructLine>(this)->BuildRep(); }
};

// Three displays for three levels: the active view takes in the bags of the auxiliary views, and
// these take in the single lines.
const VYRRegistration<VYRDrwActivViewCstrLineVisu, VYRI2DGeoVisu> activeViews{VYRClassKind::kDataExtension,
                                                                              "VYRDrwActivViewCstrLineEarly"};
const VYRRegistration<VYRDrwAuxViewCstrLineVisu, VYRI2DGeoVisu> auxiliaryViews{VYRClassKind::kDataExtension,
                                                                               "VYRDrwAuxViewCstrLineEarly"};
const VYRRegistration<VYRDrwConstructLineVisu, VYRI2DGeoVisu> singleLines{VYRClassKind::kDataExtension,
                                                                          "VYRDrwConstructLine"};

}  // namespace
