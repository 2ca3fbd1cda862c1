#include <functional>
#include <unordered_set>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/system/VYRRegistration.h"
#include "orvane/fills/patterns/PatternCreation.h"
#include "orvane/fills/patterns/PatternReal.h"
#include "orvane/fills/patterns/StoredPattern.h"
#include "orvane/support/VYRAssert.h"

namespace {

class VYRDrwHatchingPattern : public StoredPattern<VYRIDrwHatchingPattern> {
 public:
  VYRDrwHatchingPattern() : StoredPattern(Keys::GetKeyHatchingPatternComment()) {}

  void SetPatternDefinition(const VYRPatternVisu* value) override;
  void SetPatternDefinitionInContainer(const VYRPatternVisu* value, const VYRBaseUnknown_var& container) override;
  std::unique_ptr<VYRPatternVisu> GetPatternDefinition() const override;

  void SetOffset(double offset) override { Attributes()->SetDouble(Keys::GetKeyHatchingPatternOffset(), offset); }
  void SetPitch(double pitch) override { Attributes()->SetDouble(Keys::GetKeyHatchingPatternPitch(), pitch); }
  void SetAngle(double angle) override;
  void SetLineType(int lineType) override;
  void SetThickness(int thickness) override;
  void SetColor(std::uint32_t color) override;
  HRESULT AddHatching(const VYRISpecObject_var& hatch) override;

  double GetOffset() const override { return Attributes()->GetDouble(Keys::GetKeyHatchingPatternOffset()); }
  double GetAngle() const override { return Attributes()->GetDouble(Keys::GetKeyHatchingPatternAngle()); }
  double GetPitch() const override { return Attributes()->GetDouble(Keys::GetKeyHatchingPatternPitch()); }
  int GetLineType() const override { return Attributes()->GetInteger(Keys::GetKeyHatchingPatternTexture()); }
  int GetThickness() const override { return Attributes()->GetInteger(Keys::GetKeyHatchingPatternThikness()); }
  std::uint32_t GetColor() const override { return ReadColor(Keys::GetKeyHatchingPatternColor()); }

 private:
  using HatchCreator = std::function<VYRIDrwHatchingPattern_var()>;

