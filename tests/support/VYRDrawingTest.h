#pragma once

#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/graphics/VYRRender.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "tests/support/Snapshot.h"
#include "tests/support/VYRTest.h"

// A drawing made through the drafting factory, with one sheet and, after the sheet's own two, one view. The three are
// current, the drawing in the session too. Benchmarks use it as it is; tests derive from VYRDrawingTest.
struct VYRTestDrawing {
  // Null is the default standard, "ISO".
  explicit VYRTestDrawing(const char16_t* standardName = nullptr);

  // Both come last in their father, and do not become current.
  VYRISheet_var AddSheet() const;
  VYRIView_var AddView(const VYRISheet_var& onSheet = nullptr) const;

  // Drawn in `view`, unless another sketch is given. Angles are in radians.
  VYRI2DLine_var Line(const VYRMathPoint2D& start, const VYRMathPoint2D& end, const VYRISketch_var& in = nullptr) const;
  VYRI2DCircle_var Circle(const VYRMathPoint2D& center, double radius, const VYRISketch_var& in = nullptr) const;
  VYRI2DCircle_var Arc(const VYRMathPoint2D& center, double radius, double from, double to,
                       const VYRISketch_var& in = nullptr) const;
  // Lines that share their end points.
  VYRListValVYRI2DCurve_var Polygon(const std::vector<VYRMathPoint2D>& corners,
                                    const VYRISketch_var& in = nullptr) const;
  VYRListValVYRI2DCurve_var Rectangle(const VYRMathPoint2D& low, const VYRMathPoint2D& high,
                                      const VYRISketch_var& in = nullptr) const;

  // Create<VYRIView>(&VYRIDrwFactory::CreateView). A failure raises VYRError.
  template <class Interface = VYRISpecObject>
  VYRHandle<Interface> Create(HRESULT (VYRIDrwFactory::*creator)(VYROutHandle)) const {
    VYRHandle<Interface> created;
    if (FAILED(((*factory).*creator)(created))) throw VYRError("The drafting factory refused");
    return created;
  }
  // A fatherless instance of a late type, straight from the catalog.
  VYRISpecObject_var Instantiate(VYRLateType type) const;

  VYRIDftStandard_var Standard() const;
  VYRIDftStyleManager_var Styles() const { return Standard(); }

  // What an object shows: an element or a view in the view's coordinates, a sheet on paper.
  static std::vector<DrawnItem> Shown(const VYRBaseUnknown_var& object);
  // What the sheet shows as an SVG, from the cached representations or from new ones. After an edit, the two must be
  // the same: a display that differs has missed the edit.
  std::string SheetAsShown() const;
  std::string SheetDrawnAfresh() const;

  VYRDocument_var document;
  VYRIContainer_var container;
  VYRIDrwFactory_var factory;
  VYRIDrawing_var drawing;
  VYRISheet_var sheet;
  VYRIView_var view;

 private:
  VYRI2DWFFactory_var Pen(const VYRISketch_var& in) const { return in ? in : VYRISketch_var(view); }
};

//   using CenterLine = VYRDrawingTest;
//   TEST_F(CenterLine, FollowsItsCircle) {
//     const auto circle = Circle({10, 20}, 5);
class VYRDrawingTest : public VYRTest, public VYRTestDrawing {
 protected:
  explicit VYRDrawingTest(const char16_t* standardName = nullptr) : VYRTestDrawing(standardName) {}
};
