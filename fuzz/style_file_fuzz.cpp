// Any file may stand in for the default generative view style: its parameters convert or are refused, a view reads its
// options from it, and it can be embedded.
#include "fuzz/support/FuzzSession.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/standard/StyleFiles.h"
#include "orvane/views/styles/VYRDftGVSPrivateServices.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

// The types and number of the values choose the conversion. They are copies, so a result written
// to them is gone when the call returns.
template <class... Values>
void Convert(const VYRUnicodeString& text, Values... values) {
  VYRDftGVSToolbox::GetAttributeCoreValue(text, values...);
}

// Each text goes through all four conversions, whatever it looks like, so a word is also tried as
// a number and a single number as a triple.
void ConvertParameters(const VYRStyleFile& file) {
  for (const auto& [name, text] : file) {
    Convert(text, 0);
    Convert(text, 0L);
    Convert(text, 0.0);
    Convert(text, 0, 0, 0);
  }
}

// What is read is dropped, since only the reading matters here. The symbol alone is written back,
// as 0 if the getter leaves it untouched.
void ReadOptions(VYRIGenerSpec& spec) {
  FilletRep fillets{};
  bool isOn = false;
  int symbol = 0;
  spec.GetFilletRep(fillets);
  spec.GetHiddenLinesMode();
  spec.GetUse3DSpec();
  spec.GetWireframeExtractionMode();
  spec.Get3DPointExtractionMode();
  spec.Get3DColorInheritance(isOn);
  spec.Get3DPointsSymbol(symbol);
  spec.Set3DPointsSymbol(symbol);
}

// The setting is on before the drawing and its view are made, and the options are read while the
// style is embedded, before the cleaning at the end.
void UseInDrawing() {
  VYRDftGVSToolbox::SetUseGVSSetting(true);
  const VYRTestDrawing drawing;
  VYRIDftGenParamAccess_var access;
  VYRIDftView_var(drawing.view)->CreateGenerativeBehavior(access);
  VYRDftGVSPrivateServices::ForceStyleEmbed(drawing.document, kDefaultGenerativeStyle);
  ReadOptions(*drawing.view->GetGenerativeSpec());
  VYRDftGVSPrivateServices::CleanEmbedDrawing(drawing.document);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One folder serves all inputs of the process, and each input is written under the same name in
  // it.
  static const VYRTempFolder standard;
  const FuzzSession session;
  standard.Write(std::string(kGenerativeStyleFolder) + "/" + kDefaultGenerativeStyle, AsText(data, size));
  VYRStdServices::SetStandardPath({standard.Path().string()});
  // A file that does not load ends the run here. The conversions are outside Attempt, so an
  // exception from them would leave this function.
  if (const auto file = LoadStyleFile(kGenerativeStyleFolder, kDefaultGenerativeStyle)) {
    ConvertParameters(*file);
    Attempt(UseInDrawing);
  }
  return 0;
}
