/*
 * Turns a request for a sketch constraint into a feature under that sketch, through two factories
 * that extend the sketch. Both look up the rule of the type and let it judge the elements before
 * anything is added, so those refusals return null and leave the sketch as it was. Both then have
 * the bare feature made by one shared helper, and afterwards define its type, value and mode and
 * store its elements. The first goes through virtual steps and may attach a value; the second
 * takes only geometry of its own sketch, records pick positions and announces the result.
 */
#include "host/sketch/constraints/VYRMfCstFactory.h"

#include <cmath>

#include "host/features/VYRCatalog.h"
#include "host/sketch/constraints/ConstraintRules.h"
#include "host/sketch/constraints/VYRMfCst.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/system/VYRRegistration.h"

using namespace VYRSketchCatalog;

namespace {

// Nothing reads these two constants; constructing them is what registers the factories for the
// sketch type.
const VYRRegistration<VYRMfCstFactory, VYRICstFactory> mechanical{VYRClassKind::kCodeExtension, kSketch};
const VYRRegistration<VYRSketchExtI2DConstraintFactory, VYRI2DConstraintFactory> plain{VYRClassKind::kCodeExtension,
                                                                                       kSketch};

// Null means refused, and the attribute is checked first so that no feature is instantiated
// without a place to go.
VYRISpecObject_var AddPlainConstraint(const VYRISpecObject_var& sketch, const VYRIContainer_var& container,
                                      const VYRUnicodeString& mode) {
  const VYRISpecAttrAccess_var attributes(sketch);
  if (sketch->IsNull() || !attributes->HasAttribute(kElements)) return nullptr;
  VYRISpecObject_var constraint = VYRCatalog::Instantiate(container, kSketchConstraintType);
  if (!constraint) return nullptr;
  attributes->SetSpecObject(kElements, constraint);
  // The manager is reached through the constraint's father, so this has to follow the attachment.
  // A measured constraint is not listed there.
  if (mode != VYRCstVal_Mode_Measured) VYRAddToSolveManager(constraint);
  return constraint;
}

// An element moves with its father.
VYRCstElements BlocsOf(const VYRCstElements& elements) {
  VYRCstElements blocs;
  std::transform(elements.begin(), elements.end(), blocs.begin(),
                 [](const VYRISpecObject_var& element) { return element ? element->GetFather() : nullptr; });
  return blocs;
}

}  // namespace

VYRICst_var VYRMfCstFactory::CreateConstraint(CstType type, const VYRCstElements& elements,
                                              const VYRICkeParm_var& value, const VYRUnicodeString& mode) {
  return Create(VYRFindConstraintRule(type), elements, value, std::nullopt, mode);
}

VYRICst_var VYRMfCstFactory::CreateStdConstraint(CstType type, const VYRCstElements& elements, double value,
                                                 const VYRUnicodeString& mode) {
  return Create(VYRFindConstraintRule(type), elements, nullptr, value, mode);
}

VYRICst_var VYRMfCstFactory::CreateUserConstraint(const VYRISpecObject_var& userType, const VYRCstElements& elements,
                                                  const VYRUnicodeString& mode) {
  return Create(VYRFindConstraintRule(userType), elements, nullptr, std::nullopt, mode);
}

// As an extension, the factory converts to the sketch feature it extends.
VYRIContainer_var VYRMfCstFactory::GetConstraintContainer() { return VYRISpecObject_var(this)->GetFeatContainer(); }

void VYRMfCstFactory::InstanciateConstraintFeature(VYRICst_var& constraint, const VYRCstElements& /*elements*/,
                                                   const VYRUnicodeString& mode) {
  constraint = AddPlainConstraint(this, GetConstraintContainer(), mode);
}

void VYRMfCstFactory::InstanciateCstElems(const VYRICst_var& constraint, const VYRCstElements& elements,
                                          const VYRCstElements& blocs) {
  // The constraint must be a VYRMfCst, so a derived factory that instantiates another kind has to
  // replace this step too.
  VYRHandle<VYRMfCst>(constraint)->StoreElements(elements, blocs);
}

