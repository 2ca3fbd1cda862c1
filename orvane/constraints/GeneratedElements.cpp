/*
 * Connects a generated item to a container, provided that its view is up to date.
 */
#include "orvane/constraints/GeneratedElements.h"

#include "host/projection/VYRAnnServices.h"
#include "host/projection/interfaces/VYRIHlrView.h"

bool LiesInUpToDateView(const VYRIDrwEltInView_var& element) {
  // Starts as out of date, so a null element is refused.
  ViewUpdateStatus status = ViewUpdateStatus::kOutOfDate;
  if (element) VYRDbiUpdateToolbox::GetViewUpdateStatus(element->GetElementView(), status);
  return status == ViewUpdateStatus::kUpToDate;
}

VYRISpecObject_var ConnectGeneratedItem(const VYRIDrawItem_var& item, const VYRIContainer_var& container) {
  VYRIDrwConnector_var connector;
  // The view is tested first, so nothing is created for an outdated one.
  if (!LiesInUpToDateView(item) || FAILED(VYRAnnServices::CreateCntrFromGenItem(item, container, connector)))
    return nullptr;
  return connector;
}
