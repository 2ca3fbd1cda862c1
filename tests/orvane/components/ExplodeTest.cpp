/*
 * Explodes dittos, replacing each by copies of what its component holds, and checks that the
 * drawing looks the same afterwards. A test records Drawing, and HatchSlopes where there are
 * fills, before calling ExplodeIt, because the ditto is gone after a success. ExplodeIt leaves the
 * new elements in the fixture's copies, where the tests look them up by type. Snapshots cover the
 * stored state, for undo, redo and refusals, while the drawing helpers cover what is shown.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <set>

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/components/VYRDfsDetailServices.h"
#include "host/drawing/interfaces/elements/VYRIDrwImageBase.h"
#include "host/drawing/interfaces/elements/VYRIDrwPicture.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/features/store/VYRFeature.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/system/session/VYRApplication.h"
#include "orvane/fills/feature/VYRDrwAreaFillCompute_T4.h"
#include "orvane/fills/patterns/VYRIDrwPattern.h"
#include "tests/orvane/components/ComponentFixture.h"
#include "tests/support/Annotations.h"
#include "tests/support/Near.h"
#include "tests/support/SampleImages.h"
#include "tests/support/Snapshot.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

VYRMathPoint2D CenterOf(const IDMCircle2D_var& circle) {
  VYRMathPoint2D center;
  double radius = 0;
  circle->GetCircleData(center, radius);
  return center;
}

class Explode : public ComponentFixture {
 protected:
  // Members are constructed before this body runs, so the application registered here is complete.
  Explode() { VYRApplication::SetMainApplication(&application); }

  // The seed chooses the area among those the curves bound. A failed ASSERT leaves only this
  // helper, so the calling test goes on without the fill.
  void FillAt(const std::vector<VYRBaseUnknown_var>& curves, const VYRMathPoint2D& seed) const {
    VYRListValVYRBaseUnknown_var list;
    for (const VYRBaseUnknown_var& curve : curves) list.Append(curve);
    VYRDrwAreaFillCompute_T4 compute;
    VYRIDrwAreaFill_var fill;
    ASSERT_EQ(compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, list, &seed), S_OK);
    ASSERT_EQ(compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/false), S_OK);
  }

  HRESULT ExplodeIt(const VYRBaseUnknown_var& ditto) { return VYRDfsDittoServices::Explode(ditto, copies); }

  // Where a hatch line falls depends on the origin of the sketch that the fill lies in, so only the slopes of the
  // hatch lines, to a thousandth of a degree, are compared.
  static bool IsHatch(const DrawnItem& item) {
    // An item can come without an owner, so that is tested before its model is reached.
    return item.owner && item.owner->model.Lock().Answers<VYRIDrwAreaFill>();
  }

  std::set<std::string> HatchSlopes() const {
    std::set<std::string> slopes;
    for (const DrawnItem& item : Shown(view)) {
      if (!IsHatch(item)) continue;
      // Relies on hatch lines being drawn as polylines; std::get throws for any other shape.
      const std::vector<VYRMathPoint2D>& ends = std::get<DrawnPolyline>(item.shape).points;
      std::array<char, 32> slope{};
      // Makes the slope independent of the end a line is drawn from: 45 and -135 degrees become
      // 405 and 225, and both leave 45. Adding 360 matters because fmod keeps the sign of a
      // negative angle.
      std::snprintf(slope.data(), slope.size(), "%.3f", std::fmod(VYRMathI2D.AngleTo(ends[1] - ends[0]) + 360, 180));
      slopes.emplace(slope.data());
    }
    return slopes;
  }

  // What the view shows but the hatches, each item as its kind, its box to a thousandth and its look, in order.
  std::vector<std::string> Drawing() const {
    std::vector<std::string> items;
    for (const DrawnItem& item : Shown(view)) {
      if (IsHatch(item)) continue;
      const VYR2DBoundingBox box = BoxOf(item.shape);
      std::array<char, 160> line{};
      // Rounding hides the small differences between a point mapped through the ditto and one
      // stored already mapped.
      std::snprintf(line.data(), line.size(), "%zu [%.3f %.3f %.3f %.3f] colour %08x type %d width %d",
                    item.shape.index(), box.GetXMin(), box.GetYMin(), box.GetXMax(), box.GetYMax(),
                    item.attributes.GetPackedColor(), item.attributes.GetLineType(), item.attributes.GetThickness());
      items.emplace_back(line.data());
    }
    // Copies may be drawn in another order than the ditto drew them. Sorting removes that
    // difference, while an item shown twice still appears twice in the list.
    std::ranges::sort(items);
    return items;
  }

  VYRApplication application;
  VYRListValVYRBaseUnknown_var copies;
};

TEST_F(Explode, LeavesTheViewAsTheDittoShowedItAndUndoBringsTheDittoBack) {
  const auto hole = Circle({5, 2}, 1, bolt);
  AddText(bolt, {1, 1}, "M8");
  // The right-hand map acts first: the ditto is turned about its origin and then moved.
  const auto ditto = Place(bolt, At(100, 50) * Map::Rotation(VYRPIBY2));
  VYRVisPropertiesValues green;
  green.SetColor(0, 255, 0);
  VYRIVisProperties_var(ditto)->SetPropertiesAtt(green, VisPropertyType::kAll, VisGeometryType::kDitto);
  const std::vector<std::string> shown = Drawing();
  const std::string before = Snapshot(view);

  ASSERT_EQ(ExplodeIt(ditto), S_OK);
  EXPECT_TRUE(ditto->IsNull());
  // The bolt alone gives 8 copies, as the test of a ditto in a component expects; the hole and the
  // text make 10.
  EXPECT_EQ(copies.Size(), 10);
  for (const VYRBaseUnknown_var& copy : copies) EXPECT_EQ(GetViewOf(copy), view);
  const auto circles = VYRQueryAll<VYRI2DCircle>(copies);
  ASSERT_EQ(circles.Size(), 1);
  // The centre (5, 2) turns by a quarter to (-2, 5) and moves by (100, 50) to (98, 55).
  EXPECT_THAT(CenterOf(circles[1]), IsNear(98, 55));
  EXPECT_EQ(Drawing(), shown);
  EXPECT_THAT(ShownStrings(view), ElementsAre("M8"));
  // The component keeps its own circle where it was; only the copy is placed.
  EXPECT_THAT(CenterOf(hole), IsNear(5, 2));
  const std::string after = Snapshot(view);

  // A single undo has to take back the whole explosion, copies and deleted ditto alike.
  ASSERT_EQ(document->GetJournal().Undo(), S_OK);
  EXPECT_EQ(Snapshot(view), before);
  EXPECT_FALSE(ditto->IsNull());
  EXPECT_EQ(Drawing(), shown);
  ASSERT_EQ(document->GetJournal().Redo(), S_OK);
  EXPECT_EQ(Snapshot(view), after);
}

// A plate with a bolt, a picture and a hatched ring, shown twice as large, turned, red, dashed and thick.
TEST_F(Explode, HandsEachCopyTheDittosPlacementAndTheLookThatItImposes) {
  const auto plate = AddComponent("Plate");
  Place(bolt, At(20, 0), plate);
  VYRIDrwPicture_var picture;
  VYRIDrwAnnotationFactory_var(plate)->CreatePixelPicture(MakeSampleImage(40, 20), 10, 20, picture, true);
  double width = 0;
  double height = 0;
  // The size is read back rather than taken from the creation call, so the comparison below is
  // with what the picture really has.
  VYRIDrwImageBase_var(picture)->GetSize(width, height);
  const auto rim = Circle({0, 0}, 8, plate);
  // The seed lies 6 from the centre, between the radii 4 and 8, so the ring is filled and not the
  // inner disc.
  FillAt({rim, Circle({0, 0}, 4, plate)}, {6, 0});
  const Map placement = At(100, 50) * Map::Rotation(VYRPIBY2) * Map::Scaling(2);
  const auto ditto = Place(plate, placement);
  VYRVisPropertiesValues red;
  red.SetColor(255, 0, 0);
  red.SetLineType(LineType::kDashed);
  red.SetWidth(3);
  for (const VisPropertyType property : {VisPropertyType::kColor, VisPropertyType::kLineType, VisPropertyType::kWidth})
    red.SetInheritance(property, true);
  VYRIVisProperties_var(ditto)->SetPropertiesAtt(red, VisPropertyType::kAll, VisGeometryType::kDitto);
  // The first call sets the values; this one passes on the inheritance flags, by which the ditto
  // imposes its look on what it shows.
  VYRIVisProperties_var(ditto)->SetPropertiesAtt(red, VisPropertyType::kInheritance, VisGeometryType::kDitto);
  const std::vector<std::string> shown = Drawing();
  const std::set<std::string> slopes = HatchSlopes();
  // Without this, two empty sets would compare equal below and a missing hatch would go unnoticed.
  ASSERT_EQ(slopes.size(), 1);

  ASSERT_EQ(ExplodeIt(ditto), S_OK);
  // Lets idle work run first, so the comparisons also cover what it does to the new elements.
  application.RunIdle();
  EXPECT_EQ(Drawing(), shown);
  EXPECT_EQ(HatchSlopes(), slopes);
  const auto bolts = VYRQueryAll<VYRI2DDitto>(copies);
  ASSERT_EQ(bolts.Size(), 1);
  // A nested ditto is copied as a ditto and not exploded in turn, with the two placements
  // combined. Its origin (20, 0) doubles to (40, 0), turns to (0, 40) and ends at (100, 90).
  EXPECT_EQ(bolts[1]->GetPlacement(), placement * At(20, 0));
  double copiedWidth = 0;
  double copiedHeight = 0;
  VYRIDrwImageBase_var(VYRQueryAll<VYRIDrwPicture>(copies)[1])->GetSize(copiedWidth, copiedHeight);
  EXPECT_DOUBLE_EQ(copiedWidth, 2 * width);
  EXPECT_DOUBLE_EQ(copiedHeight, 2 * height);
  const auto fills = VYRQueryAll<VYRIDrwAreaFill>(copies);
  ASSERT_EQ(fills.Size(), 1);
  // The pattern has a colour, line type and thickness of its own, so the imposed look must have
  // reached it and not just the fill's outline.
  const VYRIDrwHatchingPattern_var hatching(fills[1]->GetPattern());
  EXPECT_EQ(hatching->GetColor(), 0xFF0000FFU);
  EXPECT_EQ(hatching->GetLineType(), 2);
  EXPECT_EQ(hatching->GetThickness(), 3);
  unsigned r = 0;
  unsigned g = 0;
  unsigned b = 0;
  VYRILineicGraphicProperties_var(VYRQueryAll<VYRI2DCircle>(copies)[1])->GetColor(r, g, b);
  EXPECT_THAT((std::array{r, g, b}), ElementsAre(255U, 0U, 0U));
}

// A dimension follows its copied line, and a leader's tip is free: neither may be moved twice, nor left behind.
TEST_F(Explode, KeepsDimensionsLeadersAndTextsWhereATurnedOrMirroredDittoShowedThem) {
  // Mirrors about the vertical axis through the origin, so x changes its sign. With the shift, the
  // edge from (0, -10) to (20, -10) runs from (100, 40) to (80, 40); in the turned case it runs
  // from (110, 50) to (110, 70).
  const Map mirror = Map::Symmetry({VYRMathO2D, VYRMathJ2D});
  for (const Map& placement : {At(100, 50) * Map::Rotation(VYRPIBY2), At(100, 50) * mirror}) {
    const auto plate = AddComponent("Plate");
    const auto edge = Line({0, -10}, {20, -10}, plate);
    AddDimension(plate, DimensionType::kDistance, {edge}, {10, -15});
    // This text is tied to the edge, whereas the one below has only a leader with a free tip, so
    // both ways of holding a position are tried.
    ASSERT_EQ(AddText(plate, {15, -8}, "T")->AttachPosition(edge), S_OK);
    AddLeader(AddText(plate, {40, 10}, "X"), {35, 2});
    const auto ditto = Place(plate, placement);
    const std::vector<std::string> shown = Drawing();

    ASSERT_EQ(ExplodeIt(ditto), S_OK);
    EXPECT_EQ(Drawing(), shown) << (placement.IsMirroring() ? "mirrored" : "turned");
    // The undo brings the ditto back under the same handle, and deleting it clears the view for
    // the next placement.
    ASSERT_EQ(document->GetJournal().Undo(), S_OK);
    VYRDeleteFeature(ditto);
  }
}

// The view shows the plate through a ditto of its own, so the copies must land in the plate, in
// its coordinates, for the drawing to stay the same.
TEST_F(Explode, OfADittoInAComponentFillsThatComponent) {
  const auto plate = AddComponent("Plate");
  const auto inner = Place(bolt, At(20, 0) * Map::Rotation(VYRPIBY2), plate);
  Place(plate, At(100, 50));
  const std::vector<std::string> shown = Drawing();

  ASSERT_EQ(ExplodeIt(inner), S_OK);
  EXPECT_EQ(Drawing(), shown);
  ASSERT_EQ(copies.Size(), 8);
  for (const VYRISpecObject_var copy : copies) EXPECT_EQ(copy->GetFather(), plate);
}

TEST_F(Explode, ShowsTheDittosOwnTextThatNoLongerFollowsTheComponent) {
  const VYRIDrwText_var label = AddText(bolt, {1, 1}, "M8");
  ASSERT_EQ(VYRDfsDittoServices::SetModifiable(label), S_OK);
  const auto ditto = Place(bolt, At(50, 0));
  // The ditto is not updated after this, so the copy has to take the string from the ditto's
  // instance.
  VYRIDrwText_var(VYRIDftDittoServices_var(ditto)->GetModifiableInstance(label))->SetString("M10");
  Place(bolt, At(0, 50));

  ASSERT_EQ(ExplodeIt(ditto), S_OK);
  const auto texts = VYRQueryAll<VYRIDrwText>(copies);
  ASSERT_EQ(texts.Size(), 1);
  EXPECT_EQ(texts[1]->GetString(), "M10");
  // The copy must not be an instance of the label, since instances go when the label is deleted.
  EXPECT_THAT(VYRSpecObjServices::ListInstances(label).Items(), testing::Not(testing::Contains(texts[1])));
  VYRDeleteFeature(label);
  EXPECT_FALSE(texts[1]->IsNull());
}

TEST_F(Explode, RefusesWhatIsNoDittoAndADittoWithoutItsComponentAndChangesNothing) {
  const auto ditto = Place(bolt, At(50, 0));
  const auto deleted = Place(bolt);
  VYRDeleteFeature(deleted);
  const auto orphan = Place(AddComponent("Gone"));
  const auto line = Line({0, 0}, {10, 0});
  const std::string before = Snapshot(view);
  // An empty handle, a line, a component, a deleted ditto and a sheet are all invalid arguments.
  // The orphan further down is a real ditto that lacks its component, which gives E_FAIL instead.
  for (const VYRBaseUnknown_var& element : {VYRBaseUnknown_var(), VYRBaseUnknown_var(line), VYRBaseUnknown_var(bolt),
                                            VYRBaseUnknown_var(deleted), VYRBaseUnknown_var(sheet)}) {
    EXPECT_EQ(ExplodeIt(element), E_INVALIDARG);
  }
  // As in a damaged drawing, the component goes without taking its ditto along.
  VYRFeature::Of(VYRI2DDitto_var(orphan)->GetDetail())->Drop();
  // Taken after the component is dropped, since that already changes the drawing and only the
  // effect of the refusal is to be judged.
  const std::string orphaned = Snapshot(view);
  EXPECT_EQ(ExplodeIt(orphan), E_FAIL);
  EXPECT_THAT(copies.Items(), IsEmpty());
  EXPECT_EQ(Snapshot(view), orphaned);
  EXPECT_FALSE(ditto->IsNull());
}

}  // namespace
