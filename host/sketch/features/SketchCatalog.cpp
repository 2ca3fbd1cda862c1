/*
 * Declares the types of a sketch as one table, each entry with its catalogue, name, parent type
 * and attributes. The sketch owns its elements, and a curve owns its control points but merely
 * links to its end points, which lets neighbouring curves share one.
 */
#include "host/sketch/features/SketchCatalog.h"

#include "host/features/VYRCatalog.h"

namespace {

using namespace VYRSketchCatalog;
using Attr = VYRAttrDeclaration;

// The curve types from line to spline add no attributes, since the shape of each lies in the
// kCurveData of their parent. Axes and control points start as construction geometry, so they get
// no display of their own unless that flag is cleared.
const VYRTypeDeclaration kTypes[] = {
    {kCatalog,
     kSketch,
     {},
     {Attr::Reals(kAxisData).Initially(VYRRawColldouble{0, 0, 0, 1, 0, 0, 0, 1, 0}),
      Attr::Owned(kAbsoluteAxis).WithQuality(VYRAttrInOut::kOutput).BornWith(kAxis, "AbsoluteAxis"),
      // No input, or each test of a view's state would visit all its geometry.
      Attr::OwnedList(kElements).WithQuality(VYRAttrInOut::kOutput), Attr::OwnedList(kExternalReferences),
      Attr::Owned(kSolveManager).WithQuality(VYRAttrInOut::kOutput).BornWith("SolveManager")}},
    {kCatalog, "SolveManager", {}, {Attr::Links(kConstraints)}},

    {kCatalog, "SketchElement"},
    {kCatalog, kGeometry, "SketchElement", {Attr::Boolean(kConstruction)}},
    {kCatalog, kAxis, kGeometry, {Attr::Boolean(kConstruction).Initially(1)}},
    {kCatalog, kPoint, kGeometry, {Attr::Reals(kCoordinates)}},
    {kCatalog, kControlPoint, kGeometry, {Attr::Boolean(kConstruction).Initially(1), Attr::Reals(kCoordinates)}},
    {kCatalog,
     kCurve,
     kGeometry,
     {Attr::Reals(kCurveData), Attr::Link(kStartPoint), Attr::Link(kEndPoint), Attr::OwnedList(kControlPoints)}},
    {kCatalog, kLine, kCurve},
    {kCatalog, kCircle, kCurve},
    {kCatalog, kEllipse, kCurve},
    {kCatalog, kPolyline, kCurve},
    {kCatalog, kSpline, kCurve},
    {kCatalog, kImportedCurve, kCurve, {Attr::Link(kSource)}},

    // Extensions are registered on these, but the factory makes none.
    {kCatalog, "2DParabola", kCurve},
    {kCatalog, "2DHyperbola", kCurve},
    {kCatalog, "2DConicCurve", kCurve},
    {kCatalog, "2DOffsetCurve", kCurve},
    {kCatalog, "2DConnectCurve", kCurve},
    {kCatalog, "2DFrozenSpline", kCurve},
};

}  // namespace
