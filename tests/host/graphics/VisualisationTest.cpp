/*
 * Checks that what is drawn follows the features it stands for. Two small types are declared, a
 * rack that owns bars, and each gets an extension that builds its representation. The tests change
 * features, send the matching event, and then record the rack's representation to see heights and
 * attributes. A build counter on the bars shows whether a change rebuilt more than it had to.
 * Undo, display transactions, stored look properties and picking are tried on the same rack.
 */
#include "host/features/VYRCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/VYR2DCustomRep.h"
#include "host/graphics/VYRRender.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/graphics/visu/VYRVisManager.h"
#include "host/system/VYRRegistration.h"
#include "tests/support/VYRTest.h"

namespace {
using Events = VYRDfsVisuEventsToolbox;
using testing::ElementsAre;

constexpr VYRColor kGreen{0, 128, 0};

const VYRTypeDeclaration kBar{"", "Bar", {}, {VYRAttrDeclaration::Real("Height")}};
// An owned list makes the bars children of the rack; RackVisu finds them through ListChildren.
const VYRTypeDeclaration kRack{"", "Rack", {}, {VYRAttrDeclaration::OwnedList("Bars")}};

// A green horizontal line at the feature's height.
struct BarVisu : VYRExtIVisu {
  std::shared_ptr<VYR2DRep> BuildRep() override {
    ++builds;
    const auto y = static_cast<float>(VYRISpecAttrAccess_var(this)->GetDouble("Height"));
    VYRGraphicAttributeSet attributes;
    attributes.SetTrueColor(kGreen);
    auto rep = std::make_shared<VYR2DCustomRep>();
    rep->AddGP(std::make_shared<VYR2DLineGP>(VYRMathPoint2Df(0, y), VYRMathPoint2Df(10, y)), attributes);
    return rep;
  }
  // Counts calls of BuildRep, so a test can tell a kept representation from one that was built
  // again.
  int builds = 0;
};

// Puts the bars' own representations into a bag rather than copies of them, so building the rack
// also builds bars that have none yet.
struct RackVisu : VYRExtIVisu {
  std::shared_ptr<VYR2DRep> BuildRep() override {
    auto bag = std::make_shared<VYR2DBagRep>();
    for (const VYRISpecObject_var& bar : VYRISpecObject_var(this)->ListChildren())
      bag->AddChild(VYRI2DGeoVisu_var(bar)->GetRep());
    return bag;
  }
};

const VYRRegistration<BarVisu, VYRI2DGeoVisu> barVisu{VYRClassKind::kDataExtension, "Bar"};
const VYRRegistration<RackVisu, VYRI2DGeoVisu> rackVisu{VYRClassKind::kDataExtension, "Rack"};

class Visualisation : public VYRTest {
 protected:
  // Connect has to come before DispatchCreate, or the news of the bar would not reach the rack.
  // The height is set earlier still, so the bar is complete when it is announced.
  VYRISpecObject_var AddBar(double height) {
    auto bar = VYRCatalog::Instantiate(container_, "Bar");
    SetHeight(bar, height);
    VYRISpecAttrAccess_var(rack_)->SetSpecObject("Bars", bar);
    Events::Connect(rack_, bar);
    Events::DispatchCreate(bar, rack_);
    return bar;
  }
  // Setting the attribute is not enough: the drawing learns of the new height through
  // DispatchModify.
  static void SetHeight(const VYRISpecAttrAccess_var& bar, double height) {
    bar->SetDouble("Height", height);
    Events::DispatchModify(bar);
  }
  // The first call builds the representation; later ones give back the same object, which the
  // tests compare by address.
  std::shared_ptr<VYR2DRep> RackRep() const { return VYRI2DGeoVisu_var(rack_)->GetRep(); }
  // Lists the heights in the order of drawing. A bar is a horizontal line, so the lower edge of
  // its box is its height.
  std::vector<float> Heights() const {
    std::vector<float> heights;
    for (const DrawnItem& item : VYRRender::Record(*RackRep())) heights.push_back(BoxOf(item.shape).GetYMin());
    return heights;
  }
  // Throws std::out_of_range if nothing is drawn, so call it only with a shown bar in the rack.
  VYRGraphicAttributeSet FirstAttributes() const { return VYRRender::Record(*RackRep()).at(0).attributes; }
  // The handle type turns the feature that is passed in into its BarVisu extension, where the
  // counter lives.
  static int Builds(const VYRHandle<BarVisu>& bar) { return bar->builds; }

