// The public interfaces of the pattern features. Each is registered on the late types that answer the internal
// interface behind it, so that one is always there.

#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDftPattern.h"
#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/features/VYRISpecObject.h"
#include "host/system/VYRRegistration.h"
#include "orvane/fills/feature/AreaFillLook.h"
#include "orvane/fills/patterns/VYRIDrwPattern.h"

namespace {

// A public interface that works through an internal one.
template <class Public, class Internal>
class PublicPattern : public Public {
 protected:
  // Converts this extension to the internal interface of the same feature. Callers use the result
  // unchecked, so a new registration must name a late type that answers Internal.
  VYRHandle<Internal> Feature() const { return this; }

  // Takes the internal setter as a member pointer, so that a public setter needs one line. Stored
  // is deduced from the setter and Value from the argument; the cast bridges them where the two
  // types differ.
  template <class Stored, class Value>
  HRESULT Set(void (Internal::*setter)(Stored), Value value) {
    (*Feature().*setter)(static_cast<Stored>(value));
    // Has to follow the store, so that the fills showing this pattern are drawn with the new
    // value.
    RedrawFillsShowing(Feature());
    return S_OK;
  }

  // A length or an angle that is not finite would be stored and drawn as it is.
  HRESULT SetReal(void (Internal::*setter)(double), double value) {
    // NaN and both infinities are refused before the setter runs, so the stored value stays and no
    // fill is redrawn.
    return std::isfinite(value) ? Set(setter, value) : E_INVALIDARG;
  }

  template <class Stored, class Value>
  HRESULT Get(Stored (Internal::*getter)() const, Value& value) const {
    value = static_cast<Value>((*Feature().*getter)());
    return S_OK;
  }
};

class VYREDftPattern : public PublicPattern<VYRIDftPattern, VYRIDrwPattern> {
 public:
  HRESULT GetPatternType(DftPatternType& type) override {
    // The definition belongs to this local pointer and ends with the method, so what is needed
    // from it is copied out. Without a definition, type is left as the caller had it.
    const std::unique_ptr<VYRPatternVisu> value = Feature()->GetPatternDefinition();
    if (!value) return E_FAIL;
    // The number of the internal type is taken over as it stands, so both sides have to keep the
    // same numbering.
    type = static_cast<DftPatternType>(value->type);
    return S_OK;
  }
};

class VYREDftColoringPattern : public PublicPattern<VYRIDftColoringPattern, VYRIDrwColoringPattern> {
 public:
  HRESULT SetColor(std::uint32_t color) override { return Set(&VYRIDrwColoringPattern::SetColor, color); }
  HRESULT GetColor(std::uint32_t& color) override { return Get(&VYRIDrwColoringPattern::GetColor, color); }
};

class VYREDftDottingPattern : public PublicPattern<VYRIDftDottingPattern, VYRIDrwDottingPattern> {
  using Dotting = VYRIDrwDottingPattern;

 public:
  // Zero is refused here. NaN does not compare equal to zero, so it goes on to SetReal, which
  // refuses it with the same code.
  HRESULT SetPitch(double pitch) override { return pitch == 0 ? E_INVALIDARG : SetReal(&Dotting::SetPitch, pitch); }
  HRESULT SetBrightness(unsigned brightness) override { return Set(&Dotting::SetBrightness, brightness); }
  HRESULT SetZigZag(bool zigZag) override { return Set(&Dotting::SetZigZag, zigZag); }
  HRESULT SetColor(std::uint32_t color) override { return Set(&Dotting::SetColor, color); }
  HRESULT GetPitch(double& pitch) override { return Get(&Dotting::GetPitch, pitch); }
  HRESULT GetBrightness(unsigned& brightness) override { return Get(&Dotting::GetBrightness, brightness); }
  HRESULT GetZigZag(bool& zigZag) override { return Get(&Dotting::GetZigZag, zigZag); }
  HRESULT GetColor(std::uint32_t& color) override { return Get(&Dotting::GetColor, color); }
};

class VYREDftHatchingPattern : public PublicPattern<VYRIDftHatchingPattern, VYRIDrwHatchingPattern> {
  using Hatching = VYRIDrwHatchingPattern;

 public:
  // The setters take no index: they act on the feature itself, whose values the getters below
  // return for index 0.
  HRESULT SetOffset(double offset) override { return SetReal(&Hatching::SetOffset, offset); }
  HRESULT SetPitch(double pitch) override { return SetReal(&Hatching::SetPitch, pitch); }
  HRESULT SetAngle(double angle) override { return SetReal(&Hatching::SetAngle, angle); }
  HRESULT SetLinetype(int lineType) override { return Set(&Hatching::SetLineType, lineType); }
  HRESULT SetThickness(int thickness) override { return Set(&Hatching::SetThickness, thickness); }
  HRESULT SetColor(std::uint32_t color) override { return Set(&Hatching::SetColor, color); }

