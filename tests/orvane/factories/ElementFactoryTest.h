/*
 * Gives tests of drawing elements a common base with ready-made helpers. A test makes a hatching
 * or an area fill, paints an element, and then reads back the distinct colours of the items it is
 * drawn with. Elements come from the view of the base fixture, whose handle is also kept as their
 * factory.
 */
#pragma once

#include <array>

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "orvane/fills/feature/VYRDrwAreaFillCompute_T4.h"
#include "orvane/fills/patterns/VYRIDrwPattern.h"
#include "tests/support/VYRDrawingTest.h"

inline constexpr VYRColor kBlack{0, 0, 0};
inline constexpr VYRColor kRed{255, 0, 0};
inline constexpr VYRColor kGreen{0, 128, 0};
inline constexpr VYRColor kBlue{0, 0, 255};

// Makes elements through the annotation factory of the view.
class ElementFactoryTest : public VYRDrawingTest {
 protected:
  static constexpr std::array<VYRMathPoint2D, 4> kSquare{{{0, 0}, {20, 0}, {20, 20}, {0, 20}}};

  VYRIDrwHatchingPattern_var Hatching(VYRColor color, double angle = 45) const {
    auto hatching = Create<VYRIDrwHatchingPattern>(&VYRIDrwFactory::CreateHatchingPattern);
    hatching->SetPitch(3);
    hatching->SetAngle(angle);
    hatching->SetLineType(1);
    hatching->SetThickness(1);
    hatching->SetColor(color.Pack());
    return hatching;
  }

  // The search leaves the area it found in the compute object, and the second call builds the fill
  // from it, so the two calls must keep this order. A caller tests the returned handle for null
  // before using it.
  static VYRIDrwAreaFill_var FillInside(const VYRListValVYRI2DCurve_var& curves, const VYRMathPoint2D& seed) {
    VYRDrwAreaFillCompute_T4 compute;
    VYRIDrwAreaFill_var fill;
    compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, VYRQueryAll<VYRBaseUnknown>(curves), &seed);
    compute.CreateOrRerouteAreaFill(fill, false);
    return fill;
  }

  static void Paint(const VYRILineicGraphicProperties_var& element, VYRColor color) {
    element->SetColor(color.red, color.green, color.blue);
  }

  // The colours in which an object is drawn, each once.
  static std::vector<VYRColor> ShownColors(const VYRBaseUnknown_var& object) {
    std::vector<VYRColor> colors;
    for (const DrawnItem& item : Shown(object)) {
      // Resolved colours are compared, so two items that reach one colour through different
      // attributes count once. The order is that of first appearance.
      const VYRColor color = item.attributes.ResolveColor();
      if (std::ranges::count(colors, color) == 0) colors.push_back(color);
    }
    return colors;
  }

  const VYRIDrwAnnotationFactory_var elements = view;
};
