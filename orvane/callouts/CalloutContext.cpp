/*
 * Answers what a callout needs to know about its operator and its view, through free functions
 * that keep no state. Input that is null or does not fit gives a null handle, a scale of 1 or the
 * default plane, so lookups can be chained without a test in between, as in
 * FindIdent(FindShapedViewName(viewOperator)).
 */
#include "orvane/callouts/CalloutContext.h"

#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/drawing/toolboxes/VYRDrwCoordConverter.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/math/VYRMathPlane.h"

bool HasCalloutView(const VYRBaseUnknown_var& viewOperator) {
  return viewOperator.Answers<VYRISection>() || viewOperator.Answers<VYRIProjection>() ||
         viewOperator.Answers<VYRIDetail>();
}

VYRIViewName_var FindShapedViewName(const VYRISpecObject_var& viewOperator) {
  const VYRIView_var view = viewOperator ? viewOperator->GetFather() : nullptr;
  return view ? view->GetViewName() : nullptr;
}

VYRISpecObject_var FindIdent(const VYRIViewName_var& name) {
  const VYRISpecObject_var ident = name ? name->GetNamePart("Ident") : nullptr;
  // A name part that is no parameter is dropped, since a label links the result as its parameter.
  return ident.Answers<VYRICkeParm>() ? ident : nullptr;
}

double GetMakeUpScale(const VYRIView_var& view) {
  double scale = 1;
  VYRIDftViewMakeUp_var makeUp;
  if (view && SUCCEEDED(VYRDftModelToolbox::FindMakeup(view, makeUp))) makeUp->GetScale(scale);
  return scale;
}

double GetNonZeroMakeUpScale(const VYRIView_var& view) {
  const double scale = GetMakeUpScale(view);
  return scale == 0 ? 1 : scale;
}

std::vector<VYRMathPoint2D> ProjectIntoView(std::span<const VYRMathPoint> points, const VYRIView_var& view) {
  const VYRIGenerSpec_var specification(view);
  const VYRMathPlane plane = specification ? specification->GetProjectionPlane() : VYRMathPlane();
  const VYRDrwCoordConverter converter(view);
  std::vector<VYRMathPoint2D> projected;
  // Each point first drops onto the plane, still in space, and only then becomes a view
  // coordinate. The results keep the order and number of the points.
  for (const VYRMathPoint& point : points) projected.push_back(converter.SpaceToView(plane.Projection(point)));
  return projected;
}
