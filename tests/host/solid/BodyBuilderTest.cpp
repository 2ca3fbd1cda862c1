/*
 * Builds solids with VYRBodyBuilder and checks them from the outside. The Gallery bodies are
 * tested by shooting lines through them and by walking their edges, while exact surfaces, boxes
 * and cell ids are checked on the flange and the shaft. Refusals go through ErrorOf, which turns a
 * thrown VYRError into its message id.
 */
#include <random>

#include "host/solid/geometry/VYRAxialSurface.h"
#include "tests/support/Near.h"
#include "tests/support/Solids.h"
#include "tests/support/VYRTest.h"

namespace {

using BodyBuilder = VYRTest;
using Profile = VYRRevolveProfile;

// The bodies differ in how their faces close: full turns, split faces, sectors and drilled holes.
// The tilted axis makes the knobs fail in code that works only along x, y or z.
std::vector<std::pair<std::string, VYRBody_var>> Gallery() {
  const VYRMathAxis tilted = VYRMathAxis::Along({5, -3, 2}, {1, 2, 3});
  return {
      {"block", BlockWithHoles().Drill({"Side", "Right", {100, 10, 10}, 4, 50, true}).Build()},
      {"flange", Flange().Build()},
      {"split shaft", Shaft(10, 50, {30, 20, 0}, true).Build()},
      {"knob", VYRBodyBuilder::Revolve(Knob(), {tilted}).Build()},
      {"split knob", VYRBodyBuilder::Revolve(Knob(), {tilted, 360, true}).Build()},
      {"knob sector", VYRBodyBuilder::Revolve(Knob(), {tilted, 250, true}).Build()},
      {"ring sector",
       VYRBodyBuilder::Revolve(Profile({5, 0}).LineTo("A", {9, 0}).LineTo("B", {5, 6}).Close("C"), {{}, 100}).Build()},
  };
}

// Gives "none" if nothing is thrown, so a missing refusal shows as a mismatch with the expected
// id.
std::string ErrorOf(const std::function<void()>& build) {
  try {
    build();
  } catch (const VYRError& error) {
    return error.GetMsgId();
  }
  return "none";
}

// A wrong trim, normal or root breaks the alternation of entering and leaving.
TEST_F(BodyBuilder, AnyLineEntersAndLeavesTheMaterialInTurn) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> share(0, 1);
  for (const auto& [name, body] : Gallery()) {
    SCOPED_TRACE(name);
    const VYRMathPoint low = body->GetBoundingBox().GetLow();
    const VYRMathVector size = body->GetBoundingBox().GetHigh() - low;
    const auto anyPoint = [&] {
      return low + VYRMathVector{size.x * share(random), size.y * share(random), size.z * share(random)};
    };
    std::map<VYRTopologyId, int> facesHit;
    for (int shot = 0; shot < 1500; ++shot) {
      // Both points lie in the body's box and may be inside the material. The check below starts
      // outside, so Intersect must report hits along the whole line, not just between the points.
      const VYRMathLine line{anyPoint(), anyPoint()};
      // Sorts the hits of different faces by their parameter along the line.
      std::map<double, bool> enters;
      for (const VYRFace_var& face : body->GetFaces()) {
        for (const VYRFaceHit& hit : face->Intersect(line)) {
          // Normals point out of the material, so one facing against the line marks an entry.
          enters[hit.parameter] = hit.normal.Dot(line.GetDirection()) < 0;
          ASSERT_TRUE(face->GetBoundingBox().Inflated(VYREpsilon).IsContaining(line.EvalPoint(hit.parameter)));
          ++facesHit[face->GetId()];
        }
      }
      bool isInside = false;
      // Each crossing flips isInside and must agree with it: a line across a hole gives enter,
      // leave, enter, leave.
      for (const auto& crossing : enters) ASSERT_EQ(crossing.second, isInside = !isInside);
      ASSERT_FALSE(isInside);
    }
    // A face that no shot reached, or two faces sharing an id, makes the counts differ.
    EXPECT_EQ(static_cast<int>(facesHit.size()), body->GetFaces().Size());
  }
}

