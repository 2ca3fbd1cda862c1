/*
 * Turns one fuzz input into the next. An input is text, a sample name and then one edit per line;
 * it is parsed, an edit may be dropped, new ones are invented, and the result is written in the
 * same form. New edits aim at attributes that exist, because the sample is built in a drawing of
 * its own and its features are listed as slots. One seeded generator makes the choices, so the
 * order of the draws matters to what a seed yields.
 */
#include "fuzz/support/AttributeMutator.h"

#include <random>
#include <sstream>

#include "fuzz/support/AttributeEdits.h"
#include "fuzz/support/FuzzSession.h"
#include "fuzz/support/SampleDrawings.h"
#include "host/features/VYRCatalog.h"
#include "host/features/store/VYRFeature.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using Words = std::vector<std::string>;

constexpr size_t kMostEdits = 12;
const Words kReals{"0",    "-1",  "1",    "0.5",  "1e-3",  "1e-7",   "1e-30",   "1e-300", "360",  "1e4", "1e6",
                   "-1e6", "1e9", "1e18", "3e38", "1e150", "-1e300", "1.7e308", "inf",    "-inf", "nan"};
// Between these lie the zooms of up to half a gigabyte that an image allows, which cannot be told from a hang.
const Words kZoomFactors{"0", "-1", "0.5", "3", "1e-7", "1e6", "3e38", "1e150", "inf", "nan"};
const Words kIntegers{"0", "1", "2", "3", "4", "5", "7", "-1", "-2", "255", "65536", "2147483647", "-2147483648"};
const Words kStrings{"A", "<", "<>", "<ident>", "%s%n", "../x", "/dev/zero", ".", "\xff\xfe", std::string(300, 'W')};

// One attribute of one feature of a sample.
struct Slot {
  std::string feature;
  VYRAttrInfo attribute;
  // Of a list or of octets.
  int size = 0;
  // The first of them, for numbers.
  double value = 0;
};

// Grouped by late type and key, so that a rare type is edited as often as a common one. The oldest come first.
using Slots = std::vector<std::vector<Slot>>;

Slot Describe(const std::string& feature, const VYRISpecAttrAccess& store, const VYRAttrInfo& attribute) {
  Slot slot{feature, attribute, store.GetListSize(attribute.key)};
  // An empty attribute has no element 1, so nothing more is read from it.
  if (slot.size == 0) return slot;
  if (attribute.kind == TCKind::kOctets) slot.size = static_cast<int>(store.GetOctets(attribute.key)->size());
  if (attribute.ValueKind() == TCKind::kInteger) slot.value = store.GetInteger(attribute.key, 1);
  if (attribute.ValueKind() == TCKind::kReal) slot.value = store.GetDouble(attribute.key, 1);
  return slot;
}

const Slots& SlotsOf(const std::string& sample) {
  static std::map<std::string, Slots> known;
  Slots& slots = known[sample];
  // The slots stay for the life of the process, and std::map keeps the reference valid while other
  // samples are added. A sample without attributes is built again at each call.
  if (!slots.empty()) return slots;

  // Declared first and so destroyed last: it aborts if components are still alive once the drawing
  // and the features are gone.
  const FuzzSession session;
  const VYRTestDrawing drawing;
  AddSample(sample, drawing);
  const NamedFeatures features(*drawing.document);
  std::map<std::pair<std::string_view, std::string_view>, size_t> groups;
  for (const auto& [name, feature] : features.List()) {
    const VYRFeature& store = *VYRFeature::Of(feature);
    for (const VYRAttrInfo& attribute : store.ListAllAttributes()) {
      const auto [group, isNew] = groups.try_emplace({feature->GetType().Text(), attribute.key.Text()}, slots.size());
      if (isNew) slots.emplace_back();
      slots[group->second].push_back(Describe(name, store, attribute));
    }
  }
  return slots;
}

class Inventor {
 public:
  explicit Inventor(unsigned seed) : random_(seed) {}

  int Below(size_t bound) { return static_cast<int>(random_() % bound); }
  bool OneIn(size_t chances) { return Below(chances) == 0; }

  std::string Sample() {
    if (!OneIn(4)) return Pick(ListSamples());
    return std::string(Pick(VYRCatalog::ListTypes("DraftCatalog.feat")).Text());
  }

  AttributeEdit Edit(const Slots& slots) {
    const Slot slot = PickSlot(slots);
    AttributeEdit edit{slot.feature, std::string(slot.attribute.key.Text()), OneIn(10), 0, Value(slot, slots)};
    if (!slot.attribute.IsList() && slot.attribute.kind != TCKind::kOctets) return edit;
    edit.resizes = slot.size == 0 || OneIn(3);
    // With four elements a resize asks for 0 to 13, and an edit of an element for 0 to 4, where
    // the first element is 1. Both ends of the list are thus overstepped or emptied now and then.
    edit.number = Below(slot.size + (edit.resizes ? 10 : 1));
    return edit;
  }

 private:
  template <class Item>
  Item Pick(const std::vector<Item>& items) {
    return items[Below(items.size())];
  }

  // The oldest features are the same in every sample, and so are chosen less often.
  Slot PickSlot(const Slots& slots) {
    // The highest of three draws favours late groups: of ten, the last comes up in about 27% of
    // the picks and the first in 0.1%.
    return Pick(slots[std::max({Below(slots.size()), Below(slots.size()), Below(slots.size())})]);
  }

  std::string Value(const Slot& slot, const Slots& slots) {
    if (slot.attribute.HoldsLinks()) return OneIn(6) ? slot.feature : PickSlot(slots).feature;
    // Has to come before the switch, where a real would also draw from kReals and so get factors
    // such as 1e4.
    if (slot.attribute.key.Text() == "ZoomFactor") return Pick(kZoomFactors);
    switch (slot.attribute.ValueKind()) {
      case TCKind::kString: return Pick(kStrings);
      // The shift runs from -100 to 100 in steps of 0.1: a value of 3.5 and a draw of 1250 give
      // 28.5.
      case TCKind::kReal: return OneIn(5) ? std::to_string(slot.value + (Below(2001) - 1000) / 10.0) : Pick(kReals);
      // Many integers are packed flags.
      default: return OneIn(2) ? Pick(kIntegers) : std::to_string(static_cast<int>(slot.value) ^ (1U << Below(32)));
    }
  }

  std::mt19937 random_;
};

}  // namespace

std::string MutateAttributeEdits(const std::string& input, unsigned seed) {
  Inventor inventor(seed);
  std::istringstream in(input);
  std::string sample;
  std::vector<AttributeEdit> edits;
  if (inventor.OneIn(8) || !(in >> sample)) {
    sample = inventor.Sample();
  } else {
    for (AttributeEdit edit; in >> edit;) edits.push_back(edit);
  }

  // A full list always loses an edit. Without a drop, one to six are added, and with one, none to
  // five, so a drop followed by an addition replaces an edit.
  const bool drops = edits.size() >= kMostEdits || (!edits.empty() && inventor.OneIn(3));
  if (drops) edits.erase(edits.begin() + inventor.Below(edits.size()));
  for (int added = inventor.Below(6) + (drops ? 0 : 1); added > 0 && edits.size() < kMostEdits; --added) {
    edits.push_back(inventor.Edit(SlotsOf(sample)));
  }

  std::ostringstream out;
  out << sample << '\n';
  for (const AttributeEdit& edit : edits) out << edit << '\n';
  return out.str();
}
