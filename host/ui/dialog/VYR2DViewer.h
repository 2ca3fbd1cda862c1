// The widget that shows 2D representations, and the manipulators through which they react to the pointer.
#pragma once

#include "host/graphics/VYR2DRep.h"
#include "host/ui/dialog/VYRDialog.h"

// Sends an event when the pointer enters, leaves or clicks on a bag of a viewer. What it tests is the box that the bag
// had at the start, so that a highlight does not move the border that it marks.
class VYR2DManipulator : public VYRCommand {
 public:
  VYR2DManipulator(const VYRCommand_var& father, std::string name, const std::shared_ptr<VYR2DBagRep>& bag)
      : VYRCommand(father, std::move(name)), bag_(bag), box_(bag->GetBoundingElement()) {}

  static VYREventName GetVYRPreactivate();
  static VYREventName GetVYREndPreactivate();
  static VYREventName GetVYRActivate();

  bool IsHit(const VYR2DBagRep& bag, const VYRMathPoint2Df& point) const {
    return !IsNull() && box_.Contains(point) && bag_.lock().get() == &bag;
  }

 private:
  std::weak_ptr<VYR2DBagRep> bag_;
  VYR2DBoundingBox box_;
};
using VYR2DManipulator_var = VYRHandle<VYR2DManipulator>;

// It keeps neither its bags nor its manipulators alive.
class VYR2DViewer : public VYRDialog {
 public:
  VYR2DViewer(const VYRDialog_var& parent, std::string name, VYRDlgStyle style, int width, int height)
      : VYRDialog(parent, std::move(name), style), width_(width), height_(height) {}

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }

  void AddRep(const std::shared_ptr<VYR2DBagRep>& bag) { bags_.push_back(bag); }
  void RemoveRep(const VYR2DBagRep& bag);
  // In the order of drawing.
  std::vector<std::shared_ptr<VYR2DBagRep>> GetBags() const;
  // It reacts while the viewer shows its bag.
  void AddManipulator(const VYR2DManipulator_var& manipulator);

  // The part of the plane that is shown.
  const VYR2DBoundingBox& GetWindow() const { return window_; }
  void SetWindow(const VYR2DBoundingBox& window) { window_ = window; }

  // Whether the viewer marks its axes.
  bool HasIndicator() const { return hasIndicator_; }
  void SetIndicator(bool shown) { hasIndicator_ = shown; }

  void Redraw() { ++redrawCount_; }
  int GetRedrawCount() const { return redrawCount_; }

  // What the user does, in the coordinates of the bags. A click first moves the pointer there.
  void MovePointer(const VYRMathPoint2Df& point);
  void Click(const VYRMathPoint2Df& point);

 private:
  // That of the bag drawn last, where several lie under the point.
  VYR2DManipulator_var FindManipulatorAt(const VYRMathPoint2Df& point) const;

  int width_;
  int height_;
  std::vector<std::weak_ptr<VYR2DBagRep>> bags_;
  std::vector<VYRWeak<VYR2DManipulator>> manipulators_;
  VYRWeak<VYR2DManipulator> pointedAt_;
  VYR2DBoundingBox window_;
  bool hasIndicator_ = true;
  int redrawCount_ = 0;
};
using VYR2DViewer_var = VYRHandle<VYR2DViewer>;
