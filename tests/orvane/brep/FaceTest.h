/*
 * Gives the tests of broken views, faces and item curves a common fixture for generating views of
 * small solids, analyzing their faces and breaking the view. Solids are built in code and their
 * faces are found by the names given in the profile, so a name used in a test must match the one
 * given here or in the shared solids.
 */
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "host/drawing/interfaces/generative/VYRIDftGenVersion.h"
#include "host/projection/view/ViewPlane.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "orvane/brep/VYRDrwFaceAnalyzer.h"
#include "tests/support/BreakBands.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Near.h"
#include "tests/support/Solids.h"
#include "tests/support/VYRDrawingTest.h"

// A relimited axis may be half the length tolerance too long.
MATCHER_P4(RunsFromTo, x1, y1, x2, y2, "") {
  *result_listener << testing::PrintToString(arg.GetOrigin()) << " to " << testing::PrintToString(arg.GetEnd());
  // Start and end are compared in order, so an axis found in the opposite direction does not
  // match.
  return arg.GetOrigin().DistanceTo(VYRMathPoint2D(x1, y1)) < 0.001 &&
         arg.GetEnd().DistanceTo(VYRMathPoint2D(x2, y2)) < 0.001;
}

class FaceTest : public VYRDrawingTest {
 protected:
  void Break(const std::vector<BreakBand>& bands) const { BreakAlongX(*this, bands); }

  GeneratedView Generate(const VYRBodyBuilder& body, const VYRMathPlane& plane) { return {AddView(), body, plane}; }

  static VYRDrwFaceAnalyzer Analyse(const GeneratedView& seen, const VYRTopologyId& face, bool unfold = false) {
    // No placement is passed, so this suits only a part that is shown where it was modelled. Tests
    // with moved instances construct the analyzer themselves.
    return {seen.Face(face), GetViewPlane(seen.view), seen.view, seen.product, nullptr, unfold};
  }

  static void SetVersion(const GeneratedView& seen, int version) {
    VYRIDftGenVersion_var(seen.hlr)->SetGenVersion(version);
  }
};

// The face "Ball".
inline VYRBodyBuilder Ball(double radius, const VYRMathPoint& center) {
  // The arc runs from the lower pole through the equator to the upper pole, and closing it along
  // the axis makes the body solid.
  return VYRBodyBuilder::Revolve(VYRRevolveProfile({0, -radius}).ArcTo("Ball", {radius, 0}, {0, radius}).Close("Axis"),
                                 {.axis = VYRMathAxis::Along(center, VYRMathK)});
}

// The face "Wall" widens from radius 5 at z = 0 to 8 at z = 20.
inline VYRBodyBuilder Cone(VYRSurfaceMark mark = VYRSurfaceMark::kCanonical) {
  return VYRBodyBuilder::Revolve(VYRRevolveProfile({0, 0})
                                     .LineTo("Base", {5, 0})
                                     .LineTo("Wall", {8, 20})
                                     .Mark(mark)
                                     .LineTo("Top", {0, 20})
                                     .Close("Axis"));
}
