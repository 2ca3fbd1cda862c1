/*
 * Classifies the surface under a face and reads its axis, radius and sweep, or its position
 * against a view. The face forms of GetAxis look up the support of the surface and pass it to the
 * geometry forms, which all end in the one that holds the rules for degenerate surfaces. Where a
 * placement is taken, it is applied before the comparison with a view or the conversion to it.
 * GetProjectedCenter and GetFeatureFromFace depend on what is active in the editor, not on a view
 * passed in.
 */
#include "orvane/brep/VYRPrtServices.h"

#include <cmath>

#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/toolboxes/VYRDftEditorToolbox.h"
#include "host/drawing/toolboxes/VYRDrwCoordConverter.h"
#include "host/solid/interfaces/VYRIPrtPart.h"
#include "host/solid/topology/VYRCell.h"
#include "orvane/support/VYRAssert.h"
#include "orvane/support/VYRDftGenEScaleServices.h"

namespace {

constexpr double kRightAngleInDegrees = 90.0;
constexpr double kDefaultDirectionTolerance = 1e-6;

// What GetAxis reads of one class of surface.
struct AxisReading {
  AxisSurfaceKind kind = AxisSurfaceKind::kNone;
  // Stays false for a surface of no listed kind and for a degenerate one; GetAxis then returns
  // S_FALSE without an axis.
  bool isUsable = false;
  double radius = 0;
  double originShift = 0;
};

AxisReading ReadCone(const VYRCone& cone) {
  const double length = cone.GetAxialLimits().Width();
  // The stored radius is the smaller one when the cone widens, so the growth over the length is
  // added: radius 10, length 20 and a tangent of 0.5 give 20. Otherwise the stored 10 is already
  // the larger one and is kept.
  const bool widens = cone.GetBaseAngle() > kRightAngleInDegrees;
  const double radius = cone.GetRadius() + (widens ? std::abs(length) * std::tan(cone.GetConeAngle()) : 0);
  return {AxisSurfaceKind::kCone, length != 0, radius, length / 2};
}

AxisReading ReadSurface(const VYRGeometry_var& geometry) {
  if (const VYRCylinder_var cylinder = geometry) {
    const double length = cylinder->GetAxialLimits().Width();
    return {AxisSurfaceKind::kCylinder, length != 0 && cylinder->GetRadius() != 0, cylinder->GetRadius(), length / 2};
  }
  if (const VYRCone_var cone = geometry) return ReadCone(*cone);
  if (const VYRSphere_var sphere = geometry) {
    return {AxisSurfaceKind::kSphere, sphere->GetRadius() != 0, sphere->GetRadius()};
  }
  if (const VYRTorus_var torus = geometry) {
    return {AxisSurfaceKind::kTorus, torus->GetMajorRadius() != 0, torus->GetMajorRadius()};
  }
  if (geometry.Answers<VYRRevolutionSurface>()) return {AxisSurfaceKind::kRevolution, true};
  return {};
}

// The surface that says what a face is, or null.
VYRGeometry_var SupportOf(const VYRFace_var& face) {
  const VYRSurface_var surface = face ? face->GetGeometry() : nullptr;
  if (!surface) return nullptr;
  const VYRSurface_var support = surface->GetSupport();
  return support ? support : surface;
}

template <class Surface>
VYRHandle<Surface> FindSurface(const VYRFace_var& face, const char* complaint) {
  if (!face) return nullptr;
  // The geometry itself is tried first, then the support of the face's surface; a support of
  // another kind converts to null without a complaint.
  if (const VYRHandle<Surface> surface = face->GetGeometry()) return surface;
  VYR_REQUIRE_PLAIN(face->GetSurface(), complaint, nullptr);
  return face->GetSurface()->GetSupport();
}

template <class Value>
Value Placed(const Value& value, const VYRMathTransformation* placement) {
  return placement != nullptr ? *placement * value : value;
}

// A direction is the normal of a plane or an axis; the caller says what it means that it lies in the view plane.
DrwOrientation Classify(const VYRMathVector& direction, const VYRMathPlane& viewPlane, DrwOrientation inPlane,
                        DrwOrientation alongView) {
  const double tolerance = VYRGenTolerance(DftGenToleranceType::kDirection, kDefaultDirectionTolerance);
  // The absolute value makes opposite directions equal. At a tolerance of 1e-6, a cosine of 0 is
  // in the plane, 1 is along the view and 0.7 is oblique. The bounds are not equally strict as
  // angles: the first allows about 0.000001 radians off the plane, the second about 0.0014 radians
  // off the normal.
  const double cosine = std::abs(viewPlane.GetNormal().Dot(direction.Normalized()));
  if (cosine <= tolerance) return inPlane;
  return cosine >= 1 - tolerance ? alongView : DrwOrientation::kOblique;
}

}  // namespace

HRESULT GetAxis(const VYRGeometry_var& geometry, std::optional<VYRMathAxis>& axis, double& radius, double& sweep,
                AxisSurfaceKind* kind) {
  const AxisReading reading = ReadSurface(geometry);
  if (kind != nullptr) *kind = reading.kind;
  if (!geometry) return E_FAIL;

  axis.reset();
  radius = 0;
  sweep = 0;
  const VYRAxialSurface_var surface = geometry;
  // The usable flag must be tested first: for a geometry that is not a turned surface, such as a
  // plane, the handle is null and may not be dereferenced.
  if (!reading.isUsable || surface->GetAngularLimits().Width() == 0) return S_FALSE;

  axis = surface->GetAxis();
  // A cylinder of length 20 whose axis starts at 0 gets its origin at 10; the shift is 0 for a
  // sphere, torus or surface of revolution.
  axis->SetOrigin(axis->GetOrigin() + axis->GetThirdDirection() * reading.originShift);
  radius = reading.radius;
  sweep = surface->GetAngularLimits().Width();
  return S_OK;
}

