// The life of a text and of a leader on each kind of reference.

#include <numbers>

#include "host/annotation/interfaces/VYRIAnnIsolate.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"
#include "tests/orvane/associativity/AssociativityTest.h"
#include "tests/support/Snapshot.h"

namespace {

// The order must match kKindNames, because the test parameter is an index that is cast to this
// type. A new kind needs a name there and a case in MakeReference.
enum class Kind {
  kLine,
  kCircle,
  kEllipse,
  kSpline,
  kPoint,
  kSelectedLine,
  kSelectedCircle,
  kText,
  kSimpleText,
  kWelding,
  kDimension
};
// The number of names sets the range of the parameter, and each name becomes part of a test's
// name, where GoogleTest accepts only letters, digits and underscores.
constexpr const char* kKindNames[] = {"Line",           "Circle", "Ellipse",    "Spline",  "Point",    "SelectedLine",
                                      "SelectedCircle", "Text",   "SimpleText", "Welding", "Dimension"};

// Every reference passes through (20, 0), has its anchor above that, and can be raised.
class Following : public AssociativityTest, public testing::WithParamInterface<int> {
 protected:
  // The view is scaled and turned first, so that mixing up paper and view coordinates shows in the
  // results. The reference must exist before anything is tied to it.
  Following() {
    PlaceView(2, std::numbers::pi / 6);
    MakeReference();
    text = AddText(view, {20, 3});
    leader = AddLeader(AddText(view, {60, 40}), {20, 0});
    // A dimension is held by its dimension line, which lies on y = 0, the height at which the
    // other kinds pass through x = 20.
    const Mode mode = GetKind() == Kind::kDimension ? Mode::kDimensionLine : Mode::kProject;
    EXPECT_EQ(text->AttachPosition(reference, {.mode = mode}), S_OK);
    EXPECT_EQ(text->AttachOrientation(reference, mode), S_OK);
    EXPECT_EQ(leader->TieTo(reference), S_OK);
    leader->RefreshGeometry();
  }

  void ExpectRaisedBy(double height) const {
    EXPECT_THAT(text->GetPosition(), IsNear(20, 3 + height));
    EXPECT_THAT(TipOf(leader), IsNear(20, height));
  }

  VYRBaseUnknown_var element;
  VYRBaseUnknown_var reference;
  // Takes a height, not an increment: raising to 5 and then to 7 ends at 7.
  std::function<void(double)> raiseTo;
  VYRIDrwAnnotation_var text;
  VYRIDrwLeader_var leader;

 private:
  static Kind GetKind() { return static_cast<Kind>(GetParam()); }

  // A position and an orientation do not hear of all three through the same events.
  VYRBaseUnknown_var AddAnnotation() const {
    if (GetKind() == Kind::kText) return AddText(view, {0, 0});
    const VYRISpecObject_var annotation = Instantiate(GetKind() == Kind::kWelding ? DfDrwWelding : DfDrwSimpleText);
    view->GetDressUp()->AddText(annotation);
    return annotation;
  }

