/*
 * Runs closed-area searches over drawn curves and generated view items, turns the result into an
 * area fill and reads back what was stored. A search and the creation after it share one compute
 * object, since the creation works from what the search left there. The fill member steers the
 * creation: while it is null a new fill is made, afterwards the same fill is rerouted. The checks
 * then read the fill's attributes, ordered curves and contour points, and the constraints in the
 * container.
 */
#include <numeric>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "orvane/fills/feature/AreaFillFromCells.h"
#include "orvane/fills/feature/VYRDrwAreaFillCompute_T4.h"
#include "orvane/fills/feature/VYRIDrwBreakElem.h"
#include "tests/orvane/fills/ClosedAreaFixture.h"
#include "tests/support/GeneratedView.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AreaFillCreation : public ClosedAreaFixture {
 protected:
  // The search is only checked with EXPECT, so the creation still runs after a failed search. The
  // returned code is that of the creation alone, which lets a test expect a refusal there while
  // the search itself must succeed.
  HRESULT Route(const VYRListValVYRBaseUnknown_var& curves, const VYRMathPoint2D& seed, bool asPoints = false,
                AFTolType type = AFTolType::kCoarse) {
    VYRDrwAreaFillCompute_T4 compute;
    EXPECT_EQ(compute.IsThereAClosedAreaFromElements(type, curves, &seed), S_OK);
    return compute.CreateOrRerouteAreaFill(fill, asPoints);
  }

  // The four sides come first and the circle last. Lists count from 1, so plate[5] is the circle.
  // Each call draws a new set of curves, so a test that compares curves has to keep the list.
  VYRListValVYRBaseUnknown_var Plate() { return Draw(Sides(0, 0, 100, 50) + Curves{VYRCurve2D::Circle({50, 25}, 10)}); }

  // The visible items of the top view of a block of 100 by 60 with two holes, that lie in a box.
  VYRListValVYRBaseUnknown_var GeneratedWithin(const VYRMathBox2D& box) {
    // The view is generated on the first call and kept for the rest of the test, so that later
    // calls pick from the same items.
    if (!top_) top_.emplace(view, BlockWithHoles(), kTopView);
    VYRListValVYRBaseUnknown_var items;
    for (const VYRIDrawItem_var& item : top_->hlr->GetItems()) {
      // The margin of 0.1 lets in items that lie on the border of the box. It also makes a flat
      // box usable: {0, 100, 0, 0} becomes a strip from -0.1 to 0.1 in height and picks the bottom
      // edge alone.
      if (item->GetKindLetter() == ItemKind::kVisible && box.Inflated(0.1).IsContaining(item->GetBox2D()))
        items.Append(item);
    }
    return items;
  }

  VYRISpecAttrAccess_var Stored() const { return fill; }
  std::vector<VYRISpecObject_var> OrderedCurves() const { return Stored()->GetSpecObjects("ListOrderedGeom").Items(); }

  // Coordinates come as x and y in turn, so counts of 4 and 51 need 110 numbers. The size check
  // also runs for an expected failure, where empty counts demand empty coordinates.
  std::vector<int> PointCounts(HRESULT expected = S_OK) const {
    VYRRawCollint counts;
    VYRRawColldouble coordinates;
    EXPECT_EQ(VYRDrwAreaFillServices::GetContourListOfPointsCoord(fill, counts, coordinates), expected);
    EXPECT_EQ(coordinates.Size(), 2 * std::accumulate(counts.begin(), counts.end(), 0));
    return counts.Items();
  }

  std::vector<ConstraintType> ConstraintTypes() const {
    std::vector<ConstraintType> types;
    for (const VYRI2DConstraint_var& constraint :
         VYRQueryAll<VYRI2DConstraint>(container->ListMembers(kIid<VYRI2DConstraint>))) {
      types.push_back(constraint->GetConstraintType());
    }
    return types;
  }

  // Set this back to null to make a second fill in one test; otherwise the next Route reroutes the
  // first one.
  VYRIDrwAreaFill_var fill;

 private:
  std::optional<GeneratedView> top_;
};

