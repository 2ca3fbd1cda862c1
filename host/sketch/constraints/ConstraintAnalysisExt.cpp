// What a sketch answers about its constraints.

#include <map>

#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/VYRRegistration.h"

using namespace VYRSketchCatalog;

namespace {

// Giving a curve also gives its end points, so that a constraint on such a point counts as one on
// the selection. A curve may lack end points, hence the null is erased at the end.
std::unordered_set<VYRBaseUnknown_var> WithEndPoints(const VYRListValVYRI2DWFGeometry_var& elements) {
  std::unordered_set<VYRBaseUnknown_var> all(elements.begin(), elements.end());
  for (const VYRI2DCurve_var& curve : VYRQueryAll<VYRI2DCurve>(elements)) {
    all.insert(curve->GetStartPoint());
    all.insert(curve->GetEndPoint());
  }
  all.erase(nullptr);
  return all;
}

// Works from links alone: constraints are found as the features that point to an element, and
// those to be refreshed through the sketch's solve manager.
class ConstraintAnalysisExt : public VYRI2DConstraintAnalysis, public VYRISketchEditor {
 public:
  HRESULT GetConstraints(const VYRListValVYRI2DWFGeometry_var& elements, VYRListValVYRI2DConstraint_var& inside,
                         VYRListValVYRI2DConstraint_var& outside) override {
    const std::unordered_set<VYRBaseUnknown_var> given = WithEndPoints(elements);
    // A constraint between two given elements is reached from both but kept once. Ordering by
    // serial makes the answer independent of the hash order of the set.
    std::map<std::uint64_t, VYRI2DConstraint_var> found;
    for (const VYRISpecObject_var element : given) {
      for (const VYRI2DConstraint_var& constraint : VYRQueryAll<VYRI2DConstraint>(element->ListPointing())) {
        found.emplace(constraint->GetSerial(), constraint);
      }
    }

    inside.RemoveAll();
    outside.RemoveAll();
    const auto isGiven = [&given](const VYRBaseUnknown_var& element) { return given.contains(element); };
    for (const auto& [serial, constraint] : found) {
      // One element outside the selection is enough for outside. A distance between two lines, of
      // which only one is given, goes there.
      const VYRListValVYRBaseUnknown_var constrained = constraint->GetConstrainedElements();
      (std::all_of(constrained.begin(), constrained.end(), isGiven) ? inside : outside).Append(constraint);
    }
    return S_OK;
  }

  HRESULT UpdateSketch() override {
    const VYRISpecAttrAccess_var manager(VYRISpecAttrAccess_var(this)->GetSpecObject(kSolveManager));
    if (!manager) return E_FAIL;
    for (const VYRIModelEvents_var constraint : manager->GetSpecObjects(kConstraints)) {
      // Nothing is solved; each live constraint only announces that its diagnostic may have
      // changed.
      if (!constraint->IsNull()) constraint->Dispatch(VYRModify(constraint, kIid<VYRI2DCstDiagnostic>));
    }
    return S_OK;
  }
};

const VYRRegistration<ConstraintAnalysisExt, VYRI2DConstraintAnalysis, VYRISketchEditor> registration{
    VYRClassKind::kCodeExtension, kSketch};

}  // namespace
