/*
 * Builds the fixed list of patterns in one pass, each helper appending its group to the same
 * vector. A pattern takes the size of the vector before it is added as its number, so number and
 * index agree. Inserting, removing or reordering a call or a loop value therefore renumbers
 * everything after it.
 */
#include "orvane/fills/chooser/BuiltInPatterns.h"

#include "host/graphics/VYRLineLooks.h"
#include "host/system/session/VYRMsgCatalog.h"

namespace {

using Patterns = std::vector<std::unique_ptr<VYRPatternVisu>>;

// Packed as red, green, blue and alpha from the highest byte to the lowest: kRed has FF in the
// first byte and in the last, which makes it opaque.
constexpr std::uint32_t kBlack = 0x000000FF;
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kGreen = 0x00FF00FF;
constexpr std::uint32_t kCyan = 0x00FFFFFF;
constexpr std::uint32_t kMagenta = 0xFF00FFFF;
constexpr std::uint32_t kYellow = 0xFFFF00FF;
constexpr std::uint32_t kLightGrey = 0xC0C0C0FF;

int NextNumber(const Patterns& patterns) { return static_cast<int>(patterns.size()); }

VYRUnicodeString FamilyName(const char* key) { return VYRMsgCatalog::BuildMessage("VYRPatternTable", key); }

// The parameters run angle, pitch, offset, but the fields of VYRHatch run offset, angle, pitch, so
// the order changes in the initializer.
VYRHatch BlackHatch(float angle, float pitch, float offset = 0, int lineType = kSolidLine) {
  return {offset, angle, pitch, lineType, kThinLine, kBlack};
}

// Without a name the pattern keeps an empty one, as the coloured hatchings do.
void AddHatching(Patterns& patterns, std::vector<VYRHatch> hatches, const VYRUnicodeString& name = {}) {
  patterns.push_back(std::make_unique<VYRHatchingPattern>(NextNumber(patterns), std::move(hatches)));
  patterns.back()->name = name;
}

// Pairs of lines, at six angles.
void AddMetal(Patterns& patterns, const char* family, float pitch, float secondOffset, int secondLineType) {
  // Each call adds six patterns, and the order of the angles fixes their numbers.
  for (const float angle : {45.F, 135.F, 60.F, 150.F, 30.F, 120.F}) {
    AddHatching(patterns, {BlackHatch(angle, pitch), BlackHatch(angle, pitch, secondOffset, secondLineType)},
                FamilyName(family));
  }
}

// A fine and a coarse grid.
void AddPlastic(Patterns& patterns, float firstAngle, float secondAngle) {
  for (const float pitch : {2.F, 4.F}) {
    AddHatching(patterns, {BlackHatch(firstAngle, pitch), BlackHatch(secondAngle, pitch)}, FamilyName("Plastic"));
  }
}

// Fills the numbers 1 to 64: four metals of 6 make 24, four plastics of 2 make 8, and 8 angles by
// 4 pitches make 32.
void AddMaterials(Patterns& patterns) {
  AddMetal(patterns, "Copper", 6, 3, kShortDashedLine);
  AddMetal(patterns, "Copper", 3, 1, kShortDashedLine);
  AddMetal(patterns, "Aluminium", 6, 2, kSolidLine);
  AddMetal(patterns, "Aluminium", 3, 1, kSolidLine);
  AddPlastic(patterns, 0, 45);
  AddPlastic(patterns, 0, 135);
  AddPlastic(patterns, 45, 135);
  AddPlastic(patterns, 0, 90);
  for (const float angle : {0.F, 30.F, 45.F, 60.F, 90.F, 120.F, 135.F, 150.F}) {
    for (const float pitch : {1.F, 2.F, 3.F, 5.F}) {
      AddHatching(patterns, {BlackHatch(angle, pitch)}, FamilyName("PlasticType4"));
    }
  }
}

void AddDotting(Patterns& patterns, float pitch, std::uint32_t color, bool zigZag) {
  auto dotting = std::make_unique<VYRDottingPattern>(NextNumber(patterns));
  dotting->pitch = pitch;
  dotting->color = color;
  dotting->zigZag = zigZag;
  patterns.push_back(std::move(dotting));
}

// These five follow the two dottings, 65 and 66, and take the numbers 67 to 71.
void AddColoredHatchings(Patterns& patterns) {
  // Offset, angle, pitch, line type, thickness and colour.
  AddHatching(patterns, {{15, 0, 8, kSolidLine, kThinLine, kCyan}});
  AddHatching(patterns, {{15, 90, 8, kSolidLine, kThinLine, kRed}});
  AddHatching(patterns,
              {{15, 45, 8, kSolidLine, kThinLine, kLightGrey}, {20, 45, 8, kSolidLine, kThinLine, kLightGrey}});
  AddHatching(patterns,
              {{15, 45, 8, kSolidLine, kMediumLine, kMagenta}, {20, 135, 8, kSolidLine, kMediumLine, kMagenta}});
  AddHatching(patterns,
              {{15, 45, 15, kSolidLine, kMediumLine, kMagenta}, {25, 45, 15, kChainLine, kMediumLine, kMagenta}});
}

void AddColorings(Patterns& patterns) {
  // The last level wraps round to 0. A caller that has kept a number relies on the colour that this gives.
  constexpr unsigned kLevels[] = {0, 64, 128, 192, 256};
  // Blue changes fastest and red slowest, so the number is 72 + 25 * red + 5 * green + blue,
  // counted in level positions. Red 64, green 0 and blue 128 are at positions 1, 0 and 2, which
  // gives 99. The last of the 125 is 196.
  for (const unsigned red : kLevels) {
    for (const unsigned green : kLevels) {
      for (const unsigned blue : kLevels) {
        const std::uint32_t color = VYRColor::FromChannels(red, green, blue).Pack();
        patterns.push_back(std::make_unique<VYRColoringPattern>(NextNumber(patterns), color));
      }
    }
  }
}

}  // namespace

Patterns MakeBuiltInPatterns() {
  Patterns patterns;
  // Takes index 0, so that the first real pattern gets number 1.
  patterns.push_back(std::make_unique<VYRPatternVisu>());
  AddMaterials(patterns);
  AddDotting(patterns, 10.3F, kGreen, /*zigZag=*/true);
  AddDotting(patterns, 5.4F, kYellow, /*zigZag=*/false);
  AddColoredHatchings(patterns);
  AddColorings(patterns);
  return patterns;
}
