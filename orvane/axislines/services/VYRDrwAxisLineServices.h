#pragma once

#include <optional>
#include <string_view>

#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/features/VYRIContainer.h"
#include "host/math/VYRMathLine2D.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "orvane/support/VYRExport.h"

enum class VYRDrwAxisLineType { kAxisLine = 1, kCenterLine = 2, kThread = 3 };
enum class ReferenceRank { kFirst = 0, kSecond = 1 };

// Besides circles and points, kCenter reads ellipses and kLine reads lines.
enum class ElementDataKind { kCenter = 2, kLine = 3 };

// The radius that a point stands for.
inline constexpr double kPointReferenceRadius = 10;

// What an element or a reference gives a line to build on.
struct ReferenceGeometry {
  std::optional<VYRMathLine2D> line;
  std::optional<VYRMathPoint2D> center;
  std::optional<double> radius;
  // Minus the minor radius of an ellipse, whose line is its major half-axis.
  std::optional<double> secondaryExtent;
};

// Operations on axis lines and center lines for their factories and for the workbench. A line that is passed here is
// the segment between its parameters 0 and 1.
class VYR_EXPORT VYRDrwAxisLineServices {
 public:
  // The bisector of two lines, the segment between two points, or the perpendicular between a point and a line, always
  // from the first reference to the second. Any input may be null. Two lines are turned to run the way of their
  // bisector. The axis is left alone when there is none, or when it is no longer than the tolerance.
  static HRESULT ComputeAxisLinePointsWith2Ref(VYRMathLine2D* firstLine, VYRMathLine2D* secondLine,
                                               const VYRMathPoint2D* firstPoint, const VYRMathPoint2D* secondPoint,
                                               int version, std::optional<VYRMathLine2D>& axis);

  // Between the broken layout of the element's view and its full projection. They change nothing without a broken view.
  static HRESULT GetLineAfterBreak(const VYRBaseUnknown_var& element, VYRMathLine2D& line);
  static HRESULT GetLineBeforeBreak(const VYRBaseUnknown_var& element, VYRMathLine2D& line);
  static HRESULT GetPointBeforeBreak(const VYRBaseUnknown_var& element, VYRMathPoint2D& point);

  // Reads 2D geometry. A failure writes nothing.
  static HRESULT GetDatas(ElementDataKind kind, const VYRBaseUnknown_var& element, ReferenceGeometry& data);

  static HRESULT GetGeomDatas(const VYRBaseUnknown_var& line, VYRRawColldouble& values);
  static HRESULT IsIsolated(const VYRBaseUnknown_var& line, bool& isIsolated);
  static HRESULT IsOnlyBasedOn3D(const VYRBaseUnknown_var& line, bool& isOnly3D);
  // What a pick on the named piece of a center line or a thread would give.
  static HRESULT GetPathObject(std::u16string_view pickName, const VYRBaseUnknown_var& line, VYRIPathObject_var& path);

  // Stores a geometry, without build or event. E_FAIL without a centre or a positive radius.
  static HRESULT ModifyCenterLine(const VYRIDrwCenterLine_var& line, const std::optional<VYRMathPoint2D>& center,
                                  std::optional<double> radius, const VYRMathVector2D& direction = VYRMathI2D,
                                  double threadRadius = 0, double secondaryExtent = 0);
  // Both drop the direction reference of a center line, and then turn it: along a direction, or away from a point.
  // S_FALSE for an elliptical one, which is not turned.
  static HRESULT SetDirectionRef(const VYRBaseUnknown_var& line, const VYRMathDirection2D* direction);
  static HRESULT SetDirectionRef(const VYRBaseUnknown_var& line, const VYRMathPoint2D* point);

  // What a line stores for a selected element: a new connector for a generated item or a path, else the element. With
  // a technological result, the connector goes to that and not to the item's cell.
  // S_OK with a null reference: no line can be made. S_FALSE: go on with the geometry of the element.
  static HRESULT GetRealReference(VYRDrwAxisLineType type, const VYRBaseUnknown_var& element,
                                  const VYRIContainer_var& container, const VYRIView_var& view,
                                  VYRISpecObject_var& reference, ReferenceRank rank,
                                  const VYRISpecObject_var& result = nullptr);
  // The hole or thread result behind a generated circle, or else the feature that lists its thread.
  static HRESULT RetrieveFeature(const VYRIDrawItem_var& item, VYRISpecObject_var& feature);

 private:
  static HRESULT GetAnnAssociativity(const VYRBaseUnknown_var& element, const VYRIView_var& view,
                                     VYRAnnAssociativity& associativity);
};

// ComputeAxisLinePointsWith2Ref on what two references gave.
std::optional<VYRMathLine2D> ComputeAxisBetween(ReferenceGeometry first, ReferenceGeometry second, int version);
