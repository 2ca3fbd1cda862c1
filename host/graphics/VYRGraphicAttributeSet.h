#pragma once

#include <cstdint>

#include "host/graphics/VYRColor.h"

// Line types run from 1 to 63; these are the ones that have a name.
enum class LineType { kSolid = 1, kDashed = 2, kAxis = 4 };
enum class ShowMode { kShown = 0, kHidden = 1 };
using VYRShowAttribut = ShowMode;
enum class PickMode { kPickable = 0, kNotPickable = 1 };

// What is drawn over what: later values cover earlier ones. kInherited takes the priority of the enclosing
// representation, and kGeometry at the top.
enum class DrawPriority { kInherited = 0, kPicture, kAreaFill, kConstruction, kGeometry, kAxis };

// Colour indexes. Any other index is drawn in black.
inline constexpr unsigned kHighlightColorIndex = 244;
inline constexpr unsigned kLightColorIndex = 248;
inline constexpr unsigned kDarkColorIndex = 249;
// The colour of the enclosing representation, and black at the top.
inline constexpr unsigned kInheritedColorIndex = 253;
// Selects the set's packed colour.
inline constexpr unsigned kTrueColorIndex = 255;

// How a primitive or a representation is drawn, in two words: the fields below and a packed colour.
class VYRGraphicAttributeSet {
 public:
  // Solid, thin, shown, of inherited colour and priority.
  constexpr VYRGraphicAttributeSet() = default;
  constexpr VYRGraphicAttributeSet(std::uint32_t fields, std::uint32_t packedColor)
      : fields_(fields), packedColor_(packedColor) {}

  std::uint32_t GetFieldWord() const { return fields_; }

  unsigned GetColor() const { return Get(kColorIndex); }
  void SetColor(unsigned index) { Set(kColorIndex, index); }
  std::uint32_t GetPackedColor() const { return packedColor_; }
  void SetPackedColor(std::uint32_t color) { packedColor_ = color; }
  // Stores the packed colour and selects it.
  void SetTrueColor(VYRColor color) {
    SetColor(kTrueColorIndex);
    SetPackedColor(color.Pack());
  }
  // The colour that the index stands for. It is opaque: lines and fills ignore the packed alpha.
  VYRColor ResolveColor() const;

  int GetLineType() const { return static_cast<int>(Get(kLineType)); }
  void SetLineType(int type) { Set(kLineType, static_cast<unsigned>(type)); }
  void SetLineType(LineType type) { SetLineType(static_cast<int>(type)); }

  int GetThickness() const { return static_cast<int>(Get(kThickness)); }
  void SetThickness(int index) { Set(kThickness, static_cast<unsigned>(index)); }

  DrawPriority GetPriority() const { return static_cast<DrawPriority>(Get(kPriority)); }
  void SetPriority(DrawPriority priority) { Set(kPriority, static_cast<unsigned>(priority)); }

  ShowMode GetShowMode() const { return static_cast<ShowMode>(Get(kHidden)); }
  void SetShowMode(ShowMode mode) { Set(kHidden, static_cast<unsigned>(mode)); }
  bool IsShown() const { return GetShowMode() == ShowMode::kShown; }

  PickMode GetPickMode() const { return static_cast<PickMode>(Get(kNotPickable)); }
  void SetPickMode(PickMode mode) { Set(kNotPickable, static_cast<unsigned>(mode)); }

  // Drawn even when the show mode hides it.
  bool IsAlwaysShown() const { return Get(kAlwaysShown) != 0; }
  void SetAlwaysShown(bool always) { Set(kAlwaysShown, always ? 1 : 0); }

  bool operator==(const VYRGraphicAttributeSet&) const = default;

 private:
  struct Field {
    unsigned shift;
    std::uint32_t mask;
  };
  static constexpr Field kPriority{0, 0x7};
  static constexpr Field kHidden{3, 0x1};
  static constexpr Field kNotPickable{4, 0x1};
  static constexpr Field kAlwaysShown{6, 0x1};
  static constexpr Field kThickness{10, 0x3F};
  static constexpr Field kLineType{16, 0x3F};
  static constexpr Field kColorIndex{24, 0xFF};

  unsigned Get(Field field) const { return fields_ >> field.shift & field.mask; }
  void Set(Field field, unsigned value) {
    fields_ = (fields_ & ~(field.mask << field.shift)) | (value & field.mask) << field.shift;
  }

  std::uint32_t fields_ = 0xFD010400;
  std::uint32_t packedColor_ = 255;
};

// The default set with the line type of axes.
inline constexpr VYRGraphicAttributeSet kAxisGraphicAttributes{0xFD040400, 255};
