/*
 * Builds a 2D wireframe of a face once, in the constructor, and caches its surface type and
 * orientation, on which the later queries branch. Centre, radius and angle all go through one
 * circle query, while the drawn axis passes tests of orientation, fillet, length and view box in
 * turn. Without a wireframe, the circle and axis queries return something other than S_OK and
 * leave their outputs alone. The show mode needs no wireframe, since it asks the view for the
 * items of the face.
 */
#include "orvane/brep/VYRDrwFaceAnalyzer.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/math/VYRTolerances.h"
#include "host/solid/topology/VYRCell.h"
#include "host/system/VYRError.h"
#include "orvane/brep/FilletSurface.h"
#include "orvane/brep/VYRAnnWire2D.h"
#include "orvane/support/VYRAssert.h"
#include "orvane/support/VYRDftGenEScaleServices.h"

namespace {

constexpr int kTorusFilletAxisSinceVersion = 5019004;
constexpr double kDefaultParallelTolerance = 0.001;

// The behaviour came to each release with a later patch, hence the holes.
bool UnfoldsObliqueAxes(int version) {
  // Both bounded ranges are inclusive, and a version in a gap does not unfold: 5022004 passes,
  // 5022005 fails and 5022007 passes again.
  return version == 5022004 || (5022007 <= version && version <= 5022999) ||
         (5023005 <= version && version <= 5023999) || version >= 5024002;
}

VYRAnnConfiguration MakeConfiguration(const VYRIDftGenVersion_var& hlrView, bool usesSecondMode) {
  int level = VYRAnnConfiguration::kLatestLevel;
  if (hlrView) {
    level = GetGenerationVersion(hlrView) / 10;
    VYRDrwFaceAnalyzer::GetDraftInfraGenVersion(level);
  }
  return VYRAnnConfiguration(level, usesSecondMode ? 2 : 1, 0);
}

std::shared_ptr<VYRAnnWire2D> MakeWireframeOfKind(const VYRMathPlane& viewPlane, const VYRAnnAnnotable& annotable) {
  if (annotable.Get3DType() != VYRAnn3DType::kFace) return nullptr;
  switch (annotable.GetSurfType()) {
    case VYRAnnSurfType::kCylinder: return std::make_shared<VYRAnnWCyl2D>(viewPlane, &annotable);
    case VYRAnnSurfType::kCone: return std::make_shared<VYRAnnWCone2D>(viewPlane, &annotable);
    case VYRAnnSurfType::kSphere: return std::make_shared<VYRAnnWSphere2D>(viewPlane, &annotable);
    case VYRAnnSurfType::kTorus: return std::make_shared<VYRAnnWTorus2D>(viewPlane, &annotable);
    case VYRAnnSurfType::kRevolution: return std::make_shared<VYRAnnWRevol2D>(viewPlane, &annotable);
    default: return nullptr;
  }
}

std::shared_ptr<VYRAnnWire2D> CreateFaceWireframe2D(const VYRMathPlane& viewPlane, const VYRAnnAnnotable& annotable,
                                                    const VYRMathTransformation* transformation,
                                                    const VYRIProduct_var& product) {
  std::shared_ptr<VYRAnnWire2D> wireframe = MakeWireframeOfKind(viewPlane, annotable);
  if (!wireframe) return nullptr;
  wireframe->SetView(annotable.GetView());
  wireframe->SetTransformation(transformation);
  wireframe->SetProduct(product);
  return wireframe;
}

// The cutting line of the view's section if that is unfolded; otherwise no points.
std::vector<VYRMathPoint> GetAlignedProfile(const VYRIView_var& view) {
  const VYRIGenerSpec_var spec = view ? view->GetGenerativeSpec() : nullptr;
  const VYRISection_var section = spec ? spec->GetSectionFeature() : nullptr;
  std::vector<VYRMathPoint> points;
  bool isUnfolded = false;
  VYRMathVector viewingDirection;
  if (section) section->GetProfilePoints(points, isUnfolded, viewingDirection);
  // Points of a section that is not unfolded are dropped, so that the caller's test for three
  // points also covers views without an aligned section.
  if (!isUnfolded) points.clear();
  return points;
}

// In [0, pi/2].
double AngleBetweenLines(const VYRMathVector& first, const VYRMathVector& second) {
  // A line has no sense of direction, so an obtuse angle is measured again to the reversed vector:
  // 170 degrees gives 10.
  const double angle = first.GetAngleTo(second);
  return angle > VYRPIBY2 ? first.GetAngleTo(-second) : angle;
}

HRESULT WriteUnlessBelow(double tolerance, double value, double& output) {
  output = value < tolerance ? 0 : value;
  return value < tolerance ? S_FALSE : S_OK;
}

}  // namespace

