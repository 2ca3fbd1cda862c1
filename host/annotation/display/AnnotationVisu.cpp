// The representations of annotations, leaders and dimension systems.

#include "host/annotation/AnnotationCatalog.h"
#include "host/annotation/core/VYRDrwAnnotationExt.h"
#include "host/annotation/display/Strokes.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/math/VYRTolerances.h"
#include "host/system/VYRRegistration.h"

namespace {

// Each listed object builds its own representation. One that answers null is skipped, so the bag
// gets no empty child.
void AddChildren(VYR2DBagRep& bag, const VYRISpecAttrAccess_var& feature, VYRAttrKey list) {
  for (const VYRI2DGeoVisu_var& child : VYRQueryAll<VYRI2DGeoVisu>(feature->GetSpecObjects(list))) {
    if (const std::shared_ptr<VYR2DRep> rep = child->GetRep()) bag.AddChild(rep);
  }
}

// The body comes from the virtual Draw of the extension on the same object, so a dimension draws
// itself here through its override. Leaders are features of their own and join the bag as children
// beside the body.
class AnnotationVisu final : public VYRExtIVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    const auto body = std::make_shared<VYR2DCustomRep>();
    VYRHandle<VYRDrwAnnotationExt>(this)->Draw(*body);
    auto bag = std::make_shared<VYR2DBagRep>();
    bag->AddChild(body);
    AddChildren(*bag, this, AnnotationKeys::kLeaders);
    return bag;
  }
};

class LeaderVisu final : public VYRExtIVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    auto rep = std::make_shared<VYR2DCustomRep>();
    const VYRISpecAttrAccess_var attributes(this);
    // Point 0 is the tip and point 1 the next one along the line. With fewer than two points the
    // answer is an empty representation, not null.
    std::vector<VYRMathPoint2D> points = LoadPoints(*attributes, LeaderKeys::kPoints);
    if (points.size() < 2) return rep;
    const VYRMathVector2D towardsTip = points[0] - points[1];
    // A leader of no length points nowhere.
    if (towardsTip.Norm() <= LengthTolerance()) return rep;

    const ArrowHead head{VYRIDrwLeader_var(this)->GetHeadSymbol(), attributes->GetDouble(LeaderKeys::kHeadLength)};
    // The head goes first because it tells where the line is to start: at the tip, or at the base
    // of a blanked head. The direction was taken before this replaces the tip.
    points.front() = AddArrowHead(*rep, points.front(), towardsTip, head);
    AddPolyline(*rep, points);
    return rep;
  }
};

// A system has no strokes of its own and shows only its members.
class DimensionSystemVisu final : public VYRExtIVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    auto bag = std::make_shared<VYR2DBagRep>();
    AddChildren(*bag, this, DimensionKeys::kSystemMembers);
    return bag;
  }
};

const VYRRegistration<AnnotationVisu, VYRI2DGeoVisu> annotations{VYRClassKind::kDataExtension,
                                                                 DfDrwAnnotationComponent};
const VYRRegistration<LeaderVisu, VYRI2DGeoVisu> leaders{VYRClassKind::kDataExtension, {DfDrwLeader, DfAnn3DLeader}};
const VYRRegistration<DimensionSystemVisu, VYRI2DGeoVisu> systems{VYRClassKind::kDataExtension, DfDrwDimSystem};

}  // namespace
