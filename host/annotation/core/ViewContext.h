#pragma once

// An annotation or a leader and the view that it lies in.

#include "host/drawing/interfaces/VYRIView.h"

// Null outside any view.
VYRIView_var FindViewOf(const VYRBaseUnknown_var& element);
VYRIDftViewMakeUp_var FindMakeUpOf(const VYRBaseUnknown_var& element);

// Paper millimetres for each unit of the element's view; 1 outside any view.
double GetViewScaleOf(const VYRBaseUnknown_var& element);

// Hands a fatherless annotation to the dress-up of a view, builds it and announces its creation.
HRESULT AddAnnotationToView(const VYRISpecObject_var& annotation, const VYRIView_var& view);
