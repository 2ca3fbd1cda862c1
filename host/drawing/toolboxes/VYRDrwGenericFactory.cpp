/*
 * Creates an element in two steps: GetInstance makes it without a father, and SetInContext then
 * places, styles and announces it. The two share the remembered copy of the default, so both must
 * be called on the same factory. Derived factories supply the start-up, the style and the way of
 * aggregating.
 */
#include "host/drawing/toolboxes/VYRDrwGenericFactory.h"

#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"

VYRIContainer_var VYRDrwGenericFactory::GetContextContainer() const {
  const VYRISpecObject_var feature(context_);
  return feature ? feature->GetFeatContainer() : VYRGetDraftingContainer(context_);
}

HRESULT VYRDrwGenericFactory::GetInstance(VYRISpecObject_var& element, bool& fromDefault) {
  element = nullptr;
  fromDefault = false;
  const VYRIContainer_var container = GetContextContainer();
  VYRISpecObject_var startUp;
  if (!container || FAILED(GetStartUp(startUp)) || !startUp) return E_FAIL;

  const VYRIDrwDefault_var defaults(startUp);
  // Overwritten at each call, null included, so that a copy from an earlier call does not decide
  // the styling of this element.
  copyOfDefault_ = defaults ? defaults->InstantiateFromDefault({}, container) : nullptr;
  fromDefault = copyOfDefault_ != nullptr;
  element = fromDefault ? copyOfDefault_ : startUp->Instanciate({}, container);
  return element ? S_OK : E_FAIL;
}

HRESULT VYRDrwGenericFactory::SetInContext(const VYRISpecObject_var& element) {
  if (!element) return E_INVALIDARG;
  // Aggregation comes first because ManageModelEvents reads the father, which the element gets
  // only here. A failure stops before the layer, style and events.
  VYR_RETURN_IF_FAILED(AggregateInContext(element));
  VYRDftVisPropertiesToolbox::SetLayer(element);
  // A standard need not have a style for the element.
  if (element != copyOfDefault_) ApplyFactoryStyle(element);
  return ManageModelEvents(element);
}

HRESULT VYRDrwGenericFactory::ManageModelEvents(const VYRISpecObject_var& element) {
  if (!element) return E_INVALIDARG;
  VYRDfsVisuEventsToolbox::Announce(element, element->GetFather());
  return S_OK;
}
