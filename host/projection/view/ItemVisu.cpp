// How generated items, and the HLR view that groups them, are drawn.
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/graphics/VYR2DCustomRep.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/sketch/display/VYRCurvePrimitive.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/sketch/interfaces/VYRICurveValue2D.h"
#include "host/system/VYRRegistration.h"

namespace {

constexpr int kOutlineThickness = 3;

// Builds the picture of one item, a cross for a point and a curve for the rest. Hidden items are
// dashed and keep the default thickness; visible ones get the outline thickness. An item that is
// not drawn yields no rep.
class ItemVisu : public VYRExtIVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    const VYRIDrawItem_var item(this);
    if (!item || item->GetKindLetter() == ItemKind::kNotDrawn) return nullptr;
    VYRGraphicAttributeSet attributes;
    if (item->GetKindLetter() == ItemKind::kHidden) {
      attributes.SetLineType(LineType::kDashed);
    } else {
      attributes.SetThickness(kOutlineThickness);
    }
    const auto rep = std::make_shared<VYR2DCustomRep>();
    // The point is tried first, since a point item has no curve value to ask for in the other
    // branch.
    if (const std::optional<VYRMathPoint2D> point = VYRGetPoint2D(item)) {
      rep->AddGP(std::make_shared<VYR2DMarkerGP>(VYRMathPoint2Df(*point), VYRSymbolType::kCross), attributes);
    } else {
      rep->AddGP(VYRMakeCurvePrimitive(VYRICurveValue2D_var(item)->GetCurveValue()), attributes);
    }
    return rep;
  }
};

class HlrViewVisu : public VYRExtIVisu {
 public:
  // Fills the bag in two passes, hidden items first, and keeps the order within each. Visible A,
  // hidden B and visible C go in as B, A, C.
  std::shared_ptr<VYR2DRep> BuildRep() override {
    const auto bag = std::make_shared<VYR2DBagRep>();
    const VYRListValVYRIDrawItem items = VYRIHlrView_var(this)->GetItems();
    // What is visible covers the hidden lines that run behind it.
    for (const bool isHidden : {true, false}) {
      for (const VYRIDrawItem_var& item : items) {
        // An item that is not drawn falls into the second pass, where ItemVisu builds nothing for
        // it.
        if ((item->GetKindLetter() == ItemKind::kHidden) == isHidden) bag->AddChild(VYRI2DGeoVisu_var(item)->GetRep());
      }
    }
    return bag;
  }
};

// These objects register the extensions when the library's statics are initialized. Curve and
// point items share one extension, which tells them apart itself.
const VYRRegistration<ItemVisu, VYRI2DGeoVisu> items{VYRClassKind::kDataExtension, {DfEarlyGenItem, DfEarlyGenPoint}};
const VYRRegistration<HlrViewVisu, VYRI2DGeoVisu> hlrViews{VYRClassKind::kDataExtension, DfHlrViewFeat};

}  // namespace
