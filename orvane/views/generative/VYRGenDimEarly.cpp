/*
 * Implements the generated dimension on top of an early spec, whose numbered entries each hold a
 * link and a word of flags. The main element and the product have fixed entries, and the further
 * elements follow without a gap. No count is stored: it is found by walking the entries until one
 * has no flags, so flags and links must be set and cleared together. The public methods turn an
 * element index into an entry and then share the private helpers, and the code at the end creates
 * the early spec that carries all this.
 */
#include "orvane/views/generative/VYRGenDimEarly.h"

#include "host/drawing/interfaces/elements/VYRIDrwGenDim.h"
#include "host/features/VYRCatalog.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/system/VYRRegistration.h"

namespace {

// Flags are bits 0 to 6. Bit 0 is the one that Fill raises.
constexpr int kLastFlag = 6;
constexpr std::uint32_t kFilledFlag = 1;
// The one value that raises a flag.
constexpr int kRaised = 1;
// Stands for an element outside the entries: it has no flag and takes none.
constexpr int kNoEntry = 0;

class VYRGenDimEarlyExt : public VYRIDrwGenDim {
 public:
  HRESULT SetMainElement(const VYRBaseUnknown_var& element) override { return Fill(kGenDimMainEntry, element); }
  HRESULT GetMainElement(VYRBaseUnknown_var& element) override { return Resolve(kGenDimMainEntry, element); }
  HRESULT SetMainFlag(int bit, int value) override { return SetFlag(kGenDimMainEntry, bit, value); }
  HRESULT GetMainFlag(int bit, bool& value) override { return GetFlag(kGenDimMainEntry, bit, value); }

  HRESULT SetProduct(const VYRBaseUnknown_var& product) override {
    // A null product is refused, while a null main element is passed on to the link.
    return product ? Fill(kGenDimProductEntry, product) : E_INVALIDARG;
  }

  HRESULT GetProduct(VYRIProduct_var& product) override {
    VYRBaseUnknown_var linked;
    VYR_RETURN_IF_FAILED(Resolve(kGenDimProductEntry, linked));
    return VYROutHandle(product).Assign(linked);
  }

  HRESULT GetIdentifiers(VYRLinkName& mainElement, VYRLinkName& product) override {
    ReadIdentifier(kGenDimMainEntry, mainElement);
    ReadIdentifier(kGenDimProductEntry, product);
    return S_OK;
  }

  HRESULT GetElementCount(int& count) override {
    // Stops at the first entry without flags. With flags on entries 3 and 4 and none on 5, the
    // count is 2. When every entry is filled, EntryOf answers kNoEntry, which has no flags and
    // ends the loop.
    count = 0;
    while (IsFilled(EntryOf(count + 1))) ++count;
    return S_OK;
  }

  HRESULT AddElement(const VYRBaseUnknown_var& element, int& index) override {
    // The new index is one past the count: with two elements it becomes 3, which is entry 5.
    GetElementCount(index);
    ++index;
    return Fill(kGenDimProductEntry + index, element);
  }

  HRESULT GetElement(int index, VYRBaseUnknown_var& element) override {
    // An index without an element answers S_OK and leaves the argument untouched, so callers must
    // test the element as well as the status.
    return IsFilled(EntryOf(index)) ? Resolve(EntryOf(index), element) : S_OK;
  }

  HRESULT SetElement(int index, const VYRBaseUnknown_var& element) override {
    // Only replaces the link of a filled entry and keeps its flags. An empty index is ignored with
    // S_OK; new elements come in through AddElement.
    return IsFilled(EntryOf(index)) ? Data()->SetLink(EntryOf(index), element) : S_OK;
  }

  HRESULT SetElementFlag(int index, int bit, int value) override { return SetFlag(EntryOf(index), bit, value); }
  HRESULT GetElementFlag(int index, int bit, bool& value) override { return GetFlag(EntryOf(index), bit, value); }

  HRESULT GetElementIdentifier(int index, VYRLinkName& identifier) override {
    return IsFilled(EntryOf(index)) && ReadIdentifier(EntryOf(index), identifier) ? S_OK : E_FAIL;
  }

