#pragma once

#include <vector>

#include "host/math/VYRMathTransformation.h"
#include "host/projection/hlr/SpaceCurve.h"

class VYRFace;

namespace hlr {

struct Silhouette {
  SpaceCurve curve;
  // Tells the silhouettes of one face apart, and stays the same when its dimensions change.
  int rank;
};

// The curves along which the lines of sight touch a face. `toView` is an isometry from its body into view space.
std::vector<Silhouette> FindSilhouettes(const VYRFace& face, const VYRMathTransformation& toView);

}  // namespace hlr
