#include "orvane/fills/patterns/StandardPatternEntry.h"

#include "orvane/fills/patterns/PatternReal.h"
#include "orvane/fills/patterns/StandardPatternKeys.h"

namespace {

constexpr int kMaxHatchCount = 65'535;
constexpr const char* kDefaultMotifFile = "Motif1.bmp";

}  // namespace

HRESULT StandardPatternEntry::ReadInto(VYRPatternVisu& pattern) const {
  if (auto* hatching = dynamic_cast<VYRHatchingPattern*>(&pattern)) return ReadHatching(*hatching);
  if (auto* dotting = dynamic_cast<VYRDottingPattern*>(&pattern)) {
    ReadDotting(*dotting);
  } else if (auto* coloring = dynamic_cast<VYRColoringPattern*>(&pattern)) {
    coloring->color = Color(kColoringColorKey);
  } else if (auto* motif = dynamic_cast<VYRMotifPattern*>(&pattern)) {
    ReadMotif(*motif);
  } else {
    return E_FAIL;
  }
  return S_OK;
}

HRESULT StandardPatternEntry::ReadHatching(VYRHatchingPattern& hatching) const {
  const int count = Integer(kHatchCountKey);
  if (count > kMaxHatchCount) return E_FAIL;
  hatching.InitHatch(count);
  int number = 0;
  for (VYRHatch& hatch : hatching.hatches) hatch = ReadHatch(++number);
  return S_OK;
}

VYRHatch StandardPatternEntry::ReadHatch(int number) const {
  const HatchKeys keys(number);
  return {.offset = PatternReal(Real(keys.offset)),
          .angle = PatternReal(Real(keys.angle)),
          .pitch = Pitch(keys.pitch),
          .lineType = Integer(keys.lineType),
          .thickness = Integer(keys.thickness),
          .color = Color(keys.color)};
}

void StandardPatternEntry::ReadDotting(VYRDottingPattern& dotting) const {
  dotting.pitch = Pitch(kDottingPitchKey);
  dotting.color = Color(kDottingColorKey);
  dotting.brightness = 0;
  dotting.zigZag = Integer(kDottingZigZagKey) != 0;
}

void StandardPatternEntry::ReadMotif(VYRMotifPattern& motif) const {
  motif.fileName = kDefaultMotifFile;
  standard_->GetString(kMotifFileKey, occurrence_, motif.fileName);
  motif.scale = Real(kMotifScaleKey, 1);
  motif.angle = Real(kMotifAngleKey);
  motif.horizontalOffset = Real(kMotifHorizontalOffsetKey);
  motif.verticalOffset = Real(kMotifVerticalOffsetKey);
}

int StandardPatternEntry::Integer(const VYRUnicodeString& key) const {
  int value = 0;
  standard_->GetInteger(key, occurrence_, value);
  return value;
}

double StandardPatternEntry::Real(const VYRUnicodeString& key, double byDefault) const {
  double value = byDefault;
  standard_->GetDouble(key, occurrence_, value);
  return value;
}

float StandardPatternEntry::Pitch(const VYRUnicodeString& key) const {
  const float pitch = PatternReal(Real(key));
  return pitch == 0 ? 1 : pitch;
}
