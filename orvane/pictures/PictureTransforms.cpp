// Moving a picture within its view, and giving it the placement of an exploded ditto.
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDftDittoVisu.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/math/VYRTolerances.h"
#include "host/system/VYRRegistration.h"
#include "orvane/pictures/PictureFrame.h"
#include "orvane/pictures/VYRIDrwPictureModel.h"
#include "orvane/support/VYRAssert.h"

namespace {
// Width in x and height in y, so that one product scales both.
VYRMathVector2D SizeOf(VYRIDrwImageBase& picture) {
  VYRMathVector2D size;
  picture.GetSize(size.x, size.y);
  return size;
}

// The image is never flipped: a mirrored picture covers the mirrored rectangle, from the other end of its bottom edge.
class VYREDrwPictureMove2D : public VYRIMove2D {
 public:
  HRESULT BeginMove() override { return S_OK; }
  HRESULT EndMove() override { return S_OK; }
  VYRListValVYRBaseUnknown_var GetMovedElements() override { return {}; }
  void Transform(const VYRMathTransformation2D& transformation) override { Move(transformation); }

 private:
  void Move(const VYRMathTransformation2D& transformation) {
    const VYRIDrwImageBase_var picture(this);
    const VYRIDibPicture_var orientation(this);
    VYR_REQUIRE_HANDLE(picture && orientation);
    const bool mirrors = transformation.IsMirroring();
    // The image of a unit vector along the bottom edge carries both results: its direction gives
    // the rotation, its length the scale. When mirrored, the edge is read from its other end,
    // hence the opposite vector.
    const VYRMathVector2D bottomEdge = transformation * (mirrors ? -VYRMathI2D : VYRMathI2D);
    // A transformation that shrinks the edge to nothing leaves no direction to take an angle from.
    VYR_REQUIRE(bottomEdge != VYRMathVector2D(), "");

    double angle = 0;
    orientation->GetAngle(angle);
    // Mirroring reverses the sense of rotation, so the old angle changes sign before the new
    // direction is added.
    angle = (mirrors ? -angle : angle) + VYRMathI2D.AngleTo(bottomEdge);
    orientation->SetAngle(angle);

    const VYRMathVector2D size = SizeOf(*picture) * bottomEdge.Norm();
    const double tolerance = GetDftTolerance(DrwToleranceType::kLength);
    // A size that would shrink to the tolerance or below is not stored, so the picture keeps its
    // last one; angle and position still change.
    if (size.x > tolerance && size.y > tolerance) picture->SetSize(size.x, size.y);

    VYRMathPoint2D position = transformation * PositionOf(*picture);
    // Uses the new angle and the scaled width. A picture 4 wide at (10, 0), mirrored in the y
    // axis, has its old corner at (-10, 0); stepping back by 4 gives (-14, 0), and it covers -14
    // to -10.
    if (mirrors) position -= size.x * VYRMathVector2D::FromDegrees(angle);
    picture->SetPosition(position.x, position.y);
    // Sent once, after angle, size and position are all set.
    VYRDfsVisuEventsToolbox::DispatchModify(this);
  }
};

// The picture takes the ditto's position and scale, and keeps its own angle.
class VYREDrwPictureEquivMatrixForExplode : public VYRIDftEquivMatrixForExplode {
 public:
  HRESULT BeginExplode() override { return S_OK; }
  HRESULT EndExplode() override { return S_OK; }

  HRESULT TransformForExplode(const VYRMathTransformation2D& placement) override {
    // Pictures of the first version keep their place and size, and this counts as success. An
    // element without a picture model goes on and is placed.
    if (const VYRIDrwPictureModel_var model(this); model && model->GetVersion() == kFirstPictureVersion) return S_OK;
    const VYRIDrwImageBase_var picture(this);
    VYR_REQUIRE_HANDLE(picture, E_UNEXPECTED);
    const VYRMathPoint2D position = placement * PositionOf(*picture);
    picture->SetPosition(position.x, position.y);
    // With a scale of 2, a picture of 30 by 20 becomes 60 by 40.
    const VYRMathVector2D size = SizeOf(*picture) * placement.GetScale();
    picture->SetSize(size.x, size.y);
    VYRDfsVisuEventsToolbox::DispatchModify(this);
    return S_OK;
  }
};

const VYRRegistration<VYREDrwPictureMove2D, VYRIMove2D> move{VYRClassKind::kCodeExtension, DfPicture};
// Embedded sites are registered here too, unlike for the move, so TransformForExplode must not
// insist on a picture model.
const VYRRegistration<VYREDrwPictureEquivMatrixForExplode, VYRIDftEquivMatrixForExplode> explode{
    VYRClassKind::kCodeExtension, {DfPicture, DfOleSite}};
}  // namespace
