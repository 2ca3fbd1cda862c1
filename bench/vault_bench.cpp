// The cost of the vault links of an instance must not grow with the assembly.

#include <benchmark/benchmark.h>

#include "bench/support/Ratio.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/vault/VYRVault.h"
#include "host/system/session/VYRSessionReset.h"
#include "orvane/vault/VYRDftGenZRKToolbox.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Solids.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

void StoreAndCompareLinks(benchmark::State& state) {
  const VYRTestDrawing drawing;
  const VYRIPrtPart_var part = VYRCreatePart(Shaft(5, 10).Build());
  const VYRIProduct_var assembly = VYRCreateAssembly();
  VYRVault::Enter(part);
  VYRVault::Enter(assembly);
  // Links do not depend on items, so the view is generated while the assembly is still empty.
  const GeneratedView top(drawing.view, assembly, kTopView);
  for (std::int64_t instance = 0; instance < state.range(0); ++instance) assembly->AddInstance("Shaft", part);

  for ([[maybe_unused]] auto _ : state) {
    VYRIUnknownList_var failures;
    if (FAILED(VYRDftGenZRKToolbox::StoreAssemblyLinks(top.hlr, failures)) ||
        !VYRDftGenZRKToolbox::CompareSessionAndPDMContext(drawing.document, top.links)) {
      state.SkipWithError("The links were not stored");
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  VYRResetSession();
}

BENCHMARK(StoreAndCompareLinks)->Arg(1000)->Arg(20000);

const VYRBenchRatio kRatio{"Store and compare the link of an instance, 20,000 against 1,000",
                           "StoreAndCompareLinks/20000", "StoreAndCompareLinks/1000", 2.0};

}  // namespace
