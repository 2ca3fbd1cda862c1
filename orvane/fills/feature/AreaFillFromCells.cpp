/*
 * Turns a cell that a search has found into the boundary of an area fill, either as polygons of
 * points or as break elements on curves. CreateOrRerouteFromCells checks the preconditions and
 * hands over to BoundaryWriter, which picks its route by whether all, none or some of the cell's
 * curves are generated. With some, it writes copies first and then calls CreateOrRerouteFromCells
 * again with a search on the fill's own support curves. ModifyFromCells takes a shorter path and
 * only appends contours to an existing fill. The curve routes use StoreCell to record the cell
 * index and outer sides.
 */
#include "orvane/fills/feature/AreaFillFromCells.h"

#include <algorithm>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "orvane/fills/feature/BoundaryCopies.h"
#include "orvane/fills/feature/CellSides.h"
#include "orvane/fills/feature/VYRDrwAreaFill.h"
#include "orvane/fills/feature/VYRDrwAreaFillFactory.h"
#include "orvane/fills/feature/VYRDrwAreaFillServices.h"
#include "orvane/fills/feature/VYRIDrwBreakElem.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Contour = VYRDrwAreaFillComputePrivate::Contour;

bool IsGenerated(const VYRBaseUnknown_var& curve) { return curve.Answers<VYRIDrawItem>(); }

// A null view gives a null factory, which is reported here but still returned, so each caller
// tests the result before use.
VYRIDrwBreakElemFactory_var FindBreakElemFactory(const VYRISpecObject_var& view) {
  VYRIDrwBreakElemFactory_var factory = view ? view->GetFeatContainer() : nullptr;
  VYRCheck(factory, "Unable to get break elements factory", kAssertPlain);
  return factory;
}

// A piece for which the factory gives no element is reported and left out of the list.
void AppendBreakElem(VYRIDrwBreakElemFactory& factory, const VYRContourPiece& piece,
                     VYRListValVYRISpecObject_var& elements) {
  const VYRIDrwBreakElem_var element = factory.CreateBreakElem(piece.curve, piece.entry, piece.exit);
  if (VYRCheck(element, "Creation of break elem fails", kAssertPlain)) elements.Append(element);
}

VYRContourPiece PieceOf(const VYRDrwBreakSegment& segment) {
  return {segment.curve->handle, segment.startParameter, segment.endParameter};
}

// One curve can carry several segments of a cell, so duplicates go before the list serves as input
// for another search.
VYRListValVYRBaseUnknown_var CurvesOf(const std::vector<Contour>& contours) {
  VYRListValVYRBaseUnknown_var curves;
  for (const Contour& contour : contours) {
    for (const VYRDrwBreakSegment* segment : contour) curves.Append(segment->curve->handle);
  }
  curves.RemoveDuplicates();
  return curves;
}

// The index has a meaning only among the cells of this computation, so the index, the sides and
// the boundary must all come from the same one.
HRESULT StoreCell(const VYRDrwAreaFillComputePrivate& computation, int cell, const VYRIDrwAreaFill_var& fill) {
  const VYRHandle<VYRDrwAreaFill> implementation(fill);
  VYR_REQUIRE_PLAIN(implementation, "Impossible to set stability index", E_FAIL);
  implementation->SetPosition(cell);
  StoreCellSides(fill, computation.GetOuterSides(cell));
  return S_OK;
}

// Writes the cell of one computation into one fill, which it creates with the first contour when there is none.
class BoundaryWriter {
 public:
  // The computation and the fill are held by reference: a fill created here appears in the
  // caller's handle, and RecomputeOn changes the caller's computation.
  BoundaryWriter(VYRDrwAreaFillComputePrivate& computation, VYRIDrwBreakElemFactory& breakElems,
                 VYRIDrwAreaFill_var& fill)
      : computation_(computation),
        breakElems_(breakElems),
        fill_(fill),
        view_(computation.GetView()),
        toleranceType_(computation.GetToleranceType()),
        tolerance_(GetAreaFillTolerance(toleranceType_)) {}

  HRESULT Write(bool asPoints) {
    int cell = 0;
    VYR_REQUIRE_PLAIN(SUCCEEDED(computation_.FindAreaCell(cell, /*checkClosed=*/false)),
                      "Valid area but no valid index!!", E_FAIL);
    const std::vector<Contour> contours = computation_.GetContours(cell);
    const VYRListValVYRBaseUnknown_var curves = CurvesOf(contours);
    // An empty list would satisfy all_of below and send a cell without geometry to WritePoints,
    // which reads the first contour unconditionally.
    VYR_REQUIRE_PLAIN(!curves.IsEmpty(), "No geometry to compute area fill ???", E_FAIL);

    // Of four curves, four generated ones lead to points, none leads to break elements on the
    // curves themselves, and one to three lead on to the mixed route with copies.
    if (asPoints || std::ranges::all_of(curves, IsGenerated)) return WritePoints(contours);
    if (std::ranges::none_of(curves, IsGenerated)) return WriteOnDrawnCurves(curves);
    VYR_RETURN_IF_FAILED(WriteCurves(cell));
    // The index is stored before the reroute because the reroute may find no closed area and
    // return success, and the fill then keeps this boundary and index.
    VYR_RETURN_IF_FAILED(StoreCell(computation_, cell, fill_));
    return RerouteOntoCopies();
  }

