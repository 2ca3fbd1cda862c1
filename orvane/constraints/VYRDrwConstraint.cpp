// A measured constraint between drawing elements: what goes with it, and how it is copied.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/sketch/constraints/VYRMfCst.h"
#include "host/system/VYRRegistration.h"
#include "orvane/support/VYRAssert.h"

namespace {

// The constraint is one of those that point at its element, so any second feature is another.
bool IsPointedByOthers(const VYRISpecObject_var& element) { return element->ListPointing().Size() > 1; }

class VYRDrwConstraint final : public VYRMfCst {
 public:
  // Takes along the elements that lie in the container of the constraint, before the constraint
  // itself. Elements elsewhere are not in the list and stay, and a start-up takes nothing along.
  void remove(bool documentIsClosing) override {
    const VYRIContainer_var container = GetFeatContainer();
    if (container && FAILED(VYRSpecIsAStartUp(this))) {
      for (const VYRISpecObject_var& element : VYRQueryAll<VYRISpecObject>(GetElementsIn(container))) {
        // Drawn geometry and generated items exist in their own right and outlive the constraint.
        if (element.Answers<VYRI2DWFGeometry>() || element.Answers<VYRIDrawItem>()) continue;
        // This runs while the constraint still points at the element, so a count of 1 means that
        // nobody else uses it and it can go. With two constraints on one element the count is 2
        // and the element stays until the second is removed. On closing, the count no longer
        // matters.
        if (documentIsClosing || !IsPointedByOthers(element)) VYRDftModelToolbox::DeleteSpec(element);
      }
    }
    VYRMfCst::remove(documentIsClosing);
  }
};

// Positions start at 1, and an empty list counts as resolved.
bool AreLinksResolved(const VYRISpecAttrAccess_var& constraint, VYRAttrKey key) {
  for (int position = 1; position <= constraint->GetListSize(key); ++position) {
    if (!VYRSpecLinkServices::IsLinkResolved(constraint, key, position)) return false;
  }
  return true;
}

class VYRDrwCstCCP final : public VYRMfCstCCP {
 public:
  bool BoundaryExtract(VYRListValVYRBaseUnknown_var& toCopy, const VYRListValVYRBaseUnknown_var& selection,
                       const VYRFormat* format) override {
    const VYRISpecObject_var feature(this);
    VYR_REQUIRE_POINTER(format, false);
    VYR_REQUIRE_HANDLE(feature->GetFeatContainer(), false);
    if (format->IsPlainNative()) return VYRMfCstCCP::BoundaryExtract(toCopy, selection, format);

    const VYRICst_var constraint(this);
    const bool comesWithFather = feature->GetFather() && toCopy.Contains(feature->GetFather());
    // A constraint that is neither fixed nor has a value can be copied only along with its father.
    // One that is fixed or has a value may also come alone.
    if (!comesWithFather && constraint->GetCstType() != CstType::kFixed && !constraint->GetValue()) {
      // Refuses the whole copy.
      toCopy.RemoveAll();
      return false;
    }
    toCopy.Append(this);
    return true;
  }

  // A copy that would constrain something outside its document is given up, and the paste goes on.
  bool Update(VYRBaseUnknown_Associations& associations, const VYRFormat* format,
              const VYRListValVYRBaseUnknown_var* pasted) override {
    const VYRIContainer_var container = VYRISpecObject_var(this)->GetFeatContainer();
    VYR_REQUIRE_POINTER(format, false);
    VYR_REQUIRE_HANDLE(container, false);

    // The links are judged after the base class has updated the copy. Its result is kept, because
    // it is returned even when the copy is deleted below.
    const bool result = VYRMfCstCCP::Update(associations, format, pasted);
    // In a clip source a copy with unresolved links is kept.
    if (VYRSpecIsClipSource(container)) return result;
    // Both the elements and the blocs must be resolved; one unresolved link in either list is
    // enough to give up the copy.
    if (!AreLinksResolved(this, VYRKeySetMechMod::GetKeyConstraintPRTelts()) ||
        !AreLinksResolved(this, VYRKeySetMechMod::GetKeyConstraintPRTblocs())) {
      VYRDftModelToolbox::DeleteSpec(this);
    }
    return result;
  }
};

const VYRRegistration<VYRDrwConstraint, LifeCycleObject> lifeCycle{VYRClassKind::kDataExtension, DfDrwCst};
const VYRRegistration<VYRDrwCstCCP, VYRICutAndPastable> paste{VYRClassKind::kCodeExtension, DfDrwCst};

}  // namespace
