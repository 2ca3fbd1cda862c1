/*
 * Checks the generation options of a view, many of which share one packed integer attribute. The
 * tests set options through the typed calls and compare the raw word, or write a raw word and read
 * it through the calls. Others add a style file and check whether a value comes from the style or
 * from the view, which `fromView` reports. A style is read only once the view has generated its
 * HLR view, so those tests call UseStyle first and Generate next.
 */
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/standard/VYRDftGVSToolbox.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/math/VYRMathPlane.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/session/VYRSettingRepository.h"
#include "orvane/views/styles/VYRDftGPSToolbox.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

// The helpers work on `options`, which starts as the view of the base fixture. UseStyle and some
// tests put a new view there, and Packed and SetPacked then follow it.
class GenerationOptions : public VYRDrawingTest {
 protected:
  // Reads the attribute directly, past the option calls, so that a test sees the bits themselves.
  int Packed() const { return VYRISpecAttrAccess_var(options)->GetInteger(VYRKeySetDraftCatalog::GetKeyViewWFMode()); }
  void SetPacked(int word) const {
    VYRISpecAttrAccess_var(options)->SetInteger(VYRKeySetDraftCatalog::GetKeyViewWFMode(), word);
  }
  static void Choose(const char* setting, int value) {
    VYRSettingRepository::GetRepository(kDraftingOptions)->WriteSetting(setting, value);
  }

  // Switches styles on and goes on with a new view, which has no HLR view yet.
  void UseStyle(const std::string& parameters) {
    // The file is written and the path set before the view is added, so the new view meets the
    // style from its start.
    standards_.Write("generativeparameters/DefaultGenerativeStyle.xml", "<Style>" + parameters + "</Style>");
    VYRStdServices::SetStandardPath({standards_.Path().string()});
    VYRDftGVSToolbox::SetUseGVSSetting(true);
    options = AddView();
  }

  void Generate() const {
    VYRISpecObject_var hlrView;
    // A failed ASSERT leaves only this helper. The calling test goes on.
    ASSERT_EQ(VYRIDftView_var(options)->CreateGenerativeBehavior(hlrView), S_OK);
  }

  VYRIGenerSpec_var options = view;

 private:
  VYRTempFolder standards_;
};

TEST_F(GenerationOptions, PackEachValueIntoItsOwnBits) {
  options->SetWireframeExtractionMode(kWireframeAlwaysVisible);
  // The symbol starts at bit 4. 300 is 0x12C, and its low byte 0x2C fills bits 4 to 11 as 0x2C0.
  // Bit 12 belongs to the wireframe mode: it goes out with kWireframeOn, while the symbol stays.
  // Point extraction and colour inheritance add bits 1 and 2, which turns the last digit from 9
  // into F.
  EXPECT_EQ(Packed(), 0x1019);
  options->Set3DPointsSymbol(300);
  EXPECT_EQ(Packed(), 0x12C9);
  options->SetWireframeExtractionMode(kWireframeOn);
  options->Set3DPointExtractionMode(true);
  options->Set3DColorInheritance(true);
  EXPECT_EQ(Packed(), 0x02CF);

  // Bit 0 switches the wireframe on and bit 12 makes it always visible. Bit 12 without bit 0 still
  // reads as off.
  for (const auto& [word, mode] :
       {std::pair{0x1001, kWireframeAlwaysVisible}, {0x0001, kWireframeOn}, {0x1000, kWireframeOff}}) {
    SetPacked(word);
    EXPECT_EQ(options->GetWireframeExtractionMode(), mode);
  }
}

TEST_F(GenerationOptions, GiveASymbolThatWasNeverChosenWithAFailure) {
  // 0x74 holds symbol 7 from bit 4 and the inheritance in bit 2, but bit 3, which is set in the
  // words above, is clear. Both reads fail and fill their results nevertheless.
  SetPacked(0x74);
  int symbol = 0;
  bool inherits = false;
  bool fromView = true;

  EXPECT_EQ(options->Get3DPointsSymbol(symbol, &fromView), E_FAIL);
  EXPECT_EQ(options->Get3DColorInheritance(inherits), E_FAIL);
  EXPECT_EQ(std::tuple(symbol, inherits, fromView), std::tuple(7, true, true));
}

