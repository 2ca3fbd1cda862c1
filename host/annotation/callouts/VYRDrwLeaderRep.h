#pragma once

#include "host/annotation/display/Strokes.h"

// The drawing rules that a leader asks for. This host draws both alike.
enum class LeaderRevision { kFirst = 0, kCurrent = 5 };

// A straight shaft with a head at its tip. A symbol other than the four known ones leaves the shaft bare.
class VYRDrwLeaderRep : public VYR2DCustomRep {
 public:
  VYRDrwLeaderRep(const VYRMathPoint2D& tip, const VYRMathPoint2D& tail, const ArrowHead& head,
                  LeaderRevision revision);

  LeaderRevision GetRevision() const { return revision_; }

 private:
  LeaderRevision revision_;
};
