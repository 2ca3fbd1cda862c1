/*
 * Gives the fill tests a session with one current fill, short ways to build patterns, and
 * measurements of what is stored and displayed. FillAt makes the fill and replaces the current
 * one; the other helpers act on whatever the fill member holds, so a test may point it at another
 * fill. Area reads the stored boundary, while Box, FillIn and InkIn read the display, so comparing
 * them checks one against the other.
 */
#pragma once

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/VYR2DRep.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/system/session/VYRApplication.h"
#include "orvane/fills/feature/AreaFillPolygons.h"
#include "orvane/fills/feature/VYRDrwAreaFillCompute_T4.h"
#include "orvane/fills/feature/VYRDrwAreaFillFactory.h"
#include "orvane/fills/feature/VYRIDrwBreakElem.h"
#include "orvane/fills/patterns/VYRIDrwPattern.h"
#include "tests/orvane/fills/ClosedAreaFixture.h"

inline constexpr std::uint32_t kRed = 0xFF0000FF;
inline constexpr std::uint32_t kBlue = 0x0000FFFF;

// The angle is in degrees, while pitch and offset are lengths on paper.
inline VYRHatch Hatch(float angle, float pitch, float offset = 0, std::uint32_t color = kBlue) {
  return {.offset = offset, .angle = angle, .pitch = pitch, .lineType = 1, .thickness = 1, .color = color};
}

inline VYRDottingPattern Dots(float pitch, std::uint32_t color = kBlue) {
  VYRDottingPattern dots;
  dots.pitch = pitch;
  dots.color = color;
  return dots;
}

inline VYRMotifPattern Motif(const char* fileName = "Motif1.bmp") {
  VYRMotifPattern motif;
  motif.fileName = fileName;
  motif.scale = 3;
  return motif;
}

// Makes one fill in an interactive session.
class AreaFillFixture : public ClosedAreaFixture {
 protected:
  // The discretised hole is a little smaller than its circle.
  static constexpr double kPlateArea = 100 * 50 - 100 * VYRPI;
  // Allows for what is lost to discretised circles and to hatch lines near the border.
  static constexpr double kAreaSlack = 1.5;

  // The body runs after the members are built, so the application registered here is already
  // complete.
  AreaFillFixture() { VYRApplication::SetMainApplication(&application); }

  void FillAt(const VYRListValVYRBaseUnknown_var& curves, const VYRMathPoint2D& seed) {
    // Without this the creation would reroute the previous fill instead of making another.
    fill = nullptr;
    VYRDrwAreaFillCompute_T4 compute;
    EXPECT_EQ(compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, curves, &seed), S_OK);
    EXPECT_EQ(compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/false), S_OK);
  }
  // Among all that is drawn in the view.
  void FillAt(const VYRMathPoint2D& seed) {
    FillAt(VYRQueryAll<VYRBaseUnknown>(view->GetSketch()->GetComponents<VYRI2DCurve>()), seed);
  }

  // 100 by 50 from the origin; the sides run counter-clockwise from the bottom one.
  void FillRectangle() {
    sides = Rectangle({0, 0}, {100, 50});
    FillAt({5, 5});
  }
  // The same around a hole of radius 10.
  void FillPlate() {
    sides = Rectangle({0, 0}, {100, 50});
    hole = Circle({50, 25}, 10);
    FillAt({5, 5});
  }

  // Groups the edits into one transaction, so that a single Undo takes them all back.
  template <class Edit>
  void AsOneStep(const Edit& edit) {
    VYRTransaction transaction(view);
    edit();
    transaction.Commit();
  }
  // ASSERT ends only this helper on a failure; the test that called it goes on.
  void Undo() { ASSERT_EQ(document->GetJournal().Undo(), S_OK); }
  void Redo() { ASSERT_EQ(document->GetJournal().Redo(), S_OK); }

  VYRISpecAttrAccess_var Stored() const { return fill; }
  VYRIDrwAreaFillModel_var Model() const { return fill; }
  std::vector<int> ContourSizes() const { return Stored()->GetIntegers("ListNbContour").Items(); }
  // The number of curves that the fill follows, 5 for the plate. It is read from a call whose name
  // suggests a yes or no.
  int Subscriptions() const { return VYRIDrwSubscriber_var(fill)->IsSubscribed(); }
  int CountBreakElems() const { return container->ListMembers(kIid<VYRIDrwBreakElem>).Size(); }

  void SetPattern(const VYRPatternVisu& value) { ASSERT_EQ(Model()->SetPatternFromValue(&value), S_OK); }
  std::unique_ptr<VYRPatternVisu> Pattern() const {
    return VYRIDrwPattern_var(fill->GetPattern())->GetPatternDefinition();
  }

  // Measures the polygons and not the exact curves, so a disc comes out slightly smaller than pi
  // times its radius squared.
  double Area() const {
    AreaFillPolygons polygons;
    EXPECT_EQ(ReadPolygons(fill, polygons), S_OK);
    return RegionArea(polygons.AsContours());
  }
  // Left, bottom, right and top of what is displayed.
  std::vector<float> Box() const {
    const VYR2DBoundingBox box = VYRI2DGeoVisu_var(fill)->GetRep()->GetBoundingElement();
    return {box.GetXMin(), box.GetYMin(), box.GetXMax(), box.GetYMax()};
  }

  // The fill's part of what an object shows.
  std::vector<DrawnItem> FillIn(const VYRBaseUnknown_var& object) const {
    std::vector<DrawnItem> items = Shown(object);
    // The sheet also shows the curves and other fills; only items whose model is the current fill
    // are kept.
    std::erase_if(items, [this](const DrawnItem& item) { return item.GetModel() != fill; });
    return items;
  }
  // The total length of its lines.
  double InkIn(const VYRBaseUnknown_var& object) const {
    double length = 0;
    for (const DrawnItem& item : FillIn(object)) {
      // Works for line patterns and outlines only, since std::get throws for other shapes. The
      // distance runs from first to last point, which is the length because each line is straight.
      const std::vector<VYRMathPoint2D>& ends = std::get<DrawnPolyline>(item.shape).points;
      length += ends.front().DistanceTo(ends.back());
    }
    return length;
  }

  // Declared before the handles below, so it is destroyed after them.
  VYRApplication application;
  VYRListValVYRI2DCurve_var sides;
  VYRI2DCircle_var hole;
  VYRIDrwAreaFill_var fill;
};