TEST_F(GenerationOptions, FollowTheStyleUntilTheViewHoldsAValue) {
  // The setting is chosen before the view exists, because the view takes it into its word when it
  // is made.
  Choose("GenWireFrameMod", kWireframeAlwaysVisible);
  UseStyle("<Generate><Wireframe>Yes</Wireframe><Fillets>Symbolic</Fillets><HiddenLines>Yes</HiddenLines></Generate>");
  Generate();
  FilletRep fillets{};
  bool fromView[3] = {true, true, true};

  // Bit 12 is set and bit 0 is clear, which alone would read as off, like 0x1000 above. The Yes of
  // the style supplies the rest, so the mode is always visible.
  EXPECT_EQ(Packed(), 0x1F008);
  EXPECT_EQ(options->GetWireframeExtractionMode(&fromView[0]), kWireframeAlwaysVisible);
  EXPECT_EQ(options->GetHiddenLinesMode(&fromView[1]), 1);
  EXPECT_EQ(options->GetUse3DSpec(), 0);
  options->GetFilletRep(fillets, &fromView[2]);
  EXPECT_EQ(fillets, FilletRep::kSymbolic);
  EXPECT_FALSE(fromView[0] || fromView[1] || fromView[2]);

  // Values set on the view win over the style, even where they switch something off.
  options->SetWireframeExtractionMode(kWireframeOff);
  options->SetHiddenLinesMode(0);
  options->SetFilletRep(FilletRep::kProjectedOriginalEdges);
  EXPECT_EQ(options->GetWireframeExtractionMode(&fromView[0]), kWireframeOff);
  EXPECT_EQ(options->GetHiddenLinesMode(&fromView[1]), 0);
  options->GetFilletRep(fillets, &fromView[2]);
  EXPECT_EQ(fillets, FilletRep::kProjectedOriginalEdges);
  EXPECT_TRUE(fromView[0] && fromView[1] && fromView[2]);

  // The reset gives up the values of the view, and the style counts again.
  options->InitViewAttributes();
  options->GetFilletRep(fillets);
  EXPECT_EQ(fillets, FilletRep::kSymbolic);
  EXPECT_EQ(options->GetWireframeExtractionMode(), kWireframeAlwaysVisible);
}

TEST_F(GenerationOptions, ReadTheSymbolAndTheDressUpFromTheStyle) {
  // No for the axis lines and the unknown word Odd for the fillets both leave the caller's
  // variable as it was. The variables are preset to values that would show a write.
  UseStyle(
      "<Generate><Threads>Yes</Threads><AxisLines>No</AxisLines><Fillets>Odd</Fillets></Generate>"
      "<ViewDressup><GeneratedGeometry><Group "
      "name='3DPoints'><Symbol>6</Symbol></Group></GeneratedGeometry></ViewDressup>");
  Generate();
  int symbol = 0;
  bool threads = false;
  bool axisLines = true;
  bool inherits = true;
  FilletRep fillets = FilletRep::kOriginalEdges;

  options->Get3DPointsSymbol(symbol);
  options->GetDressUpGeneration("VYRIDrwThread", threads);
  options->GetDressUpGeneration("VYRIDrwAxisLine", axisLines);
  // The inheritance is set on the view and still reads as false under this style.
  options->Set3DColorInheritance(true);
  options->Get3DColorInheritance(inherits);

  EXPECT_EQ(symbol, 6);
  EXPECT_TRUE(threads);
  EXPECT_TRUE(axisLines) << "the caller's preset stays";
  EXPECT_FALSE(inherits);
  EXPECT_EQ(options->GetFilletRep(fillets), S_OK);
  EXPECT_EQ(fillets, FilletRep::kOriginalEdges);
}

