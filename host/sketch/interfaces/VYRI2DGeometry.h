// The 2D elements of a sketch. Every setter is one finished edit: it moves whatever shares a point with the element,
// and only then tells each changed element's listeners, once. Values that are not finite answer E_INVALIDARG.
#pragma once

#include "host/sketch/interfaces/IDMGeometry2D.h"

// Any point or curve of a sketch, and its axis.
struct VYRI2DWFGeometry : virtual VYRBaseUnknown {};
using VYRI2DWFGeometry_var = VYRHandle<VYRI2DWFGeometry>;
using VYRListValVYRI2DWFGeometry_var = VYRList<VYRI2DWFGeometry_var>;

// Also names the VYRModify that a change of these properties sends.
struct VYRI2DProperties : virtual VYRBaseUnknown {
  // Construction geometry helps to draw and is not drawn itself. The end points that a curve makes are such.
  virtual bool IsConstruction() = 0;
  virtual void SetConstruction(bool isConstruction) = 0;
};
using VYRI2DProperties_var = VYRHandle<VYRI2DProperties>;

struct VYRI2DPoint : virtual IDMPoint2D {
  virtual HRESULT SetPointData(const VYRMathPoint2D& point) = 0;
};
using VYRI2DPoint_var = VYRHandle<VYRI2DPoint>;
using VYRListValVYRI2DPoint_var = VYRList<VYRI2DPoint_var>;

// A control point of a spline.
struct VYRI2DCstPoint : virtual VYRBaseUnknown {
  virtual HRESULT GetCoordinates(VYRMathPoint2D& point) = 0;
};
using VYRI2DCstPoint_var = VYRHandle<VYRI2DCstPoint>;
using VYRListValVYRI2DCstPoint_var = VYRList<VYRI2DCstPoint_var>;

struct VYRI2DCurve : virtual IDMCurve2D {
  virtual bool IsClosed() = 0;

  // Null on a closed curve. Neighbours share these points.
  virtual VYRI2DPoint_var GetStartPoint() = 0;
  virtual VYRI2DPoint_var GetEndPoint() = 0;

  // Makes an open curve end on another point of its sketch. The curve follows; a point left unused is deleted.
  virtual HRESULT SetStartPoint(const VYRI2DPoint_var& point) = 0;
  virtual HRESULT SetEndPoint(const VYRI2DPoint_var& point) = 0;

  // Relimits the curve, without changing its shape or parameters, to the piece from the foot of `start` to that of
  // `end`, and gives it new end points. On a periodic curve equal feet give the whole, closed curve.
  virtual HRESULT CreateEndPoints(const VYRMathPoint2D& start, const VYRMathPoint2D& end) = 0;
};
using VYRI2DCurve_var = VYRHandle<VYRI2DCurve>;
using VYRListValVYRI2DCurve_var = VYRList<VYRI2DCurve_var>;

// The interfaces below go by what a curve is now: a circle that was sheared answers as an ellipse.

struct VYRI2DLine : virtual VYRI2DCurve {
  // Moves the end points to their feet on the new carrier.
  virtual HRESULT SetLineData(const VYRMathPoint2D& origin, const VYRMathVector2D& direction) = 0;
};
using VYRI2DLine_var = VYRHandle<VYRI2DLine>;

struct VYRI2DCircle : virtual VYRI2DCurve, virtual IDMCircle2D {
  // An arc keeps its angles.
  virtual HRESULT SetCircleData(const VYRMathPoint2D& center, double radius) = 0;
};
using VYRI2DCircle_var = VYRHandle<VYRI2DCircle>;

struct VYRI2DEllipse : virtual VYRI2DCurve, virtual IDMEllipse2D {
  virtual HRESULT SetEllipseData(const VYRMathPoint2D& center, const VYRMathVector2D& majorAxis, double ratio) = 0;
};
using VYRI2DEllipse_var = VYRHandle<VYRI2DEllipse>;

struct VYRI2DSplineCurve : virtual VYRI2DCurve {
  // The points through which the spline passes. They are its children, and answer VYRI2DPoint too.
  virtual HRESULT GetControlPoints(VYRListValVYRI2DCstPoint_var& points) = 0;
};
using VYRI2DSplineCurve_var = VYRHandle<VYRI2DSplineCurve>;

// Marks geometry that is defined outside its sketch, and so is no part of a profile.
struct VYRI2DOutParameters : virtual VYRBaseUnknown {};
using VYRI2DOutParameters_var = VYRHandle<VYRI2DOutParameters>;

// Geometry projected into the sketch from 3D.
struct VYRI2DImportedGeometry : virtual VYRBaseUnknown {
  // The feature that it was projected from; null without one.
  virtual VYRBaseUnknown_var GetSource() = 0;
};
using VYRI2DImportedGeometry_var = VYRHandle<VYRI2DImportedGeometry>;

// Marks several imported geometries from one source. The host makes none.
struct VYRI2DImportedGeometrySet : virtual VYRBaseUnknown {};
using VYRI2DImportedGeometrySet_var = VYRHandle<VYRI2DImportedGeometrySet>;
