// The 2D constraint factory of a view. A constraint that touches generated geometry becomes a hybrid one, with
// connectors in the place of that geometry.

#include <algorithm>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/projection/connectors/VYRDrwConnectorFactory.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/sketch/constraints/VYRMfCstFactory.h"
#include "host/sketch/interfaces/VYRIMechanicalFeature.h"
#include "host/system/VYRRegistration.h"
#include "host/system/VYRScope.h"
#include "orvane/axislines/services/VYRDrwAxisLineServices.h"
#include "orvane/constraints/GeneratedElements.h"
#include "orvane/support/VYRAssert.h"

namespace {

// A piece of an element, and the element.
constexpr int kMostItemsOfPath = 2;

template <class Interface>
bool AnyAnswers(const VYRPickedElements& elements) {
  return std::ranges::any_of(elements, [](const VYRPickedElement& one) { return one.element.Answers<Interface>(); });
}

// An element that cannot say where it lies is left to the constraint model.
bool LiesInView(const VYRBaseUnknown_var& element, const VYRBaseUnknown& view) {
  const VYRIDrwEltInView_var inView(element);
  return !inView || view.IsEqual(inView->GetElementView().get());
}

bool IsGeneratedAxisOrCenterLine(const VYRBaseUnknown_var& item) {
  if (!item.Answers<VYRIDrwAxisLine>() && !item.Answers<VYRIDrwCenterLine>()) return false;
  bool isOnlyBasedOn3D = false;
  VYRDrwAxisLineServices::IsOnlyBasedOn3D(item, isOnlyBasedOn3D);
  return isOnlyBasedOn3D && LiesInUpToDateView(item);
}

// A new connector, or null for an element that is not generated or whose view is out of date.
VYRISpecObject_var ConnectGeneratedElement(const VYRBaseUnknown_var& element, const VYRIContainer_var& container) {
  if (const VYRIDrawItem_var item(element); item) return ConnectGeneratedItem(item, container);

  VYRIUnknownList_var items;
  if (const VYRIPathObject_var path(element); path) path->GetObjects(items);
  if (!items || items->Count() > kMostItemsOfPath || std::ranges::none_of(items->Items(), IsGeneratedAxisOrCenterLine))
    return nullptr;
  return VYRDrwConnectorFactory::CreateDrwConnector(container, element);
}

VYRICst_var CreateHybrid(VYRICstFactory& factory, const VYRIContainer_var& container, const VYRCstElements& elements,
                         ConstraintType type) {
  if (!elements[2] && elements[0].Answers<VYRIDrwConnector>() && elements[1].Answers<VYRIDrwConnector>())
    return nullptr;

  if (const CstType standardType = VYRF2DCstTypeToCstType(type); standardType != CstType::kUser)
    return factory.CreateStdConstraint(standardType, elements, /*value=*/0, VYRCstVal_Mode_Constrained);
  const VYRISpecObject_var userType = VYRF2DCstTypeToCstUserTypeSU(container, type);
  return userType ? factory.CreateUserConstraint(userType, elements, VYRCstVal_Mode_Constrained) : nullptr;
}

// The curve parameters are those on the picked elements: a connector is no curve.
bool Complete(const VYRI2DHybConstraint_var& constraint, const VYRPickedElements& picked,
              const VYRIMechanicalFeature_var& view) {
  if (!constraint) return false;
  VYRStorePickedParameters(constraint, picked);
  if (FAILED(constraint->AddConstraint())) return false;

  const VYRIMechanicalFeature_var feature(constraint);
  VYR_REQUIRE_PLAIN(feature && view, "no VYRIMechanicalFeature", false);
  feature->SetSupport(view);
  return true;
}

class VYRViewExtI2DConstraintFactory final : public VYRSketchExtI2DConstraintFactory {
 public:
  VYRISpecObject_var CreateConstraintFromLists(const VYRListValVYRBaseUnknown_var& /*first*/,
                                               const VYRListValVYRBaseUnknown_var& /*second*/,
                                               ConstraintType /*type*/) override {
    return nullptr;
  }

  VYRISpecObject_var CreateConstraintEx(const VYRPickedElements& elements, ConstraintType type) override {
    if (AnyAnswers<VYRIDrawItem>(elements)) return nullptr;
    return VYRSketchExtI2DConstraintFactory::CreateConstraint(elements, type);
  }

  VYRISpecObject_var CreateConstraint(const VYRPickedElements& elements, ConstraintType type) override {
    if (!AnyAnswers<VYRIDrawItem>(elements) && !AnyAnswers<VYRIPathObject>(elements))
      return VYRSketchExtI2DConstraintFactory::CreateConstraint(elements, type);
    if (!AnyAnswers<VYRI2DWFGeometry>(elements) || !elements[0].element || !elements[1].element) return nullptr;
    // As a plain one, a hybrid constraint only ties what lies in its own view: the solver knows no other coordinates.
    const auto isHere = [this](const VYRPickedElement& one) { return LiesInView(one.element, *this); };
    if (!std::ranges::all_of(elements, isHere)) return nullptr;

    VYRISpecObject_var constraint = CreateOnConnectors(elements, type);
    if (constraint) VYRDfsVisuEventsToolbox::DispatchNotification(this, VYRCreateConstraint(constraint, this));
    return constraint;
  }

 private:
  // A failure leaves neither a constraint nor a connector behind.
  VYRISpecObject_var CreateOnConnectors(const VYRPickedElements& picked, ConstraintType type) {
    const VYRICstFactory_var factory(this);
    const VYRIContainer_var container = VYRISpecObject_var(this)->GetFeatContainer();
    VYR_REQUIRE_HANDLE(factory && container, nullptr);

    VYRListValVYRISpecObject_var unfinished;
    const VYRScopeExit rollBack([&unfinished] {
      for (const VYRISpecObject_var& feature : unfinished) VYRDftModelToolbox::DeleteSpec(feature);
    });

    VYRCstElements elements;
    for (std::size_t index = 0; index < picked.size(); ++index) {
      const VYRISpecObject_var connector = ConnectGeneratedElement(picked[index].element, container);
      if (connector) unfinished.Append(connector);
      elements[index] = connector ? VYRBaseUnknown_var(connector) : picked[index].element;
    }

    VYRISpecObject_var constraint = CreateHybrid(*factory, container, elements, type);
    if (!constraint) return nullptr;
    unfinished.InsertAt(1, constraint);
    if (!Complete(constraint, picked, this)) return nullptr;
    unfinished.RemoveAll();
    return constraint;
  }
};

const VYRRegistration<VYRViewExtI2DConstraintFactory, VYRI2DConstraintFactory> registration{
    VYRClassKind::kCodeExtension, {DfView, DfViewPVQ}};

}  // namespace
