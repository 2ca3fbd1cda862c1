/*
 * Gives component tests a ready component and short ways to add others and to place them as
 * dittos, by default in the view of the drawing.
 */
#pragma once

#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "tests/support/VYRDrawingTest.h"

using Map = VYRMathTransformation2D;

// "Bolt" is the rectangle from the origin to (10, 4).
class ComponentFixture : public VYRDrawingTest {
 protected:
  ComponentFixture() : bolt(AddComponent("Bolt")), outline(Rectangle({0, 0}, {10, 4}, bolt)) {}

  VYRISpecObject_var AddComponent(const VYRUnicodeString& name) const {
    VYRISpecObject_var component;
    factory->Create2DComponent(component, 0);
    // A component with an empty name gets no alias.
    if (!name.IsEmpty()) VYRIAlias_var(component)->SetAlias(name);
    sheet->AddView(component);
    return component;
  }

  // In `view`, unless another target is given.
  VYRISpecObject_var Place(const VYRI2DDetail_var& component, const Map& placement = {},
                           const VYRBaseUnknown_var& target = nullptr) const {
    VYRI2DDitto_var ditto;
    EXPECT_EQ(component->PlaceDitto(target ? target : VYRBaseUnknown_var(view), placement, ditto), S_OK);
    return ditto;
  }

  static Map At(double x, double y) { return Map::Translation({x, y}); }

  // Members are initialized in the order of declaration, and the outline is drawn into the bolt,
  // so the bolt must come first.
  VYRISpecObject_var bolt;
  VYRListValVYRI2DCurve_var outline;
};
