#pragma once

// The attributes that several extensions of a section or a breakout read.

#include "host/features/VYRAttribute.h"

// Non-zero for an aligned section, whose pieces are unfolded into one plane.
inline const VYRAttrKey kSectionUnfold = "Depli";
inline const VYRAttrKey kSectionLink = "LinkTo3DSketch";

// The connector to the face on which the first plane of a breakout lies. Where this attribute is missing, the other
// gives the face from which the plane is placed at a depth.
inline const VYRAttrKey kBreakOutConnectFace = "ConnectFace";
inline const VYRAttrKey kBreakOutConnectOrigin = "ConnectOrigin";