TEST_F(BodyBuilder, EveryEdgeBordersTwoFacesAndEndsOnItsVertices) {
  for (const auto& [name, body] : Gallery()) {
    ASSERT_EQ(body->GetDomains().Size(), 1) << name;
    for (const VYREdge_var& edge : body->GetEdges()) {
      SCOPED_TRACE(name + " " + edge->GetId());
      ASSERT_EQ(edge->GetFaces().Size(), 2);
      const VYRMathPoint middle = edge->GetCurve()->EvalPoint(edge->GetCurve()->GetLimits().AtRatio(0.4));
      for (const VYRFace_var& face : edge->GetFaces()) {
        EXPECT_EQ(face->Locate(middle), PolygonPosition::kOn);
        EXPECT_LT(face->GetSurface()->EvalPoint(face->GetSurface()->Project(middle)).DistanceTo(middle), 1e-9);
      }
      if (const auto ends = edge->GetEndPoints()) {
        EXPECT_LT(edge->GetVertices().first->GetMathPoint().DistanceTo(ends->first), 1e-9);
        EXPECT_LT(edge->GetVertices().second->GetMathPoint().DistanceTo(ends->second), 1e-9);
      }
    }
  }
}

TEST_F(BodyBuilder, TheFlangeHasItsCanonicalSurfaces) {
  const VYRBody_var flange = Flange().Build();
  const auto surface = [&](const char* id) { return VYRFace_var(flange->FindCell(id))->GetSurface(); };
  EXPECT_FALSE(VYRElementarySurface_var(surface("Top")));
  EXPECT_EQ(surface("Bore")->GetSupport(), surface("Bore"));
  EXPECT_EQ(surface("Bore")->GetClassName(), "VYRCylinderQKN");
  // The limits count from the axis origin, so the hub wall ends at 16 + 22 = 38, which leaves 2
  // for the chamfer below the top at 40.
  EXPECT_THAT(VYRCylinder_var(surface("Hub"))->GetAxis().GetOrigin(), IsNear3D(0, 0, 16));
  EXPECT_EQ(VYRCylinder_var(surface("Hub"))->GetAxialLimits().end, 22);
  EXPECT_DOUBLE_EQ(VYRCone_var(surface("Chamfer"))->GetBaseAngle(), 45);
  EXPECT_TRUE(surface("Fillet")->IsATypeOf(GeometryClass::kFillet));
  // The fillet rises from z 12 to the hub wall at 16, so its radius is 4, and 29 - 4 puts that
  // wall at radius 25.
  EXPECT_EQ(VYRTorus_var(surface("Fillet")->GetSupport())->GetMajorRadius(), 29);
  EXPECT_TRUE(VYREdge_var(flange->FindCell("Fillet|Hub"))->IsSmooth());
  EXPECT_FALSE(VYREdge_var(flange->FindCell("Hub|Chamfer"))->IsSmooth());
  EXPECT_THAT(flange->FindCell("Fillet")->GetBoundingBox().GetLow(), IsNear3D(-29, -29, 12));
  EXPECT_THAT(flange->GetBoundingBox().GetHigh(), IsNear3D(60, 60, 40));
}

TEST_F(BodyBuilder, HalfFacesShareASurfaceAndHaveTightBoxes) {
  const VYRBody_var shaft = Shaft(10, 50, VYRMathO, true).Build();
  const VYRFace_var half = shaft->FindCell("Wall.1");
  // Tight means y starts at 0; a box of the whole cylinder would start at -10.
  EXPECT_THAT(half->GetBoundingBox().GetLow(), IsNear3D(-10, 0, 0));
  EXPECT_THAT(half->GetBoundingBox().GetHigh(), IsNear3D(10, 10, 50));
  EXPECT_THAT(shaft->GetRelatedFaces(*half), testing::ElementsAre(half, shaft->FindCell("Wall.2")));
  EXPECT_TRUE(VYREdge_var(shaft->FindCell("Wall@Half"))->IsSeam());
  EXPECT_FALSE(half->BelongsTo(*Shaft(10, 50).Build()));
}

TEST_F(BodyBuilder, CellsKeepTheirIdsThroughOtherDimensions) {
  const VYRBody_var before = Flange(15, 6).Build();
  const VYRBody_var after = Flange(18, 5).Build();
  std::vector<VYRTopologyId> lost;
  // The bore radius grows from 15 to 18 and the bolt holes drop from 6 to 5. Edge ids join the
  // names of two faces, so only the two rims of the sixth hole are lost.
  for (const VYREdge_var& edge : before->GetEdges()) {
    if (!after->FindCell(edge->GetId())) lost.push_back(edge->GetId());
  }
  EXPECT_THAT(lost, testing::ElementsAre("Shoulder|Bolt6", "Bolt6|Base"));
  EXPECT_THAT(after->FindCell("Top|Bore")->GetBoundingBox().GetHigh(), IsNear3D(18, 18, 40));
}

