// The creation of the HLR view feature, which holds how a generated view is computed.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/standard/VYRDftGVSToolbox.h"
#include "host/drawing/toolboxes/VYRMfAlgoConfigServices.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/system/session/VYREnvironment.h"
#include "orvane/factories/drawing/VYRDrwFactoryImpl.h"
#include "orvane/views/generative/GenerationMode.h"

namespace {

// The environment is read when an object of this type is built. The first two switches ask only
// whether the variable is set, whereas the third looks at its value: "0" means the same as leaving
// it unset, and "1" turns it on.
struct AlgorithmSwitches {
  bool oldToolTimeStamp = VYRIsEnvSet("DRW_TOOLPART_TS");
  bool approximateOcclusion = VYRIsEnvSet("DRW_APPROXIMATE_OCCLUSION");
  bool forceOcclusionDetection = VYRGetEnv("DRW_ForceHLROcclusionDetection").value_or("0") != "0";
};

// The entry for a setting that counts from 0; 0 for any other value.
int CodeOf(int setting, std::initializer_list<int> codes) {
  // The range is tested before the access, so a setting read from the user's options can never
  // index past the list.
  return setting >= 0 && setting < std::ssize(codes) ? std::data(codes)[setting] : 0;
}

int PixelImageCode(const VYRSettingRepository& options) {
  // Outside raster mode the image setting is ignored, whatever it holds.
  if (ReadGenerationMode(options) != GenerationMode::kRaster) return 0;
  // A negative code is an image mode that is switched off.
  return CodeOf(options.ReadSettingOr("VYRDrwRasterMod", 0), {32, 1, 3, -1, -3});
}

// Packs both levels into one integer, the screen in bits 1 to 3 and the print in bits 4 to 6. Two
// normal levels give 0x04 | 0x20 | 0x01 = 0x25; screen 0 with print 2 gives 0x02 | 0x40 = 0x42. A
// level outside 0 to 2 adds no bit.
int AutomaticDpiFlags(const VYRSettingRepository& options) {
  constexpr int kNormalLevel = 1;
  constexpr int kBothNormalFlag = 0x01;
  const int screenLevel = options.ReadSettingOr("VYRDrwLODVisuMod", kNormalLevel);
  const int printLevel = options.ReadSettingOr("VYRDrwLODPrintMod", kNormalLevel);
  const int flags = CodeOf(screenLevel, {0x02, 0x04, 0x08}) | CodeOf(printLevel, {0x10, 0x20, 0x40});
  return screenLevel == kNormalLevel && printLevel == kNormalLevel ? flags | kBothNormalFlag : flags;
}

// The tolerance counts only while its switch is on; otherwise 0.0 is stored, even if the user has
// entered a tolerance.
double SmallestDimension(const VYRSettingRepository& options) {
  return options.ReadSettingOr("DrwGenerationForBox", 0) == 0 ? 0.0
                                                              : options.ReadSettingOr("DrwGenerationForBoxTol", 1.0);
}

void ApplySettings(const VYRSettingRepository& options, const VYRISpecAttrAccess_var& spec) {
  // The cast keeps the low byte alone, so that byte decides whether the flag is set.
  const auto occlusionCulling = static_cast<unsigned char>(options.ReadSettingOr("DrwOcclusionCulling", 0));
  spec->SetBoolean(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenOcclusionCulling(), occlusionCulling != 0);
  spec->SetDouble(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenSmallestDimForPart(), SmallestDimension(options));
  spec->SetInteger(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenPixelImage(), PixelImageCode(options));
  spec->SetDouble(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenImageVisuDPI(),
                  options.ReadSettingOr("DrwDefVisuPicture", 91));
  spec->SetDouble(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenImagePrintDPI(),
                  options.ReadSettingOr("DrwDefPrintPicture", 300));
  spec->SetInteger(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGenImageAutoDPI(), AutomaticDpiFlags(options));
  spec->SetInteger(VYRKeySetDraftCatalog::GetKeyHlrViewFeatHRVparm(), options.ReadSettingOr("VYRDrwHRVLOD", 4));
}

// The attribute is added first so that there is something to hold the value; the keys passed here
// are put on the feature at creation.
void AddInteger(const VYRISpecObject_var& spec, VYRAttrKey key, int value) {
  spec->AddAttribute(key, TCKind::kInteger);
  VYRISpecAttrAccess_var(spec)->SetInteger(key, value);
}

void AddFlag(const VYRISpecObject_var& spec, VYRAttrKey key, bool value) {
  spec->AddAttribute(key, TCKind::kBoolean);
  VYRISpecAttrAccess_var(spec)->SetBoolean(key, value);
}

void ChooseDefaultStyle(const VYRISpecAttrAccess_var& spec) {
  bool usesStyles = false;
  // The name is left unset both when styles are switched off and when the setting cannot be read.
  if (SUCCEEDED(VYRDftGVSToolbox::GetUseGVSSetting(usesStyles)) && usesStyles)
    spec->SetString(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGPSName(), kDefaultGenerativeStyle);
}

void ConfigureAlgorithms(const VYRISpecObject_var& spec) {
  // The list has to be on the feature before the configuration data is created. If that creation
  // fails, the view feature simply goes on without it.
  spec->AddListAttribute(VYRMfAlgoConfigServices::kAttribute, TCKind::kConfiguration);
  if (FAILED(VYRMfAlgoConfigServices::CreateConfigurationData(spec))) return;

  VYRSoftwareConfiguration configuration;
  bool needsStoring = false;
  // The configuration is written back only if the service asks for it. A configuration that needs
  // no storing is left as it is, without the level being forced.
  if (FAILED(VYRMfAlgoConfigServices::GetConfiguration(spec, configuration, needsStoring)) || !needsStoring) return;
  // The level goes into the local configuration, so it must be set before the store call to reach
  // the feature.
  ForceQKNLevelInSoftwareConfiguration(configuration, GetRLTQKNLevel());
  VYRMfAlgoConfigServices::StoreConfiguration(spec, configuration);
}

void FlagViewLinks(const VYRISpecAttrAccess_var& spec) {
  const VYRISpecAttrAccess_var links = spec->GetSpecObject(VYRKeySetDraftCatalog::GetKeyHlrViewFeatViewLinks());
  // A feature without the links object is accepted, and there is then nothing to flag.
  if (!links) return;
  links->SetFlag(VYRKeySetDraftCatalog::GetKeyDrwGenViewLinksPositiveLinks(), VYRAttrFlag::kNoPropagation, true);
  links->SetFlag(VYRKeySetDraftCatalog::GetKeyDrwGenViewLinksNegativeLinks(), VYRAttrFlag::kNoPropagation, true);
  links->SetFlag(VYRKeySetDraftCatalog::GetKeyDrwGenViewLinksRefElt(), VYRAttrFlag::kNoPropagation, true);
}

void AddAlgorithmFlags(const VYRISpecObject_var& spec) {
  // Built on the first call and kept for the whole process, so a later change to the environment
  // has no effect until a restart.
  static const AlgorithmSwitches switches;
  AddFlag(spec, "DrwApproxForceWF", true);
  AddFlag(spec, "DrwOldToolTS", switches.oldToolTimeStamp);
  // This attribute is present only when the switch is on, while the other three are added each
  // time and carry their value.
  if (switches.approximateOcclusion) AddFlag(spec, "DrwHRVOcclusion", true);
  AddFlag(spec, "DrwForceHLROcclusionDetection", switches.forceOcclusionDetection);
}

}  // namespace

