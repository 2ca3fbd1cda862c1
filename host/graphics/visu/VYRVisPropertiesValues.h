#pragma once

#include <array>
#include <optional>

#include "host/graphics/VYRGraphicAttributeSet.h"
#include "host/system/VYRStatus.h"

class VYRRep;

enum class VisPropertyType {
  kColor = 0,
  kLineType = 3,
  kWidth = 4,
  kInheritance = 5,
  kLayer = 6,
  kShow = 7,
  kPick = 8,
  kAll = 11
};
enum class VisGeometryType { kWhole = 0, kLine = 3, kPoint = 4, kDitto = 5 };

inline constexpr std::array kVisPropertyTypes{
    VisPropertyType::kColor, VisPropertyType::kLineType, VisPropertyType::kWidth, VisPropertyType::kInheritance,
    VisPropertyType::kLayer, VisPropertyType::kShow,     VisPropertyType::kPick};
inline constexpr std::array kVisGeometryTypes{VisGeometryType::kWhole, VisGeometryType::kPoint, VisGeometryType::kLine,
                                              VisGeometryType::kDitto};

// Layer, show and pick belong to an element as a whole, whichever geometry type they are asked with.
constexpr bool IsWholeElementProperty(VisPropertyType type) {
  return type == VisPropertyType::kLayer || type == VisPropertyType::kShow || type == VisPropertyType::kPick;
}

// Some visual properties, none at first. A getter answers S_OK for a value that is held, and otherwise E_FAIL with its
// outputs untouched.
class VYRVisPropertiesValues {
 public:
  void SetColor(unsigned red, unsigned green, unsigned blue);
  HRESULT GetColor(unsigned& red, unsigned& green, unsigned& blue) const;

  void SetLineType(int type) { SetWord(VisPropertyType::kLineType, type); }
  void SetLineType(LineType type) { SetLineType(static_cast<int>(type)); }
  HRESULT GetLineType(int& type) const { return Read(VisPropertyType::kLineType, type); }

  void SetWidth(int index) { SetWord(VisPropertyType::kWidth, index); }
  HRESULT GetWidth(int& index) const { return Read(VisPropertyType::kWidth, index); }

  // Whether a component instance imposes its own colour, line type or width on its content.
  void SetInheritance(VisPropertyType property, bool imposed);
  HRESULT GetInheritance(VisPropertyType property, bool& imposed) const;

  void SetLayer(int layer) { SetWord(VisPropertyType::kLayer, layer); }
  HRESULT GetLayer(int& layer) const { return Read(VisPropertyType::kLayer, layer); }

  void SetShow(ShowMode mode) { SetWord(VisPropertyType::kShow, static_cast<int>(mode)); }
  HRESULT GetShow(ShowMode& mode) const { return Read(VisPropertyType::kShow, mode); }

  void SetPick(PickMode mode) { SetWord(VisPropertyType::kPick, static_cast<int>(mode)); }
  HRESULT GetPick(PickMode& mode) const { return Read(VisPropertyType::kPick, mode); }

  // A property in the form in which it is stored.
  std::optional<int> GetWord(VisPropertyType type) const;
  void SetWord(VisPropertyType type, std::optional<int> word);

  bool IsEmpty() const { return *this == VYRVisPropertiesValues(); }
  // Takes over the values that the other holds, of one type or of all.
  void Merge(const VYRVisPropertiesValues& other, VisPropertyType type = VisPropertyType::kAll);

  bool operator==(const VYRVisPropertiesValues&) const = default;

 private:
  template <class Value>
  HRESULT Read(VisPropertyType type, Value& value) const {
    const std::optional<int> word = GetWord(type);
    if (!word) return E_FAIL;
    value = static_cast<Value>(*word);
    return S_OK;
  }

  std::array<std::optional<int>, static_cast<std::size_t>(VisPropertyType::kAll)> words_;
};

using VYRVisPropertiesPrivateValues = VYRVisPropertiesValues;

// Gives a representation the values that are held, and leaves its other attributes as they are.
void ApplyVisProperties(const VYRVisPropertiesValues& values, VYRRep& rep);
