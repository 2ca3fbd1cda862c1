// The soak compares what the sheets show as values and writes the text only where they differ: whatever the text
// shows must still be found, and reported by the same line as the texts would be.

#include "tests/system/SoakRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>

#include "host/graphics/images/VYRGraphicMaterial.h"
#include "tests/support/SampleImages.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

// A fixture that builds its records by hand instead of rendering them. A call to Record makes new
// shapes with a new material, so a test can alter one record and hold it against another that
// keeps the first state.
class ShownRecordTest : public VYRDrawingTest {
 protected:
  DrawnItem Item(DrawnShape shape, const VYRBaseUnknown_var& model = nullptr) const {
    DrawnItem item{std::move(shape)};
    // The owner must be there before the item goes to ShownSheet::Add, which asks the item for its
    // model and stores the answer beside it. An item without a model is labelled "none" in the
    // text.
    if (model) item.owner = std::make_shared<DrawnOwner>(DrawnOwner{model, nullptr});
    return item;
  }

  // One item of each shape on the sheet, of the view or of no model.
  ShownRecord Record() const {
    // Made anew for each record, so two records hold different materials of equal content.
    // SameMaterial then can't answer from equal pointers and has to compare wrap, texture and
    // planes.
    const auto material = std::make_shared<VYRGraphicMaterial>(VYRMake<VYRTexturePixelImage>(*MakeSampleImage(2, 2)),
                                                               TextureFilter::kNearest, TextureWrap::kRepeat);
    ShownSheet shown(sheet);
    // The tests reach the items by their place in this order, 0 for the polyline to 5 for the
    // image. A shape added in between would shift the numbers that they use.
    shown.Add(Item(DrawnPolyline{{{0, 0}, {10, 0}, {10, 5}}}, view));
    shown.Add(Item(DrawnArc{{{5, 5}, {2, 0}, {0, 2}}, 0, std::numbers::pi}, view));
    shown.Add(Item(DrawnMarker{{3, 4}, VYRSymbolType::kCross}, view));
    shown.Add(Item(DrawnPolygon{{{{0, 0}, {4, 0}, {4, 4}}}, material, {{0, 0}, {1, 0}, {0, 1}}}, view));
    shown.Add(Item(DrawnText{{{1, 1}, {2.5, 0}, {0, 2.5}}, VYRUnicodeString("A-1"), TextAnchor::kBaseLeft}));
    shown.Add(Item(DrawnImage{{{20, 0}, {4, 0}, {0, 4}}, MakeSampleImage(2, 2)}));
    shown.items[0].subElement = 3;
    return {shown};
  }

  template <class Shape>
  static Shape& ShapeOf(ShownRecord& record, std::size_t item) {
    // The place and the shape asked for must agree: std::get throws where the item holds another
    // kind of shape.
    return std::get<Shape>(record.front().items[item].shape);
  }
  static VYRGraphicAttributeSet& LooksOf(ShownRecord& record) { return record.front().items[0].attributes; }
  static VYRPixelImage& PixelsOf(const VYRHandle<VYRPixelImage>& image) { return *image; }
};

