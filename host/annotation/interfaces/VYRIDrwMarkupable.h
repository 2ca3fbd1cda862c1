#pragma once

// What the associative features ask of the element that an annotation rests on.

#include <vector>

#include "host/drawing/interfaces/elements/VYRIDrwAssociative.h"
#include "host/math/VYRMathPoint.h"
#include "host/math/VYRMathPoint2D.h"

// Turns an anchor into data that keep their meaning when the element changes, and back. The local point is also read:
// with `keepWithinLimits`, an anchor that was within the ends of the element stays within them. The version is the
// model version of the feature that asks.
struct VYRIDrwMarkupable : virtual VYRBaseUnknown {
  virtual HRESULT ComputeReferenceData(VYRMathPoint2D& localPoint, double& shift, double& tangentDelta,
                                       const VYRMathPoint2D& viewPoint, VYRAssPositioningBehavior behavior,
                                       VYRAssProjectingMode mode, bool keepWithinLimits, int version) = 0;
  virtual HRESULT ComputeLocalPoint(VYRMathPoint2D& localPoint, double& offset, const VYRMathPoint2D& viewPoint,
                                    VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode,
                                    bool keepWithinLimits, int version) = 0;
  virtual HRESULT ComputeViewPointFromReferenceData(VYRMathPoint2D& viewPoint, const VYRMathPoint2D& localPoint,
                                                    double shift, double tangentDelta,
                                                    VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode,
                                                    int version) = 0;
  virtual HRESULT ComputeViewPoint(VYRMathPoint2D& viewPoint, const VYRMathPoint2D& localPoint, double offset,
                                   VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode, int version) = 0;

  // The points to which an anchor can snap.
  virtual HRESULT ComputeHotPoints(int version, std::vector<VYRMathPoint2D>& hotPoints) = 0;
  virtual HRESULT GetHotPoints(std::vector<VYRMathPoint2D>& hotPoints) = 0;

  virtual HRESULT GetTechnoObject(VYRBaseUnknown_var& object) = 0;
  // Proposes the places of a note for a picked point. An output that is not wanted is null.
  virtual HRESULT GetTextAndLeaderPositions(VYRMathPoint2D* text, VYRMathPoint2D* leader,
                                            const VYRMathPoint2D* point) = 0;
};

// Finds the point and the direction that an element gives an annotation. Each operation appends the result point, then
// perhaps the two ends of the segment that it lies on, and a direction.
struct VYRIDrwOrientable : virtual VYRBaseUnknown {
  // The answers of each operation: no point, a point, or a point that lies beyond the ends of the element.
  static constexpr int kNotFound = 0;
  static constexpr int kFound = 1;
  static constexpr int kFoundBeyondEnds = 2;

  virtual int ComputeDirectionThroughPoint(const VYRMathPoint2D& point, double radians,
                                           std::vector<VYRMathPoint2D>& points,
                                           std::vector<VYRMathDirection2D>& directions) = 0;
  virtual int ComputeDirections(const VYRMathPoint2D& origin, double degrees, std::vector<VYRMathPoint2D>& points,
                                std::vector<VYRMathDirection2D>& directions, VYRAssProjectingMode mode,
                                int version) = 0;
  virtual int ComputeDirectionAtAngle(double angle, std::vector<VYRMathPoint2D>& points,
                                      std::vector<VYRMathDirection2D>& directions) = 0;
};

// The same in space, for associative features whose "Type3D" is set.
struct VYRIAnnMarkupable3D : virtual VYRBaseUnknown {
  virtual HRESULT UpdateReferenceData3D(VYRMathPoint& localPoint, double& shift, double& tangentDelta,
                                        const VYRMathPoint& viewPoint, VYRAssPositioningBehavior behavior,
                                        VYRAssProjectingMode mode, bool keepWithinLimits, int version) = 0;
  virtual HRESULT ComputeReferenceData3D(VYRMathPoint& localPoint, double& shift, double& tangentDelta,
                                         const VYRMathPoint& viewPoint, VYRAssPositioningBehavior behavior,
                                         VYRAssProjectingMode mode, bool keepWithinLimits, int version) = 0;
  virtual HRESULT ComputeViewPoint3D(VYRMathPoint& viewPoint, const VYRMathPoint& localPoint, double shift,
                                     double tangentDelta, VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode,
                                     int version) = 0;
};
using VYRIAnnMarkupable3D_var = VYRHandle<VYRIAnnMarkupable3D>;

struct VYRIAnnOrientable3D : virtual VYRBaseUnknown {
  virtual HRESULT ComputeDirections3D(const VYRMathPoint& origin, double degrees, std::vector<VYRMathPoint>& points,
                                      std::vector<VYRMathVector>& directions, VYRAssProjectingMode mode,
                                      int version) = 0;
};
using VYRIAnnOrientable3D_var = VYRHandle<VYRIAnnOrientable3D>;

// An element that names the segment along which an annotation is oriented.
struct VYRIDrwExtensionLineSupport : virtual VYRBaseUnknown {
  virtual HRESULT GetExtensionLine2D(VYRMathPoint2D& start, VYRMathPoint2D& end) = 0;
  virtual HRESULT GetExtensionLine3D(VYRMathPoint& start, VYRMathPoint& end) = 0;
};
using VYRIDrwExtensionLineSupport_var = VYRHandle<VYRIDrwExtensionLineSupport>;