TEST_F(AreaFillCreation, StoresTheCellOfASearchOnTheFillsOwnCurves) {
  // The squares at 200 and 300 stand before and after the plate in the list, so the stored curves
  // can equal the plate only if the curves outside the found cell are dropped.
  VYRListValVYRBaseUnknown_var curves = Draw(Sides(200, 0, 210, 10));
  const VYRListValVYRBaseUnknown_var plate = Plate();
  curves.AppendAll(plate);
  curves.AppendAll(Draw(Sides(300, 0, 310, 10)));
  ASSERT_EQ(Route(curves, {5, 5}), S_OK);

  EXPECT_THAT(Stored()->GetIntegers("ListNbContour"), ElementsAre(4, 1));
  EXPECT_EQ(Stored()->GetInteger("version"), 5);
  EXPECT_EQ(Stored()->GetDouble("tolerance"), 0.02);
  // The plate's own curves bound two cells, the disc and the ring around it. Here the seed lies in
  // the ring, which has position 1; a seed in the disc gives 0.
  EXPECT_EQ(Stored()->GetInteger("position"), 1);
  EXPECT_THAT(OrderedCurves(), testing::ElementsAreArray(plate));
  // A straight side gives one point and the circle 51, while the stored contour counts above are
  // in curves, 4 and 1.
  EXPECT_THAT(PointCounts(), ElementsAre(4, 51));
  EXPECT_FALSE(view->GetSketch()->InEdition());
}

TEST_F(AreaFillCreation, WithoutASeedNeedsExactlyOneRegion) {
  // One compute object goes through every refusal below and must still create a fill at the end,
  // so a failed search may not spoil a later one.
  VYRDrwAreaFillCompute_T4 compute;
  EXPECT_EQ(compute.CreateOrRerouteAreaFill(fill, false), E_UNEXPECTED);
  ExpectAssertion("ON POINTER");
  EXPECT_EQ(compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, {}, nullptr), E_FAIL);
  EXPECT_EQ(compute.CreateOrRerouteAreaFill(fill, false), E_FAIL);
  ExpectAssertion("Creation or modification called without success");
  // The plate has two regions, the disc and the ring, and without a seed nothing chooses between
  // them.
  EXPECT_EQ(compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, Plate(), nullptr), E_FAIL);
  EXPECT_EQ(compute.CreateOrRerouteAreaFill(fill, false), E_FAIL);
  ExpectAssertion("No point given and more than 1 profile");

  EXPECT_EQ(compute.IsThereAClosedAreaFromElements(AFTolType::kFine, Draw(Sides(0, 0, 9, 9)), nullptr), S_OK);
  ASSERT_EQ(compute.CreateOrRerouteAreaFill(fill, false), S_OK);
  EXPECT_EQ(Stored()->GetDouble("tolerance"), 0.001);
  // Starts as the opposite of the expected value, so that the check proves the call wrote it. The
  // call with a null fill must then put it back to coarse, although it held fine.
  AFTolType type = AFTolType::kCoarse;
  EXPECT_EQ(VYRDrwAreaFillServices::GetToleranceType(fill, type), S_OK);
  EXPECT_EQ(type, AFTolType::kFine);
  EXPECT_EQ(VYRDrwAreaFillServices::GetToleranceType(nullptr, type), E_UNEXPECTED);
  ExpectAssertion("ON POINTER");
  EXPECT_EQ(type, AFTolType::kCoarse);
}

TEST_F(AreaFillCreation, MakesPointsOnRequestAndOfGeneratedCurves) {
  ASSERT_EQ(Route(Plate(), {5, 5}, /*asPoints=*/true), S_OK);
  // Made as points, the circle is stored as 51 pieces instead of one curve.
  EXPECT_THAT(Stored()->GetIntegers("ListNbContour"), ElementsAre(4, 51));

  fill = nullptr;
  ASSERT_EQ(Route(GeneratedWithin({0, 100, 0, 60}), {5, 5}), S_OK);
  EXPECT_THAT(PointCounts(), ElementsAre(4, testing::Gt(30), testing::Gt(30)));
  // A boundary of generated items alone is kept as points even though none were asked for, so
  // there is no position among curves, no ordered curve and no support geometry to return.
  EXPECT_FALSE(Stored()->IsValuated("position"));
  EXPECT_THAT(OrderedCurves(), IsEmpty());
  VYRListValVYRBaseUnknown_var support;
  EXPECT_EQ(VYRDrwAreaFillServices::GetListSupportGeometry(fill, support), S_FALSE);
}

