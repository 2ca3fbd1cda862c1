// A component is drawn as a bag of its content, and a ditto as the same content under its placement. A ditto only
// borrows the representations of that content, and is built again whenever its component changes.

#include <unordered_set>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/components/VYRDfsDetailServices.h"
#include "host/drawing/interfaces/elements/VYRIDftDittoVisu.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/undo/VYRUndoVisitor.h"
#include "host/graphics/VYRRender.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/VYRRegistration.h"
#include "host/system/VYRScope.h"

namespace {

using Reps = std::vector<std::shared_ptr<VYR2DRep>>;

// Draws representations without being their parent, so that none of them pays for the number of its dittos. No
// bag can therefore refuse the cycle of a damaged drawing, in which one of them shows the ditto again: it ends here.
class BorrowedReps final : public VYR2DRep {
 public:
  explicit BorrowedReps(Reps reps) : reps_(std::move(reps)) {}

  void DrawShading(VYRRender& render) const override {
    if (isEntered_) return;
    const VYRScopedValue entered(isEntered_, true);
    for (const auto& rep : reps_) render.Draw(*rep);
  }

 protected:
  VYR2DBoundingBox MeasureContent() const override {
    VYR2DBoundingBox box;
    if (isEntered_) return box;
    const VYRScopedValue entered(isEntered_, true);
    for (const auto& rep : reps_) box.Add(rep->GetBoundingElement());
    return box;
  }

 private:
  Reps reps_;
  mutable bool isEntered_ = false;
};

// Its box is that of the placed shapes. The box around the turned box would put a leader's anchors beside them.
class DittoRep final : public VYR2DBagRep {
 protected:
  VYR2DBoundingBox MeasureContent() const override {
    VYRRender render;
    render.ApplyMatrix(GetMatrix().value_or(VYR3x3Matrix()).ToTransformation());
    for (const auto& child : GetChildren()) render.Draw(*child);

    VYR2DBoundingBox box;
    for (const DrawnItem& item : render.TakeItems()) box.Add(BoxOf(item.shape));
    return box;
  }
};

VYRListValVYRISpecObject_var ListContent(const VYRISpecObject_var& component) {
  VYRListValVYRISpecObject_var content = component->ListChildren();
  content.RemoveValue(VYRISketch_var(component)->GetAbsoluteAxis());
  return content;
}

VYRListValVYRISpecObject_var ListDittos(const VYRI2DDetail_var& detail) {
  VYRListValVYRISpecObject_var dittos;
  VYRDfsDetailServices::GetTrueDittoList(detail, dittos);
  return dittos;
}

// Whether the component is announcing the deletion of the element.
bool IsLeaving(const VYRISpecObject_var& component, const VYRISpecObject_var& element);

// `placement` is the whole way from the element's component to the view.
std::shared_ptr<VYR2DRep> RepInDitto(const VYRISpecObject_var& element, const VYRI2DDitto_var& ditto,
                                     const VYR3x3Matrix& placement) {
  const VYRI2DGeoVisu_var visu(element);
  if (!visu || element->IsBeingDeleted()) return nullptr;
  const VYRIDftDittoVisu_var perDitto(element);
  if (!perDitto) return visu->GetRep();

  const int version = VYRISpecAttrAccess_var(ditto->GetDetail())->GetInteger("DftVersion");
  std::shared_ptr<VYR2DRep> rep = perDitto->BuildRepInDitto(ditto, placement, version);
  if (rep) {
    rep->SetModelIdentificator(element);
    ApplyStoredVisProperties(element, *rep);
  }
  return rep;
}

class ComponentVisu final : public VYRExtIVisu, public VYRIDftDittoVisu {
 public:
  std::shared_ptr<VYR2DRep> BuildRep() override {
    if (Answers<VYRI2DDitto>()) return BuildDitto({});
    auto bag = std::make_shared<VYR2DBagRep>();
    for (const VYRI2DGeoVisu_var& member : VYRQueryAll<VYRI2DGeoVisu>(ListContent(this))) {
      bag->AddChild(member->GetRep());
    }
    return bag;
  }

  std::shared_ptr<VYR2DRep> BuildRepInDitto(const VYRI2DDitto_var& /*outer*/, const VYR3x3Matrix& placement,
                                            int /*componentVersion*/) override {
    return Answers<VYRI2DDitto>() ? BuildDitto(placement.ToTransformation()) : nullptr;
  }

  using VYRExtIVisu::RebuildRep;

  // A cycle through the borrowed representations would keep itself alive.
  HRESULT ChangeComponentState(int from, int to) override {
    if (const auto rep = std::dynamic_pointer_cast<DittoRep>(GiveRep())) rep->RemoveAllChildren();
    return VYRExtIVisu::ChangeComponentState(from, to);
  }

  // A modified ditto has been rebuilt ahead of its listeners.
  bool ModifyRep(const VYRNotification& notification) override {
    return (notification.Is<VYRModify>() && Answers<VYRI2DDitto>()) || VYRExtIVisu::ModifyRep(notification);
  }