TEST_F(BodyBuilder, RefusesBadSizesAndProfiles) {
  const auto revolve = [](const Profile& profile, double sweep = 360) {
    return ErrorOf([&] { VYRBodyBuilder::Revolve(profile, {{}, sweep}).Build(); });
  };
  EXPECT_EQ(ErrorOf([] { VYRBodyBuilder::Block(VYRMathO, {1, 0, 1}); }), "VYRSolid.InvalidSize");
  EXPECT_EQ(ErrorOf([] { VYRBodyBuilder::Block(VYRMathO, {1, NAN, 1}); }), "VYRSolid.InvalidSize");
  EXPECT_EQ(ErrorOf([] { Shaft(INFINITY, 1); }), "VYRSolid.InvalidSize");
  EXPECT_EQ(revolve(Knob(), 0), "VYRSolid.InvalidSize");
  EXPECT_EQ(ErrorOf([] { Shaft(-5, 1); }), "VYRSolid.InvalidProfile");
  EXPECT_EQ(revolve(Profile({1, 0}).LineTo("A", {5, 0}).LineTo("B", {5, 5})), "VYRSolid.InvalidProfile");
  // The closing line runs back along the first and encloses no area.
  EXPECT_EQ(revolve(Profile({1, 0}).LineTo("A", {5, 0}).Close("B")), "VYRSolid.InvalidProfile");
  // Sides A and C cross at (3, 2.5).
  EXPECT_EQ(revolve(Profile({1, 0}).LineTo("A", {5, 5}).LineTo("B", {5, 0}).LineTo("C", {1, 5}).Close("D")),
            "VYRSolid.InvalidProfile");
  // Side names become cell ids, so they may not repeat.
  EXPECT_EQ(revolve(Profile({1, 0}).LineTo("A", {5, 0}).LineTo("A", {5, 5}).Close("C")), "VYRSolid.InvalidCellId");
}

TEST_F(BodyBuilder, RefusesAHoleThatDoesNotFit) {
  // The fourth value is the radius, the optional fifth the depth. OverTheEdge sits 3 from the side
  // with radius 4. OutThroughTheFillet spans radii 26 to 28, within the fillet's 25 to 29.
  // OutThroughTheHubWall reaches 23 + 3 = 26, past the wall at 25.
  const std::vector<std::pair<VYRBodyBuilder, VYRHoleDefinition>> misfits{
      {BlockWithHoles(), {"OverTheEdge", "Top", {3, 30, 20}, 4}},
      {BlockWithHoles(), {"OnNoFace", "Lid", {10, 10, 20}, 4}},
      {BlockWithHoles(), {"TooDeep", "Top", {10, 10, 20}, 4, 20}},
      {BlockWithHoles(), {"BesideAHole", "Top", {36, 30, 20}, 4}},
      {BlockWithHoles(), {"AcrossAHole", "Front", {25, 0, 10}, 2}},
      {BlockWithHoles(), {"IntoTheBlindHole", "Bottom", {70, 30, 0}, 2, 9}},
      {Flange(), {"OnACurvedFace", "Rim", {60, 0, 6}, 1, 2}},
      {Flange(), {"OutThroughTheFillet", "Base", {27, 0, 0}, 1}},
      {Flange(), {"OutThroughTheHubWall", "Base", {0, 23, 0}, 3, 20}},
  };
  for (auto misfit : misfits) {
    EXPECT_EQ(ErrorOf([&] { misfit.first.Drill(misfit.second).Build(); }), "VYRSolid.InvalidHole")
        << misfit.second.name;
  }
  EXPECT_TRUE(BlockWithHoles().Drill({"UnderTheBlindHole", "Bottom", {70, 30, 0}, 2, 7}).Build());
  // Six sides of the plate plus one wall for each of the 50 holes.
  EXPECT_EQ(PlateWithHoles(50).Build()->GetFaces().Size(), 56);
}

}  // namespace
