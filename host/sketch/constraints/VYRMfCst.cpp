/*
 * Stores a constraint as attributes of its feature and derives the rest, such as its status, from
 * these when asked. The ordered list of constrained elements is the main record, and the links to
 * elements repeat those of them that are features. Define and StoreElements fill a new constraint;
 * the solve manager of its sketch then takes it in through VYRAddToSolveManager. Hybrid
 * constraints must pass an analysis first, and pasted ones must belong to the target sketch.
 */
#include "host/sketch/constraints/VYRMfCst.h"

#include "host/features/VYRCatalog.h"
#include "host/features/events/VYRSpecEvents.h"
#include "host/sketch/constraints/ConstraintRules.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/system/VYRRegistration.h"

using namespace VYRSketchCatalog;

namespace {

using Attr = VYRAttrDeclaration;

const VYRLateType kConstraint = "Constraint";
// Keeps the host's class one step above "ConstraintHYB", so that a class registered there takes its place.
const VYRLateType kHybridBase = "HybridConstraint";
const VYRAttrKey kType = "ConstraintType";
const VYRAttrKey kMode = "Mode";
const VYRAttrKey kValue = "ValueParameter";
const VYRAttrKey kConstrained = "ConstrainedElements";

// Each later constraint type inherits the attributes of the first, so the accessors below work on
// all of them.
const VYRTypeDeclaration kTypes[] = {
    {kCatalog,
     kConstraint,
     {},
     {Attr::Integer(kType), Attr::String(kMode), Attr::Owned(kValue), Attr::Objects(kConstrained),
      Attr::Real(VYRCstAttr_Crv1Param), Attr::Real(VYRCstAttr_Crv2Param),
      Attr::Links(VYRKeySetMechMod::GetKeyConstraintPRTelts()),
      Attr::Links(VYRKeySetMechMod::GetKeyConstraintPRTblocs()).WithQuality(VYRAttrInOut::kOutput)}},
    {kCatalog, kSketchConstraintType, kConstraint},
    {kCatalog, "ConstraintDRW", kConstraint},
    {kCatalog, kHybridBase, kConstraint},
    {kCatalog, "ConstraintHYB", kHybridBase},
    // Extensions are registered on it, but no factory makes one.
    {kCatalog, "2DFixTogether"},
};

const VYRRegistration<VYRMfCst, VYRISpecObject, LifeCycleObject, VYRICst, VYRIDimCst, VYRI2DConstraint,
                      VYRISketchElement>
    constraint{VYRClassKind::kDataExtension, kConstraint};
const VYRRegistration<VYRMfCstCCP, VYRICutAndPastable, VYRIPasteAggregation> paste{VYRClassKind::kCodeExtension,
                                                                                   kConstraint};

// A hybrid constraint deletes its connectors, the elements that have no father, so a copy must have its own.
class HybridConstraintPaste final : public VYRMfCstCCP {
 public:
  bool BoundaryExtract(VYRListValVYRBaseUnknown_var& toCopy, const VYRListValVYRBaseUnknown_var& selection,
                       const VYRFormat* format) override {
    for (const VYRISpecObject_var& element : VYRQueryAll<VYRISpecObject>(VYRICst_var(this)->GetElements())) {
      // Elements with a father are geometry of a sketch or part and stay shared unless the
      // selection holds them.
      if (!element->GetFather()) toCopy.Append(element);
    }
    return VYRMfCstCCP::BoundaryExtract(toCopy, selection, format);
  }
};

// Replaces only the copying side; pasting into a sketch still goes through the registration on the
// general constraint.
const VYRRegistration<HybridConstraintPaste, VYRICutAndPastable> hybridPaste{VYRClassKind::kCodeExtension, kHybridBase};
const VYRRegistration<VYRSketchExtI2DHybConstraint, VYRI2DHybConstraint> hybrid{VYRClassKind::kDataExtension,
                                                                                kHybridBase};

}  // namespace

void VYRMfCst::Define(ConstraintType type, const VYRICkeParm_var& value, const VYRUnicodeString& mode) {
  Attributes().SetInteger(kType, static_cast<int>(type));
  Attributes().SetString(kMode, mode);
  // Without a value the attribute is not touched, and GetValue answers null for a new constraint.
  if (value) Attributes().SetSpecObject(kValue, value);
}

