#pragma once

#include <optional>

#include "host/projection/geometry/VYRAnn2DGeometry.h"
#include "host/projection/geometry/VYRAnnAnnotable.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/system/VYRIUnknownList.h"
#include "orvane/support/VYRExport.h"

// Checks and chooses the faces behind a generated item for annotations.
class VYR_EXPORT VYRDftBRepToolBox {
 public:
  // Classifies a face as the item's view shows it. S_OK with a geometry when it is seen as a line or as a circle.
  static HRESULT CheckOrientation(const VYRFace_var& face, const VYRIDrawItem_var& item, VYRAnnViewing& viewing,
                                  VYRAnnSurfType& surfaceType, std::optional<VYRAnn2DGeometry>& geometry);

  // A new list of the item's faces that have the viewing and the surface type, for which kNoAxis and kNone match any.
  // E_FAIL and no list when there is none. The view is not used.
  static HRESULT ChooseFace(const VYRIDrawItem_var& item, const VYRIView_var& view, VYRAnnViewing viewing,
                            VYRAnnSurfType surfaceType, VYRIUnknownList_var& faces);
};
