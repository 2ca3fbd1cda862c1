#pragma once

// The packed attribute in which a view keeps what it extracts besides the faces of solids.
class ViewWFMode {
 public:
  enum Flag {
    kWireframe = 1 << 0,
    kPoints = 1 << 1,
    kColorInheritance = 1 << 2,
    // Until it is raised, the colour inheritance and the point symbol count as never chosen.
    kColorAndSymbolSet = 1 << 3,
    kWireframeMode2 = 1 << 12,
    // Under a generative view style, a value whose flag is raised is read from the style.
    kWireframeFromStyle = 1 << 13,
    kPointsFromStyle = 1 << 14,
    kColorFromStyle = 1 << 15,
    kSymbolFromStyle = 1 << 16,
  };

  explicit ViewWFMode(int word) : word_(word) {}

  int Word() const { return word_; }
  bool Has(Flag flag) const { return (word_ & flag) != 0; }
  void Set(Flag flag, bool raised) { word_ = raised ? word_ | flag : word_ & ~flag; }
  int GetSymbol() const { return (word_ >> kSymbolShift) & kSymbolMask; }
  // Only the low eight bits are kept.
  void SetSymbol(int symbol) {
    word_ = (word_ & ~(kSymbolMask << kSymbolShift)) | ((symbol & kSymbolMask) << kSymbolShift);
  }

  // Clears every value and raises the four style flags.
  void LeaveToStyle() {
    for (const Flag flag : {kWireframe, kPoints, kColorInheritance, kWireframeMode2}) Set(flag, false);
    SetSymbol(0);
    word_ |= kColorAndSymbolSet | kWireframeFromStyle | kPointsFromStyle | kColorFromStyle | kSymbolFromStyle;
  }

 private:
  static constexpr int kSymbolShift = 4;
  static constexpr int kSymbolMask = 0xFF;

  int word_;
};
