/*
 * Supplies the fixture and the matcher that the line tests share. It makes lines through the
 * annotation factory and reads back what they store, what they draw and what can be picked on
 * them. Lines go to the view of their first reference, but points and ellipses to the fixture's
 * own view, which matters in tests with several views. Are compares value by value and also fails
 * when the lengths differ. Transact makes an edit one step for Undo to take back.
 */
#pragma once

#include <gmock/gmock.h>

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/VYR2DCustomRep.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/math/VYRMathTransformation2D.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/axislines/model/StoredLine.h"
#include "orvane/axislines/model/VYRIDrwAxisCenterModel.h"
#include "orvane/axislines/services/VYRDrwThreadServices.h"
#include "orvane/factories/lines/LineFactories.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Near.h"
#include "tests/support/VYRDrawingTest.h"

using Services = VYRDrwAxisLineServices;

// Loose enough for what is drawn in single precision.
inline auto Are(const std::vector<double>& values) { return testing::Pointwise(testing::DoubleNear(1e-4), values); }

// Makes lines in the view of their first reference, and reads back what they store and draw.
class LineTest : public VYRDrawingTest {
 protected:
  using Element = VYRBaseUnknown_var;
  using Model = VYRIDrwAxisCenterModel_var;

  static VYRIDrwAxisLine_var Axis(const Element& first, const Element& second = nullptr) {
    return VYRIDrwAnnotationFactory_var(GetViewOf(first))->CreateAxisLine(first, second);
  }
  static VYRIDrwCenterLine_var Center(const Element& circle, const Element& direction = nullptr) {
    return VYRIDrwAnnotationFactory_var(GetViewOf(circle))->CreateCenterLine(circle, direction);
  }
  static VYRIDrwThread_var Thread(const Element& circle, ThreadType type = ThreadType::kOutside, int quadrant = 1) {
    return VYRIDrwAnnotationFactory_var(GetViewOf(circle))->CreateThread(circle, nullptr, type, quadrant);
  }

  VYRI2DPoint_var Point(double x, double y) const { return VYRI2DWFFactory_var(view)->CreatePoint({x, y}); }
  VYRI2DCurve_var Ellipse(const VYRMathPoint2D& center, const VYRMathVector2D& major, double ratio) const {
    return VYRI2DWFFactory_var(view)->CreateCurve(VYRCurve2D::Ellipse(center, major, ratio));
  }

  static std::vector<double> Stored(const VYRISpecAttrAccess_var& line, const char* attribute = "CoordVectList") {
    return line->GetDoubles(attribute).Items();
  }
  static std::vector<double> Overruns(const Model& line) {
    VYRRawColldouble overruns;
    line->GetOverrunValues(overruns);
    return overruns.Items();
  }
  // The version sits in a packed word on the line. The build has to follow, so that the line is
  // computed by the rules of its new version.
  static void SetVersion(const VYRISpecAttrAccess_var& line, int version) {
    AppNoShowWord(*line).SetVersion(version);
    VYRISpecObject_var(line)->Build();
  }

  // Null when the line has another kind of representation. The helpers below use the result
  // directly, so they need a line that is drawn by a custom one.
  static std::shared_ptr<VYR2DCustomRep> Rep(const VYRI2DGeoVisu_var& line) {
    return std::dynamic_pointer_cast<VYR2DCustomRep>(line->GetRep());
  }
  // Of a line its two ends; of an arc its centre, radius and angles.
  static std::vector<double> Drawn(const Element& line, int primitive = 0) {
    const auto shape = Rep(line)->GetGP(primitive);
    // A missing primitive passes through this cast as null, so one check after the arc is enough
    // for it.
    if (const auto* arc = dynamic_cast<const VYR2DArcCircleGP*>(shape.get())) {
      return {arc->GetCenter().x, arc->GetCenter().y, arc->GetRadius(), arc->GetStartAngle(), arc->GetEndAngle()};
    }
    if (!shape) return {};
    // The reference cast throws std::bad_cast for a shape that is neither arc nor line, which ends
    // the test instead of returning numbers with another meaning.
    const auto& ends = dynamic_cast<const VYR2DLineGP&>(*shape).GetPoints();
    return {ends[0].x, ends[0].y, ends[1].x, ends[1].y};
  }
  static int LineTypeOf(const Element& line, int primitive) { return Rep(line)->GetAttribut(primitive)->GetLineType(); }

  // What a pick on the named piece of a center line gives.
  static VYRIPathObject_var Piece(const Element& line, std::u16string_view name) {
    VYRIPathObject_var path;
    // The result code is dropped on purpose of the return type: a name that leads to nothing
    // leaves path null, and that is what the callers check.
    Services::GetPathObject(name, line, path);
    return path;
  }
  static unsigned LinkType(const VYRIDrwThread_var& thread) {
    unsigned type = 0;
    VYRDrwThreadServices::GetLinkType(thread, type);
    return type;
  }
  static bool IsFree(const Element& line) { return ListAllReferencesOf(line).IsEmpty(); }
  // Counts what the dress-up lists, so a line that exists only in the container is not included.
  int CountLines() const { return view->GetDressUp()->GetCenterAxisLines().Size(); }
  // Looks through the container and not the lines, so it also finds a connector whose line is
  // gone.
  int CountConnectors() const { return container->ListMembers(kIid<VYRIDrwConnector>).Size(); }

  template <class Edit>
  void Transact(Edit edit) {
    VYRTransaction transaction(view);
    edit();
    transaction.Commit();
  }
  // ASSERT_EQ needs a function that returns void, and on failure it leaves this helper only; the
  // calling test goes on.
  void Undo() { ASSERT_EQ(document->GetJournal().Undo(), S_OK); }
};
