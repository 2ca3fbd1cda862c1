/*
 * Works out how a placed face lies to a view and which line or circle stands for it there.
 * CheckOrientation and ProjectCell both reach AspectOf, which chooses by the support of the face's
 * surface: a plane may give its trace, a turned surface a circle or its axis. Directions are
 * compared in GetOrientation alone, under the drawing's angle tolerance. Faces and edges are read
 * in the coordinates of their body, so the placement, or its inverse, is applied before anything
 * becomes a 2D curve on the view plane.
 */
#include "host/projection/geometry/VYRAnnAnnotable.h"

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/VYRAnnViewContAccessTool.h"
#include "host/projection/geometry/VYRAnnWire.h"
#include "host/projection/view/ViewPlane.h"
#include "host/solid/geometry/VYRAxialSurface.h"
#include "host/solid/geometry/VYRGeoOperators.h"
#include "host/solid/topology/VYRCell.h"

namespace {

// How a placed face shows in a view.
struct Aspect {
  VYRAnnViewing viewing = VYRAnnViewing::kNoAxis;
  // Empty when the face shows neither as a line nor as a circle, as an oblique one does.
  std::optional<VYRCurve2D> curve;
};

// The normal of a plane counts as its axis.
Aspect AspectOfPlane(const VYRFace& face, const VYRPlane& plane, const VYRMathTransformation& placement,
                     const VYRMathPlane& viewPlane) {
  const VYRMathPlane frame = plane.GetFrame();
  const VYRMathVector normal = placement * frame.GetNormal();
  const VYRAnnViewing viewing = VYRAnnOrienter::GetOrientation(viewPlane.GetNormal(), normal);
  // A plane that faces the view has kAxisAlongView but no curve: only one seen edge on has a
  // trace.
  if (viewing != VYRAnnViewing::kAxisAsLine) return {viewing, std::nullopt};

  // The trace is as long as the outline is wide, which a plane turned along the trace measures.
  const VYRMathVector along = viewPlane.GetNormal().Cross(normal).Normalized();
  // The edges are in body coordinates, so the gauge is taken there; a placement without an inverse
  // counts as the identity.
  const VYRMathTransformation toBody = placement.Inverse().value_or(VYRMathTransformation());
  // The gauge holds the trace direction as its x and the view normal as its y, so x alone measures
  // the width. Edges that reach from x = -5 to x = 35 give a trace 40 long.
  const VYRMathPlane gauge = toBody * VYRMathPlane(placement * frame.GetOrigin(), along, viewPlane.GetNormal());
  VYRMathBox2D extent;
  // Whole edge curves are measured rather than their vertices, so a round outline counts with its
  // full width.
  for (const VYREdge_var& edge : face.GetEdges()) extent.AddInside(VYRProjectOnPlane(*edge->GetCurve(), gauge).Box());
  if (extent.IsEmpty()) return {viewing, std::nullopt};
  // A y of 0 will do, because y runs along the view normal and is lost in the projection.
  const auto end = [&](double reach) { return viewPlane.Project(placement * gauge.EvalPoint({reach, 0.0})); };
  return {viewing, VYRCurve2D::Line(end(extent.GetXMin()), end(extent.GetXMax()))};
}

Aspect AspectOfTurned(const VYRFace_var& face, const VYRAxialSurface& surface, const VYRMathTransformation& placement,
                      const VYRMathPlane& viewPlane) {
  const VYRMathPoint2D center = viewPlane.Project(placement * surface.GetAxis().GetOrigin());
  // A sphere comes before the axis test because it shows the same circle from every direction. The
  // circle is the full one, even when the face covers only a part of the sphere.
  if (const auto* sphere = dynamic_cast<const VYRSphere*>(&surface)) {
    return {VYRAnnViewing::kNoAxis, VYRCurve2D::Circle(center, sphere->GetRadius())};
  }
  const VYRAnnViewing viewing =
      VYRAnnOrienter::GetOrientation(viewPlane.GetNormal(), placement * surface.GetAxis().GetThirdDirection());
  if (viewing == VYRAnnViewing::kAxisAlongView) {
    // The trim of a turned face must be a box whose y is the parameter of the meridian; std::get
    // throws on any other kind.
    const auto& patch = std::get<VYRMathBox2D>(face->GetTrim());
    // The x of the meridian is the distance from the axis, so the largest x within the trim is the
    // outline's radius. A cone trimmed between radii 5 and 8 gives 8.
    const double radius = surface.GetMeridian().Trimmed(patch.GetYMin(), patch.GetYMax()).Box().GetXMax();
    return {viewing, VYRCurve2D::Circle(center, radius)};
  }
  if (viewing != VYRAnnViewing::kAxisAsLine) return {viewing, std::nullopt};
  // Without an annotable the wire starts empty, and Extract then fills it in body coordinates;
  // hence the placement below. Its result needs no check, since AspectOf has already made the same
  // test for an axial support.
  VYRAnnAxialWire wire(viewPlane, nullptr);
  VYRAnnLine axis;
  wire.Extract(face);
  wire.GetAxisLine(axis);
  return {viewing, VYRCurve2D::Line(viewPlane.Project(placement * axis.AsLine().GetOrigin()),
                                    viewPlane.Project(placement * axis.AsLine().GetEnd()))};
}

Aspect AspectOf(const VYRFace_var& face, const VYRMathTransformation& placement, const VYRMathPlane& viewPlane) {
  const VYRSurface_var support = face->GetSurface()->GetSupport();
  if (const VYRPlane_var plane = support) return AspectOfPlane(*face, *plane, placement, viewPlane);
  if (const VYRAxialSurface_var turned = support) return AspectOfTurned(face, *turned, placement, viewPlane);
  // Any other support has no axis and no curve.
  return {};
}

}  // namespace

