// What a constraint of a view keeps of generated geometry. A generated item lasts only until the next generation of
// its view, and no undo brings it back; a connector to the item's cell finds the items of every generation.
#pragma once

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/features/VYRIContainer.h"
#include "host/features/VYRISpecObject.h"
#include "host/projection/interfaces/VYRIDrawItem.h"

bool LiesInUpToDateView(const VYRIDrwEltInView_var& element);

// A new connector to the item in the container. Null for an item of a view that is out of date, whose cell may be
// gone, or for one without a link to 3D.
VYRISpecObject_var ConnectGeneratedItem(const VYRIDrawItem_var& item, const VYRIContainer_var& container);
