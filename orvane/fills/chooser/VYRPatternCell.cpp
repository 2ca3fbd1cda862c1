/*
 * Draws one pattern as a cell with background, frame, optional label and preview, all collected in
 * one bag, and can make it react to the pointer. The manipulator's events show or remove a
 * highlight, or pass a click on to the chooser, which decides about the choice. The chooser and
 * the viewer are locked anew at each use and may be gone by then. Changes to the bag become
 * visible through Redraw, which SetPressed leaves to its caller.
 */
#include "orvane/fills/chooser/VYRPatternCell.h"

#include "host/graphics/VYR2DSimpleReps.h"
#include "orvane/fills/chooser/VYRPatternFrameChooser.h"

namespace {

constexpr unsigned kShadowColorIndex = 240;
constexpr int kRaisedThickness = 1;
constexpr int kPressedThickness = 3;
constexpr int kHighlightThickness = 2;
constexpr float kHighlightTextHeight = 10;

// As parts of the preview's size.
constexpr float kFrameMargin = 1.F / 15;
// For a preview of 60 by 45 this gives a border 6 outside at the sides and 5 above and below, and
// the next constant puts the text at 30, 18 from the lower left corner.
constexpr VYRMathVector2Df kHighlightMargin{0.1F, 1.F / 9};
constexpr VYRMathVector2Df kHighlightTextPlace{0.5F, 0.4F};
// In frame margins below the preview.
constexpr float kLabelDrop = 6;

VYRMathVector2Df PartOf(const PreviewRectangle& rectangle, const VYRMathVector2Df& part) {
  return {rectangle.Width() * part.x, rectangle.Height() * part.y};
}

// Number 0 is the entry for no pattern and reads "NONE" whatever its name. Other patterns without
// a name give an empty label.
VYRUnicodeString LabelOf(const VYRPatternVisu& pattern) {
  return pattern.number == 0 ? "NONE" : pattern.name.GetText();
}

// The highlight needs some text even where the label is empty, as for the built-in colorings, so
// the kind of pattern steps in.
VYRUnicodeString HighlightTextOf(const VYRPatternVisu& pattern) {
  if (VYRUnicodeString label = LabelOf(pattern); !label.IsEmpty()) return label;
  switch (pattern.type) {
    case PatternType::kHatching: return "Hatching";
    case PatternType::kDotting: return "Dotting";
    case PatternType::kColoring: return "Coloring";
    default: return "Type None";
  }
}

std::shared_ptr<VYR2DRep> MakeHighlight(const PreviewRectangle& rectangle, const VYRUnicodeString& text) {
  const PreviewRectangle border = rectangle.Widened(PartOf(rectangle, kHighlightMargin));
  // The caption is made first because its bounding box gives the size of the backing, but it is
  // added last so that the backing does not cover it.
  auto caption = std::make_shared<VYR2DGeometricTextGP>(rectangle.low + PartOf(rectangle, kHighlightTextPlace), text,
                                                        kHighlightTextHeight, TextAnchor::kBaseCenter);
  const VYR2DBoundingBox box = caption->GetBoundingBox();
  const PreviewRectangle backing{{box.GetXMin(), box.GetYMin()}, {box.GetXMax(), box.GetYMax()}};

  const VYRGraphicAttributeSet pen = IndexedPen(kHighlightColorIndex, kHighlightThickness);
  auto highlight = std::make_shared<VYR2DCustomRep>();
  highlight->AddGP(std::make_shared<VYR2DLineGP>(border.Outline(), LineKind::kOpen), pen);
  highlight->AddGP(backing.Filled(), pen);
  highlight->AddGP(std::move(caption), IndexedPen(kDarkColorIndex, kHighlightThickness));
  return highlight;
}

}  // namespace

// The pattern is not owned and must outlive the cell. A null pattern makes a cell without label or
// highlight that does not react to a click.
VYRPatternCell::VYRPatternCell(const VYRCommand_var& father, const VYR2DViewer_var& viewer,
                               const VYRPatternVisu* pattern, const VYRMathPoint2Df& lowerLeft,
                               const VYRMathPoint2Df& upperRight)
    : chooser_(father), viewer_(viewer), pattern_(pattern), rectangle_{lowerLeft, upperRight} {
  // If the father is not a pattern chooser, the default options apply.
  const VYRPatternFrameChooser_var chooser(father);
  const PatternCellOptions options = chooser ? chooser->GetCellOptions() : PatternCellOptions();

  AddPrimitive(*bag_, rectangle_.Filled(), IndexedPen(kLightColorIndex));
  AddFrame();
  if (pattern_ != nullptr && options.showsName) AddLabel();
  AddDraw(pattern_, lowerLeft, upperRight, bag_.get(), options.colorMode);
  if (options.isSelectable) AddManipulator();
}

