// The handles of the 3D world, for headers that only pass them on.
#pragma once

#include <string>

#include "host/system/VYRHandle.h"

using VYRGeometry_var = VYRHandle<class VYRGeometry>;
using VYRGeoFactory_var = VYRHandle<class VYRGeoFactory>;
using VYRPoint_var = VYRHandle<class VYRPoint>;
using VYRCurve_var = VYRHandle<class VYRCurve>;
using VYRPCurve_var = VYRHandle<class VYRPCurve>;
using VYRSurface_var = VYRHandle<class VYRSurface>;
using VYRPlane_var = VYRHandle<class VYRPlane>;

using VYRBody_var = VYRHandle<class VYRBody>;
using VYRDomain_var = VYRHandle<class VYRDomain>;
using VYRCell_var = VYRHandle<class VYRCell>;
using VYRFace_var = VYRHandle<class VYRFace>;
using VYREdge_var = VYRHandle<class VYREdge>;
using VYRVertex_var = VYRHandle<class VYRVertex>;
using VYRListPtrVYRFace = VYRList<VYRFace_var>;
using VYRListPtrVYREdge = VYRList<VYREdge_var>;

struct VYRIProduct;
struct VYRIPrtPart;
struct VYRIBasicTool;
using VYRIProduct_var = VYRHandle<VYRIProduct>;
using VYRIPrtPart_var = VYRHandle<VYRIPrtPart>;
using VYRIBasicTool_var = VYRHandle<VYRIBasicTool>;

// The name of a body in its part, or of a cell in its body. It survives a rebuild with other dimensions.
using VYRTopologyId = std::string;

// The dimensions of cells and of domains.
inline constexpr int kPointDimension = 0;
inline constexpr int kWireDimension = 1;
inline constexpr int kSkinDimension = 2;
inline constexpr int kVolumeDimension = 3;