void VYRMfCst::StoreElements(const VYRCstElements& elements, const VYRCstElements& blocs) {
  // Setting an object without a position extends the list, so the former elements must go first.
  // Nulls are skipped, which closes gaps: {A, null, B} is stored as A and B.
  Attributes().Unset(kConstrained);
  for (const VYRBaseUnknown_var& element : elements) {
    if (element) Attributes().SetSpecObject(kConstrained, element);
  }
  // Elements that are no features cannot be linked this way and remain in kConstrained alone.
  Attributes().SetSpecObjects(VYRKeySetMechMod::GetKeyConstraintPRTelts(), VYRQueryAll<VYRISpecObject>(elements));
  Attributes().SetSpecObjects(VYRKeySetMechMod::GetKeyConstraintPRTblocs(), VYRQueryAll<VYRISpecObject>(blocs));
}

VYRUnicodeString VYRMfCst::GetCstMode() { return Attributes().GetString(kMode); }

CstStatus VYRMfCst::GetCstStatus() {
  const ConstraintRule* const rule = VYRFindConstraintRule(GetConstraintType());
  // Compares the elements that can still be read with the places in the list. The rule alone would
  // not notice every loss: a distance accepts one or two elements, so it would still look sound
  // after losing its second.
  const bool hasAllElements = GetConstrainedElements().Size() == Attributes().GetListSize(kConstrained);
  return rule != nullptr && hasAllElements && rule->Accepts(GetElements()) ? CstStatus::kSound : CstStatus::kBroken;
}

VYRICkeParm_var VYRMfCst::GetValue() { return Attributes().GetSpecObject(kValue); }

VYRCstElements VYRMfCst::GetElements() {
  VYRCstElements elements;
  // Positions in the list count from 1 and array indexes from 0. The limit keeps a longer list
  // from running past the three places.
  const int count = std::min<int>(Attributes().GetListSize(kConstrained), std::ssize(elements));
  for (int position = 1; position <= count; ++position) {
    elements[position - 1] = Attributes().GetObject(kConstrained, position);
  }
  return elements;
}

HRESULT VYRMfCst::SetElement(int index, const VYRBaseUnknown_var& element) {
  const int count = Attributes().GetListSize(kConstrained);
  // One past the end is allowed, to add an element, but never beyond three. With two stored, index
  // 3 adds and index 4 is refused.
  if (!element || index < 1 || index > std::min<int>(count + 1, std::tuple_size_v<VYRCstElements>)) return E_INVALIDARG;
  // Position 0 appends; any other replaces the element there.
  VYR_RETURN_IF_FAILED(Attributes().SetSpecObject(kConstrained, element, index > count ? 0 : index));
  // Keeps the element links in line with the changed list.
  Attributes().SetSpecObjects(VYRKeySetMechMod::GetKeyConstraintPRTelts(), VYRQueryAll<VYRISpecObject>(GetElements()));
  VYRISpecEvents_var(this)->DispatchModified();
  return S_OK;
}

std::optional<double> VYRMfCst::GetCstAttrRealValue(VYRAttrKey attribute) {
  // Tells an attribute that was never set from one that holds 0.
  if (!Attributes().IsValuated(attribute)) return std::nullopt;
  return Attributes().GetDouble(attribute);
}

HRESULT VYRMfCst::SetCstAttrRealValue(VYRAttrKey attribute, double value) {
  return Attributes().SetDouble(attribute, value);
}

VYRCstElements VYRMfCst::GetElementsIn(const VYRIContainer_var& container) {
  VYRCstElements elements = GetElements();
  for (VYRBaseUnknown_var& element : elements) {
    const VYRISpecObject_var feature(element);
    // The place is emptied and not closed up, so the others keep their positions. Elements that
    // are no features have no container to compare and stay.
    if (feature && feature->GetFeatContainer() != container) element = nullptr;
  }
  return elements;
}

ConstraintType VYRMfCst::GetConstraintType() { return static_cast<ConstraintType>(Attributes().GetInteger(kType)); }

VYRListValVYRBaseUnknown_var VYRMfCst::GetConstrainedElements() { return Attributes().GetObjects(kConstrained); }