 private:
  std::shared_ptr<VYR2DRep> BuildDitto(const VYRMathTransformation2D& outerPlacement) {
    const VYRI2DDitto_var ditto(this);
    auto bag = std::make_shared<DittoRep>();
    bag->SetMatrix(VYR3x3Matrix(ditto->GetPlacement()));
    // In a damaged drawing, a ditto can lie inside its own component.
    if (!ditto->GetDetail() || isBuildingDitto_) return bag;
    const VYRScopedValue building(isBuildingDitto_, true);

    const VYR3x3Matrix placement(outerPlacement * ditto->GetPlacement());
    Reps reps;
    for (const VYRISpecObject_var& element : ListContent(ditto->GetDetail())) {
      if (IsLeaving(ditto->GetDetail(), element)) continue;
      // An instance of its own that is going leaves the ditto to show the component's element again.
      VYRISpecObject_var own = VYRIDftDittoServices_var(this)->GetModifiableInstance(element);
      if (own && own->IsBeingDeleted()) own = nullptr;
      if (auto rep = RepInDitto(own ? own : element, ditto, placement)) reps.push_back(std::move(rep));
    }
    bag->AddChild(std::make_shared<BorrowedReps>(std::move(reps)));
    return bag;
  }

  bool isBuildingDitto_ = false;
};

// Turns a change of an element into a modification of each ditto that shows it. A new element is not passed on here:
// a ditto subscribes to those itself.
class ComponentEvents final : public VYRExtIModelEvents {
 public:
  // The leaders of a ditto read its box as soon as they hear of a change.
  void Dispatch(const VYRNotification& notification) override {
    if (notification.Is<VYRModify>() && Answers<VYRI2DDitto>()) VYRHandle<ComponentVisu>(this)->RebuildRep();
    VYRExtIModelEvents::Dispatch(notification);
  }

  void Receive(const VYRNotification& notification) override {
    VYRExtIModelEvents::Receive(notification);
    if (awaitsItsTurn_ || VYRISpecObject_var(this)->IsBeingDeleted()) return;
    // A deletion may be announced before it is under way: the dittos rebuilt on hearing of it leave the element out.
    const auto* const deletion = notification.As<VYRDelete>();
    const VYRScopedValue leaving(leaving_, deletion != nullptr ? VYRISpecObject_var(deletion->GetObject()) : nullptr);
    if (Answers<VYRI2DDitto>()) {
      VYRDfsVisuEventsToolbox::DispatchModify(this);
    } else {
      ModifyDittosAtAnyDepth();
    }
  }

 private:
  // Each component has one turn, after all that it shows. Passing every event upwards would follow each path through
  // the nesting, and their number doubles with every level that has two dittos.
  void ModifyDittosAtAnyDepth() {
    const auto components = VYRQueryAll<ComponentEvents>(VYRDfsDetailServices::ListWithUsers(this));
    for (const auto& component : components) component->awaitsItsTurn_ = true;
    const VYRScopeExit release([&components] {
      for (const auto& component : components) component->awaitsItsTurn_ = false;
    });

    std::unordered_set<VYRISpecObject_var> served;
    for (const auto& component : components) {
      component->awaitsItsTurn_ = false;
      served.emplace(component);
      for (const VYRISpecObject_var& ditto : ListDittos(component)) {
        // Only in a damaged drawing, whose nesting has a cycle, does a ditto lie in a component that had its turn.
        if (!served.contains(ditto->GetFather())) VYRDfsVisuEventsToolbox::DispatchModify(ditto);
      }
    }
  }

  bool awaitsItsTurn_ = false;
  VYRISpecObject_var leaving_;

  friend bool IsLeaving(const VYRISpecObject_var& component, const VYRISpecObject_var& element);
};

bool IsLeaving(const VYRISpecObject_var& component, const VYRISpecObject_var& element) {
  const VYRHandle<ComponentEvents> events(component);
  return events && events->leaving_ && events->leaving_ == element;
}

// A replay sends no events, and the bags that it empties do not include those that only borrow.
class DropDittoReps final : public VYRRichUndoVisitor {
 public:
  using VYRRichUndoVisitor::VYRRichUndoVisitor;

  HRESULT VisitSynthesis() override {
    VYRI2DGeoVisu_var(GetUndoObject())->DropRep();
    for (const VYRI2DDetail_var& component : VYRDfsDetailServices::ListWithUsers(GetUndoObject())) {
      for (const VYRI2DGeoVisu_var ditto : ListDittos(component)) ditto->DropRep();
    }
    return S_OK;
  }
};

class ComponentUndo final : public VYRRichAppUndoExt {
 public:
  VYRIUndoVisitor_var CreateUndoVisitor(const VYRBaseTransactionSynthesis& synthesis, VYRUndoMode mode) override {
    return VYRMake<DropDittoReps>(synthesis, this, mode);
  }
};

const VYRRegistration<ComponentVisu, VYRI2DGeoVisu, VYRIDftDittoVisu> display{VYRClassKind::kDataExtension,
                                                                              DfDrwDetail};
const VYRRegistration<ComponentEvents, VYRIModelEvents> events{VYRClassKind::kDataExtension, DfDrwDetail};
const VYRRegistration<ComponentUndo, VYRRichAppUndoExt> undo{VYRClassKind::kCodeExtension, DfDrwDetail};

}  // namespace
