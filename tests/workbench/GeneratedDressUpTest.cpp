// The dress-up that the generation of a view makes through the library's creators, from the options of the view.
#include <algorithm>

#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRISearch.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/interfaces/VYRIPrtPart.h"
#include "tests/orvane/axislines/LineTest.h"
#include "tests/support/DraftingOptions.h"

namespace {

constexpr const char* kCenterLines = "VYRIDrwCenterLine";
constexpr const char* kAxisLines = "VYRIDrwAxisLine";
constexpr const char* kThreads = "VYRIDrwThread";

VYRBodyBuilder Plate(double holeRadius, double x = 20, double y = 30) {
  return VYRBodyBuilder::Block(VYRMathO, {100, 60, 10}).Drill({"Hole", "Top", {x, y, 10}, holeRadius});
}
VYRBodyBuilder PlainPlate() { return VYRBodyBuilder::Block(VYRMathO, {100, 60, 10}); }

// The items that an axis is relimited on are exact to the projector's sag.
auto AreNear(const std::vector<double>& values) { return testing::Pointwise(testing::DoubleNear(1e-3), values); }

// A half axis of a center line runs past its circle by three tenths of the radius.
std::vector<double> FirstAxis(double x, double y, double radius) { return {x + 1.3 * radius, y, x - 1.3 * radius, y}; }

class GeneratedDressUp : public LineTest {
 protected:
  static void Ask(const VYRIView_var& in, std::initializer_list<const char*> kinds, bool generate = true) {
    for (const char* kind : kinds) ASSERT_EQ(in->GetGenerativeSpec()->SetDressUpGeneration(kind, generate), S_OK);
  }

