// What the search, the feature and its services agree on: the tolerance of a fill and the versions of its algorithms.
#pragma once

enum class AFTolType { kCoarse = 0, kFine = 1 };

// As a fill stores them, for the session scale factor 1.
inline constexpr double kCoarseAreaFillTolerance = 0.02;
inline constexpr double kFineAreaFillTolerance = 0.001;

// The distance below which two boundary points are one. An unknown type is reported and counts as coarse.
double GetAreaFillTolerance(AFTolType type);

// The version that new fills and new searches get.
constexpr int GetAreaFillVersion() { return 5; }

// A fill keeps the behaviour of the version that made it.
constexpr bool ChecksContourContinuity(int version) { return version >= 1; }
constexpr bool FreezesPieceOrder(int version) { return version >= 1; }
constexpr bool AdoptsNeighbourCurves(int version) { return version >= 2; }
constexpr bool OrientsLoopsByArea(int version) { return version >= 2; }
constexpr bool DiscretisesByDisplayAccuracy(int version) { return version >= 3; }
constexpr bool SurvivesBrokenHoles(int version) { return version >= 4; }
constexpr bool OrdersPeriodicOverlaps(int version) { return version >= 5; }
