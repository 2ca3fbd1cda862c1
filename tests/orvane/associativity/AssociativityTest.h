/*
 * Gives the associativity tests a shared fixture on top of VYRDrawingTest. Its helpers hang points
 * and texts on an element, read back what was stored, and change the view or the geometry that the
 * anchors depend on. Edits made through InTransaction can then be stepped through with Undo and
 * Redo.
 */
#pragma once

#include <functional>

#include "host/annotation/interfaces/VYRIDrwMarkupable.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/undo/VYRJournal.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "orvane/associativity/references/VYR2DAssocSelectionFactory.h"
#include "tests/support/Annotations.h"
#include "tests/support/Near.h"
#include "tests/support/VYRDrawingTest.h"

class AssociativityTest : public VYRDrawingTest {
 protected:
  using Behavior = VYRAssPositioningBehavior;
  using Keys = VYRKeySetDraftCatalog;
  using Mode = VYRAssProjectingMode;
  using Points = std::vector<VYRMathPoint2D>;

  // What a markupable makes of a point, and the point that it gives back for that.
  struct RoundTrip {
    HRESULT status = E_FAIL;
    VYRMathPoint2D local;
    double offset = 0;
    VYRMathPoint2D back;
  };

  // What an orientable answers for one origin. The code is one of its own result codes, not an
  // HRESULT, and starts as kNotFound.
  struct Bearing {
    int code = VYRIDrwOrientable::kNotFound;
    Points points;
    std::vector<VYRMathDirection2D> directions;
  };

  // Both calls must get the same behavior, mode and version, since these decide how the stored
  // numbers are read. The delta passes from one to the other without being returned. If the first
  // call fails, back keeps its default value, so check status before relying on it.
  static RoundTrip Hang(const VYRIDrwMarkupable_var& element, const VYRMathPoint2D& point, Mode mode = Mode::kProject,
                        int version = 15, Behavior behavior = Behavior::kProportional) {
    RoundTrip trip;
    double delta = 0;
    trip.status = element->ComputeReferenceData(trip.local, trip.offset, delta, point, behavior, mode, false, version);
    if (SUCCEEDED(trip.status)) {
      element->ComputeViewPointFromReferenceData(trip.back, trip.local, trip.offset, delta, behavior, mode, version);
    }
    return trip;
  }

  static Bearing Aim(const VYRIDrwOrientable_var& element, const VYRMathPoint2D& origin, double degrees,
                     Mode mode = Mode::kProject, int version = 15) {
    Bearing bearing;
    bearing.code = element->ComputeDirections(origin, degrees, bearing.points, bearing.directions, mode, version);
    return bearing;
  }

  // Attaches after the text has been placed at the anchor. A failed attachment is reported, but
  // the text is still returned and the test goes on.
  VYRIDrwAnnotation_var TextOn(const VYRBaseUnknown_var& reference, const VYRMathPoint2D& anchor,
                               const VYRAnnAttachment& attachment = {}) const {
    VYRIDrwAnnotation_var text = AddText(view, anchor);
    EXPECT_EQ(text->AttachPosition(reference, attachment), S_OK);
    return text;
  }

  static VYRI2DAssocSelection_var Select(const VYRBaseUnknown_var& element) {
    VYRI2DAssocSelection_var selection;
    EXPECT_EQ(VYR2DAssocSelectionFactory::Create2DAssocSelection(element, nullptr, selection), S_OK);
    return selection;
  }

  // Reads the stored attributes, not a position in the view. Their meaning depends on the mode: a
  // text snapped to a hot point holds a rank in x.
  static VYRMathPoint2D LocalPointOf(const VYRIDrwAnnotation_var& text) {
    const VYRISpecAttrAccess_var attributes = text->GetAssociativePosition();
    return {attributes->GetDouble(Keys::GetKeyDrwAssociativePositionXLocal()),
            attributes->GetDouble(Keys::GetKeyDrwAssociativePositionYLocal())};
  }

  static VYRMathPoint2D TipOf(const VYRIDrwLeader_var& leader) {
    VYRMathPoint2D tip;
    leader->GetPoint(1, tip);
    return tip;
  }

  // The version sits above the low eight bits, so 3 is stored as 768. The whole integer is
  // replaced, which clears those low bits too.
  static void SetVersion(const VYRIDrwAssociativePosition_var& position, int version) {
    VYRISpecAttrAccess_var(position)->SetInteger(Keys::GetKeyDrwAssociativePositionPositioningBehavior(), version << 8);
  }

  static void MoveLine(const VYRI2DLine_var& line, const VYRMathVector2D& shift) {
    VYRMathPoint2D start;
    VYRMathPoint2D end;
    line->GetEndPoints(start, end);
    // The second argument is a vector from the start, not the end point, so the line keeps its
    // length and direction.
    line->SetLineData(start + shift, end - start);
  }

  static void Build(const VYRISpecObject_var& feature) { feature->Build(); }
  static int StateOf(const VYRIDrwSubscriber_var& subscriber) { return subscriber->IsSubscribed(); }
  int CountConnectors() const { return container->ListMembers<VYRIDrwConnector>().Size(); }

  // Changes the view's make-up only; a test that needs a feature rebuilt calls Build itself.
  void PlaceView(double scale, double angle) const {
    VYRIDftViewMakeUp_var makeUp;
    VYRDftModelToolbox::FindMakeup(view, makeUp);
    makeUp->SetScale(scale);
    makeUp->SetAngle(angle);
  }

  // Commits once the edit has returned. A fatal assertion inside the edit just leaves the edit, so
  // the commit still follows; an exception would skip it.
  void InTransaction(const std::function<void()>& edit) const {
    VYRTransaction transaction(document);
    edit();
    transaction.Commit();
  }
  void Undo() const { EXPECT_EQ(document->GetJournal().Undo(), S_OK); }
  void Redo() const { EXPECT_EQ(document->GetJournal().Redo(), S_OK); }
};