// Each row alters one thing in a record. A field that the comparison of values overlooked would
// make DifferenceOf answer null while the texts differ, and the row would fail by name.
TEST_F(ShownRecordTest, FindsEveryChangeThatItsTextShowsAndReportsItAsTheTextsDo) {
  using Change = std::function<void(ShownRecord&)>;
  const std::vector<std::pair<const char*, Change>> changes{
      {"a point of a line", [](ShownRecord& r) { ShapeOf<DrawnPolyline>(r, 0).points[1].x = 11; }},
      {"a line closed", [](ShownRecord& r) { ShapeOf<DrawnPolyline>(r, 0).closed = true; }},
      {"a point more",
       [](ShownRecord& r) {
         // Four points against three: SameBits compares the sizes first and reads no point.
         ShapeOf<DrawnPolyline>(r, 0).points.push_back({0, 5});
       }},
      {"the start of an arc", [](ShownRecord& r) { ShapeOf<DrawnArc>(r, 1).start = 0.5; }},
      {"the sweep of an arc", [](ShownRecord& r) { ShapeOf<DrawnArc>(r, 1).sweep = 2; }},
      {"the frame of an arc", [](ShownRecord& r) { ShapeOf<DrawnArc>(r, 1).frame.v.y = 3; }},
      {"a symbol", [](ShownRecord& r) { ShapeOf<DrawnMarker>(r, 2).symbol = VYRSymbolType::kStar; }},
      {"a marker's point", [](ShownRecord& r) { ShapeOf<DrawnMarker>(r, 2).point.y = 4.5; }},
      {"a contour", [](ShownRecord& r) { ShapeOf<DrawnPolygon>(r, 3).contours[0][2].y = 3; }},
      {"a hole",
       [](ShownRecord& r) {
         ShapeOf<DrawnPolygon>(r, 3).contours.push_back({{1, 1}, {2, 1}, {2, 2}});
       }},
      {"a material's frame", [](ShownRecord& r) { ShapeOf<DrawnPolygon>(r, 3).materialFrame.origin.x = 1; }},
      {"a material's wrap",
       [](ShownRecord& r) {
         auto& polygon = ShapeOf<DrawnPolygon>(r, 3);
         // The texture is handed on and the filter stays, so the wrap alone tells this material
         // from the expected one.
         polygon.material = std::make_shared<VYRGraphicMaterial>(polygon.material->GetTexture(),
                                                                 TextureFilter::kNearest, TextureWrap::kClamp);
       }},
      {"a material's plane",
       [](ShownRecord& r) {
         auto& polygon = ShapeOf<DrawnPolygon>(r, 3);
         auto material = std::make_shared<VYRGraphicMaterial>(*polygon.material);
         material->SetPlanar(TextureComponent::kT, {0, 2, 0, 0});
         polygon.material = material;
       }},
      {"a texture's pixel",
       [](ShownRecord& r) {
         auto& polygon = ShapeOf<DrawnPolygon>(r, 3);
         const auto texture = VYRMake<VYRTexturePixelImage>(*MakeSampleImage(2, 2));
         texture->SetPixel(1, 1, {9, 9, 9});
         polygon.material =
             std::make_shared<VYRGraphicMaterial>(texture, TextureFilter::kNearest, TextureWrap::kRepeat);
       }},
      {"no material", [](ShownRecord& r) { ShapeOf<DrawnPolygon>(r, 3).material = nullptr; }},
      {"a text", [](ShownRecord& r) { ShapeOf<DrawnText>(r, 4).text = VYRUnicodeString("A-2"); }},
      {"a text's anchor", [](ShownRecord& r) { ShapeOf<DrawnText>(r, 4).anchor = TextAnchor::kBaseRight; }},
      {"a text's frame",
       [](ShownRecord& r) {
         // The vector keeps its length of 2.5 and only turns, so a comparison by size alone would
         // miss it.
         ShapeOf<DrawnText>(r, 4).frame.u = {0, 2.5};
       }},
      {"an image's frame", [](ShownRecord& r) { ShapeOf<DrawnImage>(r, 5).frame.origin.y = 1; }},
      {"an image's pixel",
       [](ShownRecord& r) {
         auto& image = ShapeOf<DrawnImage>(r, 5);
         image.image = MakeSampleImage(2, 2);
         PixelsOf(image.image).SetPixel(0, 1, {1, 2, 3});
       }},
      {"an image's size", [](ShownRecord& r) { ShapeOf<DrawnImage>(r, 5).image = MakeSampleImage(3, 2); }},
      {"a shape of another kind",
       [](ShownRecord& r) {
         // The polyline has the marker's own point, so only the kind differs. Two kinds meet in
         // the template overload of SameShape, which answers false.
         r.front().items[2].shape = DrawnPolyline{{{3, 4}}};
       }},
      {"a colour",
       [](ShownRecord& r) {
         LooksOf(r).SetTrueColor({0, 128, 0});
       }},
      {"a thickness", [](ShownRecord& r) { LooksOf(r).SetThickness(3); }},
      {"a line type", [](ShownRecord& r) { LooksOf(r).SetLineType(LineType::kDashed); }},
      {"a priority", [](ShownRecord& r) { LooksOf(r).SetPriority(DrawPriority::kAxis); }},
      {"a pick mode", [](ShownRecord& r) { LooksOf(r).SetPickMode(PickMode::kNotPickable); }},
      {"a part", [](ShownRecord& r) { r.front().items[0].subElement = 4; }},
      {"a model", [](ShownRecord& r) { r.front().models[4] = r.front().models[0]; }},
      {"an item less",
       [](ShownRecord& r) {
         // Items and models run in parallel by index, and Write reads a model for each item, so
         // both must lose their last entry together.
         r.front().items.pop_back();
         r.front().models.pop_back();
       }},
      {"another sheet", [this](ShownRecord& r) { r.front().sheet = AddSheet(); }},
      {"a sheet more", [this](ShownRecord& r) { r.emplace_back(AddSheet()); }},
  };
  const ShownRecord expected = Record();
  for (const auto& [change, apply] : changes) {
    // A new record for each row, so that changes don't add up and a row can't pass on the strength
    // of an earlier one.
    ShownRecord actual = Record();
    apply(actual);
    const std::optional<std::string> text = FirstDifference(Write(expected), Write(actual));
    // Without a difference in the texts, the comparison below could pass with null on both sides
    // and prove nothing, so the test stops here.
    ASSERT_TRUE(text) << change << " is not in the text";
    EXPECT_EQ(DifferenceOf(expected, actual), text) << change;
  }
}