VYRDrwFaceAnalyzer::VYRDrwFaceAnalyzer(const VYRFace_var& face, const VYRMathPlane& viewPlane, const VYRIView_var& view,
                                       const VYRIProduct_var& product, const VYRMathTransformation* transformation,
                                       bool unfold, bool usesSecondConfiguration) {
  VYR_REQUIRE_HANDLE(view);
  face_ = face;
  viewPlane_ = viewPlane;
  view_ = view;
  product_ = product;

  const VYRIHlrView_var hlrView = VYRGetHlrView(view);
  VYR_REQUIRE_HANDLE(hlrView);
  transformation_ = transformation;
  unfold_ = unfold;

  try {
    // If this throws, or the kind of surface has no wireframe, wireframe_ stays null and the type
    // and orientation keep their defaults kNone and kNoAxis, which make the queries refuse.
    const VYRAnnAnnotable annotable(view, face, MakeConfiguration(hlrView, usesSecondConfiguration));
    wireframe_ = CreateFaceWireframe2D(viewPlane, annotable, transformation, product);
  } catch (const VYRError&) {
    return;
  }
  if (!wireframe_) return;
  VYRAnnType type = VYRAnnType::kNone;
  wireframe_->GetWire().GetType(type, surfaceType_);
  orientation_ = wireframe_->GetWire().GetOrientation();
}

// The higher bound is tested first, because its values also satisfy the lower one. For example,
// 502300 becomes 602115 and then 62115, while 501900 is not replaced and becomes 51900.
void VYRDrwFaceAnalyzer::GetDraftInfraGenVersion(int& version) {
  // From release 21 on, the modeller's levels no longer follow the generation's.
  if (version >= 502500) {
    version = 602180;
  } else if (version >= 502100) {
    version = 602115;
  }
  // A level is written without the second digit of a version.
  std::string digits = std::to_string(version);
  digits.erase(1, 1);
  std::from_chars(digits.data(), digits.data() + digits.size(), version);
}

HRESULT VYRDrwFaceAnalyzer::GetCircle(VYRAnnCircle2D& circle, bool recompute) {
  if (!wireframe_) return E_FAIL;
  if (orientation_ != VYRAnnViewing::kAxisAlongView && surfaceType_ != VYRAnnSurfType::kSphere) {
    return kWrongFaceOrientation;
  }
  auto* cylinder = dynamic_cast<VYRAnnWCyl2D*>(wireframe_.get());
  return cylinder != nullptr ? cylinder->GetCircle2D(circle, recompute) : wireframe_->GetCircle2D(circle);
}

HRESULT VYRDrwFaceAnalyzer::GetCenter(VYRMathPoint2D& center) {
  VYRAnnCircle2D circle;
  // The test is against S_OK and not FAILED, since kWrongFaceOrientation counts as a success and
  // would let an unfilled circle through.
  if (const HRESULT status = GetCircle(circle, false); status != S_OK) return status;
  center = circle.GetCenter();
  return S_OK;
}

HRESULT VYRDrwFaceAnalyzer::GetRadius(double& radius) {
  VYRAnnCircle2D circle;
  if (const HRESULT status = GetCircle(circle, false); status != S_OK) return status;
  return WriteUnlessBelow(LengthTolerance(), circle.GetRadius(), radius);
}

HRESULT VYRDrwFaceAnalyzer::GetAngle(double& angle, bool recompute) {
  VYRAnnCircle2D circle;
  if (const HRESULT status = GetCircle(circle, recompute); status != S_OK) return status;
  return WriteUnlessBelow(VYRToRadians(GetDrwTolerance(DrwToleranceType::kAngle)), circle.GetSweptAngle(), angle);
}

HRESULT VYRDrwFaceAnalyzer::GetAxis3D(VYRMathLine& axis) {
  const std::optional<VYRMathLine> inPart = wireframe_ ? wireframe_->GetAxisInPart() : std::nullopt;
  if (!inPart) return E_FAIL;
  // The wireframe gives the axis in the part's own coordinates, so the placement is applied here,
  // and a null one leaves the axis as it is.
  axis = transformation_ != nullptr ? *transformation_ * *inPart : *inPart;
  return S_OK;
}