VYRAnnAnnotable::VYRAnnAnnotable(const VYRIView_var& view, const VYRBaseUnknown_var& geometry,
                                 const VYRAnnConfiguration& configuration)
    : VYRAnnValue(configuration), view_(view), geometry_(geometry) {}

VYRAnn3DType VYRAnnAnnotable::Get3DType() const {
  return geometry_.Answers<VYRFace>() ? VYRAnn3DType::kFace : VYRAnn3DType::kNone;
}

VYRAnnSurfType VYRAnnAnnotable::GetSurfType() const { return VYRAnnSurfEval(geometry_).GetSurfType(); }

void VYRAnn3D2DSelection::FormatReliantData() {
  // Geometry that is no generated item leaves the associativity as it was; otherwise a fresh one
  // replaces it whole.
  const VYRIDrawItem_var item = GetGeometry();
  if (!item) return;
  VYRAnnAssociativity associativity;
  associativity.isOnGeneratedGeometry = true;
  associativity.silhouetteRank = item->GetSilhouetteRank();
  SetAssociativity(associativity);
}

VYRAnnViewing VYRAnnOrienter::GetOrientation(const VYRMathVector& viewNormal, const VYRMathVector& axis) {
  const double tolerance = GetDrwTolerance(DrwToleranceType::kAngle);
  if (viewNormal.IsParallel(axis, tolerance)) return VYRAnnViewing::kAxisAlongView;
  return viewNormal.IsOrthogonal(axis, tolerance) ? VYRAnnViewing::kAxisAsLine : VYRAnnViewing::kOblique;
}

HRESULT VYRAnnCanonicityTool::CheckOrientation(const VYRFace_var& face, const VYRIDrawItem_var& item, Mode mode,
                                               VYRAnnViewing& viewing, VYRAnnSurfType& surfaceType,
                                               std::optional<VYRAnn2DGeometry>& geometry) {
  // Cleared before the first return, so that geometry is set only together with S_OK. On
  // E_INVALIDARG the viewing and the surface type keep what the caller passed.
  geometry.reset();
  if (!face || !item) return E_INVALIDARG;
  const VYRMathPlane viewPlane = GetViewPlane(GetViewOf(item));
  const Aspect aspect = AspectOf(face, VYRAnnViewContAccessTool::GetASMTransfo(item), viewPlane);
  const VYRAnnSurfType actualType = VYRAnnSurfEval(face).GetSurfType();
  // Must come before the two assignments below, which overwrite the caller's wishes with the
  // findings. When a cylinder wanted as kAxisAsLine is seen end on, kMatch answers S_FALSE and
  // writes kAxisAlongView, while kClassify answers S_OK with the circle. A caller that tests
  // several faces must therefore set both again before each call.
  const bool matches = (viewing == VYRAnnViewing::kNoAxis || viewing == aspect.viewing) &&
                       (surfaceType == VYRAnnSurfType::kNone || surfaceType == actualType);
  viewing = aspect.viewing;
  surfaceType = actualType;
  if (!aspect.curve || (mode == Mode::kMatch && !matches)) return S_FALSE;
  geometry = VYRAnnCurve2D(*aspect.curve, viewPlane);
  return S_OK;
}

VYRAnn2DGeometry VYRAnnCanonicityTool::ProjectCell(const VYRCell_var& cell, const VYRMathTransformation& placement,
                                                   const VYRMathPlane& viewPlane) {
  if (const VYRVertex_var vertex = cell) return VYRAnnPoint2D(viewPlane.Project(placement * vertex->GetMathPoint()));
  if (const VYREdge_var edge = cell) {
    const VYRMathTransformation toBody = placement.Inverse().value_or(VYRMathTransformation());
    // The view plane is moved into the body, which spares moving the edge's curve.
    const VYRCurve2D curve = VYRProjectOnPlane(*edge->GetCurve(), toBody * viewPlane);
    // An edge that runs along the line of sight shrinks to a point and is given as one.
    if (curve.Length() < VYREpsilon) return VYRAnnPoint2D(curve.StartPoint());
    return VYRAnnCurve2D(curve, viewPlane);
  }
  const VYRFace_var face = cell;
  // A cell that is null, or a face without a curve, ends as empty geometry.
  const std::optional<VYRCurve2D> curve = face ? AspectOf(face, placement, viewPlane).curve : std::nullopt;
  return curve ? VYRAnn2DGeometry(VYRAnnCurve2D(*curve, viewPlane)) : VYRAnn2DGeometry();
}
