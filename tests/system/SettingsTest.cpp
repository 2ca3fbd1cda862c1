// The settings and the shipped message catalogs that the library reads, each taken by its own name.

#include <vector>

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/system/session/VYRMsgCatalog.h"
#include "host/system/session/VYRSettingRepository.h"
#include "tests/support/DraftingOptions.h"

namespace {

class Setting : public VYRDraftingOptionsTest {};

// The flag starts false and the call's own result is not looked at, so a kind for which the call
// leaves the flag alone counts as not generated.
bool Generates(const VYRIGenerSpec_var& view, const char* kind) {
  bool generate = false;
  view->GetDressUpGeneration(kind, generate);
  return generate;
}

TEST_F(Setting, OfANewViewIsTakenByItsName) {
  for (const auto& [setting, kind] : {std::pair{"GenAxisCreate", "VYRIDrwAxisLine"},
                                      {"GenCenterCreate", "VYRIDrwCenterLine"},
                                      {"GenThreadCreate", "VYRIDrwThread"}}) {
    // A failure below prints only the kind it asked about; the trace adds which setting the view
    // was made with.
    SCOPED_TRACE(setting);
    VYRIGenerSpec_var created = ViewWith({{setting, 1}});
    // All three kinds are asked each time, so a setting that also switches on another kind fails:
    // with GenCenterCreate the answers must be false, true, false. The string_view makes the
    // comparison one of text rather than of addresses.
    for (const char* other : {"VYRIDrwAxisLine", "VYRIDrwCenterLine", "VYRIDrwThread"})
      EXPECT_EQ(Generates(created, other), std::string_view(other) == kind) << other;
  }
  EXPECT_EQ(ViewWith({{"GenApplyUncut", 0}})->GetUse3DSpec(), 0);
}

TEST_F(Setting, OfANewGenerativeSpecIsTakenByItsName) {
  // No two values are alike, so a setting that lands under another's key is noticed.
  const VYRISpecAttrAccess_var spec = SpecWith({{"DrwGenerationForBox", 1},
                                                {"DrwGenerationForBoxTol", 2.5},
                                                {"DrwDefVisuPicture", 150},
                                                {"DrwDefPrintPicture", 600},
                                                {"VYRDrwHRVLOD", 2},
                                                {"ViewUpdateStatusData", 0}});
  EXPECT_EQ(spec->GetDouble(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenSmallestDimForPart()), 2.5);
  EXPECT_EQ(spec->GetDouble(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenImageVisuDPI()), 150);
  EXPECT_EQ(spec->GetDouble(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenImagePrintDPI()), 600);
  EXPECT_EQ(spec->GetInteger(VYRKeySetDraftCatalog::GetKeyHlrViewFeatHRVparm()), 2);
  // ViewUpdateStatusData is read back under a plain attribute name, not through a key of the
  // catalog.
  EXPECT_EQ(spec->GetInteger("TimeStampMode"), 0);
}

TEST_F(Setting, OfANewBreakCalloutIsTakenByItsName) {
  const VYRISketch_var profile = AddView();
  const VYRIGenerSpec_var broken = view;
  broken->AddBreakView(profile, VYRMathI2D, {Line({10, 0}, {10, 9}, profile)}, {Line({90, 0}, {90, 9}, profile)});
  // Chosen before the callout is created, since the test is about what a new callout takes over.
  Choose({{"BrokenLinetype", 2}, {"DrwBrokenThickness", 3}});

  VYRIDrwBreakViewCallout_var callout;
  // An assertion that stops the test, because the lines below go through the callout.
  ASSERT_EQ(factory->CreateBreakCallout(broken->GetBreakViewFeature(), -1, callout), S_OK);
  EXPECT_EQ(callout->GetProfileLinetype(), 2);
  EXPECT_EQ(callout->GetProfileThickness(), 3);
}

// A missing line would leave a name empty on the screen, and nothing would fail.
TEST(ShippedMessages, HoldEveryKeyThatTheLibraryAsksFor) {
  // Kept by hand: a key that the library newly asks for is checked only once it is listed here.
  const std::vector<std::pair<const char*, std::vector<const char*>>> catalogs{
      {"DraftCatalogNLS", {"Instance"}},
      {"OrvaneErrorCatalog", {"MemoryAllocationFailed"}},
      {"VYRPatternTable", {"Copper", "Aluminium", "Plastic", "PlasticType4"}},
      {"VYRPatternFrameChooser", {"TypeAllTypes", "TypeHatching", "TypeDotting", "TypeColoring", "TypePicture"}}};
  for (const auto& [catalog, keys] : catalogs) {
    // Only emptiness is tested, not the wording, and the loop goes on after a failure, so one run
    // reports every missing line.
    for (const char* key : keys) EXPECT_FALSE(VYRMsgCatalog::BuildMessage(catalog, key).IsEmpty()) << catalog << key;
  }
}

}  // namespace
