/*
 * Translates between the named parameters of a style and the properties of callouts, their arrow
 * heads and their texts. The Apply methods read the style and change an element only where a value
 * was found, while the Take methods write the element's present values under the same parameter
 * names, so that a later Apply finds them. Layouts and head symbols are stored by name and pass
 * through tables of names and codes in both directions.
 */
#include "orvane/factories/styles/CalloutStyle.h"

#include "host/drawing/standard/VYRDftElementWithStyle.h"

namespace {

constexpr const char* kLayout = "Type";
constexpr const char* kColor = "Color";
constexpr const char* kHeadLength = "Arrows.Head.Length";
constexpr const char* kHeadAngle = "Arrows.Head.Angle";
constexpr const char* kHeadType = "Arrows.Head.Type";
constexpr const char* kFont = "Text.Font";
constexpr const char* kFrame = "Text";

// Kept apart from the table because it is also the fallback, by code when a name is applied and by
// name when a symbol is written.
constexpr NamedCode kFilledArrow{"Filled arrow", static_cast<int>(HeadSymbol::kFilled)};
constexpr NamedCode kHeadSymbols[] = {
    kFilledArrow,
    {"Blanked arrow", static_cast<int>(HeadSymbol::kBlanked)},
    {"Closed arrow", static_cast<int>(HeadSymbol::kClosed)},
    {"Simple arrow", static_cast<int>(HeadSymbol::kSimple)},
};

std::optional<int> FindCode(std::span<const NamedCode> table, const std::optional<VYRUnicodeString>& name) {
  // The name must match exactly, and a missing name matches no entry. Several names may lead to
  // one code.
  for (const NamedCode& entry : table) {
    if (name && *name == entry.name) return entry.code;
  }
  return std::nullopt;
}

const char* FindName(std::span<const NamedCode> table, int code, const char* fallback) {
  // The first entry with the code wins. With A and B both standing for 1, either name is read as
  // 1, but 1 is written as A.
  for (const NamedCode& entry : table) {
    if (entry.code == code) return entry.name;
  }
  return fallback;
}

// The getter is passed as a member pointer, so one function serves all value types. A failed call
// becomes an empty optional, which lets callers tell a missing value from a stored 0.
template <class Value>
std::optional<Value> Read(VYRIDftValues& style, HRESULT (VYRIDftValues::*get)(const VYRUnicodeString&, int, Value&),
                          const char* parameter) {
  Value value{};
  if (FAILED((style.*get)(parameter, kStyleOccurrence, value))) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> CalloutStyle::GetInteger(const char* parameter) const {
  return Read(*style_, &VYRIDftValues::GetInteger, parameter);
}

std::optional<double> CalloutStyle::GetDouble(const char* parameter) const {
  return Read(*style_, &VYRIDftValues::GetDouble, parameter);
}

std::optional<VYRUnicodeString> CalloutStyle::GetString(const char* parameter) const {
  return Read(*style_, &VYRIDftValues::GetString, parameter);
}

int CalloutStyle::GetLayout(std::span<const NamedCode> layouts) const {
  // The table must not be empty: its first entry is evaluated even when the name is found.
  return FindCode(layouts, GetString(kLayout)).value_or(layouts.front().code);
}

void CalloutStyle::SetLayout(std::span<const NamedCode> layouts, CalloutMode mode) const {
  SetString(kLayout, FindName(layouts, mode.GetLayout(), ""));
}

std::optional<HeadSymbol> CalloutStyle::GetHeadSymbol() const {
  const std::optional<int> code = FindCode(kHeadSymbols, GetString(kHeadType));
  return code ? std::optional(static_cast<HeadSymbol>(*code)) : std::nullopt;
}

void CalloutStyle::SetHeadSymbol(HeadSymbol symbol) const {
  SetString(kHeadType, FindName(kHeadSymbols, static_cast<int>(symbol), kFilledArrow.name));
}

void CalloutStyle::ApplyColor(const VYRBaseUnknown_var& callout) const {
  const std::optional<std::vector<int>> channels = Read(*style_, &VYRIDftValues::GetIntegers, kColor);
  const VYRIVisProperties_var properties(callout);
  // Nothing is set unless there are at least three channels, so a short list cannot give a partial
  // color. Further channels are ignored.
  if (!properties || !channels || channels->size() < 3) return;
  VYRVisPropertiesValues values;
  values.SetColor((*channels)[0], (*channels)[1], (*channels)[2]);
  // Restricted to the color, so the width and the line type of the callout stay.
  properties->SetPropertiesAtt(values, VisPropertyType::kColor, VisGeometryType::kLine);
}

void CalloutStyle::TakeColor(const VYRBaseUnknown_var& callout) const {
  const VYRIVisProperties_var properties(callout);
  if (!properties) return;
  VYRVisPropertiesValues values;
  properties->GetPropertiesAtt(values, VisPropertyType::kColor, VisGeometryType::kLine);
  unsigned red = 0;
  unsigned green = 0;
  unsigned blue = 0;
  values.GetColor(red, green, blue);
  // In the order red, green, blue, in which ApplyColor reads them back.
  const int channels[] = {static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)};
  style_->SetIntegers(kColor, kStyleOccurrence, channels);
}

void CalloutStyle::ApplyArrowHead(VYRIDrwMarkupArrow& arrow) const {
  // Each property is handled by itself, so a style with only an angle leaves the length and the
  // symbol of the arrow alone.
  if (const auto length = GetDouble(kHeadLength)) arrow.SetArrowLength(*length);
  if (const auto angle = GetDouble(kHeadAngle)) arrow.SetArrowAngle(*angle);
  if (const auto name = GetString(kHeadType)) {
    // Unlike GetHeadSymbol, which answers none for an unknown name, this sets the filled arrow.
    // Only a missing name leaves the arrow's symbol unchanged.
    arrow.SetArrowStyle(FindCode(kHeadSymbols, name).value_or(kFilledArrow.code));
  }
}

void CalloutStyle::TakeArrowHead(VYRIDrwMarkupArrow& arrow) const {
  SetDouble(kHeadLength, arrow.GetArrowLength());
  SetDouble(kHeadAngle, arrow.GetArrowAngle());
  // The arrow's code is not checked by the cast; SetHeadSymbol looks it up and falls back for one
  // that is not in the table.
  SetHeadSymbol(static_cast<HeadSymbol>(arrow.GetArrowStyle()));
}

void CalloutStyle::ApplyText(const VYRIDrwAnnotationComponent_var& text) const {
  // The conversion also gives null for a text that lacks these properties, and such a text is
  // skipped like a null one.
  if (const VYRIDrwTextProperties_var properties = text) {
    VYRDftElementWithStyle::SetFontProperties(style_, kFont, properties);
    VYRAnnStyleToolbox::ApplyFrameStyle(style_, kFrame, properties);
  }
}

void CalloutStyle::TakeText(const VYRIDrwAnnotationComponent_var& text) const {
  if (const VYRIDrwTextProperties_var properties = text) {
    // Here the style is the target, and the font and the frame go under the same prefixes that
    // ApplyText reads.
    VYRDftElementWithStyle::UpdateFontProperties(kFont, properties, style_);
    VYRAnnStyleToolbox::ApplyFrameProperties(style_, kFrame, properties);
  }
}
