// The drafting tolerances: one settable table and one scale factor for the whole process.
#pragma once

enum class DrwToleranceType {
  kExtent = 0,  // A large bound on coordinates, not a small distance.
  kLength = 1,
  kFit = 2,
  kCloseness = 3,
  kAngle = 4,
  kSpare = 5,
  kMinRatio = 6,
  kMaxRatio = 7,
};

// The extent, length, fit and spare tolerances are multiplied by the scale factor. An unknown type answers 0.
double GetDrwTolerance(DrwToleranceType type);
inline double GetDftTolerance(DrwToleranceType type) { return GetDrwTolerance(type); }
inline double LengthTolerance() { return GetDrwTolerance(DrwToleranceType::kLength); }

class VYRDrawingTolerances {
 public:
  static double GetSessionScaleFactor();
  // The setters refuse a value that is not positive and finite. A tolerance is given for the scale factor 1.
  static bool SetSessionScaleFactor(double factor);
  static bool SetTolerance(DrwToleranceType type, double value);
  static void Reset();
};

using VYRDftTolerances = VYRDrawingTolerances;

// The tolerances of the geometric modeller, which no scale factor changes.
struct VYRTolerance {
  double length = 0.001;
  double positionBound = 1e6;
};

constexpr VYRTolerance VYRGetDefaultTolerance() { return {}; }
