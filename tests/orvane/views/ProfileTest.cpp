/*
 * Checks how a sketch is judged as a view profile and how it is copied into another sketch. Each
 * test builds a sketch from corners or loose lines, hands it to the toolbox with a profile type,
 * and compares the diagnosis or the corners that arrive in the target. Lines of a drafting sketch
 * count as attached when they share a point object, those of a 3D sketch when their coordinates
 * meet. The HRESULT and the diagnosis are separate results, so both are checked.
 */
#include "orvane/views/profiles/VYRDftGenModelToolbox.h"
#include "tests/orvane/views/OperatorFixture.h"
#include "tests/support/Snapshot.h"

namespace {

using Toolbox = VYRDftGenModelToolbox;
using Diagnosis = VYRDftSketchAnalysisDiagnosis;
using enum VYRDftProfileProvenance;
using enum VYRDftProfileType;
using enum VYRDftSketchAnalysisDiagnosis;

class Profiles : public OperatorFixture {
 protected:
  // A refused profile still returns S_OK and gives its reason in the diagnosis. Being static, this
  // can be called from a lambda that captures nothing.
  static Diagnosis Analyze(const VYRISketch_var& sketch, VYRDftProfileProvenance provenance, VYRDftProfileType type) {
    // Starts at a failure, so that a call which leaves it untouched cannot pass for kValid.
    Diagnosis diagnosis = kAnalysisFailed;
    EXPECT_EQ(Toolbox::AnalyzeSketch(sketch, provenance, type, diagnosis), S_OK);
    return diagnosis;
  }

  // A right angle is declared at each of the first corners.
  VYRISketch_var Stepped(const Corners& chain, int rightAngles) const {
    VYRISketch_var profile = Profile(chain);
    const VYRListValVYRI2DCurve_var lines = profile->GetComponents<VYRI2DCurve>();
    // The list counts from 1 and corner n joins lines n and n + 1, so rightAngles must stay below
    // the number of lines: four points give three lines and at most two corners.
    for (int corner = 1; corner <= rightAngles; ++corner) {
      VYRI2DConstraintFactory_var(profile)->CreateConstraint({{{lines[corner]}, {lines[corner + 1]}}},
                                                             ConstraintType::kPerpendicular);
    }
    return profile;
  }

