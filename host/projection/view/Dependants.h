#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// Brings in line what rests on the items of a view that was just generated. Nothing listens to 3D, so the view drives
// them: its connectors, its axis and center lines, its dimensions, and then its other annotations and arrows.
void RebuildDependants(const VYRIView_var& view);