TEST_F(GenerationOptions, TakeNoSymbolFromAStyleThatInheritsItAndGenerateWhatTheViewCannotHold) {
  UseStyle(
      "<ViewDressup><Group name='3DInheritance'><Group name='3DPoints'><Symbol>Yes</Symbol></Group></Group>"
      "<GeneratedGeometry><Group name='3DPoints'><Symbol>6</Symbol></Group></GeneratedGeometry></ViewDressup>");
  Generate();
  // Without its attribute the view has no place for a thread choice. The read succeeds with true
  // and reports that the value is not from the view.
  VYRISpecObject_var(options)->RemoveAttribute("GenThread");
  int symbol = -1;
  bool threads = false;
  bool fromView = true;

  // The symbol 6 is in the style, but the inheritance group says Yes for it, so 0 comes back.
  options->Get3DPointsSymbol(symbol);
  EXPECT_EQ(options->GetDressUpGeneration("VYRIDrwThread", threads, &fromView), S_OK);
  EXPECT_EQ(std::tuple(symbol, threads, fromView), std::tuple(0, true, false));
}

TEST_F(GenerationOptions, ReadAsZeroWhileTheStyleIsOutOfReach) {
  UseStyle("<Generate><Wireframe>Yes</Wireframe></Generate>");
  // Generate is not called, so there is no HLR view to reach the style through. Bit 0 is set in
  // this word, and the wireframe reads as off all the same.
  SetPacked(0x1E0FB);
  FilletRep fillets{};

  EXPECT_EQ(options->GetWireframeExtractionMode(), kWireframeOff);
  EXPECT_EQ(options->GetFilletRep(fillets), E_FAIL);
  options->Set3DPointExtractionMode(true);
  // From 0x1E0FB the setter clears bit 0 and bits 4 to 7, whose values read as zero, and bit 14.
  // Bits 1 and 3 stay, which leaves 0x1A00A.
  EXPECT_EQ(Packed(), 0x1A00A);
}

TEST_F(GenerationOptions, AreResetToTheSettingsAndKeepTheHighBits) {
  SetPacked(0x7F01FF7);
  Choose("DrwGenerationModeVal", 3);
  options->InitViewAttributes();
  Choose("DrwGenerationModeVal", 5);
  options->InitViewAttributes();

  RepresentationMode mode{};
  options->GetRepresentationMode(mode);
  EXPECT_EQ(mode, RepresentationMode::kApproximate);
  // Bits 20 to 26, the 0x7F00000, survive both resets. The 0x1FF7 below them is replaced by
  // 0x1E008.
  EXPECT_EQ(Packed(), 0x7F1E008);
}

TEST_F(GenerationOptions, RefuseUnknownKindsAndModes) {
  bool generate = false;
  EXPECT_EQ(options->GetDressUpGeneration("VYRIDrwText", generate), E_FAIL);
  EXPECT_EQ(options->SetDressUpGeneration("VYRIDrwText", true), E_FAIL);
  EXPECT_EQ(options->SetRepresentationMode(static_cast<RepresentationMode>(3)), E_INVALIDARG);

  // Without this attribute even a valid mode cannot be stored.
  VYRISpecObject_var(view)->RemoveAttribute("GenerativeParameters");
  EXPECT_EQ(options->SetRepresentationMode(RepresentationMode::kExact), E_FAIL);
}

