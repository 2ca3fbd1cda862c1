// How an area fill is copied, and how the copy finds its place: in a view, or inside the curve it is pasted onto.

#include <unordered_set>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/editing/VYRDrwElement.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/math/VYRTolerances.h"
#include "host/sketch/interfaces/VYRICurveValue2D.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/VYRRegistration.h"
#include "orvane/fills/feature/VYRIDrwAreaFillModel.h"
#include "orvane/fills/feature/VYRIDrwBreakElem.h"
#include "orvane/support/VYRAssert.h"
#include "orvane/support/VYRDrwElementCCP.h"

namespace {

// The end of a curve that is not the given one.
VYRI2DPoint_var FarEnd(VYRI2DCurve& curve, const VYRI2DPoint_var& nearEnd) {
  // A curve without a start point gives null, which ends the walk in WalkLoop without a loop.
  const VYRI2DPoint_var start = curve.GetStartPoint();
  if (!start) return nullptr;
  const std::optional<VYRMathPoint2D> from = VYRGetPoint2D(nearEnd);
  const std::optional<VYRMathPoint2D> startsAt = VYRGetPoint2D(start);
  VYR_REQUIRE(from && startsAt, "", nullptr);
  // The ends are told apart by position, within a tolerance. For a curve from (0, 0) to (10, 0), a
  // near end at (10, 0) lies 10 away from the start, so the start is the far end.
  return from->DistanceTo(*startsAt) < LengthTolerance() ? curve.GetEndPoint() : start;
}

// The loop that an open curve belongs to, from that curve on. Empty when the chain ends or branches.
VYRListValVYRI2DCurve_var WalkLoop(const VYRI2DCurve_var& first, VYRI2DTopologicalOperators& sketch) {
  VYRListValVYRI2DCurve_var loop{first};
  std::unordered_set<VYRI2DCurve_var> walked{first};
  // Goes backwards from the first curve's start point and crosses one curve per turn. In a square
  // A, B, C, D it collects A, D, C, B; the next corner joins B and A, both walked, which closes
  // the loop.
  for (VYRI2DPoint_var corner = first->GetStartPoint(); corner;) {
    VYRListValVYRI2DCurve_var meeting;
    // Exactly two curves at a corner leave one way on. One curve is a loose end, and three or more
    // are a branch.
    if (FAILED(sketch.GetCurvesAtPoint(corner, meeting)) || meeting.Size() != 2) return {};
    const VYRI2DCurve_var& next = walked.contains(meeting[1]) ? meeting[2] : meeting[1];
    // The second curve is taken when the first is already walked, so the insertion fails only if
    // both are. As each other turn adds a new curve, the walk comes to an end.
    if (!walked.insert(next).second) return loop;
    loop.Append(next);
    corner = FarEnd(*next, corner);
  }
  return {};
}

VYRListValVYRI2DCurve_var FindLoop(const VYRI2DCurve_var& curve) {
  // A closed curve is a loop by itself and needs no neighbours from the sketch.
  if (curve->IsClosed()) return {curve};
  const VYRI2DTopologicalOperators_var sketch = VYRISpecObject_var(curve)->GetFather();
  VYR_REQUIRE_PLAIN(sketch, "No topo operator on sketch", {});
  return WalkLoop(curve, *sketch);
}

class VYREDrwAreaFillDrwElement final : public VYRDrwElement {
 public:
  void AdjustForPaste(const VYRBaseUnknown_var& target) override {
    if (const VYRIView_var view = VYRGetPasteView(target)) {
      PasteIntoView(view);
    } else if (const VYRI2DCurve_var curve(target); curve) {
      PasteOntoCurve(curve);
    } else {
      // A target that is neither a view nor a curve gives the copy no place, so it is removed.
      VYRDftModelToolbox::DeleteSpec(this);
    }
  }

 private:
  void PasteIntoView(const VYRIView_var& view) {
    const VYRIDrwDressUp_var dressUp = view->GetDressUp();
    VYR_REQUIRE_HANDLE(dressUp);
    dressUp->AddAreaFill(this);
    // A copy bounded by a curve of another view is turned into one on points. Otherwise it keeps
    // its curves and subscribes to follow them.
    if (HasBoundaryOutsideView(view)) {
      VYRIIsolate_var(this)->Isolate();
    } else {
      VYRIDrwSubscriber_var(this)->Subscribe();
    }
    VYRDfsVisuEventsToolbox::Announce(this, dressUp);
  }