  HRESULT RemoveAllElements() override {
    int count = 0;
    GetElementCount(count);
    // Going from the last entry down keeps the remaining elements free of gaps at each step.
    for (int entry = kGenDimProductEntry + count; entry > kGenDimProductEntry; --entry) {
      Data()->SetLink(entry, nullptr);
      // Without this the entry would still count as an element, since the count looks at flags and
      // not at links.
      Data()->SetFlags(entry, 0);
    }
    return S_OK;
  }

 private:
  VYRIEarlySpec_var Data() const { return this; }

  int EntryOf(int index) const {
    // With 10 entries the valid indices are 1 to 8, which are entries 3 to 10; index 0 or 9 gives
    // kNoEntry.
    return index >= 1 && index <= Data()->GetEntryCount() - kGenDimProductEntry ? kGenDimProductEntry + index
                                                                                : kNoEntry;
  }

  std::uint32_t FlagsOf(int entry) const { return entry == kNoEntry ? 0 : Data()->GetFlags(entry); }
  bool IsFilled(int entry) const { return FlagsOf(entry) != 0; }

  HRESULT Fill(int entry, const VYRBaseUnknown_var& target) const {
    VYR_RETURN_IF_FAILED(Data()->SetLink(entry, target));
    // The flag is raised only after the link was accepted, so a failed link does not turn an empty
    // entry into a filled one. Flags set earlier are kept.
    return Data()->SetFlags(entry, FlagsOf(entry) | kFilledFlag);
  }

  HRESULT Resolve(int entry, VYRBaseUnknown_var& target) const {
    const VYRBaseUnknown_var linked = Data()->GetLink(entry);
    if (!linked) return E_FAIL;
    target = linked;
    return S_OK;
  }

  bool ReadIdentifier(int entry, VYRLinkName& identifier) const {
    VYRLinkName stored = Data()->GetIdentifier(entry);
    // An entry without identifier leaves the argument as it was; GetIdentifiers still answers S_OK
    // then.
    if (stored.empty()) return false;
    identifier = std::move(stored);
    return true;
  }

  HRESULT SetFlag(int entry, int bit, int value) const {
    if (entry == kNoEntry || bit < 0 || bit > kLastFlag) return E_FAIL;
    const std::uint32_t mask = 1U << bit;
    // Raising bit 3 on flags 1 gives 9, and lowering it again gives 1. A value of 2 lowers the bit
    // too, as only kRaised raises it.
    return Data()->SetFlags(entry, value == kRaised ? FlagsOf(entry) | mask : FlagsOf(entry) & ~mask);
  }

  HRESULT GetFlag(int entry, int bit, bool& value) const {
    value = false;
    if (bit < 0 || bit > kLastFlag) return E_FAIL;
    // Reading kNoEntry gives false with S_OK, whereas SetFlag refuses it.
    value = (FlagsOf(entry) & (1U << bit)) != 0;
    return S_OK;
  }
};

// Objects of one source file are initialised in the order of their definitions, so the type is
// declared before the extension is registered on it.
const VYRTypeDeclaration genDimType{{}, kGenDimEarlyType, kEarlySpecType};
const VYRRegistration<VYRGenDimEarlyExt, VYRIDrwGenDim> registration{VYRClassKind::kCodeExtension, kGenDimEarlyType};

}  // namespace

VYRIEarlySpec_var VYREarlyDataVYRGenDimEarlyData::Create(const VYRIContainer_var& container) {
  VYRIEarlySpec_var data = container ? VYRCreateEarlySpec(container, kGenDimEarlyType, kGenDimEarlyType) : nullptr;
  if (data) data->SelectBlock("MainSpecs");
  return data;
}

HRESULT VYRGenDimEarlyServices::CreateGenDim(const VYRIContainer_var& container, VYROutHandle out) {
  if (!container) return E_INVALIDARG;
  const VYRIEarlySpec_var data = VYREarlyDataVYRGenDimEarlyData::Create(container);
  return data ? out.Assign(data) : E_FAIL;
}