TEST_F(GenerationOptions, RefuseARepresentationThatAnOperatorCannotWorkOn) {
  struct Case {
    const char* operatorType;
    HRESULT tessellated;
    HRESULT approximate;
  };
  for (const Case& c : {Case{"Detail", E_FAIL, E_FAIL}, Case{"QuickDetail", S_OK, S_OK}, Case{"Section", E_FAIL, S_OK},
                        Case{"DrwBreakOut", E_FAIL, S_OK}}) {
    SCOPED_TRACE(c.operatorType);
    // A new view for each case, so that the operator of one case does not restrict the next.
    options = AddView();
    options->AddOperator(Instantiate(c.operatorType));

    EXPECT_EQ(options->SetRepresentationMode(RepresentationMode::kTessellated), c.tessellated);
    EXPECT_EQ(options->SetRepresentationMode(RepresentationMode::kApproximate), c.approximate);
    EXPECT_EQ(options->SetRepresentationMode(RepresentationMode::kExact), S_OK);
  }
}

TEST_F(GenerationOptions, GiveTheAxisOfTheSketchAsProjectionPlane) {
  // The first direction is null and the second has length 2. The plane comes back with VYRMathI
  // and VYRMathJ.
  view->GetSketch()->SetAxisData({1, 2, 3}, {0, 0, 0}, {0, 2, 0});
  EXPECT_EQ(options->GetProjectionPlane(), VYRMathPlane({1, 2, 3}, VYRMathI, VYRMathJ));
}

TEST_F(GenerationOptions, LockAViewThatNeverHadALock) {
  // A missing attribute reads as unlocked, with success, and SetLock works in spite of it.
  VYRISpecObject_var(view)->RemoveAttribute("Lock");
  const VYRIDrwLock_var lock(view);
  bool locked = true;
  EXPECT_EQ(lock->IsLocked(locked), S_OK);
  EXPECT_FALSE(locked);

  lock->SetLock(true);
  lock->IsLocked(locked);
  EXPECT_TRUE(locked);
}

TEST_F(GenerationOptions, FailWhenTheDressUpChoiceCannotBeStored) {
  VYRISpecObject_var(view)->RemoveAttribute("GenThread");
  // The attribute is there under its name but holds a string, so the choice cannot be written to
  // it.
  VYRISpecObject_var(view)->AddAttribute("GenThread", TCKind::kString);
  EXPECT_EQ(options->SetDressUpGeneration("VYRIDrwThread", true), E_FAIL);
}

TEST_F(GenerationOptions, OcclusionAndStabilisationLiveOnTheGeneratedResult) {
  options = AddView();
  // Both values need the generated result: setting them fails before Generate and works after it.
  EXPECT_EQ(options->SetOcclusionCullingMode(true), E_FAIL);
  EXPECT_EQ(options->SetHRVparameters(7), E_FAIL);
  Generate();
  options->SetOcclusionCullingMode(true);
  options->SetHRVparameters(7);
  bool culls = false;
  int parameter = 0;
  EXPECT_EQ(options->GetOcclusionCullingMode(culls), S_OK);
  EXPECT_EQ(options->GetHRVparameters(parameter), S_OK);
  EXPECT_EQ(std::pair(culls, parameter), std::pair(true, 7));
}

TEST_F(GenerationOptions, TheOlderToolboxReadsTheStyleOfTheView) {
  UseStyle("<Pitch>2.5</Pitch><Count>7</Count>");
  Generate();
  options->InitViewAttributes();
  VYRIDftGenParamAccess_var access;
  // An ASSERT, since the reads below need `access`.
  ASSERT_EQ(VYRDftGPSToolbox::GetGVSAccessForFeature(options, Line({0, 0}, {1, 0}), access), S_OK);
  double pitch = 0;
  long count = 0;
  EXPECT_EQ(VYRDftGPSToolbox::GetGPSAttribute("Pitch", pitch, access), S_OK);
  EXPECT_EQ(VYRDftGPSToolbox::GetGPSAttribute("Count", count, access), S_OK);
  // Pitch is no integer, so this read fails. The last line shows that `count` kept its 7.
  EXPECT_EQ(VYRDftGPSToolbox::GetGPSAttribute("Pitch", count, access), E_FAIL);
  EXPECT_EQ(std::pair(pitch, count), std::pair(2.5, 7L));
}

}  // namespace
