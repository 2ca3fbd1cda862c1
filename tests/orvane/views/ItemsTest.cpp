/*
 * Checks the primitives that a drawing view is built from. The first tests turn polylines into
 * zigzags and back, comparing points, kind and id. The next ones wrap a primitive in an item and
 * follow its visibility, its highlight and its removal from the representation that it shares with
 * its father. The last ones grow a box and project it onto a plane.
 */
#include <gmock/gmock.h>

#include "host/system/session/VYRTrace.h"
#include "orvane/views/items/VYRDraftingBox3D.h"
#include "orvane/views/items/VYRDrwHRVToolbox.h"
#include "orvane/views/items/VYRDrwItem.h"
#include "tests/support/VYRTest.h"

namespace {

using Points = std::vector<VYRMathPoint2Df>;
using Primitive = VYRDrwHRVToolbox::Primitive;

Primitive Polyline(const Points& points, LineKind kind) { return std::make_shared<VYR2DLineGP>(points, kind); }

// The cast to a reference throws when the primitive is no line, so a wrong type ends the test at
// once.
const VYR2DLineGP& AsLine(const Primitive& primitive) { return dynamic_cast<const VYR2DLineGP&>(*primitive); }

TEST(ZigZag, ComesBackAsThePolylineItWasMadeFrom) {
  const Points square{{0, 0}, {40, 0}, {40, 40}, {0, 40}};
  for (const LineKind kind : {LineKind::kOpen, LineKind::kClosed}) {
    Primitive primitive = Polyline(square, kind);
    primitive->SetId(7);
    // Source and result are the same variable, so the conversion must have read its source before
    // it replaces it. The id has to pass through both conversions.
    EXPECT_EQ(VYRDrwHRVToolbox::CreateZigZagGP(primitive, primitive), S_OK);
    EXPECT_GT(AsLine(primitive).GetPoints().size(), 20U);
    EXPECT_EQ(VYRDrwHRVToolbox::CreateUnZigZagGP(primitive, primitive), S_OK);
    EXPECT_EQ(AsLine(primitive).GetPoints(), square);
    EXPECT_EQ(AsLine(primitive).GetKind(), kind);
    EXPECT_EQ(primitive->GetId(), 7U);
  }
}

TEST(ZigZag, IsUndoneAtTheVerticesThatItDoubles) {
  // Going back keeps the points that occur twice in a row and drops the single ones between them.
  struct Case {
    Points zigZag;
    LineKind kind;
    Points expected;
  };
  const VYRMathPoint2Df start{0, 0};
  const VYRMathPoint2Df a{10, 3};
  const VYRMathPoint2Df b{20, 0};
  const VYRMathPoint2Df end{30, 5};
  // This one lies 0.00005 from `b` and still forms a pair with it. `offB` lies 0.001 away and does
  // not, so `b` is dropped as a single point.
  const VYRMathPoint2Df nearB{20.00005F, 0};
  const VYRMathPoint2Df offB{20.001F, 0};
  for (const Case& test : std::vector<Case>{
           {{start, a, a, b, nearB, end}, LineKind::kOpen, {start, a, b, end}},
           {{start, a, a, b, offB, end}, LineKind::kOpen, {start, a, end}},
           // The first pair is never examined, the last one is.
           {{start, start, a, end}, LineKind::kOpen, {start, end}},
           {{start, a, end, end}, LineKind::kOpen, {start, end, end}},
           {{start, a, a}, LineKind::kOpen, {start, a}},
           {{start, a, a, b, b, nearB}, LineKind::kClosed, {start, a, b}},
       }) {
    Primitive result;
    EXPECT_EQ(VYRDrwHRVToolbox::CreateUnZigZagGP(Polyline(test.zigZag, test.kind), result), S_OK);
    EXPECT_EQ(AsLine(result).GetPoints(), test.expected);
    EXPECT_EQ(AsLine(result).GetKind(), test.kind);
  }
}

TEST(ZigZag, OfASegmentIsOpenAndOfAnArcClosed) {
  Primitive result;
  VYRDrwHRVToolbox::CreateZigZagGP(Polyline({{0, 0}, {9, 0}}, LineKind::kSegments), result);
  EXPECT_EQ(AsLine(result).GetKind(), LineKind::kOpen);
  // A quarter circle of radius 10 about (1, 1) ends at (1, 1 + 10), the last point expected below.
  VYRDrwHRVToolbox::CreateZigZagGP(std::make_shared<VYR2DArcCircleGP>(VYRMathPoint2Df(1, 1), 10, 0, VYRPIBY2), result);
  EXPECT_EQ(AsLine(result).GetKind(), LineKind::kClosed);
  EXPECT_EQ(AsLine(result).GetPoints().back(), VYRMathPoint2Df(1, 11));
}

TEST(ZigZag, KeepsWhatItCannotConvert) {
  // The result is compared as a pointer: it must be the source itself, not an equal copy, even
  // when the status is a failure.
  const auto expectKept = [](auto convert, const Primitive& source, HRESULT status) {
    Primitive result;
    EXPECT_EQ(convert(source, result), status);
    EXPECT_EQ(result, source);
  };
  expectKept(VYRDrwHRVToolbox::CreateZigZagGP, Polyline({{0, 0}, {1, 0}, {2, 0}}, LineKind::kSegments), S_OK);
  expectKept(VYRDrwHRVToolbox::CreateZigZagGP, Polyline({{1, 0}, {1, 0}}, LineKind::kSegments), S_FALSE);
  expectKept(VYRDrwHRVToolbox::CreateZigZagGP, Polyline({{0, 0}, {9, 0}, {NAN, 0}}, LineKind::kOpen), E_FAIL);
  // The same pattern of points can be undone as an open line, as shown above, but not as a closed
  // one.
  expectKept(VYRDrwHRVToolbox::CreateUnZigZagGP, Polyline({{0, 0}, {9, 0}, {9, 0}}, LineKind::kClosed), E_FAIL);
}

// The members are initialised in the order of their declaration: the item needs the father and the
// index that the father gave to the primitive.
class ViewItem : public VYRTest {
 protected:
  VYRIDftHRVStabilizer_var father = VYRMake<VYRDftHRVStabilizer>(nullptr, VYRMathTransformation());
  int index = father->GetRep()->AddGP(Polyline({{0, 0}, {9, 0}}, LineKind::kOpen));
  VYRHandle<VYRDrwItem> item = VYRMake<VYRDrwItemLine>(father->GetRep()->GetGP(index), index, father);
};

TEST_F(ViewItem, HidesItsPrimitiveButNotItsHighlight) {
  // Raised first, so that the test can see SetShow lower it again along with the visibility.
  father->GetRep()->GetAttribut(index)->SetAlwaysShown(true);
  // Taken before the item is hidden. The item hands out the same highlight afterwards, and its
  // attributes are still shown.
  const std::shared_ptr<VYR2DCustomRep> highlight = item->GetHLRep();
  item->SetShow(ShowMode::kHidden);
  EXPECT_FALSE(father->GetRep()->GetAttribut(index)->IsShown());
  EXPECT_FALSE(item->GetAttribut().IsAlwaysShown());
  EXPECT_EQ(item->GetHLRep(), highlight);
  EXPECT_TRUE(highlight->GetAttribut(0)->IsShown());
  EXPECT_EQ(AsLine(highlight->GetGP(0)).GetPoints(), AsLine(item->GetGP()).GetPoints());
}

TEST_F(ViewItem, OutlivesTheRemovalOfItsPrimitiveByAnother) {
  // The second item shares the primitive but has another index and no father. It still equals the
  // first.
  const auto orphan = VYRMake<VYRDrwItem>(item->GetGP(), 5, nullptr);
  EXPECT_TRUE(item->IsEqual(orphan.get()));
  EXPECT_EQ(item->RemoveGP(), S_OK);
  EXPECT_EQ(item->RemoveGP(), E_FAIL);
  EXPECT_EQ(father->GetRep()->GetGP(index), nullptr);

  // Without a father, hiding has no effect: the item goes on reporting that it is shown.
  orphan->SetShow(ShowMode::kHidden);
  EXPECT_EQ(orphan->GetAttribut().GetFieldWord(), 0xFD040400);
  VYRShowAttribut show = ShowMode::kHidden;
  EXPECT_EQ(orphan->GetShow(show), S_OK);
  EXPECT_EQ(show, ShowMode::kShown);
  EXPECT_EQ(orphan->GetRep(), nullptr);
  EXPECT_EQ(orphan->GetProduct(), nullptr);
  EXPECT_EQ(orphan->GetTransformation(), nullptr);
  // The primitive has left the representation, but the items still hold it, so a highlight can be
  // built from it.
  EXPECT_EQ(AsLine(orphan->GetHLRep()->GetGP(0)).GetPoints().size(), 2U);
}

TEST(DraftingBox, GrowsAndProjects) {
  VYRDraftingBox3D box;
  EXPECT_TRUE(box.Project({}).IsEmpty());
  box += VYRMathPoint(1, 2, 3);
  // An empty box adds nothing. The corners are then (0, 2, 3) and (1, 5, 3), and seen from the
  // origin (1, 1) they span -1 to 0 and 1 to 4.
  box += VYRDraftingBox3D();
  box += VYRDraftingBox3D({0, 5, 3});
  EXPECT_EQ(box.Project({{1, 1, 0}, VYRMathI, VYRMathJ}), VYRMathBox2D(-1, 0, 1, 4));

  const VYRTraceCapture trace("DRWFEAT");
  box.Dump();
  EXPECT_THAT(trace.GetText(), testing::EndsWith("     PtMax = 1\n             5\n             3\n"));
}

TEST(DraftingBox, KeepsItsCornersAsGivenAndMovesEachOnItsOwn) {
  // Along x the minimum lies above the maximum: a point between them becomes both.
  VYRDraftingBox3D box({8, 0, 0}, {2, 1, 1});
  // For x, the smaller of 8 and 5 and the larger of 2 and 5 are both 5. NAN leaves the y range at
  // 0 to 1.
  box += VYRMathPoint(5, NAN, 1);
  EXPECT_EQ(box.Project({}), VYRMathBox2D(5, 5, 0, 1));

  const VYRTraceCapture trace("DRWFEAT");
  box.Dump();
  EXPECT_EQ(trace.GetText(),
            "Bloc d encombrement 3D\n----------------------\n     PtMin = 5\n             0\n             0\n"
            "     PtMax = 5\n             1\n             1\n");
}

}  // namespace
