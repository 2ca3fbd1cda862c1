/*
 * Reads the axis, the surface type and the axial extent of a turned face. The constructor runs
 * Extract on its annotable, and a later Extract replaces what was read. Whether the axis segment
 * is set tells the other methods if a turned face was found.
 */
#include "host/projection/geometry/VYRAnnWire.h"

#include "host/solid/geometry/VYRAxialSurface.h"
#include "host/solid/topology/VYRCell.h"

VYRAnnSurfEval::VYRAnnSurfEval(const VYRCell_var& cell, const VYRAnnConfiguration& configuration)
    : VYRAnnValue(configuration) {
  if (const VYRFace_var face = cell) support_ = face->GetSurface()->GetSupport();
}

VYRAnnSurfType VYRAnnSurfEval::GetSurfType() const {
  if (support_.Answers<VYRPlane>()) return VYRAnnSurfType::kPlane;
  if (support_.Answers<VYRCylinder>()) return VYRAnnSurfType::kCylinder;
  if (support_.Answers<VYRCone>()) return VYRAnnSurfType::kCone;
  if (support_.Answers<VYRSphere>()) return VYRAnnSurfType::kSphere;
  if (support_.Answers<VYRTorus>()) return VYRAnnSurfType::kTorus;
  if (support_.Answers<VYRRevolutionSurface>()) return VYRAnnSurfType::kRevolution;
  return VYRAnnSurfType::kNone;
}

VYRRevolutionSurface_var VYRAnnSurfEval::AsRevolution() const { return support_; }

VYRAnnWire::VYRAnnWire(const VYRMathPlane& viewPlane, const VYRAnnAnnotable* annotable) : viewPlane_(viewPlane) {
  if (annotable == nullptr) return;
  configuration_ = annotable->GetConfiguration();
  Extract(annotable->GetGeometry());
}

HRESULT VYRAnnWire::Extract(const VYRCell_var& cell) {
  const VYRAnnSurfEval evaluation(cell);
  const VYRAxialSurface_var surface = evaluation.GetSupport();
  // Nothing has been assigned yet, so a failed call keeps the former axis and type.
  if (!surface) return E_FAIL;
  surfaceType_ = evaluation.GetSurfType();
  axisSystem_ = surface->GetAxis();

  const auto& patch = std::get<VYRMathBox2D>(VYRFace_var(cell)->GetTrim());
  const VYRMathBox2D extent = surface->GetMeridian().Trimmed(patch.GetYMin(), patch.GetYMax()).Box();
  // The y of the meridian is the height along the axis. Where it spans no height, and for a torus,
  // the unit axis from the origin stands in for the segment.
  const bool spansItsFace = surfaceType_ != VYRAnnSurfType::kTorus && extent.GetHeight() > VYREpsilon;
  const VYRMathLine axis(axisSystem_.GetOrigin(), axisSystem_.GetThirdDirection());
  // A meridian between heights 5 and 30 gives a segment 25 long that starts 5 from the origin.
  axisSegment_ = spansItsFace ? VYRMathLine(axis.EvalPoint(extent.GetYMin()), axis.EvalPoint(extent.GetYMax())) : axis;
  return S_OK;
}

VYRAnnViewing VYRAnnWire::GetOrientation() {
  // A sphere does get a segment from Extract, but its direction says nothing about how the face
  // looks.
  if (!axisSegment_ || surfaceType_ == VYRAnnSurfType::kSphere) return VYRAnnViewing::kNoAxis;
  return VYRAnnOrienter::GetOrientation(viewPlane_.GetNormal(), axisSystem_.GetThirdDirection());
}

HRESULT VYRAnnWire::GetType(VYRAnnType& type, VYRAnnSurfType& surfaceType) {
  type = axisSegment_ ? VYRAnnType::kWire : VYRAnnType::kNone;
  surfaceType = surfaceType_;
  return S_OK;
}

HRESULT VYRAnnAxialWire::GetAxisLine(VYRAnnLine& line) const {
  if (!GetAxisSegment()) return E_FAIL;
  // The caller's line keeps its own configuration; on E_FAIL it is left untouched.
  line = VYRAnnLine(line.GetConfiguration(), *GetAxisSegment());
  return S_OK;
}
