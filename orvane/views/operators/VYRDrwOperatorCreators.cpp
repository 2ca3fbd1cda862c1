/*
 * Creates projection and section operators through one helper, which receives the factory method
 * as a member pointer, so that both kinds share the null check and the conversion of the container
 * to a factory. The overloads that take only a view look up its container and hand over to those
 * with two arguments.
 */
#include "orvane/views/operators/VYRDrwOperatorCreators.h"

#include <functional>

#include "host/drawing/interfaces/VYRIDrwFactory.h"

namespace {

using Creator = HRESULT (VYRIDrwFactory::*)(const VYRISpecObject_var&, VYROutHandle);

VYRISpecObject_var CreateOperator(Creator create, const VYRIContainer_var& container, const VYRIView_var& calloutView) {
  if (!container) ThrowErrorNullVar();
  VYRISpecObject_var viewOperator;
  // A container that is no drafting factory skips the call and yields null, without an error.
  if (const VYRIDrwFactory_var factory = container) std::invoke(create, *factory, calloutView, viewOperator);
  return viewOperator;
}

}  // namespace

VYRIProjection_var CreateProjection(const VYRIContainer_var& container, const VYRIView_var& calloutView) {
  return CreateOperator(&VYRIDrwFactory::CreateProjectionOperator, container, calloutView);
}

VYRISection_var CreateSection(const VYRIContainer_var& container, const VYRIView_var& calloutView) {
  return CreateOperator(&VYRIDrwFactory::CreateSectionOperator, container, calloutView);
}

VYRIProjection_var CreateProjection(const VYRIView_var& calloutView) {
  if (!calloutView) return nullptr;
  return CreateProjection(VYRISpecObject_var(calloutView)->GetFeatContainer(), calloutView);
}

VYRISection_var CreateSection(const VYRIView_var& calloutView) {
  if (!calloutView) return nullptr;
  return CreateSection(VYRISpecObject_var(calloutView)->GetFeatContainer(), calloutView);
}