TEST_F(AreaFillCreation, TiesAThinCopyOfAGeneratedEdgeToItsDrawnNeighbours) {
  // The three segments form a U that is open between x = 10 and x = 90. Only the generated bottom
  // edge, which runs from 0 to 100, closes it.
  VYRListValVYRBaseUnknown_var curves = Draw({Segment(90, 0, 90, 15), Segment(90, 15, 10, 15), Segment(10, 15, 10, 0)});
  curves.AppendAll(GeneratedWithin({0, 100, 0, 0}));
  ASSERT_EQ(Route(curves, {20, 5}), S_OK);

  const auto drawn = view->GetSketch()->GetComponents<VYRI2DCurve>();
  // The fourth curve is the copy of the generated edge, cut to the part between the drawn
  // segments: 90 - 10 = 80 long. Each of its two ends is held by a point-on-curve constraint.
  ASSERT_EQ(drawn.Size(), 4);
  EXPECT_THAT(OrderedCurves(), testing::UnorderedElementsAreArray(drawn));
  EXPECT_DOUBLE_EQ(VYRGetPoint2D(drawn[4]->GetStartPoint())->DistanceTo(*VYRGetPoint2D(drawn[4]->GetEndPoint())), 80);
  EXPECT_THAT(ConstraintTypes(), ElementsAre(ConstraintType::kPointOnCurve, ConstraintType::kPointOnCurve));
  VYRVisPropertiesValues values;
  int width = 0;
  VYRIVisProperties_var(drawn[4])->GetPropertiesAtt(values, VisPropertyType::kWidth, VisGeometryType::kLine);
  EXPECT_EQ(values.GetWidth(width), S_OK);
  EXPECT_EQ(width, 1);
}

TEST_F(AreaFillCreation, CopiesShareTheirCornersAndAWholeCircleStaysWhole) {
  // The line halves the small hole, and leaves the large one inside.
  VYRListValVYRBaseUnknown_var curves = GeneratedWithin({0, 100, 0, 60});
  curves.Append(Line({70, -5}, {70, 65}));
  ASSERT_EQ(Route(curves, {5, 5}), S_OK);

  // The outer contour has six pieces: three block sides, the half hole, and the drawn line twice,
  // below and above that hole. The large hole is the single curve of the second contour.
  EXPECT_THAT(Stored()->GetIntegers("ListNbContour"), ElementsAre(6, 1));
  // Two for the drawn line, two for the half hole, and four for three sides that share two corners.
  EXPECT_THAT(view->GetSketch()->GetComponents<VYRI2DPoint>().Items(), SizeIs(8));
  EXPECT_THAT(ConstraintTypes(), SizeIs(4));
  VYRListValVYRBaseUnknown_var support;
  EXPECT_EQ(VYRDrwAreaFillServices::GetListSupportGeometry(fill, support), S_OK);
  EXPECT_THAT(VYRQueryAll<VYRIDrawItem>(support).Items(), IsEmpty());
  // The drawn line bounds the cell with two pieces, so duplicates are taken out before the curves
  // are searched again.
  support.RemoveDuplicates();
  // The part left of the line is 70 by 60. It loses the whole large hole of radius 8, which is 64
  // pi, and half of the small one of radius 5, which is 12.5 pi, so about 3959.7 remains.
  EXPECT_NEAR(AreaAt(support, {5, 5}).value_or(0), 70 * 60 - (64 + 12.5) * VYRPI, 0.1);
}

TEST_F(AreaFillCreation, RerouteReplacesTheWholeBoundary) {
  const VYRListValVYRBaseUnknown_var plate = Plate();
  ASSERT_EQ(Route(plate, {5, 5}, false, AFTolType::kFine), S_OK);
  const VYRIDrwAreaFill_var first = fill;
  Stored()->SetInteger("version", 2);

  ASSERT_EQ(Route(plate, {50, 25}), S_OK);
  EXPECT_EQ(fill, first);
  EXPECT_THAT(OrderedCurves(), ElementsAre(plate[5]));
  EXPECT_THAT(PointCounts(), ElementsAre(51));
  EXPECT_EQ(Stored()->GetDouble("tolerance"), 0.02);
  EXPECT_EQ(Stored()->GetInteger("position"), 0);

  ASSERT_EQ(Route(plate, {5, 5}, /*asPoints=*/true), S_OK);
  EXPECT_THAT(OrderedCurves(), IsEmpty());
  // Four corners and 51 circle points make 55. The whole container is counted, so a piece left
  // over from either earlier boundary would show.
  EXPECT_THAT(container->ListMembers(kIid<VYRIDrwBreakElem>).Items(), SizeIs(55));
}

