/*
 * Gives each test a fresh document with a container, a sketch in it and the drawing interface of
 * that sketch. The members are initialized in the order they are declared, and each builds on the
 * one before, so they must keep this order.
 */
#pragma once

#include "host/features/VYRDocument.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/sketch/features/VYRSketchExt.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"
#include "host/sketch/interfaces/VYRICurveValue2D.h"
#include "tests/support/Near.h"
#include "tests/support/VYRTest.h"

// A document with one empty sketch.
class SketchFixture : public VYRTest {
 protected:
  using Points = std::vector<VYRMathPoint2D>;

  static VYRCurve2D Value(const VYRICurveValue2D_var& curve) { return curve->GetCurveValue(); }
  // Sides 1 to 4 are bottom, right, top and left, running counterclockwise from the origin.
  VYRListValVYRI2DCurve_var Rectangle() { return draw->CreateChain(Points{{0, 0}, {10, 0}, {10, 5}, {0, 5}}, true); }

  // Calls `listener` for each plain VYRModify of the element.
  void OnModify(const VYRBaseUnknown_var& element, const std::function<void()>& listener) {
    AddCallback(document, element, VYRNotification::EventNameOf<VYRModify>(),
                [listener](const VYREvent&) { listener(); });
  }

  VYRDocument_var document = VYRDocument::Create("Sketches");
  VYRIContainer_var container = document->AddContainer("SketchContainer");
  VYRISketch_var sketch = VYRCreateSketch(container);
  VYRI2DWFFactory_var draw = sketch;
};
