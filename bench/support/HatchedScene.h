#pragma once

#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "orvane/fills/feature/VYRDrwAreaFillCompute_T4.h"
#include "tests/support/AreaScene.h"
#include "tests/support/VYRDrawingTest.h"

// The road from a seed to hatch lines, in the two stages that benchmarks time.
struct HatchedScene {
  static constexpr double kAngle = 45;
  static constexpr double kPitch = 1;

  // Draws the curves in a drawing of its own.
  explicit HatchedScene(const AreaScene& scene);

  bool Search();
  // Creates the fill on the area found, and builds its representation. False when that fails.
  bool Hatch();

  int CountHatchLines() const;
  double GetArea() const;

  VYRTestDrawing drawing;
  VYRListValVYRBaseUnknown_var curves;
  std::optional<VYRMathPoint2D> seed;
  VYRDrwAreaFillCompute_T4 compute;
  VYRIDrwAreaFill_var fill;
};
