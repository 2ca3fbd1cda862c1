// Whatever the attributes of its features hold, a drawing builds, updates, draws and closes, or says that it cannot.
// support/AttributeEdits.h describes the input.
#include <sstream>

#include "fuzz/support/AttributeEdits.h"
#include "fuzz/support/AttributeMutator.h"
#include "fuzz/support/FuzzSession.h"
#include "fuzz/support/SampleDrawings.h"
#include "host/features/events/VYRSpecEvents.h"
#include "host/graphics/VYR2DRep.h"
#include "host/graphics/render/VYRSvgWriter.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

// Each with a new representation, also those that lie on no sheet.
void DrawEach(const NamedFeatures& features) {
  for (const NamedFeatures::Entry& entry : features.List()) {
    const VYRI2DGeoVisu_var visu(entry.feature);
    if (!visu) continue;
    Attempt([&visu] {
      if (const auto rep = visu->BuildRep()) VYRRender::Record(*rep);
    });
  }
}

void BuildAndUpdateEach(const NamedFeatures& features) {
  for (const NamedFeatures::Entry& entry : features.List()) {
    Attempt([&entry] { entry.feature->Build(); });
    Attempt([&entry] { entry.feature->Update(); });
  }
}

// Many features recompute only when they hear that what they rest on has changed.
void AnnounceEach(const NamedFeatures& features) {
  for (const NamedFeatures::Entry& entry : features.List()) {
    if (!entry.feature.Answers<VYRI2DGeoVisu>() || entry.feature.Answers<VYRISheet>()) continue;
    Attempt([&entry] { VYRDfsVisuEventsToolbox::DispatchModify(entry.feature); });
    Attempt([&entry] { VYRISpecEvents_var(entry.feature)->DispatchModified(); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream input(AsText(data, size));
  std::string sample;
  input >> sample;

  const FuzzSession session;
  const VYRTestDrawing drawing;
  AddSample(sample, drawing);
  const NamedFeatures features(*drawing.document);
  for (AttributeEdit edit; input >> edit;) features.Apply(edit);

  // First as it was stored, since a build overwrites much of that.
  DrawEach(features);
  BuildAndUpdateEach(features);
  AnnounceEach(features);
  Attempt([&drawing] { VYRSvgWriter::ToSvg(VYRTestDrawing::Shown(drawing.sheet)); });
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
  const std::string mutated = MutateAttributeEdits(AsText(data, size), seed);
  return mutated.copy(reinterpret_cast<char*>(data), room);
}
