#include <algorithm>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRCatalog.h"
#include "host/projection/VYRAnnServices.h"
#include "host/sketch/constraints/ConstraintRules.h"
#include "host/sketch/constraints/VYRMfCstFactory.h"
#include "host/sketch/interfaces/VYRIMechanicalFeature.h"
#include "host/system/VYRRegistration.h"
#include "host/system/VYRScope.h"
#include "orvane/constraints/GeneratedElements.h"
#include "orvane/constraints/VYRDrwCstForDCM.h"
#include "orvane/support/VYRAssert.h"

namespace {

const VYRAttrKey kFeatures = "_FtrList";

bool IsHybrid(const VYRCstElements& elements) {
  return std::ranges::any_of(elements, &VYRAnnServices::IsIDMxxx2DElt) &&
         std::ranges::any_of(elements, &VYRBaseUnknown_var::Answers<VYRIDrwConnector>);
}

// The mechanical constraint factory of a view. A measured constraint is a drawing constraint; any other must be a
// hybrid one. Either holds generated geometry through connectors, which outlast the generation of the view.
class VYRDrwCstFactory final : public VYRMfCstFactory {
 public:
  VYRICst_var CreateConstraint(CstType type, const VYRCstElements& elements, const VYRICkeParm_var& value,
                               const VYRUnicodeString& mode) override {
    return CreateOnConnectors(VYRFindConstraintRule(type), elements, mode, [&](const VYRCstElements& connected) {
      return VYRMfCstFactory::CreateConstraint(type, connected, value, mode);
    });
  }

  VYRICst_var CreateStdConstraint(CstType type, const VYRCstElements& elements, double value,
                                  const VYRUnicodeString& mode) override {
    return CreateOnConnectors(VYRFindConstraintRule(type), elements, mode, [&](const VYRCstElements& connected) {
      return VYRMfCstFactory::CreateStdConstraint(type, connected, value, mode);
    });
  }

  VYRICst_var CreateUserConstraint(const VYRISpecObject_var& userType, const VYRCstElements& elements,
                                   const VYRUnicodeString& mode) override {
    return CreateOnConnectors(VYRFindConstraintRule(userType), elements, mode, [&](const VYRCstElements& connected) {
      return VYRMfCstFactory::CreateUserConstraint(userType, connected, mode);
    });
  }

 protected:
  void InstanciateConstraintFeature(VYRICst_var& constraint, const VYRCstElements& elements,
                                    const VYRUnicodeString& mode) override {
    const bool isMeasured = mode == VYRCstVal_Mode_Measured;
    if (!isMeasured && !IsHybrid(elements)) return;
    // A ditto has no list to hold it.
    const VYRISpecAttrAccess_var view(this);
    if (view->IsNull() || !view->HasAttribute(kFeatures)) return;

    const VYRIContainer_var container = GetConstraintContainer();
    const VYRISpecObject_var startUp = FindStartUp(container, isMeasured ? DfDrwCst : DfHybCst);
    constraint = startUp ? startUp->Instanciate({}, container) : nullptr;
    if (!constraint) return;
    view->SetSpecObject(kFeatures, constraint);
    if (!isMeasured) VYRAddToSolveManager(constraint);
  }

  void InstanciateCstElems(const VYRICst_var& constraint, const VYRCstElements& elements,
                           const VYRCstElements& blocs) override {
    VYRMfCstFactory::InstanciateCstElems(constraint, elements, blocs);
    if (const VYRHandle<VYRDrwCstForDCM> hybrid(constraint); hybrid) {
      VYRISpecAttrAccess_var(hybrid)->Unset(VYRKeySetMechMod::GetKeyConstraintPRTelts());
      hybrid->StoreConnectors();
    }
  }

 private:
  // A generated item lasts only until the next generation of its view, so a constraint rests on a connector to it, as
  // a dimension does. What the type asks of its elements and what makes a hybrid constraint are judged on the
  // elements as given, since a connector shows no shape. An item that cannot be connected refuses the constraint, and
  // a refusal leaves no connector behind.
  template <class Create>
  VYRICst_var CreateOnConnectors(const ConstraintRule* rule, VYRCstElements elements, const VYRUnicodeString& mode,
                                 const Create& create) {
    if (std::ranges::none_of(elements, &VYRBaseUnknown_var::Answers<VYRIDrawItem>))
      return AttachConstraintToView(create(elements));
    if (rule == nullptr || !rule->Accepts(elements)) return nullptr;
    if (mode != VYRCstVal_Mode_Measured && !IsHybrid(elements)) return nullptr;

    VYRListValVYRISpecObject_var connectors;
    const VYRScopeExit rollBack([&connectors] {
      for (const VYRISpecObject_var& connector : connectors) VYRDftModelToolbox::DeleteSpec(connector);
    });
    for (VYRBaseUnknown_var& element : elements) {
      const VYRIDrawItem_var item(element);
      if (!item) continue;
      const VYRISpecObject_var connector = ConnectGeneratedItem(item, GetConstraintContainer());
      if (!connector) return nullptr;
      connectors.Append(connector);
      element = connector;
    }
    VYRICst_var constraint = AttachConstraintToView(create(elements));
    if (constraint) connectors.RemoveAll();
    return constraint;
  }

  VYRICst_var AttachConstraintToView(const VYRICst_var& constraint) const {
    if (!constraint) return nullptr;
    const VYRIMechanicalFeature_var feature(constraint);
    const VYRIMechanicalFeature_var view(this);
    VYR_REQUIRE_HANDLE(feature && view, constraint);
    if (constraint->IsAKindOf(DfDrwCst)) feature->SetSupport(view);
    return constraint;
  }
};

const VYRRegistration<VYRDrwCstFactory, VYRICstFactory> registration{VYRClassKind::kCodeExtension,
                                                                     {DfView, DfDrwDetail, DfViewPVQ}};

}  // namespace