// The order of drawing is no part of the text, nor are differences that it does not write; a sheet that draws its
// items in another order, or to a bit that the text leaves out, shows the same.
TEST_F(ShownRecordTest, IsTheSameWhereTheTextIsTheSame) {
  const ShownRecord expected = Record();
  ShownRecord reordered = Record();
  // Both lists are turned round together to keep each item with its model. The four items of the
  // view now come as polygon, marker, arc, polyline, and the stable sort by model keeps them so.
  // HoldTheSame therefore finds no match, and only the sorted lines of the texts show that nothing
  // differs.
  std::ranges::reverse(reordered.front().items);
  std::ranges::reverse(reordered.front().models);
  EXPECT_EQ(DifferenceOf(expected, reordered), std::nullopt);

  ShownRecord unwritten = Record();
  // Equal to 0.0 as a number, but its sign bit makes SameBits find it different, which leads to
  // the comparison of the texts.
  ShapeOf<DrawnPolyline>(unwritten, 0).points[0].x = -0.0;
  ShapeOf<DrawnArc>(unwritten, 1).start = 1e-12;
  // Only the filter changes, which SameMaterial doesn't look at.
  ShapeOf<DrawnPolygon>(unwritten, 3).material = std::make_shared<VYRGraphicMaterial>(
      ShapeOf<DrawnPolygon>(unwritten, 3).material->GetTexture(), TextureFilter::kLinear, TextureWrap::kRepeat);
  ShapeOf<DrawnImage>(unwritten, 5).image = MakeSampleImage(2, 2);
  // The premise of the check below: none of the four changes reaches the text.
  ASSERT_EQ(Write(unwritten), Write(expected));
  EXPECT_EQ(DifferenceOf(expected, unwritten), std::nullopt);
}

// A line or a patch that has no point yet is compared as empty, not read through.
TEST_F(ShownRecordTest, IsTheSameForShapesWithoutPoints) {
  ShownRecord empty = Record();
  ShapeOf<DrawnPolyline>(empty, 0).points.clear();
  // The polygon keeps its one contour, now with no points, so the contours still pair up and the
  // empty one itself is compared.
  ShapeOf<DrawnPolygon>(empty, 3).contours.front().clear();
  const ShownRecord copy = empty;
  EXPECT_EQ(DifferenceOf(empty, copy), std::nullopt);
  // Null would also come back if the values differed but the texts didn't, so this shows that the
  // missing points change the text too.
  EXPECT_NE(DifferenceOf(empty, Record()), std::nullopt);
}

// The line that names the first difference, as the soak reports it.
TEST(FirstDifference, NamesTheFirstLineThatDiffersWithBothSides) {
  EXPECT_EQ(FirstDifference("a\nb\nc\n", "a\nb\nc\n"), std::nullopt);
  EXPECT_EQ(FirstDifference("a\nb\nc\n", "a\nx\nc\n"), "differs at line 2: \"x\" instead of \"b\"");
  // The texts part at index 3, "c" against a line break. The last break before it is at index 1,
  // so the line starts at index 2 and is quoted whole from there, not from the differing
  // character.
  EXPECT_EQ(FirstDifference("a\nbc\n", "a\nb\n"), "differs at line 2: \"b\" instead of \"bc\"");
}

// Where one text is the other and more, the first line that only one of them has is named against the end of the
// other, which an empty line is not.
TEST(FirstDifference, NamesTheFirstLineThatOnlyOneTextHasAgainstTheEndOfTheOther) {
  // The message names the actual text first and the expected one after "instead of", the reverse
  // of the order of the fields. In the fifth row both last lines read "b", so quoting them would
  // show no difference and their endings are named instead.
  const struct {
    const char* expected;
    const char* actual;
    std::string difference;
  } cases[] = {
      {"a\nb\n", "a\nb\nc\n", "differs at line 3: \"c\" instead of the end"},
      {"a\nb\nc\n", "a\nb\n", "differs at line 3: the end instead of \"c\""},
      {"", "a\n", "differs at line 1: \"a\" instead of the end"},
      {"a\n", "a\n\n", "differs at line 2: \"\" instead of the end"},
      {"a\nb", "a\nb\n", "differs at the end of line 2: a line break instead of the end of the text"},
      {"a\n", "a", "differs at the end of line 1: the end of the text instead of a line break"},
  };
  for (const auto& [expected, actual, difference] : cases)
    EXPECT_EQ(FirstDifference(expected, actual), difference) << '"' << expected << "\" against \"" << actual << '"';
}

}  // namespace
