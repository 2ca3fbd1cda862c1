// Splits a curve where a property of its points changes. Trimming, clipping and hiding are all this one operation.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "host/math/VYRBoxTree2D.h"
#include "host/projection/hlr/SpaceCurve.h"

namespace hlr {

struct Stretch {
  SpaceCurve curve;
  bool holds;
};

// Asks `property(parameter)` at the ascending samples and bisects between two that differ. Stretches come in order and
// alternate; one too short to draw takes the side of its neighbours, and a closed curve is not cut at its start.
std::vector<Stretch> Partition(const SpaceCurve& curve, std::span<const double> samples,
                               const std::function<bool(double)>& property);

using PointTest = std::function<bool(const VYRMathPoint&)>;

// The parts of a curve whose points pass a test.
std::vector<SpaceCurve> KeepWhere(const SpaceCurve& curve, std::span<const double> samples, const PointTest& test);
// The same with dense, even samples: enough for a half space or the trim of a face.
std::vector<SpaceCurve> KeepWhere(const SpaceCurve& curve, const PointTest& test);

// The lines of a view at which a property may change, as chords. They tell where a curve must be sampled so that no
// short stretch falls between two samples.
class Borders {
 public:
  struct Chord {
    VYRMathPoint2D start;
    VYRMathPoint2D end;
  };

  static void AppendChords(const SpaceCurve& curve, std::vector<Chord>& chords);
  explicit Borders(std::vector<Chord> chords);

  // A parameter near each end, and one between any two crossings of the curve with the borders.
  std::vector<double> SamplesOf(const SpaceCurve& curve) const;

 private:
  std::vector<Chord> chords_;
  VYRBoxTree2D index_;
};

}  // namespace hlr
