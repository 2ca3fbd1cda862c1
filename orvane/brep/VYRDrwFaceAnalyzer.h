#pragma once

#include <memory>
#include <span>

#include "host/drawing/interfaces/VYRDraftingHandles.h"
#include "host/math/VYRMathLine2D.h"
#include "host/math/VYRMathTransformation.h"
#include "host/projection/geometry/VYRAnnAnnotable.h"
#include "orvane/brep/FaceAxis.h"
#include "orvane/support/VYRExport.h"

class VYRAnnCircle2D;
class VYRAnnWire2D;

// The face is not seen the way that a result needs, and the output is untouched. Mind that this is a SUCCESS code.
inline constexpr HRESULT kWrongFaceOrientation = 0x40202;

// Tells what a turned face looks like in a generated view. It keeps the first circle and the first axis that it finds,
// and shares them with its copies, so make a new one for each face and after each generation.
//
// A face that is no cylinder, cone, sphere, torus or surface of revolution has no result.
class VYR_EXPORT VYRDrwFaceAnalyzer {
 public:
  VYRDrwFaceAnalyzer() = default;
  // The transformation places the part in the product. It may be null, and otherwise must outlive the analyser. With
  // `unfold`, an axis follows its face in an aligned section.
  VYRDrwFaceAnalyzer(const VYRFace_var& face, const VYRMathPlane& viewPlane, const VYRIView_var& view,
                     const VYRIProduct_var& product, const VYRMathTransformation* transformation, bool unfold = false,
                     bool usesSecondConfiguration = false);

  VYRFace_var GetFace() const { return face_; }
  VYRMathPlane GetPlane() const { return viewPlane_; }

  // The circle of a sphere, or of a face seen along its axis. A radius or angle below the tolerance is written as 0,
  // with S_FALSE. The angle is the one that the items sweep, in radians; `recompute` lets a cylinder take in the other
  // faces of its surface.
  HRESULT GetCenter(VYRMathPoint2D& center);
  HRESULT GetRadius(double& radius);
  HRESULT GetAngle(double& angle, bool recompute = false);

  // Where the product places it.
  HRESULT GetAxis3D(VYRMathLine& axis);
  // The axis of a face seen from the side, over the extent of its items; S_FALSE when it is not to be drawn. The
  // version is that of the view's generation.
  HRESULT GetRelimitedAxis2D(VYRMathLine2D& axis, AxisVisibilityTest test, int version);

  // S_OK when the face has items and all are HIDDEN; otherwise E_FAIL.
  HRESULT GetShowMode();

  // Turns a tenth of a generation version into the level of the annotation modeller that goes with it.
  static void GetDraftInfraGenVersion(int& version);

 private:
  HRESULT GetCircle(VYRAnnCircle2D& circle, bool recompute);
  bool IsAxisSeenAsLine(int version);
  bool IsAxisParallelToAlignedProfileSegment(std::span<const VYRMathPoint> profile);
  HRESULT CheckCrossesView(const VYRMathLine2D& axis) const;

  VYRFace_var face_;
  VYRMathPlane viewPlane_;
  VYRIView_var view_;
  VYRIProduct_var product_;
  const VYRMathTransformation* transformation_ = nullptr;
  bool unfold_ = false;
  std::shared_ptr<VYRAnnWire2D> wireframe_;
  VYRAnnSurfType surfaceType_ = VYRAnnSurfType::kNone;
  VYRAnnViewing orientation_ = VYRAnnViewing::kNoAxis;
};
