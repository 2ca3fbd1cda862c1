// The leaders of a ditto. They lie among the arrows of the view that holds it, and name it as their owner.

#include <cmath>
#include <optional>

#include "host/annotation/leaders/VYREDftAnnEltWithLeaderExt.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/graphics/visu/VYRVisManager.h"
#include "host/system/VYRRegistration.h"
#include "orvane/support/VYRAssert.h"

namespace {

// A ditto is its own element view, so the search for the view that holds it starts at its father.
VYRIDrwDressUp_var FindDressUpAbove(const VYRISpecObject_var& ditto) {
  for (VYRISpecObject_var feature = ditto->GetFather(); feature; feature = feature->GetFather()) {
    const VYRIView_var view(feature);
    if (view && view->GetViewType() != ViewType::kProfile) return view->GetDressUp();
  }
  return nullptr;
}

// A ditto that is not on screen has no representation yet, so it is shown in a viewpoint of its own for a moment.
std::optional<VYR2DBoundingBox> MeasureDitto(const VYRI2DGeoVisu_var& visu) {
  VYR_REQUIRE_HANDLE(visu, std::nullopt);
  const VYRVisManager& manager = VYRVisManager::GetVisManager();
  const VYRPathElement path(visu);
  VYR2DViewpoint viewpoint;
  VYR_REQUIRE(SUCCEEDED(manager.AttachTo(path, viewpoint)), "unable to attach viewpoint.", std::nullopt);

  std::optional<VYR2DBoundingBox> box;
  if (const auto rep = visu->GiveRep(); VYRCheckPointer(rep)) box = rep->GetBoundingElement();
  VYRCheck(SUCCEEDED(manager.DetachFrom(path, viewpoint)), "Unable to detach the viewpoint.");
  return box;
}

// Leaders store the number of their anchor, so the order is fixed.
std::vector<VYRMathPoint2D> GetDittoLeaderAnchors(const VYRI2DDitto_var& ditto) {
  VYR_REQUIRE_POINTER(ditto, {});
  const VYRMathPoint2D origin = ditto->GetPlacement() * VYRMathO2D;
  std::optional<VYR2DBoundingBox> box = MeasureDitto(ditto);
  if (!box) return {};
  // What reaches to infinity, as a construction line, gives no side to anchor to.
  const bool isFinite = std::isfinite(box->GetXMin()) && std::isfinite(box->GetXMax()) &&
                        std::isfinite(box->GetYMin()) && std::isfinite(box->GetYMax());
  if (box->IsEmpty() || !isFinite) {
    box = VYR2DBoundingBox();
    box->Add(VYRMathPoint2Df(origin));
  }

  const double left = box->GetXMin();
  const double right = box->GetXMax();
  const double bottom = box->GetYMin();
  const double top = box->GetYMax();
  const VYRMathPoint2D middle((left + right) / 2, (bottom + top) / 2);
  return {origin,           {left, bottom}, {left, top},     {right, top},      {right, bottom},
          {left, middle.y}, middle,         {middle.x, top}, {right, middle.y}, {middle.x, bottom}};
}

class VYRDrwDittoWithLeader final : public VYRIDrwEltWithLeader {
 public:
  VYRIDrwLeader_var GetLeader(int index) override { return GetDittoLeader(index); }
  int GetLeaderCount() override { return ListDittoLeaders().Size(); }
  void AddLeader(const VYRIDrwLeader_var& leader) override { AddDittoLeader(leader); }
  void RemoveLeader(int /*index*/) override { VYRReportAssertion("Not yet implemented"); }
  void RemoveLeader(const VYRIDrwLeader_var& leader) override { RemoveDittoLeader(leader); }

  void GetAnchorPoints(std::vector<VYRMathPoint2D>& points, VYRRawCollint& flags) override {
    for (const VYRMathPoint2D& anchor : GetDittoLeaderAnchors(this)) {
      points.push_back(anchor);
      flags.Append(1);
    }
  }

  VYRMathPoint2D GetAnchorPoint(int index) override {
    const std::vector<VYRMathPoint2D> anchors = GetDittoLeaderAnchors(this);
    return index >= 1 && index <= std::ssize(anchors) ? anchors[index - 1] : VYRMathPoint2D();
  }

 private:
  VYRList<VYRIDrwLeader_var> ListDittoLeaders() const {
    const VYRIDrwDressUp_var dressUp = FindDressUpAbove(this);
    VYR_REQUIRE_HANDLE(dressUp, {});
    VYRList<VYRIDrwLeader_var> leaders;
    for (const VYRIDrwLeader_var leader : dressUp->GetArrows()) {
      if (VYRCheckHandle(leader) && IsEqual(leader->GetOwnerElement().get())) leaders.Append(leader);
    }
    return leaders;
  }

  VYRIDrwLeader_var GetDittoLeader(int index) const {
    if (index < 1) return nullptr;
    const VYRList<VYRIDrwLeader_var> leaders = ListDittoLeaders();
    return index <= leaders.Size() ? leaders[index] : nullptr;
  }

  void AddDittoLeader(const VYRIDrwLeader_var& leader) {
    const VYRIDrwDressUp_var dressUp = FindDressUpAbove(this);
    const VYRIDrwSubscriber_var subscriber(leader);
    VYR_REQUIRE_HANDLE(dressUp && subscriber);

    // Listed twice, it would count twice.
    if (VYRISpecObject_var(leader)->GetFather() != dressUp) dressUp->AddArrow(leader);
    leader->SetOwnerElement(this);
    subscriber->Subscribe();
    VYRDfsVisuEventsToolbox::Announce(leader, dressUp);
  }

  void RemoveDittoLeader(const VYRIDrwLeader_var& leader) {
    const VYRIDrwDressUp_var dressUp = FindDressUpAbove(this);
    const VYRIDrwSubscriber_var subscriber(leader);
    VYR_REQUIRE_HANDLE(dressUp && subscriber);
    // The dress-up holds the leaders of every ditto of the view: another's is not ours to remove.
    if (!IsEqual(leader->GetOwnerElement().get())) return;

    subscriber->Unsubscribe();
    VYRDfsVisuEventsToolbox::DispatchDelete(leader);
    dressUp->RemoveArrow(leader);
  }
};

class VYREDrwDetailDftElementWithLeader final : public VYREDftAnnEltWithLeaderExt {};

const VYRRegistration<VYRDrwDittoWithLeader, VYRIDrwEltWithLeader> registration{VYRClassKind::kCodeExtension,
                                                                                DfDrwDetail};
const VYRRegistration<VYREDrwDetailDftElementWithLeader, VYRIDftElementWithLeader> publicRegistration{
    VYRClassKind::kCodeExtension, DfDrwDetail};

}  // namespace
