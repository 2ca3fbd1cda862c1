#pragma once

// The attributes that several extensions of a section or a breakout read.

#include "host/features/VYRISpecAttrAccess.h"

// Non-zero for an aligned section, whose pieces are unfolded into one plane.
inline const VYRAttrKey kSectionUnfold = "Depli";
inline const VYRAttrKey kSectionLink = "LinkTo3DSketch";

// The face on which the first plane of a breakout lies.
inline const VYRAttrKey kBreakOutConnectFace = "ConnectFace";
// The face from which that plane is placed at a depth.
inline const VYRAttrKey kBreakOutConnectOrigin = "ConnectOrigin";

// A breakout that has the first of the two attributes, even empty, ignores the second.
inline VYRISpecObject_var GetBreakOutConnector(const VYRISpecAttrAccess& breakOut) {
  const bool liesOnFace = breakOut.HasAttribute(kBreakOutConnectFace);
  return breakOut.GetSpecObject(liesOnFace ? kBreakOutConnectFace : kBreakOutConnectOrigin);
}
