// The late types and attributes of sketches and their geometry.
#pragma once

#include "host/features/VYRAttribute.h"

namespace VYRSketchCatalog {

inline constexpr std::string_view kCatalog = "DraftCatalog.feat";

// These keys are spelled out again elsewhere: "Sketch" is also the default type of
// VYRCreateSketch, so a change here must be made there too.
inline const VYRLateType kSketch = "Sketch";
inline const VYRLateType kGeometry = "2DGeometry";
inline const VYRLateType kAxis = "2DAxis";
inline const VYRLateType kPoint = "2DPoint";
inline const VYRLateType kControlPoint = "2DCstPoint";
inline const VYRLateType kCurve = "2DCurve";
inline const VYRLateType kLine = "2DLine";
inline const VYRLateType kCircle = "2DCircle";
inline const VYRLateType kEllipse = "2DEllipse";
inline const VYRLateType kPolyline = "2DUnspec";
inline const VYRLateType kSpline = "2DSplineCurve";
inline const VYRLateType kImportedCurve = "Imported3DGeometry";

// Of a sketch.
inline const VYRAttrKey kAxisData = "AxisData";
inline const VYRAttrKey kAbsoluteAxis = "AbsoluteAxis";
// Holds points and curves alike. VYRSketchExtISpecObject::Instanciate names this attribute by its
// literal text.
inline const VYRAttrKey kElements = "_FtrList";
inline const VYRAttrKey kExternalReferences = "Asso3DList";
inline const VYRAttrKey kSolveManager = "SolveManager";
// Of its solve manager.
inline const VYRAttrKey kConstraints = "Constraints";

// Of its geometry.
inline const VYRAttrKey kConstruction = "Construction";
// Two doubles, x and then y.
inline const VYRAttrKey kCoordinates = "Coordinates";
// The doubles that VYREncodeCurve lays out: the kind, the two limits, then the shape.
inline const VYRAttrKey kCurveData = "CurveData";
// A closed curve links neither a start nor an end point.
inline const VYRAttrKey kStartPoint = "StartPoint";
inline const VYRAttrKey kEndPoint = "EndPoint";
// Children of a spline, matched to its points by index.
inline const VYRAttrKey kControlPoints = "ControlPoints";
inline const VYRAttrKey kSource = "Source";

}  // namespace VYRSketchCatalog
