// Draws center lines and threads from what they store, also when their last build failed.

#include <cmath>
#include <memory>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/drawing/interfaces/elements/VYRITechnoLink.h"
#include "host/graphics/VYR2DCustomRep.h"
#include "host/graphics/render/VYRPickPath.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/graphics/visu/VYRPathElement.h"
#include "host/graphics/visu/VYRVisuNotifications.h"
#include "host/math/VYRMathCircleArc2D.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/VYRAnnViewContAccessTool.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/VYRRegistration.h"
#include "orvane/axislines/display/PickNames.h"
#include "orvane/axislines/services/VYRDrwThreadServices.h"

namespace {

// Not quite 2 pi, so that the end of a circle is told from its start.
constexpr double kFullTurn = 6.2831853;

// The order of the calls matters: DecodeGraphic reads the index of a primitive as a piece, and
// SetGraphicAttribut takes the last primitive for the thread arc.
void Add(VYR2DCustomRep& rep, std::shared_ptr<VYRGraphicPrimitive> primitive) {
  VYRGraphicAttributeSet attributes = kAxisGraphicAttributes;
  VYRDftVisuToolbox::SetVisualPriority(attributes, VisualObjectType::kCenterLine);
  rep.AddGP(std::move(primitive), attributes);
}

std::shared_ptr<VYRGraphicPrimitive> MakeLine(const VYRMathPoint2D& from, const VYRMathPoint2D& to) {
  return std::make_shared<VYR2DLineGP>(VYRMathPoint2Df(from), VYRMathPoint2Df(to));
}

std::shared_ptr<VYRGraphicPrimitive> MakeArc(const VYRMathPoint2D& center, double radius, double start, double end) {
  return std::make_shared<VYR2DArcCircleGP>(VYRMathPoint2Df(center), radius, start, end);
}

// Draws the second axis around directionPoint, from ends[3] to ends[1], with the distance of the
// center as radius.
std::shared_ptr<VYRGraphicPrimitive> MakeCurvedAxis(const VYRDrwCenterLineEnds& drawn) {
  const VYRMathPoint2D& pivot = drawn.directionPoint;
  const VYRMathVector2D middle = drawn.center - pivot;
  const VYRMathVector2D start = drawn.ends[3] - pivot;
  const VYRMathVector2D end = drawn.ends[1] - pivot;
  const double tolerance = GetDrwTolerance(DrwToleranceType::kAngle);
  // Ends that meet are ambiguous, and the center settles it. With both ends at angle 0 and the
  // center at 3.14, the axis must go all the way round. With the center at 0 as well, it is merely
  // a very short arc and stays one.
  const bool isClosed = std::abs(start.GetAngleTo(end)) < tolerance && std::abs(middle.GetAngleTo(end)) > tolerance;
  if (isClosed) return MakeArc(pivot, middle.Norm(), 0, kFullTurn);
  return MakeArc(pivot, middle.Norm(), VYRNormalizeAngle(start.GetPolarAngle()),
                 VYRNormalizeAngle(end.GetPolarAngle()));
}

// Draws the axes for plain center lines and, as a base class, for threads, which append their arc
// to the same representation.
class VYRDrwCenterLineVisu : public VYRExtIVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    auto rep = std::make_shared<VYR2DCustomRep>();
    BuildCenterLineRep(*rep);
    return rep;
  }

  // Beside the line, the path gets an object that names the piece that was picked.
  HRESULT DecodeGraphic(const VYRPickPath& pick, VYRPathElement& path) override {
    const VYRIPathObjectFactory_var factory(this);
    // A negative index names no primitive, so the default decoding has to do, as it does without a
    // factory.
    if (pick.GetCurrentSubElement() < 0 || !factory) return VYRExtIVisu::DecodeGraphic(pick, path);
    path.AddChildElement(this);

    VYRBaseUnknown_var piece;
    // The status is not needed: when the line lacks the piece or the name is refused, the handle
    // stays null and the path names the line alone.
    VYRITechnoLink_var(this)->BuildMarkupGeometry(GetPickName(pick.GetCurrentSubElement()), piece);
    const VYRIUnknownList_var objects = VYRMake<VYRIUnknownListImpl>();
    if (piece) objects->Add(0, piece);
    // The line comes after its piece. ResolvePointedObject takes the last object of a path for the
    // element that is pointed at, so this order must hold.
    objects->Add(1, this);
    VYRIPathObject_var picked;
    factory->CreatePathObject(objects, picked);
    path.AddBrotherElement(picked);
    return S_OK;
  }

 protected:
  // False, with nothing drawn, for a line that the generation has deleted.
  bool BuildCenterLineRep(VYR2DCustomRep& rep) {
    bool isDeleted = false;
    VYRIGenDrwDelete_var(this)->GetGenDeleted(isDeleted);
    if (isDeleted) return false;

    const VYRDrwCenterLineEnds drawn = VYRIDrwCenterLine_var(this)->GetCenterLineEnds();
    // Still true, since the line is not deleted: a thread without drawn axes goes on to its arc.
    if (drawn.modelization == CenterLineModelization::kNone) return true;
    // When the first axis is left out, the second becomes primitive 0, which GetPickName has to
    // allow for.
    if (drawn.modelization != CenterLineModelization::kSecondAxisOnly) Add(rep, MakeLine(drawn.ends[0], drawn.ends[2]));
    const bool isCurved = drawn.modelization == CenterLineModelization::kArcAxis;
    Add(rep, isCurved ? MakeCurvedAxis(drawn) : MakeLine(drawn.ends[1], drawn.ends[3]));
    return true;
  }

 private:
  // Normally the indices 0, 1 and 2 stand for the first axis, the second axis and the thread
  // circle. With the second axis only, the index no longer matches that order, so each one answers
  // the second axis.
  std::u16string_view GetPickName(std::size_t primitive) {
    const CenterLineModelization modelization = VYRIDrwCenterLine_var(this)->GetCenterLineEnds().modelization;
    if (modelization == CenterLineModelization::kSecondAxisOnly) return kSecondAxis;
    return primitive < kPickNames.size() ? kPickNames.at(primitive) : std::u16string_view();
  }
};

