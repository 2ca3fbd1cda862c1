// View names and the relations between views: the features that keep their values in parameters.

#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDrwRelation.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/features/parameters/VYRICkeRelation.h"
#include "orvane/factories/drawing/VYRDrwFactoryImplAdapter.h"
#include "orvane/support/VYRAssert.h"

namespace {

// Used twice in CreateViewName, for the prefix parameter and for the reference text, so that the
// two start out equal.
constexpr const char* kUntypedPrefix = "Untyped view";
constexpr int kRelationExpressionMode = 2;

void AddNamePart(const VYRISpecAttrAccess_var& name, const VYRICkeParmFactory_var& parameters, VYRAttrKey key,
                 const char* partName, const char* value) {
  // The attribute is tested first, so no parameter is created that nothing would refer to.
  if (name->HasAttribute(key)) name->SetSpecObject(key, parameters->CreateString(partName, value));
}

// Null when the relation has no attribute of that name.
VYRISpecObject_var AddRealParameter(const VYRISpecAttrAccess_var& relation, const VYRICkeParmFactory_var& parameters,
                                    const char* name, double value) {
  // Returning before CreateReal avoids a parameter without an owner. The caller passes the null on
  // as an element of the control relation.
  if (!relation->HasAttribute(name)) return nullptr;
  const VYRISpecObject_var parameter = parameters->CreateReal(name, value);
  relation->SetSpecObject(name, parameter);
  return parameter;
}

bool AreFinite(const VYRViewRelationValues& values) {
  // Rejects NaN as well as both infinities. One bad value is enough: an offset of infinity refuses
  // the relation even if the gap and the angle are fine.
  return std::isfinite(values.foldingDirection) && std::isfinite(values.gap) && std::isfinite(values.angle) &&
         std::isfinite(values.offsets[0]) && std::isfinite(values.offsets[1]);
}

void RestoreParameters(const VYRISpecObject_var& relation) {
  if (const VYRIParmRestore_var restorable = relation) restorable->Restore();
}

// Gives 0 when the fifth element is null or is not a parameter, so a relation without a reference
// stores a ViewRefAngle of 0.
double ReferenceAngle(const VYRICkeParm_var& parameter) { return parameter ? parameter->AsReal() : 0.0; }

HRESULT StoreValues(const VYRISpecAttrAccess_var& relation, const VYRViewRelationValues& values,
                    double referenceAngle) {
  const std::pair<VYRAttrKey, double> attributes[] = {
      {"FoldingDirection", values.foldingDirection},
      {"ViewRefAngle", referenceAngle},
      {"RelationMode", values.relationMode},
      {"XOffset", values.offsets[0]},
      {"YOffset", values.offsets[1]},
  };
  for (const auto& [key, value] : attributes) {
    // The loop stops at the first attribute that the relation lacks. If that is RelationMode, the
    // folding direction and the reference angle have already been written.
    VYR_REQUIRE_HANDLE(relation->HasAttribute(key), E_UNEXPECTED);
    relation->SetDouble(key, value);
  }
  return S_OK;
}

void TieToControl(const VYRIDrwRelation_var& relation, const VYRIDrwControlRelation_var& control,
                  const VYRViewRelationElements& elements) {
  // The attribute is added to this relation itself, and must exist before the next line can store
  // the control relation in it.
  VYRISpecObject_var(relation)->AddAttribute("ControlRelation", TCKind::kOwnedFeature);
  VYRISpecAttrAccess_var(relation)->SetSpecObject("ControlRelation", control);
  control->SetControlledRelation(relation);

  // The first, second and fifth elements are what the relation reads, and the third, fourth and
  // sixth are what it drives. CreateControlRelation takes the third and fourth as its own inputs,
  // so the outputs of this relation feed the control.
  const auto& [first, second, third, fourth, fifth, sixth] = elements;
  for (const VYRISpecObject_var& input : {first, second, fifth}) relation->AddElement(input, RelationRole::kInput);
  for (const VYRISpecObject_var& output : {third, fourth, sixth}) relation->AddElement(output, RelationRole::kOutput);
  // Completing comes last, when both relations know each other and the elements are in place.
  control->Complete();
}

}  // namespace

HRESULT VYRDrwFactoryImplAdapter::CreateViewName(VYROutHandle out) {
  const VYRISpecAttrAccess_var name = Instantiate(DfViewName);
  if (!name) return E_FAIL;

  // The container also serves as the factory of the parameters, so these are created beside the
  // name.
  const VYRICkeParmFactory_var parameters(this);
  AddNamePart(name, parameters, "Prefix", "prefix", kUntypedPrefix);
  name->SetString(VYRKeySetDraftCatalog::GetKeyViewNamePrefixRef(), kUntypedPrefix);
  // The identifier and the suffix start out empty but exist as parameters, where the name has such
  // attributes.
  AddNamePart(name, parameters, "Ident", "ident", "");
  AddNamePart(name, parameters, "Suffix", "suffix", "");
  return out.Assign(name);
}

HRESULT VYRDrwFactoryImplAdapter::CreateControlRelation(const VYRControlRelationElements& elements, VYROutHandle out) {
  const VYRIDrwControlRelation_var control = Instantiate(DfControlRelation);
  if (!control) return E_FAIL;
  RestoreParameters(control);

  const auto& [first, second, third, fourth] = elements;
  // Called from CreateViewRelation, the four elements are the third and fourth view elements, the
  // gap and the angle. The two elements and the angle are then inputs, and the gap is the one
  // output.
  for (const VYRISpecObject_var& input : {first, second, fourth}) control->AddElement(input, RelationRole::kInput);
  control->AddElement(third, RelationRole::kOutput);
  return out.Assign(control);
}

HRESULT VYRDrwFactoryImplAdapter::CreateViewRelation(const VYRViewRelationElements& elements,
                                                     const VYRViewRelationValues& values, VYROutHandle out) {
  // A view placed by a value that is not finite would be nowhere.
  if (!AreFinite(values)) return E_INVALIDARG;
  const VYRISpecAttrAccess_var relation = Instantiate(DfRelation);
  if (!relation) return E_FAIL;
  RestoreParameters(relation);

  // This status stands if the container does not answer the parameter factory interface.
  HRESULT status = E_NOINTERFACE;
  if (const VYRICkeParmFactory_var parameters = this) {
    const VYRISpecObject_var gap = AddRealParameter(relation, parameters, "Gap", values.gap);
    const VYRISpecObject_var angle = AddRealParameter(relation, parameters, "Angle", values.angle);
    // A missing attribute leaves the method at once, before the control relation is created and
    // before the expression mode of the start-up is set.
    VYR_RETURN_IF_FAILED(StoreValues(relation, values, ReferenceAngle(elements[4])));

    VYRIDrwControlRelation_var control;
    status = CreateControlRelation({elements[2], elements[3], gap, angle}, control);
    if (SUCCEEDED(status)) {
      // The tie needs a finished control relation, and the relation is handed back only after it.
      TieToControl(relation, control, elements);
      status = out.Assign(relation);
    }
  }

  // The mode belongs to the start-up, not to the new relation.
  if (const VYRICkeRelationExp_var expression = FindStartUp(Container(), DfRelation))
    expression->SetExpressionMode(kRelationExpressionMode);
  // Reports the creation alone; whether the start-up took the mode does not change it.
  return status;
}
