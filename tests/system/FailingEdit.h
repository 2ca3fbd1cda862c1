#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/features/undo/VYRJournal.h"
#include "host/system/VYRError.h"
#include "host/system/VYRFaultPoint.h"
#include "host/system/session/VYRApplication.h"
#include "orvane/fills/feature/VYRDrwAreaFillCompute_T4.h"
#include "tests/support/Snapshot.h"
#include "tests/support/VYRDrawingTest.h"

// A row of a table of failing edits on a drawing of its own: the scene that it makes first gives the edit, and
// whether the edit did what it should. The state that both share lives in the scene's own lambdas.
struct DrawingEditCase {
  const char* name;
  std::function<std::pair<std::function<void()>, std::function<bool()>>(VYRTestDrawing&)> make;
};

// A component of one rectangle, shown on the drawing's sheet.
inline VYRISpecObject_var AddComponent(VYRTestDrawing& drawing) {
  VYRISpecObject_var component;
  drawing.factory->Create2DComponent(component, 0);
  drawing.Rectangle({0, 0}, {10, 4}, component);
  drawing.sheet->AddView(component);
  return component;
}

// Tries an edit of a drawing once for each change of the feature store that it makes, with that change failing. The
// transaction around the edit must then give back the drawing exactly as it was, and the edit must still work.
class FailingEdit : public VYRDrawingTest {
 protected:
  using Edit = std::function<void()>;

  FailingEdit() { VYRApplication::SetMainApplication(&application); }

  // Fails the edit at each of its changes in turn, and after each failure makes it and undoes it; `made` tells whether
  // it did what it should. Each try counts its own changes: once the first has made the start-ups, the others make
  // fewer.
  void ExpectEachFailureUndone(const Edit& edit, const std::function<bool()>& made) {
    application.RunIdle();
    const std::string before = Snapshot(view);
    int failing = 1;
    for (Attempt attempt = FailAt(edit, failing); attempt.changes >= failing; attempt = FailAt(edit, ++failing)) {
      EXPECT_TRUE(attempt.failed) << "the failure of change " << failing << " was lost";
      ASSERT_EQ(Snapshot(view), before) << "after a failure at change " << failing << " of " << attempt.changes;
      ASSERT_TRUE(MakeAndUndo(edit, made, before)) << "after a failure at change " << failing;
    }
    EXPECT_GT(failing, 1);
  }

  VYRIDrwAreaFill_var FillAt(const std::vector<VYRBaseUnknown_var>& curves, const VYRMathPoint2D& seed) {
    VYRListValVYRBaseUnknown_var list;
    for (const VYRBaseUnknown_var& curve : curves) list.Append(curve);
    VYRDrwAreaFillCompute_T4 compute;
    VYRIDrwAreaFill_var fill;
    if (FAILED(compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, list, &seed)) ||
        FAILED(compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/false))) {
      throw VYRError("No fill at the seed");
    }
    return fill;
  }
  int CountFills() const { return view->GetDressUp()->GetAreaFills().Size(); }

  VYRApplication application;

 private:
  // As one would work: the edit, then the work that it leaves for idle time, in one transaction.
  void Run(const Edit& edit) {
    edit();
    application.RunIdle();
  }

  struct Attempt {
    bool failed = false;  // as a platform error that reached the caller
    int changes = 0;      // those that were asked for, the failing one included
  };

  Attempt FailAt(const Edit& edit, int failing) {
    Attempt attempt;
    VYRFaultPoint::Arm(failing);
    {
      VYRTransaction aborted(view);
      try {
        Run(edit);
      } catch (const VYRError&) {
        attempt.failed = true;
      }
      attempt.changes = VYRFaultPoint::Disarm();
    }
    ClearLog();
    return attempt;
  }

  // Whether the edit, made once more, does what it should and is undone.
  bool MakeAndUndo(const Edit& edit, const std::function<bool()>& made, const std::string& before) {
    VYRTransaction transaction(view);
    Run(edit);
    transaction.Commit();
    const bool changed = Snapshot(view) != before;
    const bool didIt = made();
    const bool undone = document->GetJournal().Undo() == S_OK;
    EXPECT_EQ(Snapshot(view), before);
    return changed && didIt && undone;
  }
};