  void MakeReference() {
    switch (GetKind()) {
      case Kind::kLine:
      case Kind::kSelectedLine:
        element = Line({0, 0}, {80, 0});
        raiseTo = [this](double y) { VYRI2DLine_var(element)->SetLineData({0, y}, {1, 0}); };
        break;
      case Kind::kCircle:
      case Kind::kSelectedCircle:
        element = Circle({20, -10}, 10);
        // The centre stays and the radius grows, so the top is at -10 + 10 + y = y.
        raiseTo = [this](double y) { VYRI2DCircle_var(element)->SetCircleData({20, -10}, 10 + y); };
        break;
      case Kind::kEllipse:
        element = VYRI2DWFFactory_var(view)->CreateCurve(
            VYRCurve2D::FromConjugateAxes({20, -10}, {30, 0}, {0, 10}, {0, 2 * std::numbers::pi}));
        // The centre moves and the shape stays: 1/3 is the ratio of the half axes, 10 to 30.
        raiseTo = [this](double y) { VYRI2DEllipse_var(element)->SetEllipseData({20, y - 10}, {30, 0}, 1.0 / 3); };
        break;
      case Kind::kSpline: {
        element = VYRI2DWFFactory_var(view)->CreateCurve(VYRCurve2D::Spline(Points{{0, -10}, {20, 0}, {40, -10}}));
        VYRListValVYRI2DCstPoint_var through;
        VYRI2DSplineCurve_var(element)->GetControlPoints(through);
        // The list counts from 1, so this is the middle point, (20, 0). The ends stay where they
        // are.
        raiseTo = [top = VYRI2DPoint_var(through[2])](double y) { top->SetPointData({20, y}); };
        break;
      }
      case Kind::kPoint:
        element = VYRI2DWFFactory_var(view)->CreatePoint({20, 0});
        raiseTo = [this](double y) { VYRI2DPoint_var(element)->SetPointData({20, y}); };
        break;
      case Kind::kText:
      case Kind::kSimpleText:
      case Kind::kWelding:
        element = AddAnnotation();
        MoveAnnotation(element, {15, -4});
        // Sizes are on paper.
        ResizeAnnotation(element, 20, 8);
        raiseTo = [this](double y) { MoveAnnotation(element, {15, y - 4}); };
        break;
      case Kind::kDimension: {
        const VYRI2DLine_var measured = Line({20, -10}, {70, -10});
        element = AddDimension(view, DimensionType::kDistance, {measured}, {45, 0});
        raiseTo = [measured](double y) { measured->SetLineData({20, y - 10}, {1, 0}); };
        break;
      }
    }
    // For the selected kinds the texts hold on to a selection, while raising and deleting still
    // act on the element behind it.
    const bool isSelected = GetKind() == Kind::kSelectedLine || GetKind() == Kind::kSelectedCircle;
    reference = isSelected ? VYRBaseUnknown_var(Select(element)) : element;
  }
};

TEST_P(Following, GoesThroughAnEditItsUndoAndItsRedo) {
  const std::string before = Snapshot(document);
  InTransaction([&] { raiseTo(5); });
  ExpectRaisedBy(5);
  Undo();
  EXPECT_EQ(Snapshot(document), before);
  Redo();
  ExpectRaisedBy(5);
  // An edit after the redo shows that the links live again, not merely that the positions were
  // restored.
  raiseTo(7);
  ExpectRaisedBy(7);
}

TEST_P(Following, BuildingAgainMovesNothingAndSendsNothing) {
  // A third has no exact binary form, so a build that computed its result anew from its own output
  // could drift. The counters are made after this move and therefore count the builds alone.
  raiseTo(1.0 / 3);
  const std::string before = Snapshot(document);
  const auto textChanges = VYRMake<ChangeCounter>(text);
  const auto noteChanges = VYRMake<ChangeCounter>(leader->GetOwner());
  for (int round = 0; round < 3; ++round) {
    Build(text);
    leader->RefreshGeometry();
  }
  EXPECT_EQ(Snapshot(document), before);
  EXPECT_EQ(textChanges->modelEvents + noteChanges->modelEvents, 0);
}

TEST_P(Following, StaysWhenTheReferenceIsDeletedAndHoldsOnAgainAfterTheUndo) {
  // The associative features outlive the element and are marked invalid, which is what lets the
  // undo bring them back into use.
  InTransaction([&] { VYRDeleteFeature(element); });
  ExpectRaisedBy(0);
  EXPECT_TRUE(text->GetAssociativePosition()->IsInvalid());
  EXPECT_TRUE(text->GetAssociativeOrientation()->IsInvalid());
  EXPECT_TRUE(leader->GetAssociativePosition()->IsInvalid());

  Undo();
  EXPECT_FALSE(text->GetAssociativePosition()->IsInvalid());
  EXPECT_FALSE(leader->GetAssociativeOrientation()->IsInvalid());
  raiseTo(5);
  ExpectRaisedBy(5);
}

TEST_P(Following, StaysOnceIsolatedAndFollowsAgainAfterTheUndo) {
  InTransaction([&] {
    for (const VYRIAnnIsolate_var& feature : std::initializer_list<VYRIAnnIsolate_var>{
             text->GetAssociativePosition(), text->GetAssociativeOrientation(), leader->GetAssociativePosition(),
             leader->GetAssociativeOrientation()}) {
      // A drawn reference does not count as isolable, so the first call changes nothing and says
      // S_FALSE, and the second isolates regardless. Raising within the same transaction lets one
      // undo restore both the links and the height.
      EXPECT_EQ(feature->Isolate(/*onlyIfIsolable=*/true), S_FALSE);
      EXPECT_EQ(feature->Isolate(/*onlyIfIsolable=*/false), S_OK);
    }
    raiseTo(5);
  });
  ExpectRaisedBy(0);
  EXPECT_EQ(CountConnectors(), 0);

  Undo();
  raiseTo(7);
  ExpectRaisedBy(7);
}

TEST_P(Following, TakesItsConnectorsAlongWhenDeletedAndComesBackAttached) {
  InTransaction([&] {
    VYRDeleteFeature(text);
    VYRDeleteFeature(leader->GetOwner());
  });
  EXPECT_EQ(CountConnectors(), 0);
  Undo();
  raiseTo(5);
  ExpectRaisedBy(5);
}

INSTANTIATE_TEST_SUITE_P(On, Following, testing::Range(0, static_cast<int>(std::size(kKindNames))),
                         [](const testing::TestParamInfo<int>& kind) { return kKindNames[kind.param]; });

}  // namespace
