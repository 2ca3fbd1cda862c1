// How an area fill is stored. The break elements of all contours lie in one list, and a second list has the number of
// elements of each contour.
#pragma once

#include <optional>
#include <vector>

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "orvane/fills/search/AreaFillTolerance.h"

struct AreaFillKeys {
  static VYRAttrKey Pattern() { return VYRKeySetDraftCatalog::GetKeyDrwAreaFillAreaFillPattern(); }
  static VYRAttrKey BreakElems() { return VYRKeySetDraftCatalog::GetKeyDrwAreaFillBreakElemList(); }
  static VYRAttrKey ContourSizes() { return VYRKeySetDraftCatalog::GetKeyDrwAreaFillListNbContour(); }
  static VYRAttrKey OrderedGeometry() { return VYRKeySetDraftCatalog::GetKeyDrwAreaFillListOrderedGeom(); }
  static VYRAttrKey LegacyType() { return VYRKeySetDraftCatalog::GetKeyDrwAreaFillAreaFillType(); }
  static VYRAttrKey Version() { return VYRKeySetDraftCatalog::GetKeyDrwAreaFillversion(); }
  static VYRAttrKey Position() { return VYRKeySetDraftCatalog::GetKeyDrwAreaFillposition(); }
  static VYRAttrKey Tolerance() { return VYRKeySetDraftCatalog::GetKeyDrwAreaFilltolerance(); }
  static VYRAttrKey Alias() { return VYRKeySetDraftCatalog::GetKeyDrwAreaFillDrwAliasName(); }
};

// None for a stored tolerance that belongs to no type.
std::optional<AFTolType> ReadToleranceType(const VYRISpecAttrAccess& fill);

// The break elements of one contour, which counts from 1; none for a number out of range. Deleted ones are left out.
VYRListValVYRISpecObject_var ReadContourElements(const VYRISpecAttrAccess& fill, int contour);
// The same for every contour, in one pass.
std::vector<VYRListValVYRISpecObject_var> ReadAllContourElements(const VYRISpecAttrAccess& fill);
