// The late types and attributes of a part, and what its extensions share.
#pragma once

#include "host/features/VYRISpecAttrAccess.h"
#include "host/solid/interfaces/VYRIPrtPart.h"

namespace part_model {

inline const VYRLateType kContainer = "VYRPrtCont";
inline const VYRLateType kPart = "MechanicalPart";
inline const VYRLateType kTool = "MechanicalTool";
inline const VYRLateType kThreadFeature = "ThreadFeature";
inline const VYRLateType kHoleResult = "TechResHole";
inline const VYRLateType kThreadResult = "TechResThread";
inline const VYRLateType kCellFeature = "BRepFeature";

// Of the part.
inline const VYRAttrKey kTools = "Tools";
inline const VYRAttrKey kRevision = "Revision";
inline const VYRAttrKey kGraphicStamp = "GraphicStamp";
// Of a tool.
inline const VYRAttrKey kBody = "Body";
inline const VYRAttrKey kFeatures = "Features";
// Of the features and results in a tool.
inline const VYRAttrKey kFaces = "Faces";
inline const VYRAttrKey kDiameters = "Diameters";
inline const VYRAttrKey kPitches = "Pitches";
inline const VYRAttrKey kDiameter = "Diameter";
inline const VYRAttrKey kThread = "Thread";

// What a tool knows beyond its public interfaces.
struct ToolIndex : virtual VYRBaseUnknown {
  // The thread features and results that name the face, oldest first.
  virtual VYRListValVYRISpecObject_var ListFeaturesOfFace(const VYRTopologyId& face) const = 0;
};

// The tool to which a body was last given, while it still holds it; otherwise null.
VYRIBasicTool_var FindToolOfBody(const VYRBody_var& body);

// The current body of the tool that a feature or result lies in, or null.
VYRBody_var FindBodyAbove(const VYRISpecObject_var& feature);

// Changes the update stamp of the part that a feature lies in, in a way that undo repeats.
void NoteEdit(const VYRISpecObject_var& feature);

bool IsDiameter(double value);

}  // namespace part_model
