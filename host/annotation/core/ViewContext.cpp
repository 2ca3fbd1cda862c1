/*
 * Finds the view, make-up and scale that belong to an annotation or leader, and places new
 * annotations in a view. The lookups answer null or a scale of 1 where there is no view, so
 * callers can use them on stored defaults as well.
 */
#include "host/annotation/core/ViewContext.h"

#include "host/annotation/VYRDftAnnotationToolBox.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"

VYRIView_var FindViewOf(const VYRBaseUnknown_var& element) {
  const VYRIDftElementInView_var inView(element);
  return inView ? inView->GetElementView() : nullptr;
}

VYRIDftViewMakeUp_var FindMakeUpOf(const VYRBaseUnknown_var& element) {
  VYRIDftViewMakeUp_var makeUp;
  if (const VYRIView_var view = FindViewOf(element)) VYRDftModelToolbox::FindMakeup(view, makeUp);
  return makeUp;
}

double GetViewScaleOf(const VYRBaseUnknown_var& element) {
  double scale = 1;
  double angle = 0;
  VYRDftAnnotationToolBox::GetViewScaleForAnnotVisu(element, scale, angle);
  // Callers divide by the scale, so zero or a negative value must not get through.
  return scale > 0 ? scale : 1;
}

HRESULT AddAnnotationToView(const VYRISpecObject_var& annotation, const VYRIView_var& view) {
  const VYRIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
  if (!dressUp) return E_FAIL;
  // Dimensions and other annotations enter the dress-up by different calls; the interface decides
  // which.
  VYR_RETURN_IF_FAILED(annotation.Answers<VYRIDrwDimDimension>() ? dressUp->AddDimension(annotation)
                                                                 : dressUp->AddText(annotation));
  // Updated before the announcement, so that listeners meet a finished annotation.
  annotation->Update();
  return VYRDfsVisuEventsToolbox::Announce(annotation, dressUp);
}