class VYRDrwThreadVisu final : public VYRDrwCenterLineVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    auto rep = std::make_shared<VYR2DCustomRep>();
    // Forgotten before each build. Otherwise a thread that has lost its arc would keep the old
    // type, and SetGraphicAttribut would put it on an axis.
    arcLineType_.reset();
    if (BuildCenterLineRep(*rep)) AddThreadArc(*rep);
    return rep;
  }

  // A change of visual properties is applied to the existing primitives, without a rebuild. Other
  // notifications go to the base class.
  bool ModifyRep(const VYRNotification& notification) override {
    if (!notification.IsAKindOf<VYRModifyVisProperties>()) return VYRDrwCenterLineVisu::ModifyRep(notification);
    SetGraphicAttribut();
    return true;
  }

  // The line type of the element is for its axes only.
  void SetGraphicAttribut() override {
    // The base class goes first, so that the type set below on the arc is the one that remains.
    VYRDrwCenterLineVisu::SetGraphicAttribut();
    const auto rep = std::dynamic_pointer_cast<VYR2DCustomRep>(GiveRep());
    // Without an arc, the last primitive is an axis and must keep the line type of the element.
    if (!rep || !arcLineType_ || rep->GetGPSize() == 0) return;
    const VYRUnicodeString standard = VYRAnnViewContAccessTool::GetDrwStandardName(this);
    const bool followsCircle = standard == "ISO" || standard == "JIS";
    rep->GetAttribut(rep->GetGPSize() - 1)
        ->SetLineType(followsCircle ? *arcLineType_ : static_cast<int>(LineType::kDashed));
  }

 private:
  // Must run after the axes are added, so that the arc is the last primitive. On a failure or a
  // zero radius nothing is added and arcLineType_ stays empty.
  void AddThreadArc(VYR2DCustomRep& rep) {
    VYRMathCircleArc2D arc({}, 0);
    int lineType = 0;
    if (FAILED(VYRIDrwThread_var(this)->ComputeThreadArc(&arc, nullptr, nullptr, &lineType))) return;
    if (arc.GetRadius() == 0) return;
    arcLineType_ = lineType;

    bool isFullCircle = false;
    VYRDrwThreadServices::DrawFullCircle(this, isFullCircle);
    Add(rep, isFullCircle ? MakeArc(arc.GetCenter(), arc.GetRadius(), 0, kFullTurn)
                          : MakeArc(arc.GetCenter(), arc.GetRadius(), arc.GetStartAngle(), arc.GetEndAngle()));
    // The axes may stick out of this box.
    const VYRMathVector2D corner(arc.GetRadius(), arc.GetRadius());
    // The box is that of the whole circle, even for a partial arc: a center of (10, 10) and a
    // radius of 5 give (5, 5) to (15, 15).
    rep.SetBoundingElement({VYRMathPoint2Df(arc.GetCenter() - corner), VYRMathPoint2Df(arc.GetCenter() + corner)});
  }

  // None when the last representation has no arc.
  std::optional<int> arcLineType_;
};

const VYRRegistration<VYRDrwCenterLineVisu, VYRI2DGeoVisu> centerLines{VYRClassKind::kDataExtension, DfDrwCenterLine};
const VYRRegistration<VYRDrwThreadVisu, VYRI2DGeoVisu> threads{VYRClassKind::kDataExtension, DfDrwThread};

}  // namespace
