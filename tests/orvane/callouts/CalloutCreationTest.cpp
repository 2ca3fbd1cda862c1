/*
 * Creates callouts for section, projection and detail features and checks where their look comes
 * from: fixed values, a style of the standard, the properties toolbar or a callout stored earlier
 * as the default. The tests set up one or more of these sources before creating a callout, because
 * the look is settled while it is being made. Others check that a new callout shares no arrows
 * with the default it was made from and shows its own letter.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/document/VYRDrwSession.h"
#include "host/drawing/interfaces/VYRIDrwAccessContainer.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIDrwPropTBManager.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/system/session/VYRSettingRepository.h"
#include "tests/orvane/callouts/CalloutFixture.h"

namespace {

using CalloutCreation = CalloutFixture;
using CalloutDefault = CalloutFixture;

constexpr VYRColor kBlack{0, 0, 0};
constexpr VYRColor kRed{255, 0, 0};

// The channels start at 1, so a colour that was never read comes out as neither black nor red.
VYRColor ColorOf(const VYRILineicGraphicProperties_var& element) {
  unsigned red = 1;
  unsigned green = 1;
  unsigned blue = 1;
  element->GetColor(red, green, blue);
  return VYRColor::FromChannels(red, green, blue);
}

// Stands in for the toolbar of the session. It paints everything red whatever the geometry or
// property asked for, and a test can block it halfway through.
struct RedToolbar : VYRIDrwPropTBManager {
  bool IsBlocked() override { return blocked; }
  std::optional<VYRColor> GetCurrentColor() override { return kRed; }
  HRESULT ApplyCurrentProperties(const VYRBaseUnknown_var& element, VisGeometryType, VisPropertyType) override {
    return VYRILineicGraphicProperties_var(element)->SetColor(kRed.red, kRed.green, kRed.blue);
  }

  bool blocked = false;
};

TEST_F(CalloutCreation, FallsBackOnFixedValuesWithoutAStyle) {
  VYRSettingRepository::GetRepository(kDraftingOptions)->WriteSetting("DrwCalloutSize", 1);
  // Keeps the order mode, profile linetype, profile thickness, corner thickness and arrow style,
  // which the five numbers below follow.
  const auto linesOf = [](const VYRIDrwLineCallout_var& callout) {
    return std::array{callout->GetVisibilityMode(), callout->GetProfileLinetype(), callout->GetProfileThickness(),
                      callout->GetCornerThickness(), callout->GetEndArrow()->GetArrowStyle()};
  };
  const VYRIDrwLineCallout_var section = CreateCallout(Section(), 2);
  // The mode asked for is 2 and 18 comes back, which is 2 with the bit 0x10 set. A detail keeps
  // its 3 unchanged.
  EXPECT_THAT(linesOf(section), ElementsAre(18, 4, 1, 4, 14));
  EXPECT_FALSE(section->GetArrowsAttachement());
  int layer = -1;
  VYRIVisProperties_var(section)->GetStoredProperties(VisGeometryType::kWhole).GetLayer(layer);
  EXPECT_EQ(layer, 0);
  EXPECT_THAT(linesOf(CreateCallout(Projection(), 2)), ElementsAre(18, 1, 1, 1, 14));

  const VYRIDrwDetailCallout_var detail = CreateCallout(Detail(), 3);
  EXPECT_EQ(detail->GetVisibilityMode(), 3);
  EXPECT_EQ(detail->GetStartArrow()->GetArrowAngle(), 45);

  // Once a style exists the fixed values no longer step in: whatever the style leaves out reads as
  // 0, so the 4, 1, 4 and 14 from above are gone.
  AddStyle(kSectionCalloutStyle, {{"Type", "Only one arrow"}, {"ViewScaleDependant", "No"}});
  EXPECT_THAT(linesOf(CreateCallout(Section(), 2)), ElementsAre(0x13, 0, 0, 0, 0));
}

TEST_F(CalloutCreation, AttachesArrowsByTheirTailsOnlyInTheAnsiFamily) {
  for (const auto& [standard, byHead] : {std::pair{"JIS", false}, {"ASME", false}, {"ISO", true}}) {
    // Set before the callout is made, because the arrows are attached according to the standard in
    // force at that moment.
    VYRIDftStandard_var(Styles())->SetStandardName(standard);
    EXPECT_EQ(VYRIDrwLineCallout_var(CreateCallout(Section()))->GetArrowsAttachement(), byHead) << standard;
  }
}

TEST_F(CalloutCreation, RefusesWhatIsNoOperatorOfAKnownKind) {
  const int features = CountFeatures(document);
  VYRISpecObject_var callout;
  EXPECT_EQ(factory->CreateCalloutForView(nullptr, 1, callout), E_FAIL);
  // A view is a valid object but no operator. Both refusals must leave the number of features as
  // it was, so nothing half made stays in the document.
  EXPECT_EQ(factory->CreateCalloutForView(view, 1, callout), E_FAIL);
  EXPECT_EQ(CountFeatures(document), features);
}

TEST_F(CalloutCreation, TakesTheColourOfTheToolbarUnlessThatIsBlocked) {
  const auto toolbar = VYRMake<RedToolbar>();
  VYRDrwSession::GetSession()->SetPropertiesToolbar(toolbar);
  Mark(Section());
  for (const DrawnItem& item : Shown(view)) EXPECT_EQ(item.attributes.ResolveColor(), kRed);

  // Blocked, the toolbar has no say, so the model stored here is black and so is the callout made
  // from it. Once unblocked, its red wins over the black of the default.
  toolbar->blocked = true;
  VYRIDrwDefault_var(CreateCallout(Section()))->StoreAsDefault("");
  EXPECT_EQ(ColorOf(CreateCallout(Section())), kBlack);
  toolbar->blocked = false;
  EXPECT_EQ(ColorOf(CreateCallout(Section())), kRed);
}

TEST_F(CalloutDefault, GivesItsLookToTheNextSectionWhichShowsItsOwnLetter) {
  const VYRIDrwSectionCallout_var model = Mark(Section(), 18);
  model->SetProfileThickness(3);
  // White is set on the model only to show that a new section does not inherit it: its text is
  // expected to be black.
  VYRILineicGraphicProperties_var(model->GetText1())->SetColor(255, 255, 255);
  VYRIDrwDefault_var(model)->StoreAsDefault("");

  // The default is found in the factory's own drawing, whichever is current.
  const VYRTestDrawing current;
  const VYRISpecObject_var section = Section({{20, 80}, {120, 80}}, VYRMathJ, "B");
  // Asks for mode 1 but gets the 18 of the default, together with its thickness of 3. The feature
  // stays that of the new section, and the arrows are objects of its own.
  const VYRIDrwSectionCallout_var callout = CreateCallout(section, 1);
  EXPECT_EQ(VYRISpecObject_var(callout)->GetFeatContainer(), container);
  EXPECT_EQ(callout->GetProfileThickness(), 3);
  EXPECT_EQ(callout->GetVisibilityMode(), 18);
  EXPECT_EQ(callout->GetFeatureDef(), section);
  EXPECT_NE(callout->GetStartArrow(), model->GetStartArrow());
  EXPECT_NE(callout->GetEndArrow(), model->GetEndArrow());
  // The second text does not exist yet; it appears once the callout is in the view and updated,
  // when two positions are found.
  EXPECT_FALSE(callout->GetText2());
  EXPECT_EQ(ColorOf(callout->GetText1()), kBlack);

  view->AddCallout(callout);
  Update();
  EXPECT_THAT(TextPositions(callout), ElementsAre(IsNear(22.625, 86.6666), IsNear(122.625, 86.6666)));
  // Placing the new callout must not move the model that it was copied from.
  EXPECT_THAT(Heads(model), ElementsAre(IsNear(20, 40), IsNear(120, 40)));
  SetIdent(section, "C");
  EXPECT_THAT(ShownStrings(view), ElementsAre("A", "A", "C", "C"));
}

TEST_F(CalloutDefault, YieldsToTheStyleOfTheStandardWhenTheSecondTextIsMade) {
  VYRIDrawingServices_var(drawing)->ApplyStandard("ISO");
  const VYRIDrwSectionCallout_var model = Mark(Section(), 2);
  // With the standard applied, the same request for mode 2 gives 0x11 and not 18.
  EXPECT_EQ(model->GetVisibilityMode(), 0x11);
  EXPECT_THAT(TextPositions(model), ElementsAre(IsNear(22.625, 23.3334), IsNear(122.625, 23.3334)));
  model->SetProfileThickness(3);
  model->SetCornerLinetype(2);
  VYRIDrwDefault_var(model)->StoreAsDefault("");

  const VYRIDrwSectionCallout_var callout = Mark(Section({{20, 80}, {120, 80}}, VYRMathJ, "B"));
  // The stored thickness of 3 is replaced by the 1 of the style, while the corner linetype of 2
  // survives, so only part of the default is overruled.
  EXPECT_EQ(callout->GetProfileThickness(), 1);
  EXPECT_EQ(callout->GetCornerLinetype(), 2);
  EXPECT_THAT(Heads(callout), ElementsAre(IsNear(20, 80), IsNear(120, 80)));
  EXPECT_THAT(ShownStrings(view), ElementsAre("A", "A", "B", "B"));
}

TEST_F(CalloutDefault, GivesADetailItsLabelWithoutTheLeader) {
  const VYRIDrwDetailCallout_var model = Mark(Detail());
  VYRILineicGraphicProperties_var(model->GetText1())->SetColor(255, 0, 0);
  VYRIDrwDefault_var(model)->StoreAsDefault("");

  const VYRIDrwDetailCallout_var callout = Mark(Detail("E"));
  EXPECT_THAT(ShownStrings(view), ElementsAre("D", "E"));
  // Unlike a section, a detail does take the text colour of its default. Only the leader is
  // dropped, and the model keeps its own.
  EXPECT_EQ(ColorOf(callout->GetText1()), kRed);
  EXPECT_EQ(VYRIDrwEltWithLeader_var(callout->GetText1())->GetLeaderCount(), 0);
  EXPECT_EQ(VYRIDrwEltWithLeader_var(model->GetText1())->GetLeaderCount(), 1);
}

TEST_F(CalloutDefault, OfOneContextLeavesThatOfAnotherAlone) {
  const VYRIDrwSectionCallout_var model = Mark(Section(), 2);
  VYRIDrwDefault_var(model)->StoreAsDefault(DfView);
  const VYRIDrwCallout_var stored =
      VYRIDrwDefaultContainer_var(container)->FindDefault(DfDrwSectionCallout, DfView, {});
  // The stored copy carries this placeholder as its second text, not the letter of the model.
  EXPECT_EQ(VYRIDrwText_var(stored->GetText2())->GetString(), "SetAsDefault");

  // Storing the changed model under another context must not touch the copy found under DfView,
  // which still has mode 2.
  model->SetVisibilityMode(3);
  VYRIDrwDefault_var(model)->StoreAsDefault("");
  EXPECT_EQ(stored->GetVisibilityMode(), 2);
}

}  // namespace
