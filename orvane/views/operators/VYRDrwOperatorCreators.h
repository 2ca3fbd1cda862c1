#pragma once

#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "orvane/support/VYRExport.h"

// Shortcuts to the drafting factory of a container. The new operator has its callout in the view and belongs to no view
// yet. The answer is null when the factory refuses; a null container raises VYRError.
VYR_EXPORT VYRIProjection_var CreateProjection(const VYRIContainer_var& container, const VYRIView_var& calloutView);
VYR_EXPORT VYRISection_var CreateSection(const VYRIContainer_var& container, const VYRIView_var& calloutView);

// The same in the container of the view; null for a null view.
VYR_EXPORT VYRIProjection_var CreateProjection(const VYRIView_var& calloutView);
VYR_EXPORT VYRISection_var CreateSection(const VYRIView_var& calloutView);
