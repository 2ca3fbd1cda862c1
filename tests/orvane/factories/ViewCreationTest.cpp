/*
 * Pins what a new view and a new generative spec take from the drafting settings. A test hands
 * setting names and values to ViewWith or SpecWith and reads attributes of the object it gets
 * back, which shows how a setting is coded, limited or passed over. The result also depends on
 * whether view styles are in use, on whether the settings repository exists and on the kind of
 * document. Some algorithm choices come from environment variables, and those tests make the spec
 * in a child process.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/VYRIViewName.h"
#include "host/drawing/interfaces/generative/VYRIDftGenVersion.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/standard/VYRDftGVSToolbox.h"
#include "host/drawing/toolboxes/VYRMfAlgoConfigServices.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/system/session/VYRSettingRepository.h"
#include "tests/support/DraftingOptions.h"

namespace {

class ViewCreation : public VYRDraftingOptionsTest {};

// Several options share this one integer as bits, so comparing the whole value shows a single
// wrong one.
int PackedOptions(const VYRISpecAttrAccess_var& view) {
  return view->GetInteger(VYRKeySetDraftCatalog::GetKeyViewWFMode());
}

bool Generates(const VYRIGenerSpec_var& view, const char* kind) {
  bool generate = false;
  view->GetDressUpGeneration(kind, generate);
  return generate;
}

// Starts from kNone, so a getter that writes nothing gives kNone as well. Where that difference
// matters, the tests ask IsValuated instead.
FilletRep FilletsOf(const VYRIGenerSpec_var& view) {
  FilletRep fillets = FilletRep::kNone;
  view->GetFilletRep(fillets);
  return fillets;
}

TEST_F(ViewCreation, GivesANewViewItsPartsAndTheDefaultOptions) {
  const VYRIView_var created = ViewWith({});
  const VYRIGenerSpec_var options(created);
  // Starts as true, so the false expected below has to come from IsLocked.
  bool locked = true;
  VYRIDrwLock_var(created)->IsLocked(locked);

  EXPECT_EQ(created->GetViewType(), ViewType::kPlain);
  EXPECT_TRUE(created->GetDressUp());
  EXPECT_EQ(VYRICkeParm_var(created->GetViewName()->GetNamePart("Prefix"))->AsString(), "Untyped view");
  EXPECT_EQ(VYRICkeParm_var(created->GetViewName()->GetNamePart("Ident"))->AsString(), "");
  EXPECT_FALSE(created->GetViewName()->GetNamePart("NoSuchPart"));
  EXPECT_FALSE(locked);
  // Just the bits 0x10 and 0x08 are set by default.
  EXPECT_EQ(PackedOptions(created), 0x18);
  EXPECT_EQ(FilletsOf(options), FilletRep::kBoundaries);
  EXPECT_EQ(options->GetUse3DSpec(), 1);
  for (const char* kind : {"VYRIDrwAxisLine", "VYRIDrwCenterLine", "VYRIDrwThread"})
    EXPECT_FALSE(Generates(options, kind));
}

TEST_F(ViewCreation, OutsideADrawingDocumentGivesAViewOnlyItsDressUp) {
  // The container has the drawing type but lies in a Part document, and the catalog is loaded by
  // hand before the view is made. Creation must succeed there, though the view gets no name, no
  // plain type and no fillet option.
  const VYRIContainer_var partContainer = VYRDocument::Create("Part")->AddContainer(kDrawingContainerType);
  VYRICatalogManager_var(partContainer)->LoadCatalog(kDraftCatalog);
  VYRIView_var created;
  ASSERT_EQ(VYRIDrwFactory_var(partContainer)->CreateView(created), S_OK);

  EXPECT_TRUE(created->GetDressUp());
  EXPECT_FALSE(created->GetViewName());
  EXPECT_NE(created->GetViewType(), ViewType::kPlain);
  EXPECT_FALSE(VYRISpecAttrAccess_var(created)->IsValuated(VYRKeySetDraftCatalog::GetKeyViewFilletRep()));
}

TEST_F(ViewCreation, LeavesTheSettingsAloneWhenViewStylesAreInUse) {
  // The two settings below ask for hidden lines and for no fillets. With view styles in use,
  // neither may be written to the view, so both attributes stay without a value.
  VYRDftGVSToolbox::SetUseGVSSetting(true);
  const VYRISpecAttrAccess_var created = ViewWith({{"GenHiddenLines", 1}, {"GenFilCreate", 0}});

  EXPECT_FALSE(created->IsValuated(VYRKeySetDraftCatalog::GetKeyViewHiddenLinesMode()));
  EXPECT_FALSE(created->IsValuated(VYRKeySetDraftCatalog::GetKeyViewFilletRep()));
}

TEST_F(ViewCreation, KeepsOnlyWhatTheGenerationModeCanExtract) {
  struct Case {
    int mode;
    int packed;
    RepresentationMode representation;
  };
  // The settings are the same in each round and only the mode differs, so the packed value shows
  // what the mode lets through. Mode 0 keeps 0x105F, and mode 3 loses bit 0x04 of it, which gives
  // 0x105B. Mode 2 keeps 0x08 and 0x04, together 0x0C, and mode 1 only 0x08. Mode 9 gives the same
  // value as mode 0.
  for (const Case& c :
       {Case{0, 0x105F, RepresentationMode::kExact}, Case{1, 0x0008, RepresentationMode::kTessellated},
        Case{2, 0x000C, RepresentationMode::kTessellated}, Case{3, 0x105B, RepresentationMode::kApproximate},
        Case{9, 0x105F, RepresentationMode::kExact}}) {
    SCOPED_TRACE(c.mode);
    const VYRIGenerSpec_var created = ViewWith({{"DrwGenerationModeVal", c.mode},
                                                {"GenAxisCreate", 1},
                                                {"GenWireFrame", kWireframeOn},
                                                {"GenWireFrameMod", kWireframeAlwaysVisible},
                                                {"DrwProject3DPts", 1},
                                                {"Gen3DColors", 1},
                                                {"DrwProject3DSymbol", 5}});
    RepresentationMode representation{};
    created->GetRepresentationMode(representation);

    EXPECT_EQ(PackedOptions(created), c.packed);
    EXPECT_EQ(representation, c.representation);
    // Here mode 9 parts from mode 0: despite equal packed options and an equal representation it
    // generates no axis lines.
    EXPECT_EQ(Generates(created, "VYRIDrwAxisLine"), c.mode == 0);
  }
}

TEST_F(ViewCreation, TakesOnlyAValidFilletSetting) {
  // GenFilCreate at 0 wins over the configuration, so the 3 beside it has no effect. Alone, 4 is a
  // valid configuration and is taken, while 7 is not and leaves the attribute without a value,
  // which FilletsOf could not tell from kNone.
  EXPECT_EQ(FilletsOf(ViewWith({{"GenFilCreate", 0}, {"DrwGenFilConfigure", 3}})), FilletRep::kNone);
  EXPECT_EQ(FilletsOf(ViewWith({{"DrwGenFilConfigure", 4}})), FilletRep::kProjectedOriginalEdges);
  EXPECT_FALSE(VYRISpecAttrAccess_var(ViewWith({{"DrwGenFilConfigure", 7}}))
                   ->IsValuated(VYRKeySetDraftCatalog::GetKeyViewFilletRep()));
}

TEST_F(ViewCreation, GivesAGenerativeSpecTheDefaultSettings) {
  const VYRISpecAttrAccess_var spec = SpecWith({});
  int version = 0;
  VYRIDftGenVersion_var(spec)->GetGenVersion(version);

  EXPECT_EQ(spec->GetInteger(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenPixelImage()), 0);
  EXPECT_EQ(spec->GetDouble(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenImageVisuDPI()), 91);
  EXPECT_EQ(spec->GetDouble(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenImagePrintDPI()), 300);
  EXPECT_EQ(spec->GetInteger(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenImageAutoDPI()), 37);
  EXPECT_EQ(spec->GetInteger(VYRKeySetDraftCatalog::GetKeyHlrViewFeatHRVparm()), 4);
  EXPECT_EQ(spec->GetDouble(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenSmallestDimForPart()), 0);
  EXPECT_EQ(spec->GetInteger("TimeStampMode"), 1);
  EXPECT_EQ(spec->GetInteger("OnCreation"), 1);
  // The expected list has one entry, taken from GetRLTQKNLevel() instead of a literal, so it
  // follows the level in force when the test runs.
  EXPECT_EQ(spec->GetIntegers("_AlgorithmConfiguration"), VYRRawCollint{GetRLTQKNLevel()});
  EXPECT_EQ(version, kCurrentGenVersion);
  EXPECT_TRUE(spec->GetSpecObject(VYRKeySetDraftCatalog::GetKeyHlrViewFeatDrwSRMT()));
  EXPECT_TRUE(spec->GetBoolean("DrwApproxForceWF"));
  // The first attribute must not exist at all, while the second may exist but must have no value.
  // Other tests below get a value for each, the first through an environment variable and the
  // second with view styles in use.
  EXPECT_FALSE(spec->HasAttribute("DrwHRVOcclusion"));
  EXPECT_FALSE(spec->IsValuated(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGPSName()));
}

TEST_F(ViewCreation, CodesTheImageSettingsOfAGenerativeSpec) {
  const VYRAttrKey image = VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenPixelImage();
  // In the default generation mode the raster setting is passed over: 3 gives 0 here, but -1 in
  // mode 2 below.
  EXPECT_EQ(SpecWith({{"VYRDrwRasterMod", 3}})->GetInteger(image), 0);
  // Settings 0 to 4 have codes of their own, with 3 and 4 giving the negatives of 1 and 2. The
  // values 5 and -1 lie outside that range and give 0. The first entry names std::pair so that the
  // type of the list can be deduced.
  for (const auto& [raster, code] : {std::pair{0, 32}, {1, 1}, {2, 3}, {3, -1}, {4, -3}, {5, 0}, {-1, 0}}) {
    EXPECT_EQ(SpecWith({{"DrwGenerationModeVal", 2}, {"VYRDrwRasterMod", raster}})->GetInteger(image), code);
  }
  // Two settings end up in one number: 0 and 2 together give 66, where the defaults give 37.
  EXPECT_EQ(SpecWith({{"VYRDrwLODVisuMod", 0}, {"VYRDrwLODPrintMod", 2}})
                ->GetInteger(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenImageAutoDPI()),
            66);
  EXPECT_FALSE(SpecWith({{"DrwOcclusionCulling", 256}})
                   ->GetBoolean(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenOcclusionCulling()));
  EXPECT_EQ(SpecWith({{"DrwGenerationForBox", 1}})
                ->GetDouble(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenSmallestDimForPart()),
            1);
}

TEST_F(ViewCreation, MakesAGenerativeSpecWithoutTheRepository) {
  VYRSettingRepository::RemoveRepository(kDraftingOptions);
  // View styles are switched on after the repository is gone, and the switch still works, as the
  // style name shows. TimeStampMode, which a spec has when the repository is there, is missing,
  // while OnCreation is set in both cases.
  VYRDftGVSToolbox::SetUseGVSSetting(true);
  const auto spec = Create<VYRISpecAttrAccess>(&VYRIDrwFactory::CreateGenerativeViewSpec);

  EXPECT_EQ(spec->GetInteger("OnCreation"), 1);
  EXPECT_FALSE(spec->HasAttribute("TimeStampMode"));
  EXPECT_EQ(spec->GetString(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGPSName()), "DefaultGenerativeStyle.xml");
}

TEST_F(ViewCreation, ForcesOcclusionDetectionWhenTheEnvironmentSaysSo) {
  RunInChildProcess("DRW_ForceHLROcclusionDetection", "1",
                    [this] { EXPECT_TRUE(SpecWith({})->GetBoolean("DrwForceHLROcclusionDetection")); });
}

TEST_F(ViewCreation, TheEnvironmentChoosesOlderAlgorithms) {
  // This variable must be set before the child process starts, so that the child inherits it. The
  // other one is passed with the call, and one run then checks both attributes.
  const VYRScopedEnv approximate("DRW_APPROXIMATE_OCCLUSION", "");
  RunInChildProcess("DRW_TOOLPART_TS", "", [this] {
    EXPECT_TRUE(SpecWith({})->GetBoolean("DrwOldToolTS"));
    EXPECT_TRUE(SpecWith({})->GetBoolean("DrwHRVOcclusion"));
  });
}

TEST_F(ViewCreation, TakesZeroForNoOcclusionDetection) {
  // The value counts and not merely the presence of the variable: with 1 detection is forced, with
  // 0 it is not.
  RunInChildProcess("DRW_ForceHLROcclusionDetection", "0",
                    [this] { EXPECT_FALSE(SpecWith({})->GetBoolean("DrwForceHLROcclusionDetection")); });
}

}  // namespace
