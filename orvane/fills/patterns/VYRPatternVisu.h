// The plain values that describe a fill pattern, as they travel between features, styles, the standard and the display.
// Colours are packed as VYRColor packs them, angles are in degrees, and offsets and pitches are lengths on paper.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/graphics/images/VYRPixelImage.h"
#include "orvane/fills/patterns/VYRPatternName.h"
#include "orvane/support/VYRExport.h"

// kAll is a filter only: no pattern has that type.
enum class PatternType { kNone = 0, kHatching = 1, kDotting = 2, kColoring = 3, kMotif = 4, kAll = 5 };

// The base of the four kinds. On its own it stands for no pattern.
//
// A copy is a new pattern: it has neither number nor long name. An assignment takes over everything.
class VYR_EXPORT VYRPatternVisu {
 public:
  VYRPatternVisu() = default;
  explicit VYRPatternVisu(int number) : number(number) {}
  // Takes the type alone. The four kinds keep the name too.
  VYRPatternVisu(const VYRPatternVisu& other) : type(other.type) {}
  VYRPatternVisu& operator=(const VYRPatternVisu&) = default;
  virtual ~VYRPatternVisu() = default;

  virtual std::unique_ptr<VYRPatternVisu> Clone() const;
  // Compares the two arguments by the rules of this object's class; the object itself takes no part. Null equals
  // nothing, reals are compared exactly, and numbers and names do not count. The base class compares only the types.
  virtual bool IsEqual(const VYRPatternVisu* a, const VYRPatternVisu* b) const;

  // The position in a pattern table or in the standard's list, or 0.
  int number = 0;
  VYRPatternName<16> name;
  VYRPatternName<48> longName;
  PatternType type = PatternType::kNone;

 protected:
  VYRPatternVisu(PatternType type, int number, VYRPatternName<16> name = {})
      : number(number), name(std::move(name)), type(type) {}
};

// The value as one of the four kinds; null when it is null or of another kind.
template <class Kind>
const Kind* VYRPatternAs(const VYRPatternVisu* value) {
  return value != nullptr && value->type == Kind::kType ? dynamic_cast<const Kind*>(value) : nullptr;
}

// One family of parallel lines.
struct VYRHatch {
  // Shifts the lines across their direction.
  float offset = 0;
  float angle = 0;
  float pitch = 0;
  int lineType = 0;
  int thickness = 0;
  std::uint32_t color = 0;

  bool operator==(const VYRHatch&) const = default;
};

class VYR_EXPORT VYRHatchingPattern : public VYRPatternVisu {
 public:
  static constexpr PatternType kType = PatternType::kHatching;

  explicit VYRHatchingPattern(int number = 0, std::vector<VYRHatch> hatches = {})
      : VYRPatternVisu(kType, number), hatches(std::move(hatches)) {}
  VYRHatchingPattern(const VYRHatchingPattern& other);
  VYRHatchingPattern& operator=(const VYRHatchingPattern&) = default;

  std::unique_ptr<VYRPatternVisu> Clone() const override;
  bool IsEqual(const VYRPatternVisu* a, const VYRPatternVisu* b) const override;

  // Replaces the hatches by as many whose values are all 0.
  void InitHatch(int count);

  std::vector<VYRHatch> hatches;
};

class VYR_EXPORT VYRDottingPattern : public VYRPatternVisu {
 public:
  static constexpr PatternType kType = PatternType::kDotting;

  explicit VYRDottingPattern(int number = 0) : VYRPatternVisu(kType, number) {}
  VYRDottingPattern(const VYRDottingPattern& other);
  VYRDottingPattern& operator=(const VYRDottingPattern&) = default;

  std::unique_ptr<VYRPatternVisu> Clone() const override;
  bool IsEqual(const VYRPatternVisu* a, const VYRPatternVisu* b) const override;

  float pitch = 0;
  // Stored and compared, but never drawn.
  int brightness = 0;
  std::uint32_t color = 0;
  // Shifts every second row by half a pitch.
  bool zigZag = false;
};

class VYR_EXPORT VYRColoringPattern : public VYRPatternVisu {
 public:
  static constexpr PatternType kType = PatternType::kColoring;

  explicit VYRColoringPattern(int number = 0, std::uint32_t color = 0) : VYRPatternVisu(kType, number), color(color) {}
  VYRColoringPattern(const VYRColoringPattern& other);
  VYRColoringPattern& operator=(const VYRColoringPattern&) = default;

  std::unique_ptr<VYRPatternVisu> Clone() const override;
  bool IsEqual(const VYRPatternVisu* a, const VYRPatternVisu* b) const override;

  std::uint32_t color;
};

// An image laid over the area. A copy has an image of its own; comparisons leave the images out.
class VYR_EXPORT VYRMotifPattern : public VYRPatternVisu {
 public:
  static constexpr PatternType kType = PatternType::kMotif;

  explicit VYRMotifPattern(int number = 0) : VYRPatternVisu(kType, number) {}
  VYRMotifPattern(const VYRMotifPattern& other);
  VYRMotifPattern& operator=(const VYRMotifPattern& other);

  std::unique_ptr<VYRPatternVisu> Clone() const override;
  bool IsEqual(const VYRPatternVisu* a, const VYRPatternVisu* b) const override;

  VYRUnicodeString fileName;
  // 0 is drawn as 1.
  double scale = 0;
  double angle = 0;
  double horizontalOffset = 0;
  double verticalOffset = 0;
  // May be null.
  VYRPixelImage_var image;

 private:
  void CopyValuesOf(const VYRMotifPattern& other);
};
