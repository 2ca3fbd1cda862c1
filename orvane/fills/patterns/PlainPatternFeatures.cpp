// The features of dottings and colorings, and the one that stands for no pattern.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/system/VYRRegistration.h"
#include "orvane/fills/patterns/PatternReal.h"
#include "orvane/fills/patterns/StoredPattern.h"

namespace {

class VYRDrwPattern : public StoredPattern<VYRIDrwPattern> {
 public:
  VYRDrwPattern() : StoredPattern("Comment") {}

  // The feature is of no kind, so it has nowhere to store a value.
  void SetPatternDefinition(const VYRPatternVisu*) override {}
  std::unique_ptr<VYRPatternVisu> GetPatternDefinition() const override { return std::make_unique<VYRPatternVisu>(); }
};

class VYRDrwColoringPattern : public StoredPattern<VYRIDrwColoringPattern> {
 public:
  VYRDrwColoringPattern() : StoredPattern(Keys::GetKeyColoringPatternComment()) {}

  void SetPatternDefinition(const VYRPatternVisu* value) override {
    const auto* coloring = VYRPatternAs<VYRColoringPattern>(value);
    if (coloring == nullptr) return;
    SetColor(coloring->color);
    SetComment(coloring->name.GetText());
  }

  std::unique_ptr<VYRPatternVisu> GetPatternDefinition() const override {
    auto coloring = MakeNamedValue<VYRColoringPattern>();
    coloring->color = GetColor();
    return coloring;
  }

  void SetColor(std::uint32_t color) override { StoreColor(Keys::GetKeyColoringPatternColor(), color); }
  std::uint32_t GetColor() const override { return ReadColor(Keys::GetKeyColoringPatternColor()); }
};

class VYRDrwDottingPattern : public StoredPattern<VYRIDrwDottingPattern> {
 public:
  VYRDrwDottingPattern() : StoredPattern(Keys::GetKeyDottingPatternComment()) {}

  void SetPatternDefinition(const VYRPatternVisu* value) override {
    const auto* dotting = VYRPatternAs<VYRDottingPattern>(value);
    if (dotting == nullptr) return;
    SetPitch(dotting->pitch);
    SetBrightness(dotting->brightness);
    SetColor(dotting->color);
    SetZigZag(dotting->zigZag);
    SetComment(dotting->name.GetText());
  }

  std::unique_ptr<VYRPatternVisu> GetPatternDefinition() const override {
    auto dotting = MakeNamedValue<VYRDottingPattern>();
    dotting->pitch = PatternReal(GetPitch());
    dotting->brightness = GetBrightness();
    dotting->color = GetColor();
    dotting->zigZag = GetZigZag();
    return dotting;
  }

  void SetPitch(double pitch) override { Attributes()->SetDouble(Keys::GetKeyDottingPatternPitch(), pitch); }
  void SetBrightness(int brightness) override {
    Attributes()->SetInteger(Keys::GetKeyDottingPatternBrightness(), brightness);
  }
  void SetColor(std::uint32_t color) override { StoreColor(Keys::GetKeyDottingPatternColor(), color); }
  void SetZigZag(bool zigZag) override { Attributes()->SetBoolean(Keys::GetKeyDottingPatternZigZag(), zigZag); }

  double GetPitch() const override { return Attributes()->GetDouble(Keys::GetKeyDottingPatternPitch()); }
  int GetBrightness() const override { return Attributes()->GetInteger(Keys::GetKeyDottingPatternBrightness()); }
  std::uint32_t GetColor() const override { return ReadColor(Keys::GetKeyDottingPatternColor()); }
  bool GetZigZag() const override { return Attributes()->GetBoolean(Keys::GetKeyDottingPatternZigZag()); }
};

const VYRRegistration<VYRDrwPattern, VYRIDrwPattern> patternRegistration{VYRClassKind::kCodeExtension, DfPattern};
const VYRRegistration<VYRDrwColoringPattern, VYRIDrwPattern, VYRIDrwColoringPattern> coloringRegistration{
    VYRClassKind::kCodeExtension, DfColoringPattern};
const VYRRegistration<VYRDrwDottingPattern, VYRIDrwPattern, VYRIDrwDottingPattern> dottingRegistration{
    VYRClassKind::kCodeExtension, DfDottingPattern};

}  // namespace