VYRICst_var VYRMfCstFactory::Create(const ConstraintRule* rule, const VYRCstElements& elements, VYRICkeParm_var value,
                                    std::optional<double> real, const VYRUnicodeString& mode) {
  const VYRICkeParmFactory_var parameters(GetConstraintContainer());
  if (!parameters || rule == nullptr || !rule->Accepts(elements)) return nullptr;
  // The parameter would hold it, and the solver read it.
  if (real && rule->hasValue && !std::isfinite(*real)) return nullptr;
  VYRICst_var constraint;
  InstanciateConstraintFeature(constraint, elements, mode);
  if (!constraint) return nullptr;

  // Made only once the feature exists, so a refused creation leaves no stray parameter. For a type
  // without a value, a real of 5.0 is dropped and the value stays null.
  if (real && rule->hasValue) value = parameters->CreateReal("Value", *real);
  VYRHandle<VYRMfCst>(constraint)->Define(rule->type, value, mode);
  InstanciateCstElems(constraint, elements, BlocsOf(elements));
  return constraint;
}

VYRISpecObject_var VYRSketchExtI2DConstraintFactory::CreateConstraintFromLists(
    const VYRListValVYRBaseUnknown_var& first, const VYRListValVYRBaseUnknown_var& second, ConstraintType type) {
  VYRListValVYRBaseUnknown_var all = first;
  all.AppendAll(second);
  VYRPickedElements elements;
  // The target has a fixed number of slots, so a longer list would be written past its end. Two
  // elements followed by one fill slots 0, 1 and 2.
  if (all.Size() > std::ssize(elements)) return nullptr;
  std::transform(all.begin(), all.end(), elements.begin(), [](const auto& one) { return VYRPickedElement{one}; });
  return CreateConstraint(elements, type);
}

VYRISpecObject_var VYRSketchExtI2DConstraintFactory::CreateConstraintEx(const VYRPickedElements& elements,
                                                                        ConstraintType type) {
  // The qualified name bypasses virtual dispatch, so an override of CreateConstraint is not
  // reached from here, though it is from CreateConstraintFromLists.
  return VYRSketchExtI2DConstraintFactory::CreateConstraint(elements, type);
}

VYRISpecObject_var VYRSketchExtI2DConstraintFactory::CreateConstraint(const VYRPickedElements& elements,
                                                                      ConstraintType type) {
  const VYRCstElements constrained{elements[0].element, elements[1].element, elements[2].element};
  // An empty slot passes, since the rule judges which elements are needed. Geometry is asked for
  // before its sketch is compared.
  const auto isOwnOrAbsent = [this](const VYRBaseUnknown_var& element) {
    return !element ||
           (element->Answers<VYRI2DWFGeometry>() && IsEqual(VYRISketchElement_var(element)->GetSketch().get()));
  };
  const ConstraintRule* const rule = VYRFindConstraintRule(type);
  if (rule == nullptr || !rule->Accepts(constrained)) return nullptr;
  if (!std::all_of(constrained.begin(), constrained.end(), isOwnOrAbsent)) return nullptr;

  const VYRISpecObject_var sketch(this);
  const VYRHandle<VYRMfCst> constraint =
      AddPlainConstraint(sketch, sketch->GetFeatContainer(), VYRCstVal_Mode_Constrained);
  if (!constraint) return nullptr;
  // No parameter is attached, even if the type can have a value.
  constraint->Define(type, nullptr, VYRCstVal_Mode_Constrained);
  constraint->StoreElements(constrained, {});
  VYRStorePickedParameters(constraint, elements);
  // Sent last, so that listeners find the type, elements and pick parameters already stored.
  VYRIModelEvents_var(sketch)->Dispatch(VYRCreateConstraint(constraint, sketch));
  return constraint;
}

void VYRStorePickedParameters(const VYRICst_var& constraint, const VYRPickedElements& elements) {
  const auto store = [&constraint](const VYRPickedElement& picked, VYRAttrKey attribute) {
    // Null for an element that is not a curve, which then gets no parameter.
    const IDMCurve2D_var curve(picked.element);
    double parameter = 0.0;
    // A point that is not finite has no place on the curve, whatever the projection answers.
    if (curve && picked.point && SUCCEEDED(curve->ProjectPoint(*picked.point, parameter)) && std::isfinite(parameter)) {
      constraint->SetCstAttrRealValue(attribute, parameter);
    }
  };
  store(elements[0], VYRCstAttr_Crv1Param);
  store(elements[1], VYRCstAttr_Crv2Param);
}