TEST_F(AreaFillCreation, ARefusedRerouteChangesNothing) {
  const VYRListValVYRBaseUnknown_var plate = Plate();
  ASSERT_EQ(Route(plate, {5, 5}), S_OK);
  const VYRI2DCircle_var elsewhere = Circle({0, 0}, 5, AddView());

  // The search in the other view succeeds; it is the creation that refuses, because the fill
  // already belongs to the first view.
  EXPECT_EQ(Route({elsewhere}, {0, 0}), E_FAIL);
  ExpectAssertion("Reroute of AF in other view impossible");

  // The square is torn between the search and the reroute, so that it has no points.
  VYRDrwAreaFillCompute_T4 compute;
  const VYRListValVYRBaseUnknown_var square = Draw(Sides(0, 0, 9, 9));
  ASSERT_EQ(compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, square, nullptr), S_OK);
  VYRI2DCurve_var(square[1])->GetEndPoint()->SetPointData({9, -5});
  // Taken after the square is torn, so that the comparison covers the refused reroute and not the
  // edit before it.
  const std::string afterEdit = Snapshot(fill);
  EXPECT_EQ(compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/true), E_FAIL);
  ExpectAssertion("Curves are not continuous");
  EXPECT_EQ(Snapshot(fill), afterEdit);

  VYRIDrwLock_var(view)->SetLock(true);
  EXPECT_EQ(Route(plate, {50, 25}), E_FAIL);
  EXPECT_THAT(PointCounts(), ElementsAre(4, 51));
}

TEST_F(AreaFillCreation, ModificationTakesTheLastCellForAnIndexOutOfRange) {
  const VYRListValVYRBaseUnknown_var plate = Plate();
  ASSERT_EQ(Route(plate, {50, 25}), S_OK);
  // Empties the boundary first, so that the 4 and 51 points read at the end can only come from the
  // modification.
  fill->RemoveAllBreakElems();
  VYRDrwAreaFillComputePrivate search(AFTolType::kCoarse);
  ASSERT_EQ(search.FindClosedArea(plate, std::nullopt, true, 5), S_OK);
  // The plate has cells 0 and 1, so 2 is one past the end. The index is also an output: it comes
  // back as 1, the cell that was taken.
  int cell = 2;
  EXPECT_EQ(ModifyFromCells(search, nullptr, cell), E_FAIL);
  ExpectAssertion("Area fill destroyed or not yet created");

  EXPECT_EQ(ModifyFromCells(search, fill, cell), S_OK);
  EXPECT_EQ(cell, 1);
  EXPECT_EQ(Stored()->GetInteger("position"), 1);
  EXPECT_THAT(PointCounts(), ElementsAre(4, 51));
}

TEST_F(AreaFillCreation, ABrokenHoleIsLeftOutOfThePointsFromVersionFour) {
  ASSERT_EQ(Route(Draw(Sides(0, 0, 100, 50) + Sides(10, 10, 20, 20) + Sides(30, 10, 40, 20)), {5, 5}), S_OK);
  // Overwrites one stored number of the contour's second piece, so that the piece no longer meets
  // its neighbours. The drawn curves stay as they are. Contour 1 is the outer one, and 2 and 3 are
  // the holes.
  const auto tear = [&](int contour) {
    VYRISpecAttrAccess_var(fill->GetContourBreakElems(contour)[2])->SetDouble("VecteurY", 1);
  };
  tear(2);
  // The torn hole is skipped and S_FALSE tells of it; the outer contour and the other hole remain.
  // With version 3 the same tear makes the whole read fail, and a torn outer contour fails even
  // with version 5.
  EXPECT_THAT(PointCounts(S_FALSE), ElementsAre(4, 4));
  Stored()->SetInteger("version", 3);
  EXPECT_THAT(PointCounts(E_FAIL), IsEmpty());
  Stored()->SetInteger("version", 5);
  tear(1);
  EXPECT_THAT(PointCounts(E_FAIL), IsEmpty());
  ExpectAssertions("Curves are not continuous");
}

TEST_F(AreaFillCreation, ABreakElementStoresOnlyWhatItIsGiven) {
  const VYRIDrwBreakElemFactory_var breakElems(container);
  const VYRISpecAttrAccess_var point = breakElems->CreateBreakElem(nullptr, 10, 20);
  const VYRISpecAttrAccess_var piece = breakElems->CreateBreakElem(Circle({0, 0}, 1), 0, 1, "piece", 1, 2, 3);
  EXPECT_EQ(VYRIDrwBreakElem_var(point)->GetVecteurY(), 20);
  // The keys must be absent on the bare point, not merely hold zero or an empty name. For the full
  // piece only their presence is checked, not which argument went to which key.
  for (const char* key : {"Curve", "name", "index", "CreationCounter", "containment"}) {
    EXPECT_FALSE(point->IsValuated(key)) << key;
    EXPECT_TRUE(piece->IsValuated(key)) << key;
  }
}

}  // namespace