// Only a failed instantiation of the feature itself stops the creation here. The steps after it
// return no result, so a feature with some parts missing is still handed out.
HRESULT VYRDrwFactoryImpl::CreateGenerativeViewSpec(VYROutHandle out) {
  const VYRISpecObject_var spec = Instantiate(DfHlrViewFeat);
  if (!spec) return E_FAIL;

  // Without the options repository the feature gets no settings, no mapping table and no
  // "TimeStampMode" attribute, but the steps below still run.
  if (const VYRSettingRepository* options = VYRSettingRepository::GetRepository(kDraftingOptions)) {
    ApplySettings(*options, spec);
    if (const VYRISpecObject_var table = Instantiate(DfDrwSRMappingTable))
      VYRISpecAttrAccess_var(spec)->SetSpecObject(VYRKeySetDraftCatalog::GetKeyHlrViewFeatDrwSRMT(), table);
    AddInteger(spec, "TimeStampMode", options->ReadSettingOr("ViewUpdateStatusData", 1));
  }
  AddInteger(spec, "OnCreation", 1);
  ChooseDefaultStyle(spec);
  SetCurrentGenVersion(spec);
  ConfigureAlgorithms(spec);
  FlagViewLinks(spec);
  AddAlgorithmFlags(spec);
  return out.Assign(spec);
}
