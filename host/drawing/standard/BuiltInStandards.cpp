/*
 * Builds the two built-in standards as plain tables of keys and values. FindBuiltInStandard picks
 * a Convention by name, and Define feeds it to small builders that each return one block. Every
 * call builds a new definition, so a caller may change its copy freely. Blocks refer to each other
 * by name, and the keys must match what the style hooks read, as SheetStyle does for "Sheet".
 */
#include "host/drawing/standard/BuiltInStandards.h"

#include "host/drawing/interfaces/VYRISheet.h"
#include "host/graphics/VYRColor.h"
#include "host/graphics/VYRLineLooks.h"

namespace {

using Block = VYRStandardDefinition::Block;

// From version 60 on, a standard no longer styles new sheets.
constexpr int kBuiltInVersion = 50;

// Color parameters are stored as integers, so the packed color is converted once here, at compile
// time.
constexpr int Packed(VYRColor color) { return static_cast<int>(color.Pack()); }
constexpr int kBlack = Packed({0, 0, 0});
constexpr int kGrey = Packed({192, 192, 192});
constexpr int kYellow = Packed({255, 230, 128});

// Where the two standards differ.
struct Convention {
  const char* format;
  ProjectionMethod projection;
  const char* detailLayout;
  const char* arrowAttachment;
  // Used as it is for "General" and "Crossed" and halved for "Fine": 3.0 gives 1.5, and 3.175
  // gives 1.5875.
  double hatchPitch;
};

constexpr Convention kIso{"A3 ISO", ProjectionMethod::kFirstAngle, "Circle", "Head", 3.0};
constexpr Convention kAnsi{"B ANSI", ProjectionMethod::kThirdAngle, "Leader text", "Tail", 3.175};

Block Hatching(const char* name, double pitch) {
  return {"Patterns.hatching",
          {{"Name", name},
           {"Comment", name},
           {"nb hatch", 1},
           {"offset1", 0.0},
           {"angle1", 45.0},
           {"pitch1", pitch},
           {"thickness1", kThinLine},
           {"linetype1", kSolidLine},
           {"color1", kBlack}}};
}

Block CrossHatching(const char* name, double pitch) {
  Block hatching = Hatching(name, pitch);
  // The second set of lines is added to a finished single hatching, at 135 degrees and so at right
  // angles to the first at 45. "nb hatch" now occurs twice, first as 1 and then as 2, so the order
  // matters: the later entry has to win for both sets to count.
  hatching.parameters.insert(hatching.parameters.end(), {{"nb hatch", 2},
                                                         {"offset2", 0.0},
                                                         {"angle2", 135.0},
                                                         {"pitch2", pitch},
                                                         {"thickness2", kThinLine},
                                                         {"linetype2", kSolidLine},
                                                         {"color2", kBlack}});
  return hatching;
}

Block Dotting(const char* name, double pitch, bool zigZag) {
  // The flag is stored as 1 or 0. It is all that separates "Dots" from "Staggered dots", apart
  // from their names.
  return {"Patterns.dotting",
          {{"Name", name}, {"Comment", name}, {"pitch", pitch}, {"color", kBlack}, {"zig-zag", zigZag ? 1 : 0}}};
}

Block Coloring(const char* name, int color) {
  return {"Patterns.coloring", {{"Name", name}, {"Comment", name}, {"color", color}}};
}

Block Motif(const char* name, const char* file) {
  return {"Patterns.motif",
          {{"Name", name},
           {"Comment", name},
           {"File name", file},
           {"Scale", 1.0},
           {"Angle", 0.0},
           {"OffsetH", 0.0},
           {"OffsetV", 0.0}}};
}

// Without "Graphic" values, which would overwrite the graphics of a stored default.
Block LineStyle(const char* type) { return {type, {{"OverRunAuto", "Yes"}}}; }

Block DetailCalloutStyle(const Convention& convention) {
  // The arrow head and the line are the same in both standards; only the layout follows the
  // convention, "Circle" for ISO and "Leader text" for ANSI.
  return {"DetailCallout",
          {{"Type", convention.detailLayout},
           {"LineType", kSolidLine},
           {"Thickness", kThinLine},
           {"Arrows.Head.Length", 3.5},
           {"Arrows.Head.Angle", 30.0},
           {"Arrows.Head.Type", "Filled arrow"}}};
}

Block ProfileCalloutStyle(const char* type, const Convention& convention) {
  // Serves section and projection callouts alike, which differ only in the type they are filed
  // under. The type is kept as a bare pointer in the block, so it must outlive the definition, as
  // a string literal does. Between the standards only "Attachment" changes, "Head" for ISO and
  // "Tail" for ANSI.
  return {type,
          {{"Type", "Lines, corners and arrows"},
           {"ViewScaleDependant", "No"},
           {"Profile.LineType", kChainLine},
           {"Profile.Thickness", kThinLine},
           {"Corners.Length", 5.0},
           {"Corners.Thickness", kThickLine},
           {"Attachment", convention.arrowAttachment},
           {"Arrows.Length", 10.0},
           {"Arrows.Head.Length", 3.5},
           {"Arrows.Head.Angle", 30.0},
           {"Arrows.Head.Type", "Filled arrow"}}};
}

VYRStandardDefinition Define(const Convention& convention) {
  // "AreaFill" names its pattern by the "Name" of an occurrence, here "General", so renaming that
  // hatching means changing both places. The projection method goes in as the integer of its
  // enumerator, which SheetStyle casts back.
  return {
      .version = kBuiltInVersion,
      .occurrences = {Hatching("General", convention.hatchPitch), Hatching("Fine", convention.hatchPitch / 2),
                      CrossHatching("Crossed", convention.hatchPitch), Dotting("Dots", 2.0, false),
                      Dotting("Staggered dots", 2.0, true), Coloring("Grey", kGrey), Coloring("Yellow", kYellow),
                      Motif("Motif", "Motif1.bmp")},
      .defaultStyles = {{"Sheet",
                         {{"Scale", 1.0},
                          {"ProjectionMethod", static_cast<int>(convention.projection)},
                          {"Format", convention.format}}},
                        LineStyle("AxisLine"),
                        LineStyle("CenterLine"),
                        LineStyle("Thread"),
                        {"AreaFill", {{"Pattern", "General"}}},
                        DetailCalloutStyle(convention),
                        ProfileCalloutStyle("SectionCallout", convention),
                        ProfileCalloutStyle("ProjectionCallout", convention)},
  };
}

}  // namespace

std::optional<VYRStandardDefinition> FindBuiltInStandard(const VYRUnicodeString& name) {
  // The default name selects ISO; a name that matches neither standard gives no definition instead
  // of falling back to the default.
  if (name == kDefaultStandardName) return Define(kIso);
  if (name == "ANSI") return Define(kAnsi);
  return std::nullopt;
}
