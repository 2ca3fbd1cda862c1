/*
 * Properties are kept as optional ints in slots numbered by their type, so that an unset value and
 * a zero stay distinct. The typed setters and getters convert to and from these words, and
 * inheritance packs three flags into one of them. Merge copies held words between sets, and
 * ApplyVisProperties hands all but the layer to a representation.
 */
#include "host/graphics/visu/VYRVisPropertiesValues.h"

#include "host/graphics/VYRRep.h"

namespace {
// The stored inheritance word is a representation's inheritance mode.
int InheritanceBit(VisPropertyType property) {
  if (property == VisPropertyType::kColor) return kImposeColor;
  if (property == VisPropertyType::kLineType) return kImposeLineType;
  // Other types have no bit: setting their inheritance leaves the flags as they were, and reading
  // it gives false.
  return property == VisPropertyType::kWidth ? kImposeThickness : 0;
}
}  // namespace

void VYRVisPropertiesValues::SetColor(unsigned red, unsigned green, unsigned blue) {
  // The packed colour is stored as a signed word, which may be negative; the cast back to unsigned
  // before unpacking restores the same bits.
  SetWord(VisPropertyType::kColor, static_cast<int>(VYRColor::FromChannels(red, green, blue).Pack()));
}

HRESULT VYRVisPropertiesValues::GetColor(unsigned& red, unsigned& green, unsigned& blue) const {
  std::uint32_t packed = 0;
  if (FAILED(Read(VisPropertyType::kColor, packed))) return E_FAIL;
  const VYRColor color = VYRColor::Unpack(packed);
  red = color.red;
  green = color.green;
  blue = color.blue;
  return S_OK;
}

void VYRVisPropertiesValues::SetInheritance(VisPropertyType property, bool imposed) {
  // An unset word counts as 0. A word is stored in any case, so clearing a flag in an empty set
  // leaves it holding a mode of 0, and no longer empty.
  const int mode = GetWord(VisPropertyType::kInheritance).value_or(0);
  const int bit = InheritanceBit(property);
  SetWord(VisPropertyType::kInheritance, imposed ? mode | bit : mode & ~bit);
}

HRESULT VYRVisPropertiesValues::GetInheritance(VisPropertyType property, bool& imposed) const {
  int mode = 0;
  if (FAILED(Read(VisPropertyType::kInheritance, mode))) return E_FAIL;
  imposed = (mode & InheritanceBit(property)) != 0;
  return S_OK;
}

std::optional<int> VYRVisPropertiesValues::GetWord(VisPropertyType type) const {
  const auto index = static_cast<std::size_t>(type);
  // The array has 11 slots, 0 to 10, so kAll, which is 11, reads as unset here and is ignored by
  // SetWord.
  return index < words_.size() ? words_[index] : std::nullopt;
}

void VYRVisPropertiesValues::SetWord(VisPropertyType type, std::optional<int> word) {
  if (const auto index = static_cast<std::size_t>(type); index < words_.size()) words_[index] = word;
}

void VYRVisPropertiesValues::Merge(const VYRVisPropertiesValues& other, VisPropertyType type) {
  for (const VisPropertyType each : kVisPropertyTypes) {
    // A word that the other lacks is skipped, so merging never clears one.
    if ((type == each || type == VisPropertyType::kAll) && other.GetWord(each)) SetWord(each, other.GetWord(each));
  }
}

void ApplyVisProperties(const VYRVisPropertiesValues& values, VYRRep& rep) {
  const auto color = values.GetWord(VisPropertyType::kColor);
  const auto lineType = values.GetWord(VisPropertyType::kLineType);
  const auto width = values.GetWord(VisPropertyType::kWidth);
  // Tests whether a word is held, not its value: a 0 is applied too.
  if (color || lineType || width) {
    rep.EditAttributes([&](VYRGraphicAttributeSet& attributes) {
      if (color) attributes.SetTrueColor(VYRColor::Unpack(static_cast<std::uint32_t>(*color)));
      if (lineType) attributes.SetLineType(*lineType);
      if (width) attributes.SetThickness(*width);
    });
  }
  // These three reach the content through the representation itself.
  if (const auto mode = values.GetWord(VisPropertyType::kInheritance))
    rep.SetInheritanceMode(static_cast<std::uint32_t>(*mode));
  if (ShowMode mode{}; SUCCEEDED(values.GetShow(mode))) rep.GetGraphicAttributeSet().SetShowMode(mode);
  if (PickMode mode{}; SUCCEEDED(values.GetPick(mode))) rep.GetGraphicAttributeSet().SetPickMode(mode);
}
