/*
 * Checks which lines the projection of solids draws, where they lie and which of them are hidden.
 * The first tests build a scene, project it and compare the pieces of one named cell, written as
 * short texts, with values worked out by hand. The later ones compare the same projection with an
 * independent oracle: points are sampled on the edges and silhouettes of a solid, and a walk from
 * each towards the viewer tells whether material is in the way. That comparison holds only while a
 * depth function describes the same shape as the body it is paired with.
 */
#include "host/projection/hlr/Projector.h"

#include <gmock/gmock.h>

#include <functional>
#include <random>

#include "host/solid/geometry/VYRAxialSurface.h"
#include "host/solid/geometry/VYRCurve.h"
#include "tests/support/Solids.h"
#include "tests/support/VYRTest.h"

namespace {

using hlr::Piece;
using hlr::Scene;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Projector = VYRTest;

const VYRMathPlane kTop;
const VYRMathPlane kFront(VYRMathO, VYRMathI, VYRMathK);

// The body gets index 0 and no displacement. PiecesOf reports on index 0 alone, so bodies that a
// test adds later can hide lines but are not listed.
Scene SceneOf(const VYRBodyBuilder& builder, const VYRMathPlane& plane) {
  Scene scene;
  scene.viewPlane = plane;
  scene.bodies = {{builder.Build(), {}}};
  return scene;
}

// A tube of radius 8 around a circle of radius 30: the profile runs from the outer side over the
// top to the inner side and back underneath.
VYRBodyBuilder Ring() {
  return VYRBodyBuilder::Revolve(
      VYRRevolveProfile({38, 0}).ArcTo("Upper", {30, 8}, {22, 0}).ArcTo("Lower", {30, -8}, {38, 0}));
}

VYRBodyBuilder Ball(double radius) {
  return VYRBodyBuilder::Revolve(VYRRevolveProfile({0, -radius}).ArcTo("Skin", {radius, 0}, {0, radius}).Close("Axis"));
}

std::string Text(double value) { return std::to_string(std::lround(value * 1000) / 1000.0 + 0.0); }
// Strips the zeros that std::to_string pads with, then a point left bare: 17.500000 becomes 17.5,
// and 20.000000 becomes 20.
std::string Short(double value) {
  std::string text = Text(value);
  text.erase(text.find_last_not_of('0') + 1);
  return text.ends_with('.') ? text.substr(0, text.size() - 1) : text;
}
std::string Text(const VYRMathPoint2D& point) { return "(" + Short(point.x) + "," + Short(point.y) + ")"; }

// Such as "hidden (0,0)-(5,0)" or "circle (1,2) r3 180deg".
std::string Describe(const Piece& piece) {
  const VYRCurve2D& curve = piece.curve;
  const std::string prefix = piece.isHidden ? "hidden " : "";
  const std::string sweep = " " + std::to_string(std::lround(VYRToDegrees(curve.Range().Width()))) + "deg";
  if (const auto* circle = curve.As<VYRCircleShape2D>()) {
    return prefix + "circle " + Text(circle->center) + " r" + Short(circle->radius) + sweep;
  }
  // The centre is left out of the text, so expectations on ellipses cover size, flatness, sweep
  // and visibility but not position.
  if (const auto* ellipse = curve.As<VYREllipseShape2D>()) {
    return prefix + "ellipse r" + Short(ellipse->majorAxis.Norm()) + " x" + Short(ellipse->ratio) + sweep;
  }
  if (curve.Kind() != VYRCurveKind2D::kLine) return prefix + "spline";
  // Orders the ends so that the text does not depend on the direction of the curve. The small
  // share of y settles upright lines: (17,0) weighs 17 and (17,20) about 19.9, so the lower end
  // comes first.
  const auto [first, last] = std::minmax({curve.StartPoint(), curve.EndPoint()},
                                         [](const auto& a, const auto& b) { return a.x + a.y / 7 < b.x + b.y / 7; });
  return prefix + Text(first) + "-" + Text(last);
}

// Goes through the whole projection and keeps what comes from one cell of the first body. An id
// with a bar names the edge between two faces, one without names a face, whose pieces are its
// silhouettes.
std::vector<std::string> PiecesOf(const Scene& scene, const VYRTopologyId& cell) {
  // Without this check a misspelt id would satisfy every expectation of IsEmpty.
  EXPECT_TRUE(scene.bodies.front().body->FindCell(cell)) << cell;
  std::vector<std::string> texts;
  for (const Piece& piece : hlr::Project(scene)) {
    if (piece.source.body == 0 && piece.source.cell->GetId() == cell) texts.push_back(Describe(piece));
  }
  return texts;
}

TEST_F(Projector, DrawsABlockFromTheFrontAndTheTop) {
  const Scene front = SceneOf(BlockWithHoles(), kFront);
  EXPECT_THAT(PiecesOf(front, "Front|Top"), ElementsAre("(0,20)-(100,20)"));
  EXPECT_THAT(PiecesOf(front, "Back|Top"), ElementsAre("(0,20)-(100,20)"));
  // This edge runs along the line of sight and would shrink to a point, so it gives no piece.
  EXPECT_THAT(PiecesOf(front, "Left|Top"), IsEmpty());
  // Seen edge-on, the rim's near and far halves fall on the same segment, which is expected once:
  // 25 - 8 to 25 + 8.
  EXPECT_THAT(PiecesOf(front, "Top|Through"), ElementsAre("(17,20)-(33,20)"));
  EXPECT_THAT(PiecesOf(front, "Through"), UnorderedElementsAre("hidden (17,0)-(17,20)", "hidden (33,0)-(33,20)"));
  EXPECT_THAT(PiecesOf(front, "Blind|Blind.Bottom"), ElementsAre("hidden (65,8)-(75,8)"));

  const Scene top = SceneOf(BlockWithHoles(), kTop);
  EXPECT_THAT(PiecesOf(top, "Through"), IsEmpty());
  EXPECT_THAT(PiecesOf(top, "Blind|Blind.Bottom"), ElementsAre("circle (70,30) r5 360deg"));
  // From below y is mirrored, hence -30. The blind hole's rim is covered by the material under its
  // bottom at z = 8, while the other rim shows through its own hole.
  const Scene below = SceneOf(BlockWithHoles(), {VYRMathO, VYRMathI, -VYRMathJ});
  EXPECT_THAT(PiecesOf(below, "Top|Blind"), ElementsAre("hidden circle (70,-30) r5 360deg"));
  EXPECT_THAT(PiecesOf(below, "Top|Through"), ElementsAre("circle (25,-30) r8 360deg"));
}

TEST_F(Projector, DrawsExactConicsOfTurnedFaces) {
  // The normal is (0, -0.8, 0.6): depths in y shrink by 0.6, which makes the circles ellipses of
  // that ratio, and heights shrink by 0.8, so 50 appears as 40. The top faces the viewer, so half
  // of the base's rim is covered.
  const Scene tilted = SceneOf(Shaft(10, 50), {VYRMathO, VYRMathI, {0, 0.6, 0.8}});
  EXPECT_THAT(PiecesOf(tilted, "Wall"), UnorderedElementsAre("(-10,0)-(-10,40)", "(10,0)-(10,40)"));
  EXPECT_THAT(PiecesOf(tilted, "Wall|Top"), ElementsAre("ellipse r10 x0.6 360deg"));
  EXPECT_THAT(PiecesOf(tilted, "Base|Wall"),
              UnorderedElementsAre("ellipse r10 x0.6 180deg", "hidden ellipse r10 x0.6 180deg"));
  EXPECT_THAT(PiecesOf(SceneOf(Ball(12), tilted.viewPlane), "Skin"), ElementsAre("circle (0,0) r12 360deg"));

  const Scene flange = SceneOf(Flange(), kFront);
  EXPECT_THAT(PiecesOf(flange, "Fillet"), UnorderedElementsAre("circle (-29,16) r4 90deg", "circle (29,16) r4 90deg"));
  EXPECT_THAT(PiecesOf(flange, "Chamfer"), UnorderedElementsAre("(-25,38)-(-23,40)", "(23,40)-(25,38)"));
  EXPECT_THAT(PiecesOf(flange, "Hub|Chamfer"), ElementsAre("(-25,38)-(25,38)"));
  EXPECT_THAT(PiecesOf(flange, "Shoulder|Bolt2"), ElementsAre("hidden (17.5,12)-(27.5,12)"));
  // The crown of the tube, a circle of radius 30 at height 8, is seen edge-on. The face has other
  // outlines too, hence Contains.
  EXPECT_THAT(PiecesOf(SceneOf(Ring(), kFront), "Upper"), testing::Contains("(-30,8)-(30,8)"));
}

TEST_F(Projector, LeavesOutSeamsAndHidesBehindThem) {
  Scene scene = SceneOf(Shaft(2, 10, {0, 30, 20}), {VYRMathO, VYRMathJ, VYRMathK});
  // The viewer looks from higher x, so this thicker shaft at x = 20 stands before the first one.
  // It covers y from 22 to 42 and z from 0 to 50, and with that both outlines.
  scene.bodies.push_back({Shaft(10, 50, {20, 32, 0}, true).Build(), {}});
  EXPECT_THAT(PiecesOf(scene, "Wall"), UnorderedElementsAre("hidden (28,20)-(28,30)", "hidden (32,20)-(32,30)"));
  for (const Piece& piece : hlr::Project(scene)) EXPECT_NE(piece.source.cell->GetId(), "Wall@Start");
}

TEST_F(Projector, FindsAShortHiddenStretchOfALongEdge) {
  Scene scene = SceneOf(VYRBodyBuilder::Block(VYRMathO, {1000, 10, 10}), kFront);
  // The pin is 0.5 wide and stands 5 before the front face, reaching from z = 5 to 35, so it
  // crosses the edge at z = 10. A search in coarse steps along the 1000 would miss it.
  scene.bodies.push_back({Shaft(0.25, 30).Build(), VYRMathTransformation(VYRMathVector(333, -5, 5))});
  EXPECT_THAT(PiecesOf(scene, "Front|Top"),
              UnorderedElementsAre("(0,10)-(332.75,10)", "hidden (332.75,10)-(333.25,10)", "(333.25,10)-(1000,10)"));
}

TEST_F(Projector, SectionShowsWhatLiesOnTheCutAndHidesBehindItsMaterial) {
  Scene scene = SceneOf(
      BlockWithHoles().Drill({"Behind", "Top", {50, 50, 20}, 3}).Drill({"Before", "Top", {50, 9, 20}, 3}), kFront);
  // The cut is the plane y = 30 and what lies before it is taken away. It passes through the axis
  // of Through, whose walls become visible, while the hole at y = 50 stays behind uncut material.
  scene.section = {{{-5, 30, 0}, {105, 30, 0}}, VYRMathJ, {}};
  EXPECT_THAT(PiecesOf(scene, "Through"), UnorderedElementsAre("(17,0)-(17,20)", "(33,0)-(33,20)"));
  EXPECT_THAT(PiecesOf(scene, "Behind"), UnorderedElementsAre("hidden (47,0)-(47,20)", "hidden (53,0)-(53,20)"));
  EXPECT_THAT(PiecesOf(scene, "Before"), IsEmpty());
  EXPECT_THAT(PiecesOf(scene, "Front|Top"), IsEmpty());

  // The cut now jumps back to y = 50 at x = 40. It still halves Through but also passes through
  // the axis of Behind, and Blind, which reaches only to y = 35, falls into the part removed.
  scene.section->points = {{-5, 30, 0}, {40, 30, 0}, {40, 50, 0}, {105, 50, 0}};
  EXPECT_THAT(PiecesOf(scene, "Through"), UnorderedElementsAre("(17,0)-(17,20)", "(33,0)-(33,20)"));
  EXPECT_THAT(PiecesOf(scene, "Behind"), UnorderedElementsAre("(47,0)-(47,20)", "(53,0)-(53,20)"));
  EXPECT_THAT(PiecesOf(scene, "Blind"), IsEmpty());
}

TEST_F(Projector, AlignedSectionTurnsABoltHoleIntoThePlane) {
  Scene scene = SceneOf(Flange(), kFront);
  // Turning by -60 degrees about the axis lays the second leg, which ends at radius 70, on the
  // positive x axis. The first leg already lies in the view plane and keeps the identity.
  const VYRMathTransformation unfolding(VYRMathLine(VYRMathO, VYRMathK), -60.0);
  scene.section = {{{-70, 0, 0}, VYRMathO, {35, 35 * std::sqrt(3.0), 0}}, VYRMathJ, {{}, unfolding}};
  EXPECT_THAT(PiecesOf(scene, "Bolt2"), UnorderedElementsAre("(40,0)-(40,12)", "(50,0)-(50,12)"));
  EXPECT_THAT(PiecesOf(scene, "Bolt4"), UnorderedElementsAre("(-40,0)-(-40,12)", "(-50,0)-(-50,12)"));
  for (const Piece& piece : hlr::Project(scene)) {
    // The legs meet at x = 0, so the side on which a piece lies tells the leg that it must name.
    EXPECT_EQ(piece.source.unfoldedSegment, piece.curve.Box().GetCenter().x < 0 ? 0U : 1U) << Describe(piece);
  }
}

TEST_F(Projector, ClipsToAProfile) {
  Scene scene = SceneOf(BlockWithHoles(), kTop);
  scene.clippings = {{{}, {25, 3}, 5}};
  EXPECT_THAT(PiecesOf(scene, "Front|Top"), ElementsAre("(21,0)-(29,0)"));
  // The circle reaches up to y = 8 only, and the rim begins at 30 - 8 = 22.
  EXPECT_THAT(PiecesOf(scene, "Top|Through"), IsEmpty());
  scene.clippings = {{{{25, -5}, {60, -5}, {60, 50}, {25, 50}}, {}, 0}};
  EXPECT_THAT(PiecesOf(scene, "Front|Top"), ElementsAre("(25,0)-(60,0)"));
  // The profile's left side passes through the hole's centre at x = 25, which leaves exactly half
  // the rim.
  EXPECT_THAT(PiecesOf(scene, "Top|Through"), ElementsAre("circle (25,30) r8 180deg"));
}

TEST_F(Projector, DropsBreakBandsAndClosesUp) {
  Scene scene = SceneOf(BlockWithHoles(), kTop);
  // Each band is followed by the shift of what comes before and after it. From 60 to 70 the shift
  // is -15, giving 45 to 55; from 90 to 100 it is -30, giving 60 to 70. The second band starts at
  // the blind hole's centre, so half its rim goes.
  scene.brokenLayout = {VYRMathI2D, {{{40, 0}, {60, 0}, 0, -15, false}, {{70, 0}, {90, 0}, -15, -30, true}}};
  EXPECT_THAT(PiecesOf(scene, "Front|Top"), UnorderedElementsAre("(0,0)-(40,0)", "(45,0)-(55,0)", "(60,0)-(70,0)"));
  EXPECT_THAT(PiecesOf(scene, "Top|Blind"), ElementsAre("circle (55,30) r5 180deg"));
}

// Moved by far more than the view is wide, what lies beyond the break keeps no width in the view's coordinates: a
// stretch along the break's direction is left out rather than given as a segment from a point to itself, one across
// it keeps its length.
TEST_F(Projector, LeavesOutWhatAFarBreakShiftCrushes) {
  Scene scene = SceneOf(BlockWithHoles(), kTop);
  // Doubles of this size lie far more than 100 apart, so 60 - 1e300 and 100 - 1e300 are the same
  // number.
  scene.brokenLayout = {VYRMathI2D, {{{40, 0}, {60, 0}, 0, -1e300, true}}};
  EXPECT_THAT(PiecesOf(scene, "Front|Top"), ElementsAre("(0,0)-(40,0)"));
  // Lengths are compared here because Text rounds through a long, which cannot hold coordinates of
  // this size.
  std::vector<double> lengths;
  for (const Piece& piece : hlr::Project(scene)) {
    if (piece.source.cell->GetId() == "Right|Top") lengths.push_back(piece.curve.Box().GetDiagonal());
  }
  EXPECT_THAT(lengths, ElementsAre(60));
}

// The oracle knows a solid only by how deep a point lies in its material, and walks each line of sight in small steps.
using Depth = std::function<double(const VYRMathPoint&)>;

// Positive inside the material and negative outside. The smallest term wins, so a point has to
// satisfy them together. The blind hole takes the larger of two terms, since material remains
// either beside its wall or below z = 8: on its axis, z = 4 gives 4 and z = 10 gives -2.
double BlockDepth(const VYRMathPoint& p) {
  const double through = std::hypot(p.x - 25, p.y - 30) - 8;
  const double blind = std::max(std::hypot(p.x - 70, p.y - 30) - 5, 8 - p.z);
  return std::min({p.x, 100 - p.x, p.y, 60 - p.y, p.z, 20 - p.z, through, blind});
}

double FlangeDepth(const VYRMathPoint& p) {
  const double radius = std::hypot(p.x, p.y);
  // Folds the angle onto the nearest of six bolt holes 60 degrees apart, so that testing one hole
  // at (45, 0) covers them.
  const double sector = std::remainder(std::atan2(p.y, p.x), VYRPI / 3);
  const double bolt = std::hypot(radius * std::cos(sector) - 45, radius * std::sin(sector)) - 5;
  const double disc = std::min({60 - radius, 12 - p.z, bolt});
  const double hub = std::min({25 - radius, 40 - p.z, (63 - radius - p.z) / std::sqrt(2.0)});
  // The fillet fills the corner between hub and disc outside a circle of radius 4 around (29, 16).
  // At radius 26 and height 13 both hub and disc give -1 or less, but the fillet gives sqrt(18) -
  // 4 = 0.24, so the point is inside.
  const double fillet = std::min({29 - radius, 16 - p.z, std::hypot(radius - 29, p.z - 16) - 4});
  return std::min({radius - 15, p.z, std::max({disc, hub, fillet})});
}

double RingDepth(const VYRMathPoint& p) { return 8 - std::hypot(std::hypot(p.x, p.y) - 30, p.z); }

// The cone of the tip, the band and the dome are one region of the meridian plane, from which the groove is taken.
double KnobDepth(const VYRMathPoint& p) {
  const double radius = std::hypot(p.x, p.y);
  // Below z = 20 the first term is positive and this adds no limit of its own; above it the ball
  // of radius 10 takes over.
  const double dome = std::max(20 - p.z, 10 - std::hypot(radius, p.z - 20));
  return std::min({(p.z - radius) / std::sqrt(2.0), 10 - radius, dome, std::hypot(radius - 10, p.z - 13) - 3});
}

// Steps never exceed the distance to the surface by more than the finest one.
double DeepestOnSight(const Depth& depth, const VYRMathPoint& point, const VYRMathVector& toViewer) {
  double deepest = 0;
  // Starts just off the surface so that the sample's own face does not count as cover. The reach
  // of 160 is longer than the largest extent of these solids, about 127, and a depth of 0.1
  // already settles the answer.
  for (double reach = 0.002; reach < 160 && deepest < 0.1;) {
    const double here = depth(point + toViewer * reach);
    deepest = std::max(deepest, here);
    reach += std::max(0.01, -here);
  }
  return deepest;
}

// Where the normal of a turned face is at right angles to the sight, found by scanning and halving.
std::vector<VYRMathPoint> SampleSilhouettes(const VYRFace& face, const VYRMathVector& toViewer) {
  // Faces whose trim is not a plain rectangle of parameters give no samples here.
  const auto* patch = std::get_if<VYRMathBox2D>(&face.GetTrim());
  std::vector<VYRMathPoint> points;
  for (double share = 0.07; patch != nullptr && share < 1; share += 0.17) {
    const double v = patch->GetYMin() + share * patch->GetHeight();
    const auto faces = [&](double u) { return face.GetSurface()->EvalNormal({u, v}).Dot(toViewer) > 0; };
    for (int step = 0; step < 36; ++step) {
      double low = patch->GetXMin() + patch->GetWidth() * step / 36;
      double high = low + patch->GetWidth() / 36;
      // The sign changes at most once in so narrow a strip, or the strip is passed over. While
      // halving, low keeps its sign and high the other, so the crossing stays between them.
      if (faces(low) == faces(high)) continue;
      while (high - low > 1e-12) (faces((low + high) / 2) == faces(low) ? low : high) = (low + high) / 2;
      points.push_back(face.GetSurface()->EvalPoint({low, v}));
    }
  }
  return points;
}

std::vector<std::pair<VYRCell_var, VYRMathPoint>> SampleOutlines(const VYRBody& body, const VYRMathVector& toViewer) {
  std::vector<std::pair<VYRCell_var, VYRMathPoint>> samples;
  for (const VYREdge_var& edge : body.GetEdges()) {
    // Uneven shares keep the samples off the ends of an edge, where several cells meet.
    for (double share = 0.013; share < 1; share += 0.07) {
      samples.emplace_back(edge, edge->GetCurve()->EvalPoint(edge->GetCurve()->GetLimits().AtRatio(share)));
    }
  }
  for (const VYRFace_var& face : body.GetFaces()) {
    for (const VYRMathPoint& point : SampleSilhouettes(*face, toViewer)) samples.emplace_back(face, point);
  }
  return samples;
}

// Answers how many samples were hidden. A section leaves out the samples that are not kept.
int ExpectAgreement(const Scene& scene, const Depth& depth,
                    const std::function<bool(const VYRMathPoint&)>& isKept = nullptr) {
  const std::vector<Piece> pieces = hlr::Project(scene);
  const VYRMathVector toViewer = scene.viewPlane.GetNormal();
  int hidden = 0;
  for (const auto& [cell, point] : SampleOutlines(*scene.bodies.front().body, toViewer)) {
    if (isKept && !isKept(point)) continue;
    const VYRMathPoint2D inView = scene.viewPlane.Project(point);
    // Stays 0 on a clear line of sight. A hidden piece needs more than 1e-9, or a hit on the solid
    // thickened by 0.005; that second walk starts one unit further out, clear of the thickened
    // face on which the sample lies.
    const double deepest = DeepestOnSight(depth, point, toViewer);
    // Stays false when no piece of the cell passes through the sample, so a line missing from the
    // projection fails as well.
    bool agrees = false;
    for (const Piece& piece : pieces) {
      // Lines and conics are held to be exact, while splines may deviate by a few thousandths.
      const double tolerance = piece.curve.Kind() == VYRCurveKind2D::kSpline ? 5e-3 : 1e-7;
      if (piece.source.cell != cell || piece.curve.DistanceTo(inView) > tolerance) continue;
      // The walk may step over a corner that it only nicks.
      agrees |= piece.isHidden ? deepest > 1e-9 || DeepestOnSight([&](const auto& p) { return depth(p) + 0.005; },
                                                                  point + toViewer, toViewer) > 0
                               : deepest < 1e-3;
      hidden += piece.isHidden ? 1 : 0;
    }
    EXPECT_TRUE(agrees) << cell->GetId() << " at " << Text(inView) << ", " << deepest << " deep";
  }
  return hidden;
}

// From below, 2.3 mm of the chamfer's edge show through a bolt hole, in a window that is only some tenths deep.
TEST_F(Projector, FindsAStretchThatOnlyDipsIntoAWindow) {
  ExpectAgreement(SceneOf(Flange(), VYRMathPlane::FromNormal({3, -4, 5}, {0.586, -0.123, -0.996})), FlangeDepth);
}

TEST_F(Projector, AgreesWithAWalkAlongTheLinesOfSight) {
  const std::vector<std::pair<VYRBodyBuilder, Depth>> solids{{BlockWithHoles(), BlockDepth},
                                                             {Flange(), FlangeDepth},
                                                             {Ring(), RingDepth},
                                                             {VYRBodyBuilder::Revolve(Knob()), KnobDepth}};
  std::mt19937 random(20240611);
  // Takes the generator's numbers directly: the standard fixes those of mt19937 but not those of
  // its distributions, so the same views come up with any library.
  const auto coordinate = [&random] { return static_cast<double>(random() % 2001) / 1000 - 1; };
  for (const auto& [builder, depth] : solids) {
    int hidden = 0;
    for (int round = 0; round < 12; ++round) {
      // The braces matter: they fix the order of the three draws from left to right, which
      // parentheses would leave open.
      const VYRMathVector toViewer{coordinate(), coordinate(), coordinate()};
      SCOPED_TRACE(Text(toViewer.x) + " " + Text(toViewer.y) + " " + Text(toViewer.z));
      hidden += ExpectAgreement(SceneOf(builder, VYRMathPlane::FromNormal({3, -4, 5}, toViewer)), depth);
    }
    // Guards against a comparison that passes because hardly anything was hidden.
    EXPECT_GT(hidden, 50);
  }
}

// The cut is the plane y = c, seen from the side of lower y along a line of sight that is tilted about x. What lies
// before the cut is gone, and the rest hides what lies behind it.
TEST_F(Projector, AgreesWithAWalkThroughASection) {
  // The ranges keep the cut well inside each solid, 0 to 60 in y for the block and -60 to 60 for
  // the flange.
  const std::vector<std::tuple<VYRBodyBuilder, Depth, VYRParameterRange>> solids{
      {BlockWithHoles(), BlockDepth, {5, 55}}, {Flange(), FlangeDepth, {-50, 50}}};
  std::mt19937 random(20240612);
  const auto pick = [&random](double low, double high) { return low + (high - low) * (random() % 1001) / 1000; };
  for (const auto& [builder, solid, cuts] : solids) {
    const Depth depth = solid;
    int hidden = 0;
    for (int round = 0; round < 8; ++round) {
      const double cut = pick(cuts.start, cuts.end);
      const double tilt = pick(-0.6, 0.6);
      SCOPED_TRACE("cut at " + Text(cut) + ", tilted by " + Text(tilt));
      const VYRMathVector toViewer(0, -std::cos(tilt), std::sin(tilt));
      Scene scene = SceneOf(builder, {VYRMathO, VYRMathI, toViewer.Cross(VYRMathI)});
      scene.section = {{{-80, cut, 0}, {180, cut, 0}}, VYRMathJ, {}};
      // What remains is the part of the solid with y above the cut, so the smaller of the two
      // depths applies.
      const auto material = [&, cut](const VYRMathPoint& p) { return std::min(depth(p), p.y - cut); };
      // Samples within 1e-3 of the cut are passed over, as rounding could put them on either side.
      hidden += ExpectAgreement(scene, material, [cut](const VYRMathPoint& p) { return p.y > cut + 1e-3; });
    }
    EXPECT_GT(hidden, 50);
  }
}

}  // namespace
