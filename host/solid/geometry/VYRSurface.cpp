#include "host/solid/geometry/VYRSurface.h"

#include "host/sketch/geometry/VYRCurve2D.h"

VYRMathBox VYRGetBoxInSpace(const VYRMathPlane& plane, const VYRCurve2D& curve) {
  // A coordinate of space grows along one direction of the plane: turn that direction onto x and read the 2D box.
  const auto extent = [&](const VYRMathVector& coordinate) {
    const VYRMathVector2D gradient = plane.Project(coordinate);
    const auto turn = VYRMathTransformation2D::Rotation(-gradient.GetPolarAngle());
    const VYRMathBox2D box = curve.Transformed(turn).Box();
    const double offset = coordinate.Dot(plane.GetOrigin().AsVector());
    return VYRParameterRange{offset + gradient.Norm() * box.GetXMin(), offset + gradient.Norm() * box.GetXMax()};
  };
  const VYRParameterRange x = extent(VYRMathI);
  const VYRParameterRange y = extent(VYRMathJ);
  const VYRParameterRange z = extent(VYRMathK);
  return {x.start, x.end, y.start, y.end, z.start, z.end};
}

std::vector<double> VYRPlane::Intersect(const VYRMathLine& line) const {
  const std::optional<double> parameter = frame_.Intersect(line);
  if (!parameter) return {};
  return {*parameter};
}
