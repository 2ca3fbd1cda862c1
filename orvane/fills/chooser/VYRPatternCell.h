#pragma once

#include <array>

#include "host/ui/dialog/VYR2DViewer.h"
#include "orvane/fills/chooser/PreviewShapes.h"
#include "orvane/fills/patterns/VYRPatternVisu.h"

// How a preview takes the colours of its pattern.
enum class PreviewColorMode { kIndex = 0, kPacked = 1 };

// One pattern in a chooser: its preview in a frame, which lights up under the pointer and sinks when it is chosen.
// The cell owns its bag and borrows the pattern.
class VYR_EXPORT VYRPatternCell : public VYRCommand {
 public:
  // The father is the chooser, which says whether the cell shows a name and reacts to the pointer. The father, the
  // viewer and the pattern may be null. It is for the caller to show the bag.
  VYRPatternCell(const VYRCommand_var& father, const VYR2DViewer_var& viewer, const VYRPatternVisu* pattern,
                 const VYRMathPoint2Df& lowerLeft, const VYRMathPoint2Df& upperRight);
  ~VYRPatternCell() override;

  const std::shared_ptr<VYR2DBagRep>& GetBag() const { return bag_; }
  const VYRPatternVisu* GetPattern() const { return pattern_; }

  // The pointer enters, leaves, and clicks.
  void PatternPreactivate();
  void PatternEndPreactivate();
  void PatternActivate();

  void SetPressed(bool pressed);

  // Adds a background and the pattern's preview to the bag; nothing when either is null.
  static void AddDraw(const VYRPatternVisu* pattern, const VYRMathPoint2Df& lowerLeft,
                      const VYRMathPoint2Df& upperRight, VYR2DBagRep* bag, PreviewColorMode colorMode);
  // Adds the lines of one hatch, at most 10,000, clipped to the rectangle. The offset counts from its lower left
  // corner.
  static void DrawHatch(const VYRMathPoint2Df& lowerLeft, const VYRMathPoint2Df& upperRight, VYR2DBagRep* bag,
                        const VYRGraphicAttributeSet& attributes, float offset, float angle, float pitch);

 private:
  VYRMathVector2Df FrameMargin() const;
  void AddFrame();
  void AddLabel();
  void AddManipulator();
  void Redraw() const;

  VYRWeak<VYRCommand> chooser_;
  VYRWeak<VYR2DViewer> viewer_;
  const VYRPatternVisu* pattern_;
  PreviewRectangle rectangle_;
  std::shared_ptr<VYR2DBagRep> bag_ = std::make_shared<VYR2DBagRep>();
  // Bottom, right, top, left.
  std::array<std::shared_ptr<VYR2DRep>, 4> frame_;
  // Only while the pointer is over the cell.
  std::shared_ptr<VYR2DRep> highlight_;
  VYR2DManipulator_var manipulator_;
};
using VYRPatternCell_var = VYRHandle<VYRPatternCell>;
