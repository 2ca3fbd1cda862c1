// Draws an area fill with its pattern, in its view or in a ditto.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDftDittoVisu.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/graphics/VYR2DSimpleReps.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/math/VYRMathConstants.h"
#include "host/system/VYRRegistration.h"
#include "orvane/fills/display/VYRDrwFillReps.h"
#include "orvane/fills/feature/AreaFillLook.h"
#include "orvane/fills/feature/AreaFillPolygons.h"
#include "orvane/support/VYRAssert.h"

namespace {

constexpr const char* kMaterialName = "DraftingMaterial";
// Stands in for a pitch when the scale is 0 and Pitch cannot divide by it. It is a length in the
// fill's coordinates, not on paper.
constexpr double kPitchWithoutScale = 8;
constexpr int kIgnoresItsViewSinceComponentVersion = 51400;

// What lies between the fill's coordinates and the paper, on which a pattern is defined. Angles are in degrees.
struct PaperPlacement {
  // Without a view or its makeup the placement keeps its values, so a fresh one stays at scale 1
  // and angle 0. The scale is multiplied in, while the angle is replaced.
  void TakeView(const VYRIDrwEltInView_var& fill) {
    const VYRIView_var view = GetViewOf(fill);
    VYRIDftViewMakeUp_var makeUp;
    if (!view || FAILED(VYRDftModelToolbox::FindMakeup(view, makeUp))) return;
    double viewScale = 1;
    double radians = 0;
    makeUp->GetScale(viewScale);
    makeUp->GetAngle(radians);
    scale *= viewScale;
    viewAngle = VYRToDegrees(radians);
  }

  void TakeDitto(const VYR3x3Matrix& matrix) {
    scale *= matrix.u.Norm();
    // A collapsed matrix has no direction to take an angle from. The scale is already 0 at this
    // point, which Pitch and Offset test before they divide.
    if (matrix.u.Norm() == 0) return;
    isMirrored = matrix.IsMirroring();
    dittoAngle = VYRToDegrees(isMirrored ? VYRPI - matrix.GetAngle() : matrix.GetAngle());
  }

  // Paper lengths are divided by the scale: at scale 0.5 a pitch of 10 on paper becomes 20 in the
  // fill's coordinates.
  double Pitch(double onPaper) const { return scale != 0 ? onPaper / scale : kPitchWithoutScale; }
  double Offset(double onPaper) const { return scale != 0 ? onPaper / scale : 0; }
  // Undoes the view's rotation, then the mirroring, then the ditto's rotation. With 45 on paper
  // and a view at 30, inView is 15; a ditto turned by 20 gives -5, and a mirroring one whose
  // dittoAngle is 0 gives 165.
  double HatchAngle(double onPaper) const {
    const double inView = onPaper - viewAngle;
    return (isMirrored ? 180 - inView : inView) - dittoAngle;
  }
  double DotAngle() const { return -viewAngle - dittoAngle; }

  double scale = 1;
  double viewAngle = 0;
  double dittoAngle = 0;
  bool isMirrored = false;
};

VYRGraphicAttributeSet FillAttributes() {
  VYRGraphicAttributeSet attributes;
  VYRDftVisuToolbox::SetVisualPriority(attributes, VisualObjectType::kAreaFill);
  return attributes;
}

VYRGraphicAttributeSet FillAttributes(std::uint32_t color) {
  VYRGraphicAttributeSet attributes = FillAttributes();
  attributes.SetTrueColor(VYRColor::Unpack(color));
  return attributes;
}

// Adds the representations of one region to a bag.
class RegionPainter {
 public:
  RegionPainter(AreaFillPolygons polygons, const PaperPlacement& placement, VYR2DBagRep& bag)
      : polygons_(std::move(polygons)), placement_(placement), bag_(bag) {
    // The outer contour is the first, so its box must be read before the zero counts are erased.
    // Counts {4, 0, 3} give the box of the first 4 points and then become {4, 3}, which still
    // match the points since the erased contour owned none. At least one count is required.
    for (const VYRMathPoint2D& point : std::span(polygons_.points).first(polygons_.counts.front())) {
      outerBox_.Add(VYRMathPoint2Df(point));
    }
    if (outerBox_.IsEmpty()) outerBox_ = {0, 0, 0, 0};
    std::erase(polygons_.counts, 0);
  }

  // Any pattern but a motif. Null, and a value of no kind, give the outline.
  void Paint(const VYRPatternVisu* value) {
    if (polygons_.counts.empty()) return;
    if (const auto* hatching = VYRPatternAs<VYRHatchingPattern>(value)) {
      Hatch(hatching->hatches);
    } else if (const auto* dotting = VYRPatternAs<VYRDottingPattern>(value)) {
      Add(std::make_shared<VYRDrwDottingRep>(Contours(), FillAttributes(dotting->color), placement_.DotAngle(),
                                             placement_.Pitch(dotting->pitch), dotting->zigZag,
                                             VYRDrwPatternType::kPattern));
    } else if (const auto* coloring = VYRPatternAs<VYRColoringPattern>(value)) {
      Add(std::make_shared<VYRDrwColoringRep>(Contours(), FillAttributes(coloring->color),
                                              VYRDrwPatternType::kPattern));
    } else {
      const auto outline = std::make_shared<VYRDrwShapeRep>(Contours(), VYRDrwPatternType::kNone);
      // The shape draws with its own attributes and its constructor takes none, so they are set
      // here.
      outline->SetGraphicAttributeSet(FillAttributes(VYRColor().Pack()));
      Add(outline);
    }
  }