VYRPatternCell::~VYRPatternCell() {
  if (manipulator_) manipulator_->RequestDelayedDestruction();
}

void VYRPatternCell::PatternPreactivate() {
  if (pattern_ == nullptr) return;
  // A repeated event keeps the highlight that is already in the bag instead of adding a second
  // one.
  if (!highlight_) {
    highlight_ = MakeHighlight(rectangle_, HighlightTextOf(*pattern_));
    bag_->AddChild(highlight_);
  }
  Redraw();
}

void VYRPatternCell::PatternEndPreactivate() {
  if (highlight_) bag_->RemoveChildren(*highlight_);
  highlight_.reset();
  Redraw();
}

void VYRPatternCell::PatternActivate() {
  const VYRPatternFrameChooser_var chooser(chooser_.Lock());
  if (pattern_ == nullptr || !chooser) return;
  chooser->ToggleChoice(*this);
  Redraw();
}

// Light falls from the upper left.
void VYRPatternCell::SetPressed(bool pressed) {
  const int thickness = pressed ? kPressedThickness : kRaisedThickness;
  // The names follow the order in which AddFrame stores the sides, which is that of Outline:
  // counter-clockwise, starting with the bottom. Changing either order would shade the wrong
  // sides.
  const auto& [bottom, right, top, left] = frame_;
  // Raised, the lower and right sides lie in shadow and the others are lit. Pressed swaps the
  // colours and thickens the lines from 1 to 3.
  for (const auto& side : {bottom, right}) {
    side->SetGraphicAttributeSet(IndexedPen(pressed ? kLightColorIndex : kShadowColorIndex, thickness));
  }
  for (const auto& side : {top, left}) {
    side->SetGraphicAttributeSet(IndexedPen(pressed ? kShadowColorIndex : kLightColorIndex, thickness));
  }
}

VYRMathVector2Df VYRPatternCell::FrameMargin() const { return PartOf(rectangle_, {kFrameMargin, kFrameMargin}); }

void VYRPatternCell::AddFrame() {
  const std::vector<VYRMathPoint2Df> corners = rectangle_.Widened(FrameMargin()).Outline();
  // Outline returns to its first corner, so its five points serve four sides and side + 1 stays in
  // range.
  for (std::size_t side = 0; side < frame_.size(); ++side) {
    frame_[side] = std::make_shared<VYR2DLineRep>(corners[side], corners[side + 1]);
    bag_->AddChild(frame_[side]);
  }
  // Must follow the loop, since it dereferences all four sides.
  SetPressed(false);
}

void VYRPatternCell::AddLabel() {
  const VYRMathVector2Df margin = FrameMargin();
  // With a preview of 60 by 45 the margins are 4 and 3, so the label starts 4 to the left of the
  // lower left corner and 18 below it.
  const VYRMathPoint2Df position = rectangle_.low - VYRMathVector2Df(margin.x, kLabelDrop * margin.y);
  AddPrimitive(*bag_, std::make_shared<VYR2DAnnotationTextGP>(position, LabelOf(*pattern_)),
               IndexedPen(kLightColorIndex));
}

void VYRPatternCell::AddManipulator() {
  manipulator_ = VYRMake<VYR2DManipulator>(this, "PatternManipulator", bag_);
  // The callbacks hold a plain pointer to this cell, so they must not run after it is gone.
  AddCallback(this, manipulator_, VYR2DManipulator::GetVYRPreactivate(),
              [this](const VYREvent&) { PatternPreactivate(); });
  AddCallback(this, manipulator_, VYR2DManipulator::GetVYREndPreactivate(),
              [this](const VYREvent&) { PatternEndPreactivate(); });
  AddCallback(this, manipulator_, VYR2DManipulator::GetVYRActivate(), [this](const VYREvent&) { PatternActivate(); });
  if (const VYR2DViewer_var viewer = viewer_.Lock()) viewer->AddManipulator(manipulator_);
}

void VYRPatternCell::Redraw() const {
  if (const VYR2DViewer_var viewer = viewer_.Lock()) viewer->Redraw();
}