 private:
  HRESULT WritePoints(const std::vector<Contour>& contours) {
    // Before the old boundary goes, so that a failure leaves the fill as it was.
    const std::vector<VYRMathPoint2D> outer = PointsOf(contours.front());
    // The first contour is the outer one and is required; those after it are holes.
    if (outer.empty()) return E_FAIL;
    if (fill_) {
      ClearBoundary();
      fill_->AddContourOfPoints(outer);
    } else {
      fill_ = VYRDrwAreaFillFactory(view_).CreateAreaFillFromPoints(outer, nullptr, toleranceType_);
    }
    for (const Contour& hole : std::span(contours).subspan(1)) {
      if (CheckCreated()) fill_->AddContourOfPoints(PointsOf(hole));
    }
    VYR_REQUIRE_HANDLE(fill_, E_FAIL);
    return S_OK;
  }

  // Builds three lists in step, so that entry i of each describes the same segment: its curve, its
  // start and its end.
  std::vector<VYRMathPoint2D> PointsOf(const Contour& contour) const {
    VYRListValVYRBaseUnknown_var curves;
    VYRRawColldouble starts;
    VYRRawColldouble ends;
    for (const VYRDrwBreakSegment* segment : contour) {
      curves.Append(segment->curve->handle);
      starts.Append(segment->startParameter);
      ends.Append(segment->endParameter);
    }
    std::vector<VYRMathPoint2D> points;
    VYRDrwAreaFillServices::GetListPointFromCurves(curves, starts, ends, tolerance_, GetAreaFillVersion(), points);
    return points;
  }

  // The stored index must be that of a search on the fill's own curves, since a rebuild knows no others.
  HRESULT WriteOnDrawnCurves(const VYRListValVYRBaseUnknown_var& curves) {
    // This replaces the cells, so an index found before it no longer applies. That is why the cell
    // is searched again below and WriteCurves reads its contours afresh.
    VYR_REQUIRE_PLAIN(SUCCEEDED(computation_.RecomputeOn(curves)), "Unable to find closed area on limited edges",
                      E_FAIL);
    int cell = 0;
    VYR_REQUIRE_PLAIN(SUCCEEDED(computation_.FindAreaCell(cell, /*checkClosed=*/false)),
                      "Invalid disconnect engine index", E_FAIL);
    VYR_RETURN_IF_FAILED(WriteCurves(cell));
    // This has to follow WriteCurves, which unsets the ordered geometry of an existing fill when
    // it clears the boundary.
    if (const VYRIDrwAreaFillModel_var model(fill_); model) model->SetOrderedGeometry(curves);
    return StoreCell(computation_, cell, fill_);
  }

  HRESULT WriteCurves(int cell) {
    const std::vector<Contour> contours = computation_.GetContours(cell);
    VYR_REQUIRE_PLAIN(!contours.empty(), "No contour on disconnect cell", E_FAIL);
    // Lives until the method returns, so the copies and break elements of all contours are created
    // during this one edition of the sketch.
    const VYRSketchEdition edition(view_->GetSketch());
    if (fill_) {
      ClearBoundary();
      AppendCurveContour(contours.front());
    } else {
      fill_ = VYRDrwAreaFillFactory(view_).CreateAreaFillFromBreakElemsEx(BreakElemsOf(contours.front()), nullptr,
                                                                          toleranceType_);
    }
    for (const Contour& hole : std::span(contours).subspan(1)) {
      if (CheckCreated()) AppendCurveContour(hole);
    }
    VYR_REQUIRE_HANDLE(fill_, E_FAIL);
    return S_OK;
  }

  void AppendCurveContour(const Contour& contour) {
    const VYRIDrwAreaFillModel_var model(fill_);
    VYR_REQUIRE_PLAIN(model, "NO QI on VYRIDrwAreaFillModel for an area fill??");
    model->AppendBreakElemContour(BreakElemsOf(contour));
  }

  // Makes one break element per segment, in contour order. A segment on a generated curve first
  // gets a copy in the view, and isCopy notes for the continuity check which segments were treated
  // so.
  VYRListValVYRISpecObject_var BreakElemsOf(const Contour& contour) const {
    VYRListValVYRISpecObject_var elements;
    std::vector<bool> isCopy;
    for (const VYRDrwBreakSegment* segment : contour) {
      VYRContourPiece piece = PieceOf(*segment);
      isCopy.push_back(segment->curve->isDrawItem);
      // The whole piece is replaced and not just its curve, so the entry and exit given to the
      // break element are those of the copy.
      if (isCopy.back()) piece = CreateRelimitedCopy(piece, view_);
      if (VYRCheck(piece.curve, "Creation of geometry failed", kAssertPlain)) {
        AppendBreakElem(breakElems_, piece, elements);
      }
    }
    CheckBreakElementsContinuity(elements, isCopy, view_, tolerance_);
    return elements;
  }

