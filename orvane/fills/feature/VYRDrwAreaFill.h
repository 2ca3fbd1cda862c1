#pragma once

#include <list>
#include <optional>
#include <span>
#include <unordered_map>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/drawing/interfaces/generative/VYRViewObservers.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/math/VYRMathPoint2D.h"
#include "host/system/events/VYRCallbacks.h"
#include "host/system/session/VYRCommand.h"
#include "orvane/fills/feature/VYRIDrwAreaFillModel.h"

struct CurveSide;

// The area fill feature. A fill on curves listens to them, finds its cell again once the application is idle after a
// change, and deletes itself when they no longer close an area. A fill on points follows nothing. See
// docs/area-fills.md.
class VYRDrwAreaFill final : public VYRSpecObjectExt,
                             public VYRIDrwAreaFill,
                             public VYRIDrwSubscriber,
                             public VYRIDrwUndoRedo,
                             public VYRIMove2D {
 public:
  ~VYRDrwAreaFill() override;

  // Whether a fill keeps what it is given as its pattern. A generated item lives only until the next generation of its
  // view, and no undo brings back a link to one that is gone, so a fill keeps none: it is given as no pattern is.
  static bool KeepsAsPattern(const VYRBaseUnknown_var& pattern);

  // Stored data: VYRDrwAreaFill.cpp.
  void SetPattern(const VYRISpecObject_var& pattern) override;
  VYRISpecObject_var GetPattern() override;
  HRESULT AddContourOfPoints(std::span<const VYRMathPoint2D> points) override;
  // E_FAIL, with nothing stored, for pieces that do not join up.
  HRESULT AddContourOfBreakElems(const VYRListValVYRISpecObject_var& breakElements) override;
  VYRListValVYRISpecObject_var GetFirstContourBreakElems() override { return GetContourBreakElems(1); }
  int GetNbOfInnerContours() override;
  VYRListValVYRISpecObject_var GetContourBreakElems(int contour) override;
  void RemoveAllBreakElems() override;
  int GetAreaFillType() override;

  // The index of the fill's cell among those that its curves enclose; -1 when none is stored.
  int GetPosition() const;
  // Drops the sides that were noted for the former cell.
  void SetPosition(int cell);

  // Following the boundary: VYRDrwAreaFillEvents.cpp.
  HRESULT Subscribe() override { return SubscribeToBoundary(); }
  // S_FALSE when it dropped a subscription, E_FAIL when there was none.
  HRESULT Unsubscribe() override { return UnsubscribeAll(); }
  int IsSubscribed() override { return GetSubscriptionCount(); }
  HRESULT SubscribeToElement(const VYRBaseUnknown_var& element);
  // Has the view report isolations for as long as imported geometry bounds the fill. To be called again when a fill
  // that has its curves already is put into a view.
  void UpdateIsolationWatch();

  // Listens again, and asks again for a rebuild that was due in the state that came back.
  HRESULT OnUndoRedo() override;
  HRESULT ChangeComponentState(int from, int to) override;
  void remove(bool documentIsClosing) override;

  // Moves: VYRDrwAreaFillMove.cpp. A fill on curves does not move them. It only notes the cell into which a point of
  // its own, taken at BeginMove, is carried.
  HRESULT BeginMove() override;
  void Transform(const VYRMathTransformation2D& transformation) override;
  HRESULT EndMove() override;
  VYRListValVYRBaseUnknown_var GetMovedElements() override;

 private:
  struct Subscription {
    VYRBaseUnknown_var element;
    VYRCallback callback;
  };
  using Subscriptions = std::list<Subscription>;

  // The other fills that were given a pattern: they only refer to it, and show none once it goes.
  std::vector<VYRISpecObject_var> ListBorrowersOf(const VYRISpecObject_var& pattern);
  std::vector<VYRISpecObject_var> ListBorrowersOfOwnPattern();
  static void RedrawBorrowers(const std::vector<VYRISpecObject_var>& borrowers);

  // False for either type while the fill has no break element.
  bool IsOfType(AFType type);
  // An unsupported stored tolerance is reported and counts as coarse.
  AFTolType GetStoredToleranceType() const;
  void DeleteBreakElems();

  HRESULT SubscribeToBoundary();
  // Also gives up a rebuild that waits.
  HRESULT UnsubscribeAll();
  // Keeps it.
  HRESULT DropSubscriptions();
  void UnsubscribeFromElement(Subscriptions::iterator subscription);
  int GetSubscriptionCount() const { return IsNull() ? 0 : static_cast<int>(subscriptions_.size()); }
  VYRListValVYRBaseUnknown_var ListSubscribedElements() const;

  void OnBoundaryEvent(const VYRNotification& notification);
  void OnBoundaryDeleted(const VYRISpecObject_var& element);
  bool IsRebuildDue() const;
  void SetRebuildDue(bool isDue);
  void DeferRebuild();
  void CancelDeferredRebuild();
  void OnIdleRebuild();
  void RebuildAreaFill();
  void FindCellAgain(VYRIDrwAreaFillModel& model, VYRListValVYRBaseUnknown_var curves,
                     std::span<const CurveSide> sides);

  HRESULT ComputeInteriorPoint();
  void TransformPoints(const VYRMathTransformation2D& transformation);
  void FollowInteriorPoint(const VYRMathTransformation2D& transformation);

  // In the order of subscription, which is that of the boundary.
  Subscriptions subscriptions_;
  std::unordered_map<VYRBaseUnknown_var, Subscriptions::iterator> subscriptionOf_;
  int importedElementCount_ = 0;
  VYRWeak<VYRIViewElemIsolateObservable> watchedView_;
  VYRCommand_var pendingRebuild_;
  std::optional<VYRMathPoint2D> interiorPoint_;
};
