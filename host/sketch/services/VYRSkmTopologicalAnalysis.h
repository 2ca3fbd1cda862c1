#pragma once

#include "host/sketch/interfaces/VYRISketch.h"

// Sorts the geometry of a sketch, as it is at construction, into domains. Curves are neighbours when their ends meet
// within the length tolerance.
//
// Each closed loop is a domain. All open chains, with the lone points, form a single one, so that a line that is
// attached to nothing is seen beside the others. These come in the order of their oldest curves, and the construction
// geometry is a last domain.
class VYRSkmTopologicalAnalysis {
 public:
  struct Domain {
    // Chain by chain, each from one end to the other in the sense of its oldest curve.
    VYRListValVYRI2DWFGeometry_var elements{};
    bool isClosed = false;
    bool isConstruction = false;
  };

  explicit VYRSkmTopologicalAnalysis(const VYRISketch_var& sketch);
  explicit VYRSkmTopologicalAnalysis(const VYRListValVYRI2DWFGeometry_var& elements);

  const std::vector<Domain>& GetDomains() const { return domains_; }

 private:
  std::vector<Domain> domains_;
};
