/*
 * Follows base surfaces down recursively, so a surface built on a fillet through several levels
 * still counts; a null base ends it.
 */
#include "orvane/brep/FilletSurface.h"

#include "host/solid/geometry/VYRSurface.h"

bool IsAFilletSurface(const VYRGeometry_var& geometry) {
  if (!geometry) return false;
  if (geometry->IsATypeOf(GeometryClass::kFillet)) return true;
  const bool hasBase =
      geometry->IsATypeOf(GeometryClass::kOnBaseSurface) || geometry->IsATypeOf(GeometryClass::kOnBaseSurfaceVariant);
  return hasBase && IsAFilletSurface(geometry->GetBaseSurface());
}