HRESULT GetAxis(const VYRFace_var& face, std::optional<VYRMathAxis>& axis, double& radius, double& sweep) {
  if (!face) return E_FAIL;
  // The clearing is needed here because a face without a surface makes the call below return
  // E_FAIL before it touches the axis.
  axis.reset();
  return GetAxis(SupportOf(face), axis, radius, sweep, nullptr);
}

void GetAxis(const VYRGeometry_var& geometry, std::optional<VYRMathPoint>& origin,
             std::optional<VYRMathVector>& direction, AxisSurfaceKind* kind) {
  std::optional<VYRMathAxis> axis;
  double radius = 0;
  double sweep = 0;
  GetAxis(geometry, axis, radius, sweep, kind);
  if (!axis) return;
  origin = axis->GetOrigin();
  direction = axis->GetThirdDirection();
}

void GetAxis(const VYRFace_var& face, std::optional<VYRMathPoint>& origin, std::optional<VYRMathVector>& direction,
             AxisSurfaceKind* kind) {
  origin.reset();
  direction.reset();
  if (const VYRGeometry_var support = SupportOf(face)) GetAxis(support, origin, direction, kind);
}

HRESULT GetAxisForProjection(const VYRGeometry_var& geometry, VYRMathPoint& origin, VYRMathVector& direction) {
  const VYRAxialSurface_var surface = geometry;
  if (!surface) return E_FAIL;
  // Nothing is checked for extent here, so a cylinder of length 0 still gives an axis, where
  // GetAxis would return S_FALSE.
  origin = surface->GetAxis().GetOrigin();
  direction = surface->GetAxis().GetThirdDirection();
  return S_OK;
}

VYRCylinder_var GetCylinder(const VYRFace_var& face) {
  return FindSurface<VYRCylinder>(face, ">> FATAL ERROR in GetCylinder, Invalide surface description.\n");
}

VYRPlane_var GetPlane(const VYRFace_var& face) {
  return FindSurface<VYRPlane>(face, ">> FATAL ERROR in GetPlane, Invalide surface description.\n");
}

DrwOrientation GetOrientationInView(const VYRIView_var& view, const VYRFace_var& face,
                                    const VYRMathTransformation* placement) {
  if (!face || !view) return DrwOrientation::kOblique;
  const VYRGeometry_var support = SupportOf(face);
  VYR_REQUIRE_PLAIN(support, ">> FATAL ERROR in GetOrientationInView, Invalid surface description.\n",
                    DrwOrientation::kOblique);
  const VYRIGenerSpec_var spec = view->GetGenerativeSpec();
  VYR_REQUIRE_PLAIN(spec, ">> FATAL ERROR in GetOrientationInView, Invalid GenView plane description.\n",
                    DrwOrientation::kOblique);

  if (support->IsATypeOf(GeometryClass::kPlane)) {
    // The two results are swapped against the case of an axis below: a normal along the view
    // direction means a parallel plane, while an axis along it means a cylinder or cone seen
    // end-on, which counts as perpendicular.
    const VYRMathVector normal = Placed(VYRPlane_var(support)->GetFrame().GetNormal(), placement);
    return Classify(normal, spec->GetProjectionPlane(), DrwOrientation::kPerpendicular, DrwOrientation::kParallel);
  }
  if (support->IsATypeOf(GeometryClass::kCylinder) || support->IsATypeOf(GeometryClass::kCone)) {
    const VYRMathVector axis = Placed(VYRElementarySurface_var(support)->GetAxis().GetThirdDirection(), placement);
    return Classify(axis, spec->GetProjectionPlane(), DrwOrientation::kParallel, DrwOrientation::kPerpendicular);
  }
  return DrwOrientation::kOblique;
}

void GetProjectedCenter(const VYRFace_var& face, std::optional<VYRMathPoint2D>& center,
                        std::optional<VYRMathVector2D>& direction, const VYRMathTransformation* placement) {
  center.reset();
  direction.reset();
  VYRMathPoint axisOrigin;
  VYRMathVector axisDirection;
  // The outputs are cleared beforehand, so an early return leaves both empty; a null face ends
  // here too, since its support is null.
  if (FAILED(GetAxisForProjection(SupportOf(face), axisOrigin, axisDirection))) return;

  VYRIDrawingServices_var drawing;
  VYRDftEditorToolbox::GetActiveWorkingForm(drawing);
  const std::optional<VYRDrwCoordConverter> converter = drawing ? drawing->GetCoordConverter() : std::nullopt;
  VYR_REQUIRE_PLAIN(converter, ">> FATAL ERROR in GetProjectedCenter, Bad converter.\n");
  center = converter->SpaceToView(Placed(axisOrigin, placement));
  direction = converter->SpaceToView(Placed(axisDirection, placement));
}

VYRIMfBRepFeature_var GetFeatureFromFace(const VYRFace_var& face) {
  VYRIView_var view;
  VYRDftEditorToolbox::GetActiveWorkingView(view);
  const VYRIPrtContainer_var container = view ? view->Get3DContainer() : nullptr;
  const VYRIBRepAccess_var access = VYRBRepDecode(face, container);
  // A face that cannot be decoded gives null quietly, whereas a container that is no feature
  // factory raises the complaint below.
  if (!access) return nullptr;

  const VYRIMfBRepFactory_var factory = container;
  VYR_REQUIRE_PLAIN(
      factory, ">> FATAL ERROR in GetFeatureFromFace(const VYRFace_var &), Unexpected QI result on part.\n", nullptr);
  return factory->CreateBRepFeature(access);
}
