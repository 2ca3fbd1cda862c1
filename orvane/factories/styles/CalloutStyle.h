#pragma once

#include <optional>
#include <span>

#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"

// A code and the name that a style has for it. Where a code has two names, the first is the one that is written.
struct NamedCode {
  const char* name;
  int code;
};

// A style, read and written in the terms of callouts: the parameter groups that all their hooks share. Whatever the
// style lacks leaves the callout as it is.
class CalloutStyle {
 public:
  explicit CalloutStyle(VYRIDftStyle_var style) : style_(std::move(style)) {}

  std::optional<int> GetInteger(const char* parameter) const;
  std::optional<double> GetDouble(const char* parameter) const;
  std::optional<VYRUnicodeString> GetString(const char* parameter) const;
  void SetInteger(const char* parameter, int value) const { style_->SetInteger(parameter, kStyleOccurrence, value); }
  void SetDouble(const char* parameter, double value) const { style_->SetDouble(parameter, kStyleOccurrence, value); }
  void SetString(const char* parameter, const char* value) const {
    style_->SetString(parameter, kStyleOccurrence, value);
  }

  // The first of the layouts when the style names none of them.
  int GetLayout(std::span<const NamedCode> layouts) const;
  // An unknown layout has the empty name.
  void SetLayout(std::span<const NamedCode> layouts, CalloutMode mode) const;

  // None when the style names no known symbol.
  std::optional<HeadSymbol> GetHeadSymbol() const;
  // An unknown symbol is written as the filled arrow.
  void SetHeadSymbol(HeadSymbol symbol) const;

  // Each Apply goes from the style to the element, and each Take from the element to the style.
  void ApplyColor(const VYRBaseUnknown_var& callout) const;
  void TakeColor(const VYRBaseUnknown_var& callout) const;
  // A symbol whose name is unknown becomes the filled arrow.
  void ApplyArrowHead(VYRIDrwMarkupArrow& arrow) const;
  void TakeArrowHead(VYRIDrwMarkupArrow& arrow) const;
  // Both skip a null text.
  void ApplyText(const VYRIDrwAnnotationComponent_var& text) const;
  void TakeText(const VYRIDrwAnnotationComponent_var& text) const;

 private:
  VYRIDftStyle_var style_;
};
