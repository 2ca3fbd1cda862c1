// A path can be chosen as the reference of an annotation. It answers as the piece that was picked.

#include "host/annotation/interfaces/VYRDrwMarkupableExt.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/system/VYRRegistration.h"

namespace {

using Points = std::vector<VYRMathPoint2D>;
using Directions = std::vector<VYRMathDirection2D>;

// Of all the objects on the path, the first one in the list is the piece. A path that cannot give
// its objects yields null.
VYRBaseUnknown_var PieceOf(const VYRIPathObject_var& path) {
  VYRIUnknownList_var objects;
  return SUCCEEDED(path->GetObjects(objects)) ? objects->Item(0) : nullptr;
}

// The condition under which a path takes on an interface. It asks the piece, so a path offers only
// what its piece can do.
template <class Interface>
bool PieceAnswers(const VYRBaseUnknown& path) {
  return PieceOf(&path).template Answers<Interface>();
}

// Passes each question on with its arguments and result unchanged. The piece is looked up anew at
// every call and not kept, so the answer follows the path if its objects change.
class PathMarkupable final : public VYRDrwMarkupableExt {
 public:
  HRESULT ComputeLocalPoint(VYRMathPoint2D& localPoint, double& offset, const VYRMathPoint2D& viewPoint,
                            VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode, bool keepWithinLimits,
                            int version) override {
    return Piece()->ComputeLocalPoint(localPoint, offset, viewPoint, behavior, mode, keepWithinLimits, version);
  }

  HRESULT ComputeViewPoint(VYRMathPoint2D& viewPoint, const VYRMathPoint2D& localPoint, double offset,
                           VYRAssPositioningBehavior behavior, VYRAssProjectingMode mode, int version) override {
    return Piece()->ComputeViewPoint(viewPoint, localPoint, offset, behavior, mode, version);
  }

  HRESULT ComputeHotPoints(int version, Points& hotPoints) override {
    return Piece()->ComputeHotPoints(version, hotPoints);
  }

 private:
  // The result is used without a test for null; the condition given at registration is what
  // ensures that the piece has the interface.
  VYRIDrwMarkupable_var Piece() const { return PieceOf(this); }
};

// Works as PathMarkupable does, for directions.
class PathOrientable final : public VYRIDrwOrientable {
 public:
  int ComputeDirectionThroughPoint(const VYRMathPoint2D& point, double radians, Points& points,
                                   Directions& directions) override {
    return Piece()->ComputeDirectionThroughPoint(point, radians, points, directions);
  }

  int ComputeDirections(const VYRMathPoint2D& origin, double degrees, Points& points, Directions& directions,
                        VYRAssProjectingMode mode, int version) override {
    return Piece()->ComputeDirections(origin, degrees, points, directions, mode, version);
  }

  int ComputeDirectionAtAngle(double angle, Points& points, Directions& directions) override {
    return Piece()->ComputeDirectionAtAngle(angle, points, directions);
  }

 private:
  VYRIDrwOrientable_var Piece() const { return PieceOf(this); }
};

// The two interfaces are registered with separate conditions, so a path whose piece can be marked
// but not oriented answers to the first alone. An adapter registered without its condition would
// be offered for pieces that cannot serve it.
const VYRRegistration<PathMarkupable, VYRIDrwMarkupable> markupable{VYRClassKind::kCodeExtension, "VYRPathObject",
                                                                    &PieceAnswers<VYRIDrwMarkupable>};
const VYRRegistration<PathOrientable, VYRIDrwOrientable> orientable{VYRClassKind::kCodeExtension, "VYRPathObject",
                                                                    &PieceAnswers<VYRIDrwOrientable>};

}  // namespace