  // A fill whose copies close no area stays on them as they are.
  HRESULT RerouteOntoCopies() {
    VYRListValVYRBaseUnknown_var support;
    VYRDrwAreaFillServices::GetListSupportGeometry(fill_, support);
    VYRDrwAreaFillComputePrivate onCopies(toleranceType_);
    // The seed is passed on so that the new search aims at the same place as the first one.
    if (FAILED(onCopies.FindClosedArea(support, computation_.GetSeed(), /*freezeOrder=*/false, GetAreaFillVersion()))) {
      return S_OK;
    }
    // The nested call runs Write on the support curves. If none of them is generated it takes the
    // route for drawn curves, which does not come back here, so the recursion ends after one
    // level.
    return CreateOrRerouteFromCells(onCopies, fill_, /*asPoints=*/false);
  }

  void ClearBoundary() {
    fill_->RemoveAllBreakElems();
    const VYRIDrwAreaFillModel_var model(fill_);
    if (!model) return;
    // Otherwise the next rebuild of a fill that gets no new ordered geometry would jump back to the old boundary.
    model->UnsetOrderedGeometry();
    // The version and tolerance type are stamped anew because the boundary about to be written is
    // computed with the current ones, not with those the fill had before.
    model->SetCurrentVersion();
    model->SetToleranceType(toleranceType_);
  }

  bool CheckCreated() const { return VYRCheck(fill_, "Why no valid area fill?", kAssertPlain); }

  VYRDrwAreaFillComputePrivate& computation_;
  VYRIDrwBreakElemFactory& breakElems_;
  VYRIDrwAreaFill_var& fill_;
  VYRIView_var view_;
  AFTolType toleranceType_;
  double tolerance_;
};

}  // namespace

// Runs all its checks before BoundaryWriter touches the fill, so a call refused here changes
// nothing.
HRESULT CreateOrRerouteFromCells(VYRDrwAreaFillComputePrivate& computation, VYRIDrwAreaFill_var& fill, bool asPoints) {
  if (!computation.CheckComputed()) return E_FAIL;
  // Without a seed nothing tells which cell is meant, so the computation must then have exactly
  // one.
  VYR_REQUIRE_PLAIN(computation.GetSeed() || computation.GetDisconnectCellCount() == 1,
                    "No point given and more than 1 profile", E_FAIL);
  // Besides a null handle, which asks for a new fill, there can be a handle whose fill reports
  // itself null; that one is refused.
  if (IsViewLocked(computation.GetView()) || (fill && fill->IsNull())) return E_FAIL;
  const VYRIDrwBreakElemFactory_var breakElems = FindBreakElemFactory(computation.GetView());
  if (!breakElems) return E_FAIL;
  if (fill) {
    const VYRIDrwEltInView_var element(fill);
    VYR_REQUIRE_HANDLE(element, E_UNEXPECTED);
    // The break elements come from the container of the computation's view, so the fill must
    // belong to that same view.
    VYR_REQUIRE_PLAIN(element->GetElementView() == computation.GetView(), "Reroute of AF in other view impossible",
                      E_FAIL);
  }
  VYR_RETURN_IF_FAILED(BoundaryWriter(computation, *breakElems, fill).Write(asPoints));
  // A view on display has so far seen a new fill without its holes, and a rerouted one on its old boundary.
  VYRDfsVisuEventsToolbox::DispatchModify(fill);
  return S_OK;
}

// Works from a given index instead of a seed, and sends no display event itself.
HRESULT ModifyFromCells(const VYRDrwAreaFillComputePrivate& computation, const VYRIDrwAreaFill_var& fill, int& cell) {
  if (!computation.CheckComputed()) return E_FAIL;
  VYR_REQUIRE_PLAIN(fill, "Area fill destroyed or not yet created", E_FAIL);
  const VYRIDrwAreaFillModel_var model(fill);
  VYR_REQUIRE_HANDLE(model, E_UNEXPECTED);
  const int cellCount = computation.GetDisconnectCellCount();
  VYR_REQUIRE_PLAIN(cellCount >= 1, "Invalid configuration", E_FAIL);
  // Indices count from 0. With three cells, both -1 and 5 become 2, and the caller reads the
  // corrected value back through the reference.
  if (cell < 0 || cell >= cellCount) cell = cellCount - 1;
  const VYRIDrwBreakElemFactory_var breakElems = FindBreakElemFactory(computation.GetView());
  if (!breakElems) return E_FAIL;

  const std::vector<Contour> contours = computation.GetContours(cell);
  VYR_REQUIRE_PLAIN(!contours.empty(), "No contour on disconnect cell", E_FAIL);
  model->SetToleranceType(computation.GetToleranceType());
  for (const Contour& contour : contours) {
    VYRListValVYRISpecObject_var elements;
    // Unlike BreakElemsOf, this puts each element directly on the curve that the search used, with
    // no copies for generated curves and no continuity check.
    for (const VYRDrwBreakSegment* segment : contour) AppendBreakElem(*breakElems, PieceOf(*segment), elements);
    model->AppendBreakElemContour(elements);
  }
  // Uses the index after its correction, so that it matches the contours just appended.
  return StoreCell(computation, cell, fill);
}
