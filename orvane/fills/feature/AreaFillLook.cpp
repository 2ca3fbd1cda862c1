/*
 * Supplies the default hatching, reads and sets pattern colours, and redraws the fills that show a
 * pattern. Both redraw functions walk the features that point to the pattern through
 * ForEachFillShowing and differ only in the step for each fill: a dispatched modification or a
 * direct change of the representation.
 */
#include "orvane/fills/feature/AreaFillLook.h"

#include "host/features/events/VYRModelEvents.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"

VYRHatchingPattern MakeDefaultHatching() {
  // The colour word is black with an opacity of 112.
  return VYRHatchingPattern(0, {{.offset = 0, .angle = 45, .pitch = 3, .lineType = 1, .thickness = 1, .color = 112}});
}

std::vector<std::uint32_t> ListPatternColors(const VYRPatternVisu* value) {
  if (const auto* dotting = VYRPatternAs<VYRDottingPattern>(value)) return {dotting->color};
  if (const auto* coloring = VYRPatternAs<VYRColoringPattern>(value)) return {coloring->color};
  std::vector<std::uint32_t> colors;
  if (const auto* hatching = VYRPatternAs<VYRHatchingPattern>(value)) {
    for (const VYRHatch& hatch : hatching->hatches) colors.push_back(hatch.color);
  }
  return colors;
}

// The interfaces are tried in turn and the first one answered takes the colour; a feature that
// answers none is left unchanged.
void SetPatternColor(const VYRBaseUnknown_var& pattern, std::uint32_t color) {
  if (const VYRIDrwHatchingPattern_var hatching(pattern); hatching) {
    hatching->SetColor(color);
  } else if (const VYRIDrwColoringPattern_var coloring(pattern); coloring) {
    coloring->SetColor(color);
  } else if (const VYRIDrwDottingPattern_var dotting(pattern); dotting) {
    dotting->SetColor(color);
  }
}

namespace {

// Follows pointing patterns recursively, so a fill reached both directly and through a hatching is
// redrawn once per path. Patterns must not point to each other in a circle, or the walk would not
// end.
template <class Redraw>
void ForEachFillShowing(const VYRISpecObject_var& pattern, const Redraw& redraw) {
  for (const VYRISpecObject_var& user : pattern->ListPointing()) {
    if (user->Answers<VYRIDrwAreaFill>()) {
      redraw(user);
    } else if (user->Answers<VYRIDrwPattern>()) {
      ForEachFillShowing(user, redraw);
    }
  }
}

}  // namespace

void RedrawFillsShowing(const VYRISpecObject_var& pattern) {
  ForEachFillShowing(pattern, [](const VYRISpecObject_var& fill) { VYRDfsVisuEventsToolbox::DispatchModify(fill); });
}

void RedrawLookOfFillsShowing(const VYRISpecObject_var& pattern) {
  ForEachFillShowing(pattern, [](const VYRISpecObject_var& fill) { RedrawAreaFill(fill); });
}

void RedrawAreaFill(const VYRBaseUnknown_var& fill) {
  if (const VYRIModelDisplay_var display(fill); display) display->ModifyRep(VYRModify(fill));
}
