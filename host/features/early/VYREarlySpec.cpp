/*
 * Keeps an early spec's data in the attributes of its feature; the extension object itself holds
 * only the name of the selected block. Three stores lie side by side: named fields, a list of
 * reals, and entries made of a flag word, a link and a name. Reads beyond what was written answer
 * 0, null or empty, while writes first add the attribute or lengthen the list. The length of the
 * flag list decides which entries exist, so every entry write grows it first.
 */
#include "host/features/VYRCatalog.h"
#include "host/features/early/VYRIEarlySpec.h"
#include "host/features/store/VYRFeature.h"
#include "host/system/VYRRegistration.h"

namespace {

constexpr const char* kReals = "Reals";
constexpr const char* kFlags = "EntryFlags";
// A larger index is a caller's mistake, and must not claim the memory up to it.
constexpr int kLastIndex = 1 << 20;

const VYRTypeDeclaration type{
    {}, kEarlySpecType, {}, {VYRAttrDeclaration::Reals(kReals), VYRAttrDeclaration::Integers(kFlags)}};

// Fields and the links of entries are attributes that are added at their first write.
class VYREarlySpec final : public VYRIEarlySpec {
 public:
  // Stays in force for all later field calls and does not affect reals or entries. After selecting
  // "A", the field "x" is the attribute "A/x"; before any selection it is "/x".
  void SelectBlock(std::string_view name) override { block_ = name; }

  int GetInteger(std::string_view field) const override { return Data().GetInteger(FieldKey(field)); }
  HRESULT SetInteger(std::string_view field, int value) override {
    return Data().SetInteger(Obtain(FieldKey(field), TCKind::kInteger), value);
  }
  VYRISpecObject_var GetFeature(std::string_view field) const override { return Data().GetSpecObject(FieldKey(field)); }
  HRESULT SetFeature(std::string_view field, const VYRISpecObject_var& feature) override {
    return Data().SetSpecObject(Obtain(FieldKey(field), TCKind::kFeatureLink), feature);
  }

  double GetDouble(int index) const override { return Holds(kReals, index) ? Data().GetDouble(kReals, index) : 0.0; }
  HRESULT SetDouble(int index, double value) override {
    // Writing past the end fills the gap with zeros. With one real stored, a write at index 4
    // appends three zeros and then overwrites the last. The loop ends only because a write without
    // a position appends.
    if (!IsValidIndex(index)) return E_INVALIDARG;
    while (!Holds(kReals, index)) VYR_RETURN_IF_FAILED(Data().SetDouble(kReals, 0.0));
    return Data().SetDouble(kReals, value, index);
  }

  int GetEntryCount() const override { return Data().GetListSize(kFlags); }

  std::uint32_t GetFlags(int entry) const override {
    return Holds(kFlags, entry) ? Data().GetInteger(kFlags, entry) : 0;
  }
  HRESULT SetFlags(int entry, std::uint32_t flags) override {
    VYR_RETURN_IF_FAILED(GrowTo(entry));
    // The list holds signed integers. The casts keep all 32 bits, so 0xFFFFFFFF is stored as -1
    // and GetFlags gives 0xFFFFFFFF back.
    return Data().SetInteger(kFlags, static_cast<int>(flags), entry);
  }

  VYRBaseUnknown_var GetLink(int entry) const override {
    if (!Holds(kFlags, entry)) return nullptr;
    const VYRBaseUnknown_var target = Data().GetObject(LinkKey(entry));
    // Without a linked object, the stored name is looked up anew at each call, and the result is
    // not written back.
    return target ? target : VYRBindLinkName(GetIdentifier(entry));
  }
  HRESULT SetLink(int entry, const VYRBaseUnknown_var& target) override {
    return Store(entry, target, VYRGetLinkName(target));
  }

  VYRLinkName GetIdentifier(int entry) const override {
    if (!Holds(kFlags, entry)) return {};
    // A paste may have redirected the link since its name was stored.
    if (const VYRBaseUnknown_var target = Data().GetObject(LinkKey(entry))) return VYRGetLinkName(target);
    const VYROctets name = Data().GetOctets(NameKey(entry));
    return name ? *name : VYRLinkName();
  }
  HRESULT SetIdentifier(int entry, const VYRLinkName& name) override {
    // The name is stored even when it binds to nothing yet, so that GetLink can try it again
    // later.
    return Store(entry, VYRBindLinkName(name), name);
  }

 private:
  static bool IsValidIndex(int index) { return index >= 1 && index <= kLastIndex; }
  static VYRAttrKey LinkKey(int entry) { return "EntryLink." + std::to_string(entry); }
  static VYRAttrKey NameKey(int entry) { return "EntryName." + std::to_string(entry); }
  VYRAttrKey FieldKey(std::string_view field) const { return (block_ + "/").append(field); }

  VYRFeature& Data() const { return *VYRFeature::Of(this); }
  bool Holds(VYRAttrKey list, int index) const { return index >= 1 && index <= Data().GetListSize(list); }

  VYRAttrKey Obtain(VYRAttrKey key, TCKind kind) {
    // Runs before every write to a field, link or name, so AddAttribute has to accept a key that
    // is already there.
    Data().AddAttribute({key, kind});
    return key;
  }

  HRESULT GrowTo(int entry) {
    if (!IsValidIndex(entry)) return E_INVALIDARG;
    while (!Holds(kFlags, entry)) VYR_RETURN_IF_FAILED(Data().SetInteger(kFlags, 0));
    return S_OK;
  }

  // Link and name are replaced together. Setting a null target also clears the octets; otherwise
  // GetLink would fall back to the old name and bring the former target back.
  HRESULT Store(int entry, const VYRBaseUnknown_var& target, const VYRLinkName& name) {
    VYR_RETURN_IF_FAILED(GrowTo(entry));
    VYR_RETURN_IF_FAILED(Data().SetSpecObject(Obtain(LinkKey(entry), TCKind::kObjectLink), target));
    const VYROctets octets = name.empty() ? nullptr : std::make_shared<VYRLinkName>(name);
    return Data().SetOctets(Obtain(NameKey(entry), TCKind::kOctets), octets);
  }

  std::string block_;
};

const VYRRegistration<VYREarlySpec, VYRIEarlySpec> registration{VYRClassKind::kDataExtension, kEarlySpecType};

// Climbs the parents until it meets kEarlySpecType. A null type ends the climb with false.
bool IsEarlyType(VYRLateType lateType) {
  return lateType && (lateType == kEarlySpecType || IsEarlyType(VYRDictionary::GetParent(lateType)));
}

}  // namespace

VYRIEarlySpec_var VYRCreateEarlySpec(const VYRIContainer_var& container, VYRLateType lateType,
                                     const VYRUnicodeString& name) {
  // The type is tested before anything is instantiated, so a wrong one leaves no feature behind.
  return IsEarlyType(lateType) ? VYRCatalog::Instantiate(container, lateType, name) : nullptr;
}