  // A line for each two points.
  VYRISketch_var Loose(const Corners& ends) const {
    VYRISketch_var sketch = Profile();
    // The number of points must be even, because each step also reads index + 1.
    for (std::size_t index = 0; index < ends.size(); index += 2) Line(ends[index], ends[index + 1], sketch);
    return sketch;
  }
};

TEST_F(Profiles, OfASteppedSectionNeedAnOddChainOfDeclaredRightAngles) {
  const Corners three{{0, 0}, {10, 0}, {10, 5}, {20, 5}};
  const Corners four{{0, 0}, {10, 0}, {10, 5}, {20, 5}, {20, 9}};
  EXPECT_EQ(Analyze(Stepped({{0, 0}, {10, 0}}, 0), kDraftingSketch, kStepped), kValid);
  EXPECT_EQ(Analyze(Stepped(three, 2), kDraftingSketch, kStepped), kValid);
  // The drawn corners are the same as above. One missing constraint is enough to refuse them, so
  // the declaration counts and not the measured angle.
  EXPECT_EQ(Analyze(Stepped(three, 1), kDraftingSketch, kStepped), kNotAtRightAngles);
  EXPECT_EQ(Analyze(Stepped(four, 3), kDraftingSketch, kStepped), kWrongLineCount);
  // The third line runs back from x = 10 to x = 0, which is refused although both right angles are
  // declared.
  EXPECT_EQ(Analyze(Stepped({{0, 0}, {10, 0}, {10, 5}, {0, 5}}, 2), kDraftingSketch, kStepped), kDetached);
  EXPECT_EQ(Analyze(Stepped(four, 0), kDraftingSketch, kUnfolded), kValid);
}

TEST_F(Profiles, OfADetailMustNotCrossThemselves) {
  const auto analyze = [](const VYRISketch_var& sketch) { return Analyze(sketch, kDraftingSketch, kClosed); };
  EXPECT_EQ(analyze(CircleProfile({0, 0}, 5)), kValid);
  EXPECT_EQ(analyze(Profile({{0, 0}, {9, 0}, {0, 9}}, true)), kValid);
  EXPECT_EQ(analyze(Profile({{0, 0}, {9, 0}, {9, 9}, {0, 9}}, true)), kValid);
  // The first and third lines are the diagonals of the square and meet at (4.5, 4.5).
  EXPECT_EQ(analyze(Profile({{0, 0}, {9, 9}, {9, 0}, {0, 9}}, true)), kCrossing);
  // Here it is the closing line, from (9, 9) back to (0, 0), that cuts the second one, so it has
  // to be tested like the drawn lines.
  EXPECT_EQ(analyze(Profile({{0, 0}, {9, 0}, {0, 9}, {9, 9}}, true)), kCrossing);
  // The last line drops from (4, 9) to (4, -1) and cuts the first at (4, 0).
  EXPECT_EQ(analyze(Profile({{0, 0}, {9, 0}, {9, 9}, {4, 9}, {4, -1}})), kCrossing);
  // Neighbours may share an end, but not run back over each other.
  EXPECT_EQ(analyze(Profile({{0, 0}, {9, 0}, {0, 0}})), kCrossing);

  const VYRISketch_var twoChains = Profile({{0, 0}, {9, 0}, {9, 9}});
  VYRI2DWFFactory_var(twoChains)->CreateChain(Corners{{20, 0}, {29, 0}, {29, 9}}, false);
  EXPECT_EQ(analyze(twoChains), kWrongLineCount);
  // A circle is a valid profile alone, but not next to lines.
  Circle({0, 0}, 1, twoChains);
  EXPECT_EQ(analyze(twoChains), kAnalysisFailed);
}

TEST_F(Profiles, AreAttachedByTheirSharedPointsAndNeverChanged) {
  const VYRISketch_var sketch = Loose({{0, 0}, {10, 0}, {0, 0}, {0, 5}});
  // Both lines start at (0, 0), yet each has its own point there.
  EXPECT_EQ(Analyze(sketch, kDraftingSketch, kUnfolded), kDetached);
  EXPECT_EQ(Analyze(sketch, k3DSketch, kUnfolded), kValid);

  const VYRListValVYRI2DCurve_var lines = sketch->GetComponents<VYRI2DCurve>();
  // One point object now serves both starts. The lines need not run end to start to be attached.
  lines[2]->SetStartPoint(lines[1]->GetStartPoint());
  const std::string before = Snapshot(sketch);
  EXPECT_EQ(Analyze(sketch, kDraftingSketch, kUnfolded), kValid);
  EXPECT_EQ(Snapshot(sketch), before);
}

TEST_F(Profiles, NeedACurveOfTheirOwn) {
  const VYRISketch_var sketch = Profile();
  ImportLine(sketch, {0, 0}, {1, 0});
  // The failing call overwrites this with kValid, so a caller has to test the HRESULT before it
  // reads the diagnosis.
  Diagnosis diagnosis = kCrossing;
  EXPECT_EQ(Toolbox::AnalyzeSketch(sketch, kDraftingSketch, kStepped, diagnosis), E_FAIL);
  EXPECT_EQ(diagnosis, kValid);
  EXPECT_EQ(Analyze(CircleProfile({0, 0}, 1), k3DSketch, kUnfolded), kAnalysisFailed);
}

TEST_F(Profiles, From3DMustStepForward) {
  // Each two corners are one line. In the second case the later lines are drawn backwards and
  // still join by their coordinates, while in the third a gap of 1 at x = 10 detaches them.
  const std::vector<std::pair<Corners, Diagnosis>> cases{
      {{{0, 0}, {10, 0}, {10, 0}, {20, 0}}, kValid},
      {{{0, 0}, {10, 0}, {10, 5}, {10, 0}, {20, 5}, {10, 5}}, kValid},
      {{{0, 0}, {10, 0}, {10, 1}, {20, 1}}, kDetached},
      {{{0, 0}, {10, 0}, {10, 0}, {20, 10}}, kNotAtRightAngles},
      {{{0, 0}, {10, 0}, {10, 0}, {10, 5}}, kNotAtRightAngles},
      // Back over the whole first line, a part of it, and beyond it.
      {{{0, 0}, {10, 0}, {10, 0}, {10, 5}, {10, 5}, {0, 5}}, kNotAtRightAngles},
      {{{0, 0}, {0, -10}, {0, -10}, {5, -10}, {5, -10}, {5, -4}}, kNotAtRightAngles},
      {{{0, 0}, {10, 0}, {10, 0}, {10, 5}, {10, 5}, {-7, 5}}, kNotAtRightAngles},
  };
  for (const auto& [ends, expected] : cases) {
    EXPECT_EQ(Analyze(Loose(ends), k3DSketch, kStepped), expected) << testing::PrintToString(ends);
  }
}

TEST_F(Profiles, AreCopiedWithCollinearLinesMerged) {
  // The second case merges (0, 0)-(10, 0) with (30, 0)-(10, 0), although they are drawn in
  // opposite directions, and leaves one line to (30, 0).
  const std::vector<std::pair<Corners, Corners>> cases{
      {{{0, 0}, {10, 0}, {10, 0}, {30, 0}, {30, 0}, {30, 20}}, {{0, 0}, {30, 0}, {30, 20}}},
      {{{0, 0}, {10, 0}, {30, 0}, {10, 0}, {30, 20}, {30, 0}}, {{0, 0}, {30, 0}, {30, 20}}},
      {{{0, 0}, {0, 5}, {0, 5}, {4, 5}, {9, 5}, {4, 5}}, {{0, 0}, {0, 5}, {9, 5}}},
      {{{0, 0}, {4, 0}, {4, 0}, {9, 0}, {9, 5}, {9, 0}, {12, 5}, {9, 5}}, {{0, 0}, {9, 0}, {9, 5}, {12, 5}}},
      // A run to the end of the profile whose farthest ends are the end of its first line and the start of its last.
      {{{0, 0}, {0, 5}, {4, 5}, {0, 5}, {2, 5}, {6, 5}, {9, 5}, {5, 5}}, {{0, 0}, {0, 5}, {9, 5}}},
  };
  for (const auto& [ends, expected] : cases) {
    // The target starts with three lines of its own, so a copy that added to them or left one
    // behind would show in the corners.
    const VYRISketch_var target = Profile({{1, 1}, {2, 2}, {3, 1}, {4, 4}});
    EXPECT_EQ(Toolbox::Copy3DProfileInSketch(Loose(ends), kStepped, {}, target), S_OK);
    EXPECT_EQ(CornersOf(target), expected);
  }
}

TEST_F(Profiles, AreCopiedAsTheTargetSeesThem) {
  const VYRISketch_var source = Profile({{0, 0}, {10, 0}, {10, 5}});
  const VYRISketch_var target = Loose({{0, 0}, {1, 0}, {0, 0}, {0, 1}});
  const VYRListValVYRI2DCurve_var old = target->GetComponents<VYRI2DCurve>();
  // The old lines leave from one common start, while those of the source follow each other. The
  // copy must still come out in the order of the source.
  old[2]->SetStartPoint(old[1]->GetStartPoint());
  target->SetAxisData({1, 0, 0}, VYRMathI, -VYRMathJ);

  const VYRMathTransformation quarterTurn(VYRMathLine(VYRMathO, VYRMathK), 90.0);
  EXPECT_EQ(Toolbox::Copy3DProfileInSketch(source, kUnfolded, quarterTurn, target), S_OK);
  // The turn comes first and takes (10, 5) to (-5, 10). The target then subtracts its origin (1,
  // 0) and reverses y, which gives (-6, -10).
  EXPECT_THAT(CornersOf(target), ElementsAre(IsNear(-1, 0), IsNear(-1, -10), IsNear(-6, -10)));
}

TEST_F(Profiles, ThatCannotBeCopiedEmptyTheTarget) {
  const VYRISketch_var detached = Loose({{0, 0}, {10, 0}, {20, 5}, {20, 9}});
  const VYRISketch_var target = Profile({{1, 1}, {2, 2}});
  // This type is rejected before the target is touched. The detached lines below are found too
  // late for that, and the target is left empty.
  EXPECT_EQ(Toolbox::Copy3DProfileInSketch(detached, kClosed, {}, target), E_INVALIDARG);
  EXPECT_FALSE(target->IsEmpty());
  EXPECT_EQ(Toolbox::Copy3DProfileInSketch(detached, kStepped, {}, target), E_FAIL);
  EXPECT_TRUE(target->IsEmpty());
  EXPECT_FALSE(target->InEdition());
}

}  // namespace
