/*
 * Checks the 2D representations from their boxes to the drawn result. Primitives sit in custom
 * reps, reps sit in bags with a matrix and attributes, and VYRRender flattens such a tree into a
 * list of drawn items. Picking looks for a primitive near a point, and the SVG writer turns the
 * recorded items into text. Expected boxes and distances are worked out by hand from small
 * coordinates.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "host/graphics/VYR2DCustomRep.h"
#include "host/graphics/VYR2DSimpleReps.h"
#include "host/graphics/render/VYRPickPath.h"
#include "host/graphics/render/VYRSvgWriter.h"

namespace {
using std::make_shared;
using std::numbers::pi;
using testing::ElementsAre;
using testing::HasSubstr;
using Point = VYRMathPoint2Df;

std::shared_ptr<VYR2DLineRep> Line(Point from, Point to) { return make_shared<VYR2DLineRep>(from, to); }

// Takes both x bounds first, then both y bounds. The tolerance absorbs float rounding in the
// matrices and arcs.
void ExpectBox(const VYR2DBoundingBox& box, float xMin, float xMax, float yMin, float yMax) {
  EXPECT_NEAR(box.GetXMin(), xMin, 1e-5);
  EXPECT_NEAR(box.GetXMax(), xMax, 1e-5);
  EXPECT_NEAR(box.GetYMin(), yMin, 1e-5);
  EXPECT_NEAR(box.GetYMax(), yMax, 1e-5);
}

TEST(GraphicAttributes, TheTwoKnownWordsReadAsAnAxis) {
  VYRGraphicAttributeSet attributes;
  EXPECT_EQ(attributes.GetLineType(), 1);
  attributes.SetLineType(LineType::kAxis);
  EXPECT_EQ(attributes, VYRGraphicAttributeSet(0xFD040400, 255));
  attributes.SetShowMode(ShowMode::kHidden);
  // Hiding sets the bit worth 8 and leaves the rest of the word alone, so the axis line type
  // survives.
  EXPECT_EQ(attributes.GetFieldWord(), 0xFD040408);
}

TEST(Bag, ASharedChildPassesItsBoxUpThroughEveryMatrix) {
  const auto child = make_shared<VYR2DCustomRep>();
  const auto turned = make_shared<VYR2DBagRep>();
  // The matrix sends (x, y) to (10 - 2y, 2x).
  turned->SetMatrix(VYR3x3Matrix({0, 2}, {-2, 0}, {10, 0}));
  turned->AddChild(child);
  VYR2DBagRep top;
  top.AddChild(turned);
  top.AddChild(child);
  EXPECT_TRUE(top.GetBoundingElement().IsEmpty());

  child->AddGP(make_shared<VYR2DLineGP>(Point(1, 1), Point(3, 2)));
  // The line's ends (1, 1) and (3, 2) land on (8, 2) and (6, 6). The top bag also holds the child
  // unturned, with box 1 to 3 by 1 to 2, so its own box is the union of both.
  ExpectBox(turned->GetBoundingElement(), 6, 8, 2, 6);
  ExpectBox(top.GetBoundingElement(), 1, 8, 1, 6);
  // Each maximum stands before its minimum here, so this is the square from 0 to 1. It replaces
  // the box of the line, and both parents must take it up: turned, it spans 8 to 10 by 0 to 2.
  child->SetBoundingElement({1, 0, 1, 0});
  ExpectBox(top.GetBoundingElement(), 0, 10, 0, 2);
  top.RemoveChildren(*turned);
  ExpectBox(top.GetBoundingElement(), 0, 1, 0, 1);
}

TEST(Bag, KeepsOrderAndRefusesRepeatsAndCycles) {
  const auto first = Line({0, 0}, {1, 0});
  const auto second = Line({0, 1}, {1, 1});
  const auto inner = make_shared<VYR2DBagRep>();
  auto bag = make_shared<VYR2DBagRep>();
  bag->AddChild(first);
  bag->AddChild(second);
  // A repeat is ignored, so one ReplaceChild is enough to remove first, and inner takes over its
  // place ahead of second.
  bag->AddChild(first);
  bag->ReplaceChild(*first, inner);
  // Would close a circle, since bag already holds inner. Parents hold children by shared_ptr, so
  // such a circle would also keep both alive after the reset below.
  inner->AddChild(bag);
  EXPECT_THAT(bag->GetChildren(), ElementsAre(inner, second));
  EXPECT_TRUE(inner->GetChildren().empty());
  EXPECT_EQ(first->GetRepParents(0), nullptr);
  bag.reset();
  // A child does not keep its parent alive, and must give null rather than a stale pointer once
  // the bag is gone.
  EXPECT_EQ(second->GetRepParents(0), nullptr);
}

TEST(Primitives, AnArcHasATightBoxAlsoAcrossAngleZero) {
  // The arc runs from 300 degrees through 0 to 60 around (1, 1). Its ends have x = 1 + 2 * 0.5 =
  // 2, but the right edge of 3 is reached between them, at angle 0.
  ExpectBox(VYR2DArcCircleGP({1, 1}, 2, 5 * pi / 3, pi / 3).GetBoundingBox(), 2, 3, 1 - std::sqrt(3.0F),
            1 + std::sqrt(3.0F));
  // Turned by 90 degrees, a point at angle t is (-sin t, 4 cos t), which for 0 to pi spans x from
  // -1 to 0 and y from -4 to 4.
  ExpectBox(VYR2DArcEllipseGP({0, 0}, 4, 1, pi / 2, 0, pi).GetBoundingBox(), -1, 0, -4, 4);
}

TEST(Render, RecordsWhatIsShownByPriorityWithInheritedAttributes) {
  const auto fill = Line({0, 0}, {1, 0});
  fill->GetGraphicAttributeSet().SetPriority(DrawPriority::kAreaFill);
  fill->GetGraphicAttributeSet().SetTrueColor({0, 0, 255});
  const auto hidden = Line({0, 0}, {2, 0});
  hidden->GetGraphicAttributeSet().SetShowMode(ShowMode::kHidden);
  VYR2DBagRep bag;
  bag.SetMatrix(VYR3x3Matrix({2, 0}, {0, 2}, {10, 0}));
  bag.GetGraphicAttributeSet().SetTrueColor({255, 0, 0});
  bag.GetGraphicAttributeSet().SetLineType(LineType::kDashed);
  bag.SetInheritanceMode(kImposeLineType);
  for (const auto& child : {Line({0, 0}, {3, 0}), hidden, fill, Line({50, 0}, {60, 0})}) bag.AddChild(child);

  // The bag doubles and then shifts by 10, so the line from 50 to 60 lands at 110 to 130, outside
  // this window. With the hidden one left out as well, two of four remain.
  VYRRender render({0, 100, -1, 1});
  render.Draw(bag);
  const auto items = render.TakeItems();
  ASSERT_EQ(items.size(), 2U);
  // The fill comes first although it was added third, because priority goes before order. It keeps
  // its own blue, as only the line type is imposed; the plain line has no colour of its own and
  // takes the bag's red.
  ExpectBox(BoxOf(items[0].shape), 10, 12, 0, 0);
  EXPECT_EQ(items[0].attributes.ResolveColor(), (VYRColor{0, 0, 255}));
  EXPECT_EQ(items[0].attributes.GetLineType(), 2);
  EXPECT_EQ(items[1].attributes.ResolveColor(), (VYRColor{255, 0, 0}));
}

// Lines of the geometry and of fills drawn in turn: each priority keeps the order of drawing.
TEST(Render, KeepsTheOrderOfDrawingWithinEachPriority) {
  VYR2DBagRep bag;
  std::vector<double> fills;
  std::vector<double> geometry;
  for (int line = 0; line < 40; ++line) {
    const auto child = Line({static_cast<float>(line), 0}, {static_cast<float>(line), 1});
    if (line % 3 != 0) child->GetGraphicAttributeSet().SetPriority(DrawPriority::kAreaFill);
    (line % 3 != 0 ? fills : geometry).push_back(line);
    bag.AddChild(child);
  }
  std::vector<double> order;
  // The x of a line is its number, so the box tells which one was drawn. Fills 1, 2, 4, 5 and so
  // on must come before 0, 3, 6, each group in rising order.
  for (const DrawnItem& item : VYRRender::Record(bag)) order.push_back(BoxOf(item.shape).GetXMin());
  fills.insert(fills.end(), geometry.begin(), geometry.end());
  EXPECT_EQ(order, fills);
}

TEST(Pick, FindsTheNearestShownPrimitiveByItsLastingIndex) {
  VYR2DCustomRep rep;
  const auto removed = make_shared<VYR2DLineGP>(Point(0, 0), Point(9, 0));
  rep.AddGP(removed);
  rep.AddGP(make_shared<VYR2DLineGP>(Point(0, 1), Point(9, 1)));
  rep.AddGP(make_shared<VYR2DArcCircleGP>(Point(0, 0), 100, 0, 2 * pi));
  rep.AddGP(make_shared<VYR2DPolygonGP>(
      std::vector<VYR2DPolygonGP::Contour>{{{0, 0}, {9, 0}, {9, 19}, {0, 19}}, {{1, 9}, {8, 9}, {8, 16}, {1, 16}}}));
  // The index of a primitive outlives the removal of another: the line, circle and polygon stay 1,
  // 2 and 3.
  rep.RemoveGP(*removed);
  const auto pick = [&](double x, double y, double distance) {
    const auto path = VYRPickPath::Pick(rep, {x, y}, distance);
    return path ? path->GetCurrentSubElement() : -1;
  };
  // The line at y = 1 is 0.9 away and wins over polygon 3, whose area covers the point; once the
  // line is hidden below, the polygon is found.
  EXPECT_EQ(pick(4, 0.1, 1), 1);
  EXPECT_EQ(pick(4, 5, 1), 3);
  // Inside the hole, whose nearest edge is 3 away, so nothing lies within reach.
  EXPECT_EQ(pick(4, 12, 1), -1);
  // The circle passes about 0.00045 from here, so the distance must be taken to the curve itself
  // and not to coarse chords.
  EXPECT_EQ(pick(100, -0.3, 0.001), 2);
  rep.GetAttribut(1)->SetShowMode(ShowMode::kHidden);
  EXPECT_EQ(pick(4, 0.1, 1), 3);
}

TEST(Pick, NamesThePieceOfAPolylineNearestToThePoint) {
  VYR2DCustomRep rep;
  rep.AddGP(make_shared<VYR2DLineGP>(std::vector{Point(0, 0), Point(10, 0), Point(10, 10)}, LineKind::kClosed));
  rep.AddGP(make_shared<VYR2DArcCircleGP>(Point(50, 0), 5, 0, 2 * pi));
  // Uses the result of Pick unchecked, so the point given must lie within 1 of a primitive.
  const auto piece = [&](double x, double y) { return VYRPickPath::Pick(rep, {x, y}, 1)->GetPiece(); };
  EXPECT_EQ(piece(5, 0.5), 0);
  EXPECT_EQ(piece(9.5, 5), 1);
  // The piece that closes it, from (10, 10) back to the start.
  EXPECT_EQ(piece(4, 4.5), 2);
  EXPECT_EQ(piece(55, 0.5), VYRPickPath::kNoPiece);
}

TEST(Svg, IsInPaperMillimetresWithEscapedText) {
  VYR2DCustomRep rep;
  VYRGraphicAttributeSet axis = kAxisGraphicAttributes;
  axis.SetTrueColor({255, 0, 16, 0});
  axis.SetThickness(2);
  rep.AddGP(make_shared<VYR2DLineGP>(Point(10, 20), Point(110, 70.5)), axis);
  rep.AddGP(make_shared<VYR2DAnnotationTextGP>(Point(20, 30), "a<b&c"));
  const std::string svg = VYRSvgWriter::ToSvg(VYRRender::Record(rep));
  // The line spans 100 by 50.5 and gets a margin of 5 on each side. SVG counts y downwards, so y
  // becomes 75.5 - y: the top at 70.5 is drawn at 5.
  EXPECT_THAT(svg, HasSubstr("width='110mm' height='60.5mm'"));
  EXPECT_THAT(svg, HasSubstr("matrix(1 0 0 -1 -5 75.5)"));
  EXPECT_THAT(svg, HasSubstr("d='M10 20L110 70.5' stroke='#ff0010' stroke-width='0.35' stroke-dasharray="));
  // The escapes are decimal character codes, 60 for the less-than sign and 38 for the ampersand.
  EXPECT_THAT(svg, HasSubstr(">a&#60;b&#38;c<"));
}
}  // namespace
