#pragma once

#include "host/solid/VYRSolidHandles.h"

// Whether a geometry is the surface of a rounded edge, or is built on one. False for null.
bool IsAFilletSurface(const VYRGeometry_var& geometry);