  void PasteOntoCurve(const VYRI2DCurve_var& curve) {
    const VYRISpecObject_var feature(curve);
    // The factory and the view are fetched before the fill is touched, so a missing one leaves its
    // boundary as it was.
    const VYRIDrwBreakElemFactory_var factory = feature ? feature->GetFeatContainer() : nullptr;
    VYR_REQUIRE_HANDLE(factory);
    const VYRIView_var view = GetViewOf(curve);
    VYR_REQUIRE_HANDLE(view);

    const VYRListValVYRI2DCurve_var loop = FindLoop(curve);
    if (loop.IsEmpty()) {
      VYRDftModelToolbox::DeleteSpec(this);
    } else if (ReplaceBoundary(loop, *factory)) {
      PasteIntoView(view);
    }
  }

  bool ReplaceBoundary(const VYRListValVYRI2DCurve_var& loop, VYRIDrwBreakElemFactory& factory) {
    const VYRIDrwAreaFill_var fill(this);
    // The old boundary and its ordered geometry go first. The loop added at the end is then the
    // sole contour: inner contours of the copied fill are not kept.
    fill->RemoveAllBreakElems();
    VYRIDrwAreaFillModel_var(this)->UnsetOrderedGeometry();
    VYRListValVYRISpecObject_var elements;
    for (const VYRI2DCurve_var& curve : loop) {
      double start = 0;
      double end = 0;
      // The break element covers the whole parameter range of its curve, and the elements follow
      // the order of the loop.
      curve->GetParameterRange(start, end);
      const VYRIDrwBreakElem_var element = factory.CreateBreakElem(curve, start, end);
      VYR_REQUIRE_HANDLE(element, false);
      elements.Append(element);
    }
    fill->AddContourOfBreakElems(elements);
    return true;
  }

  bool HasBoundaryOutsideView(const VYRIView_var& view) {
    const VYRIDrwAreaFillModel_var model(this);
    AFType type = AFType::kPoints;
    model->GetType(type);
    // A boundary of points refers to no curves, so none can lie in another view.
    if (type == AFType::kPoints) return false;

    // Contours are numbered from 1, and the 1 added stands for the outer one: two inner contours
    // give the numbers 1 to 3.
    const int contourCount = VYRIDrwAreaFill_var(this)->GetNbOfInnerContours() + 1;
    for (int contour = 1; contour <= contourCount; ++contour) {
      VYRListValVYRBaseUnknown_var curves;
      // A contour that cannot be read counts as outside, which makes PasteIntoView isolate the
      // copy.
      if (FAILED(model->GetContourCurves(contour, curves))) return true;
      for (const VYRBaseUnknown_var& curve : curves) {
        const VYRIDrwEltInView_var element(curve);
        VYR_REQUIRE_HANDLE(element, true);
        if (element->GetElementView() != view) return true;
      }
    }
    return false;
  }
};

class VYREDrwAreaFillCutAndPastable final : public VYRDrwElementCCP {
 public:
  // The curves of a 2D layout stay behind in their part.
  bool Update(VYRBaseUnknown_Associations& associations, const VYRFormat* format,
              const VYRListValVYRBaseUnknown_var* pasted) override {
    VYR_REQUIRE(ObjectCCP_SPEC::Update(associations, format, pasted), "", false);
    // `format` may be null, so it is tested before it is compared.
    if (format != nullptr && *format == VYRFormat::LayoutToDrawing()) VYRIIsolate_var(this)->Isolate();
    return true;
  }
};

class VYREDrwAreaFillMmiCCPPostProcess final : public VYRDrwElementPostProcess {
  void PostProcessAdd(const VYRFormat& /*format*/) override {
    const VYRISpecObject_var father = VYRISpecObject_var(this)->GetFather();
    // A fill without a father is neither announced nor subscribed.
    if (!father) return;
    VYRDfsVisuEventsToolbox::Announce(this, father);
    VYRIDrwSubscriber_var(this)->Subscribe();
  }
};

const VYRRegistration<VYREDrwAreaFillDrwElement, VYRIDrwElement> element{VYRClassKind::kCodeExtension, DfDrwAreaFill};
const VYRRegistration<VYREDrwAreaFillCutAndPastable, VYRICutAndPastable> copy{VYRClassKind::kCodeExtension,
                                                                              DfDrwAreaFill};
const VYRRegistration<VYREDrwAreaFillMmiCCPPostProcess, VYRIMmiCCPPostProcess> postProcess{VYRClassKind::kCodeExtension,
                                                                                           DfDrwAreaFill};

}  // namespace