void VYRMfCst::remove(bool documentIsClosing) {
  if (!documentIsClosing) {
    // The solve manager's list must let go of the constraint while its inverse links can still be
    // followed, hence before the base class removes it. When the document closes, the manager goes
    // too and the step is spared.
    for (const VYRAttrLink& link : InverseAttrLink()) {
      if (link.key == kConstraints) VYRISpecAttrAccess_var(link.feature)->RemoveSpecObject(kConstraints, this);
    }
  }
  VYRSpecObjectExt::remove(documentIsClosing);
}

HRESULT VYRSketchExtI2DHybConstraint::ComputeSolverElements(VYRSolverElements& solverElements) {
  solverElements = {};
  const VYRCstElements elements = GetElements();
  // Stops at the first missing element. What follows it gets an empty list, which Analyse reports
  // as unsuitable.
  for (std::size_t index = 0; index < elements.size() && elements[index]; ++index) {
    solverElements[index].Append(elements[index]);
  }
  return S_OK;
}

HRESULT VYRSketchExtI2DHybConstraint::AddConstraint() {
  VYRRawCollint unsuitable;
  // The indexes serve other callers of Analyse; here only success matters, and a failure leaves
  // the manager unchanged.
  VYR_RETURN_IF_FAILED(Analyse(unsuitable));
  return VYRAddToSolveManager(this);
}

HRESULT VYRSketchExtI2DHybConstraint::Analyse(VYRRawCollint& unsuitable) {
  const ConstraintRule* const rule = VYRFindConstraintRule(GetConstraintType());
  if (rule == nullptr) return E_FAIL;
  VYRSolverElements solverElements;
  VYR_RETURN_IF_FAILED(ComputeSolverElements(solverElements));

  HRESULT status = S_OK;
  // The lower bound makes missing elements show up. An angle needs two: with one stored the count
  // is still 2, index 2 has no geometry and is reported. No rule asks for more than three, so the
  // index stays within the array.
  const int count = std::clamp(Attributes().GetListSize(kConstrained), rule->fewestElements, rule->mostElements);
  for (int index = 1; index <= count; ++index) {
    const VYRListValVYRBaseUnknown_var& geometry = solverElements[index - 1];
    // One suitable geometry is enough for an element, and an empty list has none. The loop goes on
    // after a failure, to collect all unsuitable indexes.
    if (std::any_of(geometry.begin(), geometry.end(), [rule](const auto& one) { return rule->Accepts(one); })) continue;
    unsuitable.Append(index);
    status = E_FAIL;
  }
  return status;
}

HRESULT VYRMfCstCCP::AggregateInto(const VYRBaseUnknown_var& target) {
  const VYRISketch_var sketch = VYRFindPasteTarget<VYRISketch>(target);
  if (!sketch) return E_INVALIDARG;
  const VYRICst_var self(this);
  for (const VYRISketchElement_var& element : VYRQueryAll<VYRISketchElement>(self->GetElements())) {
    // Geometry that is pasted with the constraint may not have its sketch yet.
    const VYRISketch_var home = element->GetSketch();
    // A constraint cannot join a sketch while an element belongs to another one. This is checked
    // before anything is stored, so a refusal changes nothing.
    if (home && !home->IsEqual(sketch.get())) return E_FAIL;
  }
  // The solve manager is reached through the constraint's father, so the sketch must take the
  // constraint in first.
  VYR_RETURN_IF_FAILED(VYRISpecAttrAccess_var(sketch)->SetSpecObject(kElements, self));
  // A measured constraint only reports a value and is not given to the solve manager.
  return self->GetCstMode() == VYRCstVal_Mode_Measured ? S_OK : VYRAddToSolveManager(self);
}

HRESULT VYRAddToSolveManager(const VYRISpecObject_var& constraint) {
  const VYRISpecAttrAccess_var sketch(constraint->GetFather());
  const VYRISpecAttrAccess_var manager(sketch ? sketch->GetSpecObject(kSolveManager) : nullptr);
  if (!manager) return E_FAIL;
  // Adding a constraint twice succeeds without a second entry.
  return manager->HoldsSpecObject(kConstraints, constraint) ? S_OK : manager->SetSpecObject(kConstraints, constraint);
}