  void Define(const VYRPatternVisu* value, const HatchCreator& createHatch);
};

const VYRRegistration<VYRDrwHatchingPattern, VYRIDrwPattern, VYRIDrwHatchingPattern> registration{
    VYRClassKind::kCodeExtension, DfHatchingPattern};

VYRAttrKey FurtherHatchesKey() { return VYRKeySetDraftCatalog::GetKeyHatchingPatternHatching(); }

VYRList<VYRIDrwHatchingPattern_var> FurtherHatchesOf(const VYRISpecAttrAccess_var& hatching) {
  return VYRQueryAll<VYRIDrwHatchingPattern>(hatching->GetSpecObjects(FurtherHatchesKey()));
}

// Whether the target is the start, or one of its hatches at any depth.
bool Reaches(const VYRBaseUnknown_var& start, const VYRBaseUnknown_var& target) {
  std::unordered_set<VYRBaseUnknown_var> seen{start};
  std::vector<VYRBaseUnknown_var> pending{start};
  while (!pending.empty()) {
    const VYRBaseUnknown_var hatching = std::move(pending.back());
    pending.pop_back();
    for (const VYRIDrwHatchingPattern_var& hatch : FurtherHatchesOf(hatching)) {
      if (seen.insert(hatch).second) pending.emplace_back(hatch);
    }
  }
  return seen.contains(target);
}

VYRHatch ReadHatch(const VYRIDrwHatchingPattern& feature) {
  return {.offset = PatternReal(feature.GetOffset()),
          .angle = PatternReal(feature.GetAngle()),
          .pitch = PatternReal(feature.GetPitch()),
          .lineType = feature.GetLineType(),
          .thickness = feature.GetThickness(),
          .color = feature.GetColor()};
}

// An entry that is no hatching keeps its place as a hatch of zeros.
VYRHatch ReadListedHatch(const VYRISpecObject_var& entry) {
  const VYRIDrwHatchingPattern_var hatch(entry);
  return entry && VYRCheckHandle(hatch) ? ReadHatch(*hatch) : VYRHatch();
}

void WriteHatch(const VYRHatch& hatch, VYRIDrwHatchingPattern& feature) {
  feature.SetOffset(hatch.offset);
  feature.SetAngle(hatch.angle);
  feature.SetPitch(hatch.pitch);
  feature.SetLineType(hatch.lineType);
  feature.SetThickness(hatch.thickness);
  feature.SetColor(hatch.color);
}

VYRIDrwHatchingPattern_var CreateHatchWith(const VYRIDrwFactory_var& factory) {
  VYRIDrwHatchingPattern_var hatch;
  factory->CreateHatchingPattern(hatch);
  return hatch;
}

void VYRDrwHatchingPattern::SetPatternDefinition(const VYRPatternVisu* value) {
  Define(value, [this] { return CreateHatchWith(VYRISpecObject_var(this)->GetFeatContainer()); });
}

void VYRDrwHatchingPattern::SetPatternDefinitionInContainer(const VYRPatternVisu* value,
                                                            const VYRBaseUnknown_var& container) {
  Define(value, [&container]() -> VYRIDrwHatchingPattern_var {
    if (const VYRIDrwFactory_var factory(container); factory) return CreateHatchWith(factory);
    return InstantiatePattern(container, DfHatchingPattern);
  });
}

void VYRDrwHatchingPattern::Define(const VYRPatternVisu* value, const HatchCreator& createHatch) {
  const auto* hatching = VYRPatternAs<VYRHatchingPattern>(value);
  if (hatching == nullptr) return;
  SetComment(hatching->name.GetText());
  if (hatching->hatches.empty()) return;

  WriteHatch(hatching->hatches.front(), *this);
  for (const VYRHatch& hatch : std::span(hatching->hatches).subspan(1)) {
    const VYRIDrwHatchingPattern_var feature = createHatch();
    if (!feature) continue;
    WriteHatch(hatch, *feature);
    AddHatching(feature);
  }
}

std::unique_ptr<VYRPatternVisu> VYRDrwHatchingPattern::GetPatternDefinition() const {
  auto hatching = MakeNamedValue<VYRHatchingPattern>();
  hatching->hatches.push_back(ReadHatch(*this));
  const VYRISpecAttrAccess_var attributes = Attributes();
  const int furtherCount = attributes->GetListSize(FurtherHatchesKey());
  for (int position = 1; position <= furtherCount; ++position) {
    hatching->hatches.push_back(ReadListedHatch(attributes->GetSpecObject(FurtherHatchesKey(), position)));
  }
  return hatching;
}

void VYRDrwHatchingPattern::SetAngle(double angle) {
  const double oldAngle = GetAngle();
  Attributes()->SetDouble(Keys::GetKeyHatchingPatternAngle(), angle);
  for (const auto& hatch : FurtherHatchesOf(this)) hatch->SetAngle(hatch->GetAngle() - oldAngle + angle);
}

void VYRDrwHatchingPattern::SetLineType(int lineType) {
  Attributes()->SetInteger(Keys::GetKeyHatchingPatternTexture(), lineType);
  for (const auto& hatch : FurtherHatchesOf(this)) hatch->SetLineType(lineType);
}

void VYRDrwHatchingPattern::SetThickness(int thickness) {
  Attributes()->SetInteger(Keys::GetKeyHatchingPatternThikness(), thickness);
  for (const auto& hatch : FurtherHatchesOf(this)) hatch->SetThickness(thickness);
}

void VYRDrwHatchingPattern::SetColor(std::uint32_t color) {
  StoreColor(Keys::GetKeyHatchingPatternColor(), color);
  for (const auto& hatch : FurtherHatchesOf(this)) hatch->SetColor(color);
}

HRESULT VYRDrwHatchingPattern::AddHatching(const VYRISpecObject_var& hatch) {
  // The setters would go round a cycle for ever.
  if (!hatch || Reaches(hatch, this)) return E_FAIL;
  return Attributes()->SetSpecObject(FurtherHatchesKey(), hatch);
}

}  // namespace
