/*
 * Links an element to the styles of its standard and copies font, graphic and frame values in both
 * directions. A derived class supplies its object types and fills a style with its own values;
 * lookup and creation here build on those two. Each value sits under a group name plus a fixed
 * suffix. Copying to an element touches only what the style holds, so a partial style leaves the
 * rest of the element alone.
 */
#include "host/drawing/standard/VYRDftElementWithStyle.h"

#include "host/drawing/standard/VYRDftStandardToolbox.h"

namespace {

// Each suffix brings its own dot: the group "Text" and ".Size" give "Text.Size". Reading and
// writing share these constants, so a written value is found again.
constexpr char kFontName[] = ".Name";
constexpr char kFontSize[] = ".Size";
constexpr char kColor[] = ".Color";
constexpr char kLineType[] = ".LineType";
constexpr char kThickness[] = ".Thickness";
constexpr char kFrame[] = ".Frame";

constexpr std::size_t kColorChannels = 3;

}  // namespace

HRESULT VYRDftElementWithStyle::GetFirstObjectType(VYRUnicodeString& type) {
  std::vector<VYRUnicodeString> types;
  // An element that reports success but lists no type is treated like a failure, as front() needs
  // at least one entry.
  if (FAILED(GetStyleObjectTypes(types)) || types.empty()) return E_FAIL;
  type = types.front();
  return S_OK;
}

HRESULT VYRDftElementWithStyle::GetStyle(VYRIDftStyle_var& style) {
  VYRUnicodeString type;
  VYR_RETURN_IF_FAILED(GetFirstObjectType(type));
  // The first object type alone decides which style is looked up; further types of the element
  // play no part here.
  style = VYRDftStandardToolbox::FindStyle(this, type);
  return style ? S_OK : E_FAIL;
}

HRESULT VYRDftElementWithStyle::CreateStyle(const VYRUnicodeString& name, VYRIDftStyle_var& style) {
  if (name.IsEmpty()) return E_INVALIDARG;
  VYRUnicodeString type;
  VYR_RETURN_IF_FAILED(GetFirstObjectType(type));
  const VYRIDftStyleManager_var styles(VYRDftStandardToolbox::GetStandard(this));
  if (!styles) return E_FAIL;

  // The style is added to the standard first and then filled from the element through the derived
  // class, whose result is returned. So S_OK means that the values were taken over as well.
  style = styles->AddStyle(name, type);
  return GetStyleValues(style, DftStyleApplyMode::kAll, DftStyleApplyContext::kCreation);
}

HRESULT VYRDftElementWithStyle::SetFontProperties(const VYRIDftStyle_var& style, const VYRUnicodeString& group,
                                                  const VYRIDrwTextProperties_var& text) {
  if (!style || !text) return E_INVALIDARG;
  // Name and size are independent: a style with only a size changes the size and keeps the font. A
  // style with neither still gives S_OK.
  if (VYRUnicodeString name; SUCCEEDED(style->GetString(group + kFontName, kStyleOccurrence, name))) {
    text->SetFontName(name);
  }
  if (double size = 0; SUCCEEDED(style->GetDouble(group + kFontSize, kStyleOccurrence, size))) text->SetFontSize(size);
  return S_OK;
}

HRESULT VYRDftElementWithStyle::UpdateFontProperties(const VYRUnicodeString& group,
                                                     const VYRIDrwTextProperties_var& text,
                                                     const VYRIDftStyle_var& style) {
  if (!style || !text) return E_INVALIDARG;
  style->SetString(group + kFontName, kStyleOccurrence, text->GetFontName());
  return style->SetDouble(group + kFontSize, kStyleOccurrence, text->GetFontSize());
}

HRESULT VYRDftElementWithStyle::SetGraphicProperties(const VYRIDftStyle_var& style, const VYRUnicodeString& group,
                                                     const VYRIVisProperties_var& element) {
  if (!style || !element) return E_INVALIDARG;

  // The values are collected first and set on the element in a single call, holding only those
  // that the style has.
  VYRVisPropertiesValues values;
  std::vector<int> color;
  // A color is taken whole or not at all: a list of two numbers is ignored, and of four the first
  // three are used. Without the size test the indexing below could run past the end.
  if (SUCCEEDED(style->GetIntegers(group + kColor, kStyleOccurrence, color)) && color.size() >= kColorChannels) {
    values.SetColor(color[0], color[1], color[2]);
  }
  if (int type = 0; SUCCEEDED(style->GetInteger(group + kLineType, kStyleOccurrence, type))) values.SetLineType(type);
  if (int width = 0; SUCCEEDED(style->GetInteger(group + kThickness, kStyleOccurrence, width))) values.SetWidth(width);

  // Storing no values at all would reset the element's own.
  return values.IsEmpty() ? S_OK : element->SetPropertiesAtt(values, VisPropertyType::kAll, VisGeometryType::kLine);
}

HRESULT VYRDftElementWithStyle::UpdateGraphicProperties(const VYRUnicodeString& group,
                                                        const VYRVisPropertiesValues& values,
                                                        const VYRIDftStyle_var& style) {
  if (!style) return E_INVALIDARG;
  // Only values that are set are written, so the style keeps its earlier entry for each one that
  // is missing.
  if (unsigned red = 0, green = 0, blue = 0; SUCCEEDED(values.GetColor(red, green, blue))) {
    // The channels are stored as signed integers in the order red, green, blue, which
    // SetGraphicProperties relies on when it reads them.
    const std::array color{static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)};
    style->SetIntegers(group + kColor, kStyleOccurrence, color);
  }
  if (int type = 0; SUCCEEDED(values.GetLineType(type))) style->SetInteger(group + kLineType, kStyleOccurrence, type);
  if (int width = 0; SUCCEEDED(values.GetWidth(width))) style->SetInteger(group + kThickness, kStyleOccurrence, width);
  return S_OK;
}

HRESULT VYRAnnStyleToolbox::ApplyFrameStyle(const VYRIDftStyle_var& style, const VYRUnicodeString& group,
                                            const VYRIDrwTextProperties_var& text) {
  if (!style || !text) return E_INVALIDARG;
  // A style without a frame entry leaves the frame of the text as it is, and the call still
  // succeeds.
  if (int shape = 0; SUCCEEDED(style->GetInteger(group + kFrame, kStyleOccurrence, shape))) text->SetFrameShape(shape);
  return S_OK;
}

// Works in the opposite direction to ApplyFrameStyle despite the similar name and the same
// parameters: the text is read and the style is changed.
HRESULT VYRAnnStyleToolbox::ApplyFrameProperties(const VYRIDftStyle_var& style, const VYRUnicodeString& group,
                                                 const VYRIDrwTextProperties_var& text) {
  if (!style || !text) return E_INVALIDARG;
  return style->SetInteger(group + kFrame, kStyleOccurrence, text->GetFrameShape());
}
