#pragma once

#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/drawing/interfaces/elements/VYRIDrwTextProperties.h"
#include "host/graphics/visu/VYRIVisProperties.h"

// The base of the style hooks. A hook adds `ApplyStyle`, `GetStyleValues` and `GetStyleObjectTypes`, and has the base
// handle the parameter groups that all elements share. A parameter that the style lacks leaves the element as it is; a
// null argument answers E_INVALIDARG.
class VYRDftElementWithStyle : public VYRIDftElementWithStyle {
 public:
  HRESULT GetStyle(VYRIDftStyle_var& style) override;
  HRESULT CreateStyle(const VYRUnicodeString& name, VYRIDftStyle_var& style) override;

  // A font group has "Name" and "Size".
  static HRESULT SetFontProperties(const VYRIDftStyle_var& style, const VYRUnicodeString& group,
                                   const VYRIDrwTextProperties_var& text);
  static HRESULT UpdateFontProperties(const VYRUnicodeString& group, const VYRIDrwTextProperties_var& text,
                                      const VYRIDftStyle_var& style);

  // A graphic group has "Color" (three integers), "LineType" and "Thickness".
  static HRESULT SetGraphicProperties(const VYRIDftStyle_var& style, const VYRUnicodeString& group,
                                      const VYRIVisProperties_var& element);
  static HRESULT UpdateGraphicProperties(const VYRUnicodeString& group, const VYRVisPropertiesValues& values,
                                         const VYRIDftStyle_var& style);

 private:
  HRESULT GetFirstObjectType(VYRUnicodeString& type);
};

// A frame group has "Frame", the code of the shape.
class VYRAnnStyleToolbox {
 public:
  // From the style to the text.
  static HRESULT ApplyFrameStyle(const VYRIDftStyle_var& style, const VYRUnicodeString& group,
                                 const VYRIDrwTextProperties_var& text);
  // From the text to the style.
  static HRESULT ApplyFrameProperties(const VYRIDftStyle_var& style, const VYRUnicodeString& group,
                                      const VYRIDrwTextProperties_var& text);
};
