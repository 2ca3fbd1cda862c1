#pragma once

// Construction lines: parallel guide lines that other views lend to the active one, in the coordinates of that one.
// They are aids of the editor, so they are neither journalled nor copied. The library gives them their display.

#include <memory>
#include <optional>
#include <vector>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/math/VYRMathPoint2D.h"
#include "host/system/events/VYRCallbacks.h"

class VYR2DRep;

struct VYRIDrwCstrLnShowMngt : virtual VYRBaseUnknown {
  virtual bool IsShown() const = 0;
  virtual void SetShown(bool shown) = 0;
};
using VYRIDrwCstrLnShowMngt_var = VYRHandle<VYRIDrwCstrLnShowMngt>;

struct VYRIDrwConstructionLines : virtual VYRBaseUnknown {
  // The live views that take part, in the order in which they were added.
  virtual VYRListValVYRISpecObject_var GetViews() const = 0;
};
using VYRIDrwConstructionLines_var = VYRHandle<VYRIDrwConstructionLines>;

// What the lines of one auxiliary view have in common.
class VYRDrwConstructLineContext {
 public:
  explicit VYRDrwConstructLineContext(VYRBaseUnknown_var auxiliaryView) : auxiliaryView_(std::move(auxiliaryView)) {}

  // E_FAIL for an object that has no lines, or no finite angle.
  HRESULT Update();

  // Of the lines, in degrees.
  double GetAngle() const { return angle_; }
  // The segment across the lines, from the point of the first to that of the last.
  const VYRMathPoint2D& GetStart() const { return start_; }
  const VYRMathPoint2D& GetEnd() const { return end_; }

 private:
  VYRBaseUnknown_var auxiliaryView_;
  double angle_ = 0;
  VYRMathPoint2D start_;
  VYRMathPoint2D end_;
};

class VYRDrwConstructLine final : public virtual VYRBaseUnknown {
 public:
  // How far it is drawn to either side of its point.
  static constexpr double kReach = 1000;

  void SetUp(const VYRDrwConstructLineContext& context, const VYRMathPoint2D& point);
  // Null until it is set up.
  std::shared_ptr<VYR2DRep> BuildRep() const;

 private:
  VYRLateType GetLateType() const override { return "VYRDrwConstructLine"; }

  std::optional<std::pair<VYRMathPoint2D, VYRMathPoint2D>> ends_;
};

// The lines that one view lends. While it is subscribed, it is hidden when that view is deleted.
class VYRDrwAuxViewCstrLineEarlyExt final : public VYRIDrwCstrLnShowMngt, public VYRIDrwSubscriber {
 public:
  VYRDrwAuxViewCstrLineEarlyExt(const VYRIView_var& view, double angle, const std::vector<VYRMathPoint2D>& points);

  VYRIView_var GetView() const;
  double GetAngle() const { return angle_; }

  // Lines count from 1.
  int GetNumberOfCstrLines() const { return lines_.Size(); }
  VYRHandle<VYRDrwConstructLine> GetCstrLine(int index) const { return lines_[index].line; }
  double GetCstrLineX(int index) const { return lines_[index].point.x; }
  double GetCstrLineY(int index) const { return lines_[index].point.y; }

  bool IsShown() const override { return shown_; }
  void SetShown(bool shown) override;

  HRESULT Subscribe() override;
  HRESULT Unsubscribe() override;
  int IsSubscribed() override { return callback_ != kNoCallback ? 1 : 0; }

 private:
  struct Entry {
    VYRHandle<VYRDrwConstructLine> line;
    VYRMathPoint2D point;
  };

  VYRLateType GetLateType() const override { return "VYRDrwAuxViewCstrLineEarly"; }

  VYRWeak<VYRIView> view_;
  double angle_;
  VYRList<Entry> lines_;
  VYRCallback callback_ = kNoCallback;
  bool shown_ = true;
};
using VYRDrwAuxViewCstrLineEarlyExt_var = VYRHandle<VYRDrwAuxViewCstrLineEarlyExt>;

// The lines that the active view has gathered. Each change goes out as a modification.
class VYRDrwActivViewCstrLineEarlyExt final : public VYRIDrwCstrLnShowMngt, public VYRIDrwConstructionLines {
 public:
  // Lines at an angle, in degrees, through each of the points. They replace those that the view lent before.
  void AddAuxView(const VYRIView_var& view, double angle, const std::vector<VYRMathPoint2D>& points);
  void RemoveAuxView(const VYRIView_var& view);
  // Null for a view that takes no part.
  VYRDrwAuxViewCstrLineEarlyExt_var GetAuxView(const VYRIView_var& view) const;

  VYRListValVYRISpecObject_var GetViews() const override;

  bool IsShown() const override { return shown_; }
  void SetShown(bool shown) override;

 private:
  VYRLateType GetLateType() const override { return "VYRDrwActivViewCstrLineEarly"; }

  VYRList<VYRDrwAuxViewCstrLineEarlyExt_var> auxiliaryViews_;
  bool shown_ = true;
};
using VYRDrwActivViewCstrLineEarlyExt_var = VYRHandle<VYRDrwActivViewCstrLineEarlyExt>;

// What the contextual menu of an object can offer.
enum class CstrLineMenuCase { kRemoveAll = 0, kAdd = 1, kRemove = 2, kNone = 3, kError = 4 };

class VYRDrwConstructionLineServices {
 public:
  // The lines that a view shows while it is the active one; null for what is no view.
  static VYRDrwActivViewCstrLineEarlyExt_var GetConstructionLines(const VYRBaseUnknown_var& view);
  // kError for a view that has no sheet, or whose sheet has no active view.
  static CstrLineMenuCase GetMenuCase(const VYRBaseUnknown_var& object);
};
