#pragma once

#include <vector>

#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/system/VYRIUnknownList.h"
#include "tests/support/VYRDrawingTest.h"

// From one x to another, with the shifts of what lies before and after it.
struct BreakBand {
  double from;
  double to;
  double shiftBefore;
  double shiftAfter;
};

// Breaks the drawing's `view` along x. The bands are given from left to right.
inline void BreakAlongX(const VYRTestDrawing& drawing, const std::vector<BreakBand>& bands) {
  const VYRIGenerSpec_var spec = drawing.view->GetGenerativeSpec();
  const VYRIView_var profile = drawing.AddView();
  for (const BreakBand& band : bands) {
    const VYRISpecObject_var first = drawing.Line({band.from, -100}, {band.from, 100}, profile);
    const VYRISpecObject_var second = drawing.Line({band.to, -100}, {band.to, 100}, profile);
    spec->AddBreakView(profile, {2, 0}, {first}, {second});
    VYRIUnknownList_var zones;
    VYRIDrwBreakView_var(spec->GetBreakViewFeature())->GetBrokenLines(zones);
    VYRIDrwBrokenLines_var(zones->Items().back())->SetTranslation(band.shiftBefore, band.shiftAfter);
  }
}