  // The three members are initialised in this order, and each one needs the one before it.
  VYRDocument_var document_ = VYRDocument::Create("Shelves");
  VYRIContainer_var container_ = document_->AddContainer("ShelfCont");
  VYRISpecObject_var rack_ = VYRCatalog::Instantiate(container_, "Rack");
};

TEST_F(Visualisation, ABagFollowsItsMembersWithoutBeingRebuilt) {
  const auto first = AddBar(1);
  EXPECT_EQ(Builds(first), 0);
  const auto bag = RackRep();
  const auto second = AddBar(2);
  // Announces the same bar a second time; the bag must not show it twice.
  Events::DispatchCreate(second, rack_);
  SetHeight(first, 5);
  // The changed bar keeps its place ahead of the second one, which is not rebuilt.
  EXPECT_THAT(Heights(), ElementsAre(5, 2));
  EXPECT_EQ(Builds(second), 1);
  VYRDeleteFeature(first);
  EXPECT_THAT(Heights(), ElementsAre(2));
  EXPECT_EQ(RackRep(), bag);
}

TEST_F(Visualisation, NestedTransactionsRebuildOnceAtTheEnd) {
  const auto bar = AddBar(1);
  RackRep();
  VYRDftVisuToolbox::BeginTransaction();
  VYRDftVisuToolbox::BeginTransaction();
  SetHeight(bar, 2);
  VYRDftVisuToolbox::EndTransaction();
  SetHeight(bar, 3);
  // The inner end must not trigger the rebuild: until the outer one the old height of 1 is still
  // drawn.
  EXPECT_THAT(Heights(), ElementsAre(1));
  VYRDftVisuToolbox::EndTransaction();
  EXPECT_THAT(Heights(), ElementsAre(3));
  // One build at the start and one at the end; the height of 2 in between was not built.
  EXPECT_EQ(Builds(bar), 2);
}

TEST_F(Visualisation, UndoRestoresGeometryMembersAndLook) {
  const auto changed = AddBar(1);
  const auto deleted = AddBar(2);
  const auto untouched = AddBar(3);
  RackRep();
  VYRTransaction edit(rack_);
  SetHeight(changed, 7);
  VYRILineicGraphicProperties_var(changed)->SetColor(255, 0, 0);
  VYRDeleteFeature(deleted);
  // Without the Commit the edit would be rolled back and there would be nothing for the journal to
  // undo.
  edit.Commit();
  EXPECT_EQ(FirstAttributes().ResolveColor(), (VYRColor{255, 0, 0}));

  document_->GetJournal().Undo();
  EXPECT_THAT(Heights(), ElementsAre(1, 2, 3));
  EXPECT_EQ(FirstAttributes().ResolveColor(), kGreen);
  // Neither the edit nor the undo touched this bar, so its first representation must still be in
  // use.
  EXPECT_EQ(Builds(untouched), 1);
}

TEST_F(Visualisation, OnlyThePropertiesThatAreSetReachTheRepresentation) {
  const auto bar = AddBar(1);
  const VYRIVisProperties_var properties(bar);
  VYRVisPropertiesValues values;
  values.SetWidth(3);
  values.SetLineType(LineType::kDashed);
  // The values hold a line type too, but only the width is asked for, so the line type stays 1.
  // The next call asks for a colour that the values do not hold and is refused.
  EXPECT_EQ(properties->SetPropertiesAtt(values, VisPropertyType::kWidth, VisGeometryType::kLine), S_OK);
  EXPECT_EQ(properties->SetPropertiesAtt(values, VisPropertyType::kColor, VisGeometryType::kLine), E_INVALIDARG);
  // The colour of the rack must not spread to a bar that has its own.
  VYRILineicGraphicProperties_var(rack_)->SetColor(0, 0, 255);
  EXPECT_EQ(FirstAttributes().GetThickness(), 3);
  EXPECT_EQ(FirstAttributes().GetLineType(), 1);
  EXPECT_EQ(FirstAttributes().ResolveColor(), kGreen);
  EXPECT_EQ(VYRILineicGraphicProperties_var(bar->InstanciateForCopy(nullptr))->GetThickness(), 3);

  VYRVisPropertiesValues ofPoints;
  // Fills in only the kind that was asked for: the width reads 1, as the 3 was set for lines, and
  // the line type counts as absent.
  properties->GetPropertiesAtt(ofPoints, VisPropertyType::kWidth, VisGeometryType::kPoint);
  int word = 0;
  EXPECT_EQ(ofPoints.GetLineType(word), E_FAIL);
  EXPECT_EQ(ofPoints.GetWidth(word), S_OK);
  EXPECT_EQ(word, 1);

  // Asking for every kind with empty values clears what was stored, so the thickness falls back to
  // 1.
  properties->SetPropertiesAtt({}, VisPropertyType::kAll, VisGeometryType::kLine);
  EXPECT_EQ(FirstAttributes().GetThickness(), 1);
}

TEST_F(Visualisation, PropertiesCopyToAnotherElementAndShowThere) {
  const auto from = AddBar(1);
  const auto to = AddBar(2);
  VYRVisPropertiesValues lines;
  lines.SetWidth(4);
  lines.SetLineType(LineType::kDashed);
  VYRVisPropertiesValues points;
  points.SetWidth(2);
  points.SetPick(PickMode::kNotPickable);
  const VYRIVisProperties_var source(from);
  source->SetPropertiesAtt(lines, VisPropertyType::kAll, VisGeometryType::kLine);
  source->SetPropertiesAtt(points, VisPropertyType::kAll, VisGeometryType::kPoint);
  RackRep();

  EXPECT_EQ(ApplyVisPropertiesFromObjectToObject(from, to), S_OK);
  const VYRIVisProperties_var target(to);
  for (const VisGeometryType geometry : kVisGeometryTypes)
    EXPECT_EQ(target->GetStoredProperties(geometry), source->GetStoredProperties(geometry));
  // Entry 1 is the second bar. Its width of 4 comes from the line values and not from the 2 for
  // points, while the pick mode, set for points only, still reaches the drawn line.
  const VYRGraphicAttributeSet copied = VYRRender::Record(*RackRep()).at(1).attributes;
  EXPECT_EQ(copied.GetThickness(), 4);
  EXPECT_EQ(copied.GetLineType(), 2);
  EXPECT_EQ(copied.GetPickMode(), PickMode::kNotPickable);
  EXPECT_EQ(ApplyVisPropertiesFromObjectToObject(nullptr, to), E_INVALIDARG);
}

TEST_F(Visualisation, APickSelectsThePathToAShownElement) {
  const auto low = AddBar(1);
  const auto high = AddBar(2);
  const VYRVisManager& manager = VYRVisManager::GetVisManager();
  VYR2DViewpoint viewpoint;
  ASSERT_EQ(manager.AttachTo(VYRPathElement(rack_), viewpoint), S_OK);
  // The point is 0.2 from the bar at 2 and 0.8 from the bar at 1, both within reach, so the nearer
  // one wins. Hiding it leaves the lower bar, and detaching the rack leaves nothing to select.
  EXPECT_THAT(manager.Select(viewpoint.GetBag(), {5, 1.8}, 1)->GetLevels(),
              ElementsAre(ElementsAre(rack_), ElementsAre(high)));
  VYRILineicGraphicProperties_var(high)->SetShowMode(ShowMode::kHidden);
  EXPECT_EQ(manager.Select(viewpoint.GetBag(), {5, 1.8}, 1)->GetLeaf(), low);
  EXPECT_EQ(manager.DetachFrom(VYRPathElement(rack_), viewpoint), S_OK);
  EXPECT_FALSE(manager.Select(viewpoint.GetBag(), {5, 1.8}, 1));
}
}  // namespace