  HRESULT AddHatching(const VYRBaseUnknown_var& hatching) override {
    // An object that does not answer the internal hatching interface is turned down before the
    // feature is touched.
    if (!hatching.Answers<Hatching>()) return E_FAIL;
    VYR_RETURN_IF_FAILED(Feature()->AddHatching(hatching));
    RedrawFillsShowing(Feature());
    return S_OK;
  }

  HRESULT GetHatchCount(int& count) override {
    count = static_cast<int>(ListHatches().size());
    return S_OK;
  }

  // This getter and the next five differ only in the pair they pass: the feature's getter for
  // index 0 and the field of VYRHatch for later ones. Both must stand for the same quantity, or
  // the meaning would change with the index.
  HRESULT GetOffset(int index, double& offset) override {
    return GetOfHatch(index, &Hatching::GetOffset, &VYRHatch::offset, offset);
  }
  HRESULT GetAngle(int index, double& angle) override {
    return GetOfHatch(index, &Hatching::GetAngle, &VYRHatch::angle, angle);
  }
  HRESULT GetPitch(int index, double& pitch) override {
    return GetOfHatch(index, &Hatching::GetPitch, &VYRHatch::pitch, pitch);
  }
  HRESULT GetLinetype(int index, int& lineType) override {
    return GetOfHatch(index, &Hatching::GetLineType, &VYRHatch::lineType, lineType);
  }
  HRESULT GetThickness(int index, int& thickness) override {
    return GetOfHatch(index, &Hatching::GetThickness, &VYRHatch::thickness, thickness);
  }
  HRESULT GetColor(int index, std::uint32_t& color) override {
    return GetOfHatch(index, &Hatching::GetColor, &VYRHatch::color, color);
  }

 private:
  // Returns a copy, since the definition that owns the hatches ends with this function. A
  // definition of another kind gives an empty list.
  std::vector<VYRHatch> ListHatches() const {
    const std::unique_ptr<VYRPatternVisu> value = Feature()->GetPatternDefinition();
    const auto* hatching = VYRPatternAs<VYRHatchingPattern>(value.get());
    return hatching != nullptr ? hatching->hatches : std::vector<VYRHatch>();
  }

  // Value is deduced from the getter and from the out parameter, so these two types must agree
  // exactly. Field may differ and is converted on assignment.
  template <class Value, class Field>
  HRESULT GetOfHatch(int index, Value (Hatching::*ofFirst)() const, Field VYRHatch::*field, Value& value) const {
    // With three hatches, index 0 is read from the feature, 1 and 2 from the definition, and 3 or
    // -1 gives E_FAIL with value untouched. Index 0 returns before the list is built.
    if (index == 0) return Get(ofFirst, value);
    const std::vector<VYRHatch> hatches = ListHatches();
    if (index < 0 || index >= std::ssize(hatches)) return E_FAIL;
    value = hatches[static_cast<std::size_t>(index)].*field;
    return S_OK;
  }
};

class VYREDftMotifPattern : public PublicPattern<VYRIDftMotifPattern, VYRIDrwMotifPattern> {
 public:
  HRESULT SetMotifName(const char16_t* name) override {
    Feature()->SetMotif(name);
    RedrawFillsShowing(Feature());
    return S_OK;
  }

  HRESULT GetMotifName(std::optional<std::u16string>& name) override {
    // The caller must pass an empty name; one that already holds a string is refused and kept.
    if (name) return E_FAIL;
    // A feature without a motif is no failure: the result is S_OK and name stays empty.
    if (const VYRUnicodeString stored = Feature()->GetMotif(); !stored.IsEmpty()) name = stored.Units();
    return S_OK;
  }

  HRESULT UnsupportedMotifRequest() override { return E_FAIL; }
};

// The general interface covers five late types, and each registration below adds the interface of
// one kind. A DfHatchingPattern thus answers both VYRIDftPattern and VYRIDftHatchingPattern.
const VYRRegistration<VYREDftPattern, VYRIDftPattern> patternRegistration{
    VYRClassKind::kCodeExtension, {DfPattern, DfHatchingPattern, DfColoringPattern, DfMotifPattern, DfDottingPattern}};
const VYRRegistration<VYREDftColoringPattern, VYRIDftColoringPattern> coloringRegistration{VYRClassKind::kCodeExtension,
                                                                                           DfColoringPattern};
const VYRRegistration<VYREDftDottingPattern, VYRIDftDottingPattern> dottingRegistration{VYRClassKind::kDataExtension,
                                                                                        DfDottingPattern};
const VYRRegistration<VYREDftHatchingPattern, VYRIDftHatchingPattern> hatchingRegistration{VYRClassKind::kCodeExtension,
                                                                                           DfHatchingPattern};
const VYRRegistration<VYREDftMotifPattern, VYRIDftMotifPattern> motifRegistration{VYRClassKind::kDataExtension,
                                                                                  DfMotifPattern};

}  // namespace