  template <class Interface>
  static VYRList<VYRHandle<Interface>> Lines(const VYRIView_var& in) {
    return VYRQueryAll<Interface>(in->GetDressUp()->GetCenterAxisLines());
  }
  static bool IsGenerated(const VYRIOwner_var& line) {
    VYRUnicodeString owner;
    return SUCCEEDED(line->GetOwnerName(owner)) && owner == VYRUnicodeString(kGenerativeOwner);
  }
  static bool IsMarked(const VYRBaseUnknown_var& line) {
    bool marked = false;
    EXPECT_EQ(VYRIGenDrwDelete_var(line)->GetGenDeleted(marked), S_OK);
    return marked;
  }
  // The drawn ends of a vertical axis, the lower first.
  static std::vector<double> Upright(const VYRBaseUnknown_var& axis) {
    const std::vector<double> ends = Drawn(axis);
    return ends[1] <= ends[3] ? ends : std::vector{ends[2], ends[3], ends[0], ends[1]};
  }
  static std::vector<double> Radii(const VYRIView_var& in) {
    std::vector<double> radii;
    for (const VYRIDrwCenterLine_var& line : Lines<VYRIDrwCenterLine>(in)) radii.push_back(Stored(line)[2]);
    std::ranges::sort(radii);
    return radii;
  }
};

TEST_F(GeneratedDressUp, MakesOneElementForEachFaceAndKeepsIt) {
  const GeneratedView top(view, Plate(4.25), kTopView);
  const GeneratedView front(AddView(), top.part, kFrontView);
  Ask(top.view, {kCenterLines, kAxisLines});
  Ask(front.view, {kCenterLines, kAxisLines});
  top.Update();
  front.Update();

  // Seen end on, the hole has a center line; from the side, an axis from the top face to the bottom one.
  ASSERT_EQ(CountLines(), 1);
  const VYRIDrwCenterLine_var center = Lines<VYRIDrwCenterLine>(top.view)[1];
  EXPECT_TRUE(IsGenerated(center));
  EXPECT_THAT(Stored(center), Are({20, 30, 4.25, 0, 0, 0}));
  EXPECT_THAT(Drawn(center), Are(FirstAxis(20, 30, 4.25)));
  ASSERT_EQ(Lines<VYRIDrwAxisLine>(front.view).Size(), 1);
  const VYRIDrwAxisLine_var axis = Lines<VYRIDrwAxisLine>(front.view)[1];
  EXPECT_TRUE(IsGenerated(axis));
  // Past each face by a tenth of its length.
  EXPECT_THAT(Upright(axis), AreNear({20, -1, 20, 11}));
  EXPECT_TRUE(Lines<VYRIDrwCenterLine>(front.view).IsEmpty());

  VYRISpecObject_var(top.hlr)->Build();
  VYRISpecObject_var(front.hlr)->Build();
  top.Rebuild(Plate(10, 50, 20));
  EXPECT_EQ(Lines<VYRIDrwCenterLine>(top.view), VYRList<VYRIDrwCenterLine_var>{center});
  EXPECT_EQ(Lines<VYRIDrwAxisLine>(front.view), VYRList<VYRIDrwAxisLine_var>{axis});
  // After the change of the part, each is on its hole again.
  EXPECT_THAT(Stored(center), Are({50, 20, 10, 0, 0, 0}));
  front.Update();
  EXPECT_THAT(Upright(axis), AreNear({50, -1, 50, 11}));
}

TEST_F(GeneratedDressUp, TellsThePlacementsOfAPartApartByTheirPathInTheProduct) {
  // Two sub-assemblies, 200 apart, hold the same part under the same name.
  const VYRIPrtPart_var part = VYRCreatePart(Plate(4.25).Build());
  const VYRIProduct_var assembly = VYRCreateAssembly();
  assembly->AddInstance("Left")->AddInstance("Plate.1", part);
  assembly->AddInstance("Right", nullptr, VYRMathTransformation(VYRMathVector(200, 0, 0)))
      ->AddInstance("Plate.1", part);
  const GeneratedView top(view, assembly, kTopView);
  Ask(top.view, {kCenterLines});
  top.Update();
  VYRISpecObject_var(top.hlr)->Build();

  std::vector<std::vector<double>> stored;
  for (const VYRIDrwCenterLine_var& line : Lines<VYRIDrwCenterLine>(top.view)) stored.push_back(Stored(line));
  std::ranges::sort(stored);
  ASSERT_EQ(stored.size(), 2);
  EXPECT_THAT(stored[0], Are({20, 30, 4.25, 0, 0, 0}));
  EXPECT_THAT(stored[1], Are({220, 30, 4.25, 0, 0, 0}));
}

TEST_F(GeneratedDressUp, GivesTheHalvesOfASplitFaceOneElement) {
  VYRHoleDefinition hole{"Hole", "Top", {20, 30, 10}, 4.25};
  hole.isSplit = true;
  const GeneratedView top(view, PlainPlate().Drill(hole), kTopView);
  const GeneratedView front(AddView(), top.part, kFrontView);
  const GeneratedView shaftEnd(AddView(), Shaft(10, 50, VYRMathO, /*isSplit=*/true), kTopView);
  const GeneratedView shaftSide(AddView(), shaftEnd.part, kFrontView);
  for (const GeneratedView* generated : {&top, &front, &shaftEnd, &shaftSide}) {
    Ask(generated->view, {kCenterLines, kAxisLines});
    generated->Update();
  }

  EXPECT_THAT(Radii(top.view), Are({4.25}));
  EXPECT_EQ(Lines<VYRIDrwAxisLine>(front.view).Size(), 1);
  EXPECT_THAT(Radii(shaftEnd.view), Are({10}));
  ASSERT_EQ(Lines<VYRIDrwAxisLine>(shaftSide.view).Size(), 1);
  EXPECT_THAT(Upright(Lines<VYRIDrwAxisLine>(shaftSide.view)[1]), AreNear({0, -5, 0, 55}));
}

TEST_F(GeneratedDressUp, HidesTheElementOfAFaceThatIsGoneUntilItReturns) {
  const GeneratedView top(view, Plate(4.25), kTopView);
  Ask(top.view, {kCenterLines});
  top.Update();
  const VYRIDrwCenterLine_var center = Lines<VYRIDrwCenterLine>(top.view)[1];
  EXPECT_FALSE(IsMarked(center));

  top.Rebuild(PlainPlate());
  EXPECT_EQ(CountLines(), 1);
  EXPECT_TRUE(IsMarked(center));
  EXPECT_EQ(Rep(center)->GetGPSize(), 0);
  EXPECT_EQ(VYRISearch_var(center)->GetHiddenState(), S_OK);

  top.Rebuild(Plate(3, 70, 30));
  EXPECT_EQ(Lines<VYRIDrwCenterLine>(top.view), VYRList<VYRIDrwCenterLine_var>{center});
  EXPECT_FALSE(IsMarked(center));
  EXPECT_THAT(Drawn(center), Are(FirstAxis(70, 30, 3)));
  EXPECT_EQ(VYRISearch_var(center)->GetHiddenState(), S_FALSE);
}

TEST_F(GeneratedDressUp, AnIsolatedElementIsTheUsersAndAHiddenOneGoes) {
  const GeneratedView top(view, Plate(4.25), kTopView);
  const GeneratedView front(AddView(), top.part, kFrontView);
  Ask(top.view, {kCenterLines});
  Ask(front.view, {kAxisLines});
  top.Update();
  front.Update();
  const VYRIDrwCenterLine_var center = Lines<VYRIDrwCenterLine>(top.view)[1];
  const VYRIDrwAxisLine_var axis = Lines<VYRIDrwAxisLine>(front.view)[1];

  // Taken over, the center line keeps its place when its hole goes, and stays when the option is switched off.
  ASSERT_EQ(VYRIIsolate_var(center)->Isolate(), S_OK);
  EXPECT_FALSE(IsGenerated(center));
  top.Rebuild(PlainPlate());
  front.Update();
  EXPECT_FALSE(IsMarked(center));
  EXPECT_THAT(Drawn(center), Are(FirstAxis(20, 30, 4.25)));
  Ask(top.view, {kCenterLines}, false);
  top.Update();
  EXPECT_EQ(Lines<VYRIDrwCenterLine>(top.view), VYRList<VYRIDrwCenterLine_var>{center});

  // The axis of the vanished hole is hidden, and isolating it deletes it for good.
  EXPECT_TRUE(IsMarked(axis));
  ASSERT_EQ(VYRIIsolate_var(axis)->Isolate(), S_OK);
  EXPECT_TRUE(Lines<VYRIDrwAxisLine>(front.view).IsEmpty());
  top.Rebuild(Plate(4.25));
  front.Update();
  EXPECT_TRUE(Lines<VYRIDrwAxisLine>(front.view).IsEmpty());
}

TEST_F(GeneratedDressUp, KeepsTheUsersDeletionUntilItIsUndone) {
  const GeneratedView top(view, Plate(4.25), kTopView);
  Ask(top.view, {kCenterLines});
  top.Update();
  const VYRIDrwCenterLine_var center = Lines<VYRIDrwCenterLine>(top.view)[1];

  Transact([&] { VYRDeleteFeature(center); });
  top.Rebuild(Plate(5));
  VYRISpecObject_var(top.hlr)->Build();
  EXPECT_EQ(CountLines(), 0);

  // The part is not in the drawing's journal.
  Undo();
  top.Update();
  EXPECT_EQ(Lines<VYRIDrwCenterLine>(top.view), VYRList<VYRIDrwCenterLine_var>{center});
  VYRISpecObject_var(top.hlr)->Build();
  EXPECT_EQ(CountLines(), 1);
  EXPECT_THAT(Drawn(center), Are(FirstAxis(20, 30, 5)));
}

TEST_F(GeneratedDressUp, AnUndoneOptionTakesItsDressUpAlong) {
  const GeneratedView top(view, Plate(4.25), kTopView);
  Transact([&] {
    Ask(top.view, {kCenterLines});
    top.Update();
  });
  ASSERT_EQ(CountLines(), 1);
  Undo();
  top.Update();
  EXPECT_EQ(CountLines(), 0);
  ASSERT_EQ(document->GetJournal().Redo(), S_OK);
  top.Update();
  EXPECT_EQ(CountLines(), 1);
  EXPECT_THAT(Drawn(Lines<VYRIDrwCenterLine>(top.view)[1]), Are(FirstAxis(20, 30, 4.25)));
}

TEST_F(GeneratedDressUp, SwitchingAnOptionOffRemovesOnlyWhatTheGenerationMadeForIt) {
  const GeneratedView top(view, Plate(4.25), kTopView);
  Ask(top.view, {kCenterLines, kThreads});
  top.Tool()->AddHoleResult({"Hole"}, 10);
  top.Update();
  const VYRIDrwCenterLine_var own = Center(top.ItemOf("Hole"));
  ASSERT_EQ(CountLines(), 3);

  Ask(top.view, {kCenterLines}, false);
  top.Update();
  ASSERT_EQ(CountLines(), 2);
  EXPECT_TRUE(Lines<VYRIDrwCenterLine>(top.view).Contains(own));
  EXPECT_TRUE(IsGenerated(Lines<VYRIDrwThread>(top.view)[1]));
  EXPECT_FALSE(IsGenerated(own));

  // Switched on again, the option makes its center line anew.
  Ask(top.view, {kCenterLines});
  top.Update();
  EXPECT_EQ(CountLines(), 3);
}

TEST_F(GeneratedDressUp, ACopyOfTheViewKeepsItsOwnDressUp) {
  const GeneratedView top(view, Plate(4.25), kTopView);
  Ask(top.view, {kCenterLines});
  top.Update();
  const VYRIDrwCenterLine_var center = Lines<VYRIDrwCenterLine>(top.view)[1];

  const VYRIView_var copy = VYRDrwCopyAndPaste({view}, sheet)[1];
  VYRISpecObject_var(copy)->Update();
  ASSERT_EQ(Lines<VYRIDrwCenterLine>(copy).Size(), 1);
  Ask(copy, {kCenterLines}, false);
  VYRISpecObject_var(copy)->Update();
  EXPECT_TRUE(Lines<VYRIDrwCenterLine>(copy).IsEmpty());
  EXPECT_EQ(Lines<VYRIDrwCenterLine>(top.view), VYRList<VYRIDrwCenterLine_var>{center});
}

TEST_F(GeneratedDressUp, GivesEachThreadedHoleAThreadOfItsDiameter) {
  const GeneratedView bottom(view, BlockWithHoles(), kBottomView);
  bottom.Tool()->AddHoleResult({"Through"}, 18);
  bottom.Tool()->AddThreadFeature({{"Blind", 12, 1}});
  Ask(bottom.view, {kThreads});
  bottom.Update();

  const VYRList<VYRIDrwThread_var> threads = Lines<VYRIDrwThread>(bottom.view);
  ASSERT_EQ(threads.Size(), 2);
  std::vector<std::vector<double>> stored{Stored(threads[1]), Stored(threads[2])};
  std::ranges::sort(stored);
  EXPECT_THAT(stored[0], Are({25, -30, 8, 0, 0, 9}));
  EXPECT_THAT(stored[1], Are({70, -30, 5, 0, 0, 6}));
  EXPECT_TRUE(IsGenerated(threads[1]));
  EXPECT_EQ(CountLines(), 2);
}

TEST_F(GeneratedDressUp, LeavesOutFacesWithoutACircleOrAxisOfTheirOwn) {
  // The fillet is a torus, and the chamfer's apex points at the viewer.
  const GeneratedView top(view, Flange(), kTopView);
  Ask(top.view, {kCenterLines, kAxisLines});
  top.Update();
  EXPECT_THAT(Radii(top.view), Are({5, 5, 5, 5, 5, 5, 15, 25, 60}));
  EXPECT_TRUE(Lines<VYRIDrwAxisLine>(top.view).IsEmpty());
}

TEST_F(GeneratedDressUp, MarksATurnedSurfaceButNoConeThatPointsAtTheViewer) {
  // From below, the tip's apex points at the viewer; the dome and the groove are a sphere and a torus.
  const GeneratedView bottom(view, VYRBodyBuilder::Revolve(Knob()), kBottomView);
  const GeneratedView side(AddView(), bottom.part, kFrontView);
  Ask(bottom.view, {kCenterLines});
  Ask(side.view, {kAxisLines});
  bottom.Update();
  side.Update();
  EXPECT_THAT(Radii(bottom.view), Are({10}));
  // The band and the tip have each an axis.
  EXPECT_EQ(Lines<VYRIDrwAxisLine>(side.view).Size(), 2);
}

TEST_F(GeneratedDressUp, MakesNothingOutsideTheClippingOfADetail) {
  const GeneratedView top(view, Flange(), kTopView);
  const GeneratedView front(AddView(), top.part, kFrontView);
  // Around the first bolt hole and a piece of the rim, but neither the centre of the rim nor its axis.
  const auto clip = [&](const GeneratedView& clipped, const VYRMathPoint2D& center, double radius) {
    const VYRIView_var profile = AddView();
    Circle(center, radius, profile);
    clipped.view->GetGenerativeSpec()->AddClipping(profile, clipped.view, /*quick=*/false);
  };
  clip(top, {50, 0}, 12);
  clip(front, {45, 6}, 10);
  Ask(top.view, {kCenterLines});
  Ask(front.view, {kAxisLines});
  top.Update();
  front.Update();

  EXPECT_THAT(Radii(top.view), Are({5}));
  ASSERT_EQ(Lines<VYRIDrwAxisLine>(front.view).Size(), 1);
  EXPECT_THAT(Upright(Lines<VYRIDrwAxisLine>(front.view)[1]), AreNear({45, -1.2, 45, 13.2}));
}

TEST_F(GeneratedDressUp, AnOptionOnAViewWithoutGeneratedGeometryMakesNothing) {
  Circle({0, 0}, 10);
  Ask(view, {kCenterLines, kAxisLines, kThreads});
  EXPECT_EQ(VYRISpecObject_var(view)->Update(), S_OK);
  // A generated view without a source.
  VYRIDftGenView_var generated;
  ASSERT_EQ(VYRIDftView_var(view)->CreateGenerativeBehavior(generated), S_OK);
  Ask(view, {kCenterLines, kAxisLines, kThreads});
  EXPECT_EQ(VYRISpecObject_var(view)->Update(), S_OK);
  EXPECT_EQ(CountLines(), 0);
}

// The generation announces what it makes to the view's dress-up, so that a sheet drawn before shows it at once.
TEST_F(GeneratedDressUp, ASheetDrawnBeforeShowsWhatTheGenerationMakes) {
  const GeneratedView top(view, Plate(4.25), kTopView);
  const GeneratedView front(AddView(), top.part, kFrontView);
  top.Tool()->AddHoleResult({"Hole"}, 10);
  top.Update();
  front.Update();
  const std::string before = SheetAsShown();
  int announced = 0;
  for (const GeneratedView* each : {&top, &front}) {
    AddCallback(each->view, each->view->GetDressUp(), VYRNotification::EventNameOf<VYRCreate>(),
                [&](const VYREvent&) { ++announced; });
  }
  Transact([&] {
    Ask(top.view, {kCenterLines, kThreads});
    Ask(front.view, {kAxisLines});
    top.Update();
    front.Update();
  });
  const auto isShown = [&](const VYRBaseUnknown_var& element) {
    return std::ranges::any_of(Shown(sheet), [&](const DrawnItem& item) {
      for (const DrawnOwner* owner = item.owner.get(); owner != nullptr; owner = owner->parent.get()) {
        if (owner->model.Lock() == element) return true;
      }
      return false;
    });
  };
  // A center line and a thread on the hole.
  ASSERT_EQ(CountLines(), 2);
  ASSERT_EQ(Lines<VYRIDrwThread>(top.view).Size(), 1);
  ASSERT_EQ(Lines<VYRIDrwAxisLine>(front.view).Size(), 1);
  for (const VYRIView_var& each : {top.view, front.view}) {
    for (const VYRISpecObject_var& element : each->GetDressUp()->GetCenterAxisLines()) EXPECT_TRUE(isShown(element));
  }
  // Each at least once, and not again for what a later update keeps.
  const int afterMaking = announced;
  EXPECT_GE(afterMaking, 3);
  top.Update();
  front.Update();
  EXPECT_EQ(announced, afterMaking);
  const std::string shown = SheetAsShown();
  EXPECT_NE(shown, before);
  EXPECT_EQ(shown, SheetDrawnAfresh());

  // The sheet is drawn again after an undo or a redo, which drop what shows the elements.
  Undo();
  EXPECT_EQ(CountLines(), 0);
  EXPECT_EQ(SheetAsShown(), before);
  EXPECT_EQ(SheetDrawnAfresh(), before);
  ASSERT_EQ(document->GetJournal().Redo(), S_OK);
  EXPECT_EQ(CountLines(), 2);
  EXPECT_EQ(SheetAsShown(), shown);
  EXPECT_EQ(SheetDrawnAfresh(), shown);
}

using GeneratedDressUpSettings = VYRDraftingOptionsTest;

// The drafting options choose what a new view generates.
TEST_F(GeneratedDressUpSettings, ChooseWhatANewViewGenerates) {
  Choose({{"GenCenterCreate", 1}, {"GenThreadCreate", 1}});
  const GeneratedView top(AddView(), Plate(4.25), kTopView);
  top.Tool()->AddHoleResult({"Hole"}, 10);
  const GeneratedView front(AddView(), top.part, kFrontView);
  top.Update();
  EXPECT_EQ(VYRQueryAll<VYRIDrwThread>(top.view->GetDressUp()->GetCenterAxisLines()).Size(), 1);
  EXPECT_EQ(top.view->GetDressUp()->GetCenterAxisLines().Size(), 2);
  EXPECT_TRUE(front.view->GetDressUp()->GetCenterAxisLines().IsEmpty());
}

}  // namespace
