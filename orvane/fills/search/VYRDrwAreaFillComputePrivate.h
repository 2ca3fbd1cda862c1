#pragma once

#include <optional>
#include <vector>

#include "orvane/fills/search/CutList.h"
#include "orvane/fills/search/VYRDrwDisconnectEngine.h"

class VYRPathElement;
class VYRDrwConnectionList;

// The side of a curve on which a cell lies, looking the way that its parameter rises.
struct CurveSide {
  VYRBaseUnknown_var curve;
  bool isLeft = true;
};

// The search for a closed area among the curves of a view, and its answer: the cells that the curves enclose. It
// holds the curves until the next search. See docs/closed-area.md.
class VYRDrwAreaFillComputePrivate {
 public:
  // The pieces of a contour, in travel order. They live until the next search or recomputation.
  using Contour = std::vector<const VYRDrwBreakSegment*>;

  // An unknown tolerance type is reported, and every search then fails.
  explicit VYRDrwAreaFillComputePrivate(AFTolType toleranceType);

  // Axis lines and excluded generated items never bound a fill.
  static bool IsSupportedBoundaryCurve(const VYRBaseUnknown_var& element);
  static HRESULT GetSupportedCurve(const VYRPathElement* path, VYRBaseUnknown_var& curve);

  // Succeeds when a cell holds the seed or, without one, when there is any cell. The view is that of the last
  // supported curve; whatever else the list holds is passed over.
  HRESULT FindClosedArea(const VYRListValVYRBaseUnknown_var& curves, const std::optional<VYRMathPoint2D>& seed,
                         bool freezeOrder, int version);

  // Splits the plane again along these curves alone, as the rebuild of a fill on them will. The seed stays.
  HRESULT RecomputeOn(const VYRListValVYRBaseUnknown_var& curves);

  // The cell that holds the seed, or the last one without a seed; -1 on failure.
  HRESULT FindAreaCell(int& index, bool checkClosed);

  int GetDisconnectCellCount() const;
  // The outer contour, then the holes; none for an index out of range.
  std::vector<Contour> GetContours(int cell) const;
  // One for each piece of the outer contour; none for an index out of range.
  std::vector<CurveSide> GetOuterSides(int cell) const;

  // Reports a use of the answer before any search has succeeded.
  bool CheckComputed() const;
  AFTolType GetToleranceType() const { return toleranceType_; }
  const std::optional<VYRMathPoint2D>& GetSeed() const { return seed_; }
  const VYRIView_var& GetView() const { return view_; }

 private:
  struct Attempt {
    bool freezeOrder;
    int version;
    bool preselect;
    bool refine = false;
  };

  HRESULT ValidateBoundaryCurves(VYRListValVYRBaseUnknown_var& curves);
  BoundaryCurves ReadCurves(const VYRListValVYRBaseUnknown_var& curves);
  HRESULT TryAttempts(const BoundaryCurves& curves, bool freezeOrder, int version);
  // One attempt: `selected` starts as the curves and keeps those that the attempt keeps.
  HRESULT SearchAmong(const BoundaryCurves& curves, Attempt& attempt, BoundaryCurves& selected);
  BoundaryCurves FindCurvesMissedByThePixels(const BoundaryCurves& curves, const BoundaryCurves& selected);
  bool ReachesInto(const BoundaryCurve& curve, std::span<const Contour> contours);
  void ClearComputation();
  std::optional<VYRSkinCell> FindSeedMarker(const VYRDisconnectCell& cell) const;

  HRESULT DisconnectCurves(BoundaryCurves& curves, Attempt& attempt);
  void BuildBreakSegments(const BoundaryCurves& curves, const std::vector<CutList>& cuts);
  void AddBreakSegment(const BoundaryCurve& curve, double from, double to);
  void AddSkinCellsAndConnections(const SearchContext& context, const BoundaryCurves& curves,
                                  const std::vector<CutList>& cuts);
  void AddConnections(const VYRDrwConnectionList& connections);

  AFTolType toleranceType_;
  bool isComputed_ = false;
  std::optional<VYRMathPoint2D> seed_;
  VYRIView_var view_;
  // Each of these points into the ones above it.
  std::vector<BoundaryCurve> curves_;
  std::vector<VYRDrwBreakSegment> breakSegments_;
  std::optional<VYRDrwBreakSegment> seedMarker_;
  std::optional<VYRDrwDisconnectEngine> engine_;
};