  void PaintTexture(std::shared_ptr<VYRGraphicMaterial> material) {
    const auto polygon = std::make_shared<VYR2DPerforatedPolygonRep>(MakeFillPolygon(Contours()));
    polygon->SetGraphicMaterial(std::move(material));
    polygon->SetGraphicAttributeSet(FillAttributes());
    Add(polygon);
  }

 private:
  // A region that no hatch crosses shows its outline. The flag carries over from a hatch that drew nothing to the next.
  void Hatch(const std::vector<VYRHatch>& hatches) {
    bool outlineIfEmpty = false;
    std::size_t emptyHatches = 0;
    for (const VYRHatch& hatch : hatches) {
      VYRGraphicAttributeSet attributes = FillAttributes(hatch.color);
      attributes.SetLineType(hatch.lineType);
      attributes.SetThickness(hatch.thickness);
      // True at once for a single hatch, and for the last of several when those before it drew
      // nothing. With two hatches, a first one that draws lines leaves the count at 0, so an empty
      // second one adds no outline.
      if (emptyHatches == hatches.size() - 1) outlineIfEmpty = true;
      Add(std::make_shared<VYRDrwHatchingRep>(Contours(), attributes, outlineIfEmpty,
                                              placement_.HatchAngle(hatch.angle), placement_.Pitch(hatch.pitch),
                                              placement_.Offset(hatch.offset), VYRDrwPatternType::kPattern));
      // The constructor above has overwritten the flag through its reference, so here it tells
      // whether this hatch drew nothing.
      if (outlineIfEmpty) ++emptyHatches;
    }
  }

  VYRContours Contours() const { return polygons_.AsContours(); }

  void Add(const std::shared_ptr<VYR2DRep>& rep) {
    // Takes the place of the box that the representation worked out in its constructor, so the
    // children of the bag share that of the outer contour.
    rep->SetBoundingElement(outerBox_);
    bag_.AddChild(rep);
  }

  AreaFillPolygons polygons_;
  PaperPlacement placement_;
  VYR2DBagRep& bag_;
  VYR2DBoundingBox outerBox_;
};

class VYRDrwAreaFillVisu final : public VYRExtIVisu, public VYRIDftDittoVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    PaperPlacement placement;
    placement.TakeView(this);
    return BuildAreaFillRep(placement);
  }

  std::shared_ptr<VYR2DRep> BuildRepInDitto(const VYRHandle<VYRI2DDitto>& /*ditto*/, const VYR3x3Matrix& matrix,
                                            int componentVersion) override {
    PaperPlacement placement;
    // With a view scale of 2 and a matrix that halves, an older component ends at scale 1 and a
    // newer one at 0.5, so a paper pitch of 10 becomes 10 or 20.
    if (componentVersion < kIgnoresItsViewSinceComponentVersion) placement.TakeView(this);
    placement.TakeDitto(matrix);
    return BuildAreaFillRep(placement);
  }

 private:
  // Gives a bag even when there is nothing to show: it stays empty if the polygons cannot be read
  // or a motif has no material.
  std::shared_ptr<VYR2DRep> BuildAreaFillRep(const PaperPlacement& placement) {
    auto bag = std::make_shared<VYR2DBagRep>();
    const VYRIDrwAreaFill_var fill(this);
    VYR_REQUIRE_HANDLE(fill, bag);
    AreaFillPolygons polygons;
    if (FAILED(ReadPolygons(fill, polygons))) return bag;

    RegionPainter painter(std::move(polygons), placement, *bag);
    const VYRIDrwPattern_var pattern = fill->GetPattern();
    // A fill without a pattern shows the default hatching, cloned so that `value` owns its object
    // in both branches.
    const std::unique_ptr<VYRPatternVisu> value =
        pattern ? pattern->GetPatternDefinition() : MakeDefaultHatching().Clone();
    if (VYRPatternAs<VYRMotifPattern>(value.get()) == nullptr) {
      painter.Paint(value.get());
    } else if (auto material = AdoptMaterialOf(pattern)) {
      painter.PaintTexture(std::move(material));
    }
    return bag;
  }

  std::shared_ptr<VYRGraphicMaterial> AdoptMaterialOf(const VYRIDrwMotifPattern_var& motif) {
    std::shared_ptr<VYRGraphicMaterial> material = motif ? motif->GetMaterialFromImage() : nullptr;
    if (const VYRIGraphicMaterial_var materials(this); materials && material) {
      // Clears what an earlier build left under this name, so that rebuilding does not pile up
      // materials.
      materials->RemoveAll(kMaterialName);
      materials->AddGraphicMaterial(material, kMaterialName);
    }
    return material;
  }
};

const VYRRegistration<VYRDrwAreaFillVisu, VYRI2DGeoVisu, VYRIDftDittoVisu> registration{VYRClassKind::kDataExtension,
                                                                                        DfDrwAreaFill};

}  // namespace
