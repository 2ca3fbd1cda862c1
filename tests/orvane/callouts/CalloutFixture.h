#pragma once

#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/undo/VYRJournal.h"
#include "tests/support/Annotations.h"
#include "tests/support/Near.h"
#include "tests/support/VYRDrawingTest.h"

using Points = std::vector<VYRMathPoint2D>;
using testing::ElementsAre;
using testing::IsEmpty;

// For values worked out to four places, and for what is drawn in single precision.
MATCHER_P2(IsAbout, x, y, "") { return std::hypot(arg.x - x, arg.y - y) <= 2e-4; }

// An "ANSI" drawing without callout styles. Callouts go into `view`; each operator shapes a new view of its own.
class CalloutFixture : public VYRDrawingTest {
 protected:
  CalloutFixture();

  VYRISpecObject_var Section(const Points& line = {{20, 30}, {120, 30}}, const VYRMathVector& looking = VYRMathJ,
                             const char* ident = "A") const;
  // On the line (20, 30)-(20, 110), looking along +x.
  VYRISpecObject_var Projection() const;
  // Of the circle about (100, 50) of radius 10, or of a polygon.
  VYRISpecObject_var Detail(const char* ident = "D", const Points& polygon = {}) const;

  // Neither in a view nor built.
  VYRISpecObject_var CreateCallout(const VYRISpecObject_var& viewOperator, int flags = 1) const;
  // In `view`, and built.
  VYRISpecObject_var Mark(const VYRISpecObject_var& viewOperator, int flags = 1) const;

  VYRIDftStyle_var AddStyle(const char* type, const std::vector<std::pair<const char*, const char*>>& values) const;
  static void SetIdent(const VYRISpecObject_var& viewOperator, const char* ident);
  static VYRISketch_var ProfileOf(const VYRIDrwCallout_var& callout);
  static void MoveProfile(const VYRIDrwCallout_var& callout, const VYRMathVector2D& shift);
  void SetScale(double scale) const { VYRIDftViewPositioning_var(view)->SetScale(scale); }
  void Update() const { view->Update(nullptr); }
  VYRJournal& Journal() const { return document->GetJournal(); }

  static Points Heads(const VYRIDrwArrowCallout_var& callout);
  static Points TextPositions(const VYRIDrwCallout_var& callout);
  // The tip and the tail of an arrow, as `view` shows it.
  Points DrawnShaft(const VYRIDrwMarkupArrow_var& arrow) const;

 private:
  VYRISketch_var AddProfile(const Points& chain, bool closed = false) const;
};
