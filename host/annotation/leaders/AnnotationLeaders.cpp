// The list of leaders that every annotation has.

#include "host/annotation/AnnotationCatalog.h"
#include "host/annotation/core/VYRDrwAnnotationExt.h"
#include "host/annotation/leaders/VYREDftAnnEltWithLeaderExt.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/system/VYRRegistration.h"

namespace {

// Holds no data of its own: each call reads the leaders again from the attribute kLeaders of the
// annotation, so an index is good only until the list next changes.
class AnnotationLeaders final : public VYRIDrwEltWithLeader {
 public:
  VYRIDrwLeader_var GetLeader(int index) override {
    const VYRListValVYRISpecObject_var leaders = Leaders();
    // Indexes count from 1. Zero, or an index past the count, gives a null leader.
    return index >= 1 && index <= leaders.Size() ? leaders[index] : nullptr;
  }

  int GetLeaderCount() override { return Leaders().Size(); }

  // A leader that has a father already stays there.
  void AddLeader(const VYRIDrwLeader_var& leader) override {
    const VYRISpecObject_var feature(leader);
    // A null leader is passed over in the same way. Nothing is returned, so a caller that must
    // know looks at the owner of the leader afterwards.
    if (!feature || feature->GetFather()) return;
    if (FAILED(VYRISpecAttrAccess_var(this)->SetSpecObject(AnnotationKeys::kLeaders, feature))) return;
    // Built only once it is in the list, because a leader finds its annotation through its father
    // and routes its line to that frame.
    feature->Build();
    VYRDfsVisuEventsToolbox::Announce(feature, this);
  }

  void RemoveLeader(int index) override { RemoveLeader(GetLeader(index)); }

  void RemoveLeader(const VYRIDrwLeader_var& leader) override {
    // The test keeps a leader of another annotation from being deleted through this one.
    if (Leaders().Contains(leader)) VYRISpecObject_var(this)->Remove(leader, VYRISpecObject::kDeleteChild);
  }

  // The middles of the left and of the right side.
  void GetAnchorPoints(std::vector<VYRMathPoint2D>& points, VYRRawCollint& flags) override {
    const AnnotationBox box = VYRHandle<VYRDrwAnnotationExt>(this)->GetBox();
    // A box 40 wide and 10 high gives At(0, 5) as index 1 and At(40, 5) as index 2.
    for (const double along : {0.0, box.size.x}) {
      points.push_back(box.At(along, box.size.y / 2));
      flags.Append(1);
    }
  }

  VYRMathPoint2D GetAnchorPoint(int index) override {
    std::vector<VYRMathPoint2D> points;
    VYRRawCollint flags;
    GetAnchorPoints(points, flags);
    // A bad index gives a default point and no error.
    return index >= 1 && index <= flags.Size() ? points[index - 1] : VYRMathPoint2D();
  }

 private:
  VYRListValVYRISpecObject_var Leaders() const {
    return VYRISpecAttrAccess_var(this)->GetSpecObjects(AnnotationKeys::kLeaders);
  }
};

const VYRRegistration<AnnotationLeaders, VYRIDrwEltWithLeader> leaders{VYRClassKind::kCodeExtension,
                                                                       DfDrwAnnotationComponent};
const VYRRegistration<VYREDftAnnEltWithLeaderExt, VYRIDftElementWithLeader> publicLeaders{VYRClassKind::kCodeExtension,
                                                                                          DfDrwAnnotationComponent};

}  // namespace