HRESULT VYRDrwFaceAnalyzer::GetRelimitedAxis2D(VYRMathLine2D& axis, AxisVisibilityTest test, int version) {
  if (!face_) return E_FAIL;
  // This test also protects wireframe_ below: the orientation leaves kNoAxis only after a
  // wireframe was built, so passing it means that the pointer is set.
  if (!IsAxisSeenAsLine(version)) return kWrongFaceOrientation;

  AxisVisibilityTest itemsTest = test;
  if (IsAFilletSurface(face_->GetGeometry())) {
    // Among fillets only a torus can give an axis, and only from 5019004 on; 5019003 still gives
    // E_FAIL.
    if (surfaceType_ != VYRAnnSurfType::kTorus || version < kTorusFilletAxisSinceVersion) return E_FAIL;
    // Only the test on the items is replaced. The caller's own value still decides at the end
    // whether the view box is checked.
    if (test != AxisVisibilityTest::kNone) itemsTest = AxisVisibilityTest::kCrossesBoxOffItsSides;
  }

  VYRAnnLine2D line;
  if (const HRESULT status = wireframe_->GetAxisLine2D(line, itemsTest, unfold_); status != S_OK) return status;
  // The axis is written before the last two checks, so a caller that gets S_FALSE from them still
  // receives the line.
  axis = line.AsLine();
  if (axis.GetScale() < LengthTolerance()) return S_FALSE;
  return test == AxisVisibilityTest::kNone ? S_OK : CheckCrossesView(axis);
}

bool VYRDrwFaceAnalyzer::IsAxisSeenAsLine(int version) {
  if (orientation_ == VYRAnnViewing::kAxisAsLine) return true;
  return orientation_ == VYRAnnViewing::kOblique && UnfoldsObliqueAxes(version) &&
         IsAxisParallelToAlignedProfileSegment(GetAlignedProfile(view_));
}

// Stored drawings rely on this ignoring the placement of the part, and the side to which the profile bends.
bool VYRDrwFaceAnalyzer::IsAxisParallelToAlignedProfileSegment(std::span<const VYRMathPoint> profile) {
  const std::optional<VYRMathLine> axis = wireframe_->GetAxisInPart();
  if (!axis || axis->GetLength() < LengthTolerance() || profile.size() < 3) return false;

  const double tolerance = VYRGenTolerance(DftGenToleranceType::kDirection, kDefaultParallelTolerance);
  const VYRMathVector firstSegment = profile[1] - profile[0];
  // The hinge runs through the origin of the view plane along the normal of the first two
  // segments, so turning about it swings the view plane as the cutting line bends.
  const VYRMathLine hinge(viewPlane_.GetOrigin(), firstSegment.Cross(profile[2] - profile[1]));
  for (std::size_t index = 0; index + 1 < profile.size(); ++index) {
    // Each bend is measured from the first segment, not from the one before. The first pass gives
    // 0 and so tests the view plane itself; a segment at 90 degrees tests it turned by 90 degrees.
    const double bend = AngleBetweenLines(firstSegment, profile[index + 1] - profile[index]);
    const VYRMathPlane segmentPlane = VYRMathTransformation(bend, hinge) * viewPlane_;
    const VYRMathVector shadow = segmentPlane.EvalVector(segmentPlane.Project(axis->GetDirection()));
    // An axis parallel to the plane has the direction of its projection: with a tolerance of
    // 0.001, a tilt of 0.0005 radians passes and 0.002 does not. The norm is tested first because
    // an axis square to the plane projects to a null vector, which has no direction.
    if (shadow.Norm() > VYREpsilon && AngleBetweenLines(shadow, axis->GetDirection()) < tolerance) return true;
  }
  return false;
}

HRESULT VYRDrwFaceAnalyzer::CheckCrossesView(const VYRMathLine2D& axis) const {
  const VYRIHlrView_var hlrView = VYRGetHlrView(view_);
  VYRMathBox2D box;
  if (!hlrView || FAILED(hlrView->GetBox2D(box))) return E_FAIL;
  return box.IsIntersecting(axis.GetOrigin(), axis.GetEnd()) ? S_OK : S_FALSE;
}

HRESULT VYRDrwFaceAnalyzer::GetShowMode() {
  const VYRIHlrView_var hlrView = VYRGetHlrView(view_);
  if (!hlrView) return E_FAIL;
  const VYRListValVYRIDrawItem items = hlrView->GetItemsOfFace(face_, product_);
  const auto isHidden = [](const VYRIDrawItem_var& item) {
    return item->GetKindLetter() == ItemKind::kHidden || item->GetKindLetter() == ItemKind::kNotDrawn;
  };
  // The test for no items is needed because all_of is true on an empty list. One visible item is
  // enough for E_FAIL, which a missing view also gives.
  return !items.IsEmpty() && std::ranges::all_of(items, isHidden) ? S_OK : E_FAIL;
}
