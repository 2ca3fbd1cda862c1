#pragma once

#include <gmock/gmock.h>

#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/math/VYRMathTransformation.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Near.h"
#include "tests/support/VYRDrawingTest.h"

using Corners = std::vector<VYRMathPoint2D>;
using testing::ElementsAre;
using testing::IsEmpty;

// `view` is the view that the operators shape, and `parent` the one in which their profiles are drawn.
class OperatorFixture : public VYRDrawingTest {
 protected:
  // A profile, drawn as a view of the sheet.
  VYRISketch_var Profile(const Corners& chain = {}, bool closed = false) const;
  VYRISketch_var CircleProfile(const VYRMathPoint2D& center, double radius) const;
  // A sketch of a part, parallel to the xy plane.
  static VYRISketch_var SketchIn(const VYRIPrtPart_var& part, const Corners& chain, const VYRMathPoint& origin = {});
  // A line that was projected into the sketch, and is no part of its profile.
  static VYRI2DCurve_var ImportLine(const VYRISketch_var& sketch, const VYRMathPoint2D& start,
                                    const VYRMathPoint2D& end);

  VYRISection_var AddSection(const VYRISketch_var& profile, const VYRMathVector& direction = VYRMathJ,
                             bool unfold = false, int mode = 0) const;
  VYRIDetail_var AddDetail(const VYRISketch_var& profile, bool quick = false) const;
  // Between two vertical lines of a view that is broken along x.
  VYRIDrwBrokenLines_var AddBreak(double first, double second, double shiftBefore, double shiftAfter) const;
  VYRIDftGenBreakOut_var AddBreakOut(const VYRMathVector& direction) const;
  void MoveAxisSystem(const VYRMathPoint& origin) const;

  // A callout that only counts how often it is built.
  VYRIDrwCallout_var AddCallout(const VYRISpecObject_var& viewOperator, const VYRIView_var& in) const;
  static int CountBuilds(const VYRIDrwCallout_var& callout);

  static std::vector<VYRMathPoint> PointsOf(const VYRISection_var& section);
  static VYRMathVector DirectionOf(const VYRISection_var& section);
  // The start of the first curve, then the end of each.
  static Corners CornersOf(const VYRISketch_var& sketch);
  static int CountConstraints(const VYRISketch_var& sketch, ConstraintType type);
  static VYRISpecAttrAccess_var Attributes(const VYRBaseUnknown_var& feature) { return feature; }
  // Adds the attribute, too.
  static void SetInteger(const VYRISpecObject_var& feature, VYRAttrKey name, int value);
  static void SetLink(const VYRISpecObject_var& feature, VYRAttrKey name, const VYRBaseUnknown_var& target);

  VYRIGenerSpec_var spec = view;
  VYRIView_var parent = AddView();
};

MATCHER_P2(HasDirections, first, second, "") {
  *result_listener << testing::PrintToString(arg.GetFirstDirection())
                   << testing::PrintToString(arg.GetSecondDirection());
  return (arg.GetFirstDirection() - first).Norm() < 1e-4 && (arg.GetSecondDirection() - second).Norm() < 1e-4;
}
