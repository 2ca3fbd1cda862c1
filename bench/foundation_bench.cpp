// The operations that everything else is built from: the interface query, attribute access and the life of a feature.

#include <benchmark/benchmark.h>

#include <unordered_map>

#include "bench/support/Ratio.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/features/undo/VYRJournal.h"
#include "host/system/VYRRegistration.h"

namespace {

constexpr int kInterfaceCount = 30;
constexpr int kAttributeCount = 16;

std::string AttributeName(int number) { return "Attribute" + std::to_string(number); }

// Gives the attributes the names "Attribute0" to "Attribute15", all starting at 1.0.
std::vector<VYRAttrDeclaration> WideAttributes() {
  std::vector<VYRAttrDeclaration> attributes;
  for (int i = 0; i < kAttributeCount; ++i)
    attributes.push_back(VYRAttrDeclaration::Real(AttributeName(i)).Initially(1.0));
  return attributes;
}

const VYRTypeDeclaration wideType{{}, "Wide", {}, WideAttributes()};
const VYRTypeDeclaration nodeType{
    {}, "Node", {}, {VYRAttrDeclaration::Link("Source"), VYRAttrDeclaration::OwnedList("Children")}};

// Each number makes a type of its own, so one template supplies as many unrelated interfaces as
// the query needs.
template <int number>
struct IAspect : virtual VYRBaseUnknown {};

template <int number>
struct Aspect : IAspect<number> {};

// The static tuple registers the extensions on the first call and keeps them for the rest of the
// program. The fold then queries them from the lowest number to the highest, so the highest comes
// last.
template <int... numbers>
void GiveAspects(const VYRBaseUnknown_var& feature, std::integer_sequence<int, numbers...>) {
  static const std::tuple registrations{
      VYRRegistration<Aspect<numbers>, IAspect<numbers>>{VYRClassKind::kCodeExtension, "Wide"}...};
  (benchmark::DoNotOptimize(VYRHandle<IAspect<numbers>>(feature)), ...);
}

// The container is created from the document, so the document must stay declared before it:
// members are initialized in the order of declaration.
struct Scene {
  ~Scene() { document->Close(); }
  VYRISpecAttrAccess_var Make(VYRLateType type) const { return VYRCatalog::Instantiate(container, type); }

  VYRDocument_var document = VYRDocument::Create("Bench");
  VYRIContainer_var container = document->AddContainer("Features");
};

// Asks for the extension that was made last, which is the slowest to find.
void Query(benchmark::State& state) {
  const Scene scene;
  const VYRBaseUnknown_var feature = scene.Make("Wide");
  GiveAspects(feature, std::make_integer_sequence<int, kInterfaceCount>());
  // Every extension has been queried before the clock starts, so the loop times a repeated query
  // and not the first one.
  for (auto _ : state) benchmark::DoNotOptimize(VYRHandle<IAspect<kInterfaceCount - 1>>(feature).get());
}
BENCHMARK(Query);

template <int number>
struct Side {
  // A virtual member makes the type polymorphic, without which dynamic_cast from it would not
  // compile.
  virtual ~Side() = default;
};
struct Octagon : Side<0>, Side<1>, Side<2>, Side<3>, Side<4>, Side<5>, Side<6>, Side<7> {};

void DynamicCast(benchmark::State& state) {
  Octagon octagon;
  Side<0>* side = &octagon;
  for (auto _ : state) {
    // Hides the pointer's origin from the compiler, which could otherwise work out the cast in
    // advance. Side<0> and Side<7> are unrelated, so the cast has to go through the complete
    // object at run time.
    benchmark::DoNotOptimize(side);
    benchmark::DoNotOptimize(dynamic_cast<Side<7>*>(side));
  }
}
BENCHMARK(DynamicCast);

void ReadAttribute(benchmark::State& state) {
  const Scene scene;
  const VYRISpecAttrAccess_var feature = scene.Make("Wide");
  // The keys are collected before the loop, so what is timed is reading by key, without any
  // listing of attributes.
  const std::vector<VYRAttrInfo> attributes = feature->ListAttributes();
  for (auto _ : state) {
    for (const VYRAttrInfo& attribute : attributes) benchmark::DoNotOptimize(feature->GetDouble(attribute.key));
  }
}
BENCHMARK(ReadAttribute);

void ReadMap(benchmark::State& state) {
  std::vector<std::string> names;
  std::unordered_map<std::string, double> map;
  // The name is stored in the vector and the returned reference is copied into the map as its key,
  // so each later look-up finds an entry.
  for (int i = 0; i < kAttributeCount; ++i) map[names.emplace_back(AttributeName(i))] = 1.0;
  for (auto _ : state) {
    for (const std::string& name : names) benchmark::DoNotOptimize(map.find(name)->second);
  }
}
BENCHMARK(ReadMap);

// All features are children of one father, and link and subscribe to one publisher.
void CreateNotifyDeleteAndUndo(const Scene& scene, std::int64_t count) {
  const VYRLateType type = "Node";
  const VYRAttrKey childrenKey = "Children";
  const VYRAttrKey sourceKey = "Source";
  const VYRISpecAttrAccess_var father = scene.Make(type);
  const VYRIModelEvents_var publisher = scene.Make(type);
  for (int i = 0; i < count; ++i) {
    const VYRISpecAttrAccess_var child = scene.Make(type);
    father->SetSpecObject(childrenKey, child);
    child->SetSpecObject(sourceKey, publisher);
    // The handler does nothing, so the cost is that of subscribing and of delivering the event.
    AddCallback(child, publisher, VYRNotificationDispatcher::GetConnexion(), [](const VYREvent&) {});
  }
  // A single dispatch is meant for all the children, which is why it stands outside the loop.
  publisher->Dispatch(VYRModify(publisher));

  // All deletions share one transaction, which has to be committed before the single undo that
  // follows.
  VYRTransaction deletion(father);
  for (const VYRISpecObject_var& child : father->GetSpecObjects(childrenKey)) VYRDeleteFeature(child);
  deletion.Commit();
  scene.document->GetJournal().Undo();
}

void FeatureLife(benchmark::State& state) {
  for (auto _ : state) {
    const Scene scene;
    CreateNotifyDeleteAndUndo(scene, state.range(0));
    state.PauseTiming();
    // Closes the document while the clock is stopped. The destructor of the scene closes it once
    // more after timing has resumed, when the work is already done.
    scene.document->Close();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FeatureLife)->Arg(1000)->Arg(100000);

// Each name must be that of a registered benchmark. The first two ratios set two different
// operations side by side, while the last compares one job at two sizes, per feature.
const VYRBenchRatio query{"Interface query among 30, against dynamic_cast across 8 bases", "Query", "DynamicCast", 1.0};
const VYRBenchRatio reading{"Attribute read, against a map look-up by string", "ReadAttribute", "ReadMap", 1.0};
const VYRBenchRatio life{"Create, link, notify, delete and undo a feature, 100,000 against 1,000", "FeatureLife/100000",
                         "FeatureLife/1000", 2.0};

}  // namespace
