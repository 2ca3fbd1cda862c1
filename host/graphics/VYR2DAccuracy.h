// The user's setting of how closely chords follow the 2D curves that they stand for.
#pragma once

enum class AccuracyMode { kProportional = 0, kFixed = 1 };

struct VYR2DAccuracy {
  AccuracyMode mode = AccuracyMode::kFixed;
  double fixed = 0.02;        // A length, before the session scale factor.
  double proportional = 0.2;  // A percentage of the size of the curve.
};

AccuracyMode VYRGet2DAccuracyMode();
double VYRGet2DFixedAccuracy();
double VYRGet2DProportionnalAccuracy();

// Holds to the end of the session. Refuses values that are not positive and finite.
bool VYRSet2DAccuracy(const VYR2DAccuracy& accuracy);
