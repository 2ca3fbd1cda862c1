#pragma once

#include <optional>

#include "host/projection/connectors/VYRCntrUtilities.h"

// What annotations ask about the geometry that they rest on.
class VYRAnnServices {
 public:
  // A connector to the item's edge or, for a silhouette, to its face. It fails for an item without a link to 3D.
  static HRESULT CreateCntrFromGenItem(const VYRIDrawItem_var& item, const VYRBaseUnknown_var& container,
                                       VYRIDrwConnector_var& connector);
  static std::optional<VYRAnn2DGeometry> Get2DGeomFromConnector(const VYRBaseUnknown_var& connector) {
    return VYRCntrUtilities::Get2DGeometry(connector);
  }

  // A point or a curve that was drawn, not generated.
  static bool IsIDMxxx2DElt(const VYRBaseUnknown_var& element);
  // Whether an annotation's position lies within the clipping profiles of its view; true when there are none.
  static bool IsInsideClip(const VYRBaseUnknown_var& annotation);
  // Whether one of the elements that a dimension measures is not shown.
  static bool IsDimOnHideGeometry(const VYRBaseUnknown_var& dimension);
};
