#pragma once

// Reads the canonical geometry of the faces and surfaces of a part. A null placement is the identity.

#include <optional>

#include "host/drawing/interfaces/VYRDraftingHandles.h"
#include "host/math/VYRMathTransformation.h"
#include "host/solid/geometry/VYRAxialSurface.h"
#include "host/solid/interfaces/VYRIBRepAccess.h"
#include "host/system/VYRStatus.h"
#include "orvane/support/VYRExport.h"

// How a plane, or the axis of a turned face, lies against the view plane.
enum class DrwOrientation { kParallel = 0, kPerpendicular = 1, kOblique = 2 };

enum class AxisSurfaceKind { kNone = 0, kCylinder = 1, kCone = 2, kSphere = 3, kTorus = 4, kRevolution = 5 };

// The axis system of a turned surface, with its radius (the larger of a cone, the major of a torus, 0 for a surface of
// revolution) and its sweep in radians. The origin of a cylinder or cone is moved along the axis by half the length.
// S_FALSE, no axis and both values 0 for another or a degenerate surface; the kind tells the class all the same.
VYR_EXPORT HRESULT GetAxis(const VYRGeometry_var& geometry, std::optional<VYRMathAxis>& axis, double& radius,
                           double& sweep, AxisSurfaceKind* kind);
VYR_EXPORT HRESULT GetAxis(const VYRFace_var& face, std::optional<VYRMathAxis>& axis, double& radius, double& sweep);
// The origin and direction of that axis. Without one, the first form leaves both alone and the second clears them.
VYR_EXPORT void GetAxis(const VYRGeometry_var& geometry, std::optional<VYRMathPoint>& origin,
                        std::optional<VYRMathVector>& direction, AxisSurfaceKind* kind);
VYR_EXPORT void GetAxis(const VYRFace_var& face, std::optional<VYRMathPoint>& origin,
                        std::optional<VYRMathVector>& direction, AxisSurfaceKind* kind);

// The surface's own axis, unmoved. E_FAIL for a geometry that is not a turned surface.
VYR_EXPORT HRESULT GetAxisForProjection(const VYRGeometry_var& geometry, VYRMathPoint& origin,
                                        VYRMathVector& direction);

// Null for a face of another kind.
VYR_EXPORT VYRCylinder_var GetCylinder(const VYRFace_var& face);
VYR_EXPORT VYRPlane_var GetPlane(const VYRFace_var& face);

// Only planes, cylinders and cones are classified; every other face counts as oblique.
VYR_EXPORT DrwOrientation GetOrientationInView(const VYRIView_var& view, const VYRFace_var& face,
                                               const VYRMathTransformation* placement);

// The origin and direction of a face's axis in the active view; none without an axis or an active drawing.
VYR_EXPORT void GetProjectedCenter(const VYRFace_var& face, std::optional<VYRMathPoint2D>& center,
                                   std::optional<VYRMathVector2D>& direction, const VYRMathTransformation* placement);

// A new feature for a face of the part that the active view shows, or null.
VYR_EXPORT VYRIMfBRepFeature_var GetFeatureFromFace(const VYRFace_var& face);
