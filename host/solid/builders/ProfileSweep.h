#pragma once

#include "host/math/VYRMathAxis.h"
#include "host/solid/builders/VYRRevolveProfile.h"
#include "host/solid/topology/VYRBody.h"

// Turns the sides of a profile about an axis, and adds the cells that they sweep to a body's definition.
class ProfileSweep {
 public:
  using Side = VYRRevolveProfile::Side;

  // The sweep is in radians. A split sweep cuts each turned face into two halves on one surface.
  ProfileSweep(VYRBodyDefinition& body, const VYRMathAxis& axis, double sweep, bool isSplit);

  // The whole solid of a closed profile.
  void AddSolid(const VYRRevolveProfile& profile);

  // The pieces of it, for a caller whose chain starts and ends on faces that exist already. `materialOnLeft` is seen
  // along the side.
  void AddFaces(const Side& side, bool materialOnLeft);
  // The circle, or its arcs, that the point between two sides sweeps.
  void AddCorner(const Side& before, const Side& after);
  // The copies of a side at which its faces end.
  void AddMeridians(const Side& before, const Side& side, const Side& after);

 private:
  bool IsFullTurn() const { return stations_.back() == VYR2PI; }
  std::size_t CountPieces() const { return stations_.size() - 1; }
  VYRMathPlane GetMeridianPlane(std::size_t station) const;
  VYRMathPlane GetParallelPlane(double height) const;

  VYRTopologyId NamePiece(const VYRTopologyId& whole, std::size_t piece) const;
  VYRTopologyId NameFace(const Side& side, std::size_t piece) const;
  VYRTopologyId NameStation(const VYRTopologyId& whole, std::size_t station) const;
  VYRTopologyId NameVertex(const Side& before, const Side& after, std::size_t station) const;

  void AddFlatFace(const Side& side, bool materialOnLeft);
  void AddCaps(const VYRRevolveProfile& profile);
  VYRCurve_var MakeMeridian(const Side& side, std::size_t station) const;

  VYRBodyDefinition& body_;
  VYRMathAxis axis_;
  // The angles at which pieces start and end.
  std::vector<double> stations_;
};
