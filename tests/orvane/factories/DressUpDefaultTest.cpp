/*
 * Checks what center lines, axis lines, threads and area fills hand on when they are stored as
 * defaults. The default is a stripped copy kept in a container of its own: look and pattern stay,
 * while references, geometry and owner go, and the original must keep working unchanged. The tests
 * store a model, compare the copy with it through ExpectStripped, then make another element and
 * see what it took over.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwAccessContainer.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "tests/orvane/factories/ElementFactoryTest.h"
#include "tests/support/GeneratedView.h"

namespace {

using testing::ElementsAre;

class DressUpDefault : public ElementFactoryTest {
 protected:
  static void Store(const VYRIDrwDefault_var& element, std::string_view context = "") {
    element->StoreAsDefault(context);
  }

  // Defaults live in a sub-container, so a search of the main container does not mix them with the
  // elements of the drawing.
  VYRListValVYRBaseUnknown_var Defaults(VYRLateType type) const {
    VYRIDrwDefaultContainer_var defaults;
    VYRIDrwAccessContainer_var(container)->GetSubContainer(defaults);
    return VYRIContainer_var(defaults)->ListMembersOfType(type);
  }

  // Expects the one default of the type to lack the attributes that the original still has.
  void ExpectStripped(const VYRISpecAttrAccess_var& original, std::initializer_list<const char*> attributes) const {
    // Searches by the type of the original. The size is checked first because stored[1], the first
    // entry, is read below.
    const VYRListValVYRBaseUnknown_var stored = Defaults(original->IsA());
    ASSERT_EQ(stored.Size(), 1);
    for (const char* name : attributes) {
      // Without this check, an attribute that the original never had would pass as stripped.
      EXPECT_TRUE(original->IsValuated(name)) << name;
      EXPECT_FALSE(VYRISpecAttrAccess_var(stored[1])->IsValuated(name)) << name;
    }
  }
};

TEST_F(DressUpDefault, GivesTheNextCenterLineItsLookAndNothingElse) {
  const VYRIDrwCenterLine_var model = elements->CreateCenterLine(Circle({50, 50}, 5), Line({0, 0}, {1, 1}));
  Paint(model, kRed);
  model->SetOverrunList({9, 9, 9, 9});
  const VYRDrwCenterLineEnds before = model->GetCenterLineEnds();
  Store(model);
  ExpectStripped(model, {"EltList", "DirectionRefElt", "OverRunList", "CoordVectList"});

  const auto circle = Circle({0, 0}, 20);
  const VYRIDrwCenterLine_var next = elements->CreateCenterLine(circle, nullptr);
  EXPECT_THAT(ShownColors(next), ElementsAre(kRed));
  VYRListValVYRISpecObject_var references;
  next->ListReferences(references);
  EXPECT_THAT(references, ElementsAre(circle));
  // The circle has radius 20 and the line ends at 26, so it runs over by 6. The model's 9 would
  // have put the end at 29.
  EXPECT_EQ(next->GetCenterLineEnds().ends[0], VYRMathPoint2D(26, 0));
  EXPECT_EQ(model->GetCenterLineEnds().ends, before.ends);
}

TEST_F(DressUpDefault, DoesNotHandOnThePointThatDirectedIt) {
  const auto directionPointOf = [](const VYRIDrwCenterLine_var& line) {
    VYRMathPoint2D point;
    line->GetDirectionPoint(point.x, point.y);
    return point;
  };
  const VYRIDrwCenterLine_var model =
      elements->CreateCenterLine(Circle({50, 50}, 5), VYRI2DWFFactory_var(view)->CreatePoint({7, 8}));
  // The result is dropped; the call is made for its effect on the model before the model is
  // stored.
  model->GetCenterLineEnds();
  Store(model);
  EXPECT_EQ(directionPointOf(model), VYRMathPoint2D(7, 8));
  // With no direction given, the new line reports the origin. The model's (7, 8) would mean that
  // the default had kept the point.
  EXPECT_EQ(directionPointOf(elements->CreateCenterLine(Circle({0, 0}, 20), nullptr)), VYRMathO2D);
}

TEST_F(DressUpDefault, GivesTheNextAreaFillItsVisualProperties) {
  VYRVisPropertiesValues values;
  values.SetColor(1, 2, 3);
  const VYRIVisProperties_var model = elements->CreateAreaFill(kSquare, nullptr);
  model->SetPropertiesAtt(values, VisPropertyType::kColor, VisGeometryType::kLine);
  Store(model);

  VYRVisPropertiesValues next;
  // This fill has a hatching and the model had none, yet the line colour set on the model still
  // arrives.
  VYRIVisProperties_var(elements->CreateAreaFill(kSquare, Hatching(kRed)))
      ->GetPropertiesAtt(next, VisPropertyType::kColor, VisGeometryType::kLine);
  EXPECT_EQ(next.GetWord(VisPropertyType::kColor), values.GetWord(VisPropertyType::kColor));
}

TEST_F(DressUpDefault, OfAGeneratedLineThatWasDeletedGivesAShownLineWithoutOwner) {
  const VYRIDrwAxisLine_var model = elements->CreateAxisLine(Line({0, 0}, {10, 0}), Line({0, 8}, {10, 8}));
  model->SetAxisLineOverruns(9, 9);
  VYRIOwner_var(model)->SetOwnerName(VYRUnicodeString(kGenerativeOwner));
  // Marks the model as deleted, which leaves it with an AppNoShow value. If the default kept that
  // value, the next line would be made hidden.
  VYRIGenDrwDelete_var(model)->SetGenDeleted(true);
  Store(model);
  ExpectStripped(model, {"Owner", "EltList", "OverRunList", "AppNoShow"});

  EXPECT_FALSE(Shown(elements->CreateAxisLine(Line({0, 20}, {10, 20}), Line({0, 30}, {10, 30}))).empty());
}

TEST_F(DressUpDefault, OfAThreadIsNotThatOfCenterLines) {
  // Thread and center line use the same circle, so the type alone decides which default applies.
  const auto circle = Circle({0, 0}, 20);
  const VYRIDrwThread_var model = elements->CreateThread(circle, nullptr, ThreadType::kInside, 0);
  Paint(model, kBlue);
  Store(model);
  ExpectStripped(model, {"EltList", "CoordVectList"});

  EXPECT_THAT(ShownColors(elements->CreateThread(circle, nullptr, ThreadType::kInside, 0)), ElementsAre(kBlue));
  EXPECT_THAT(ShownColors(elements->CreateCenterLine(circle, nullptr)), ElementsAre(kBlack));
}

TEST_F(DressUpDefault, OfALineOnAGeneratedFaceLeavesItsConnectorsToTheOriginal) {
  const GeneratedView front(view, Flange(), kFrontView);
  const VYRIDrwAxisLine_var model = elements->CreateAxisLine(front.ItemOf("Bore"), nullptr);
  const int connectors = container->ListMembersOfType(DfDrwConnector).Size();
  ASSERT_GT(connectors, 0);
  // Stored twice, so that replacing an existing default is covered too. Neither round may copy a
  // connector or take one from the model.
  Store(model);
  Store(model);

  EXPECT_EQ(container->ListMembersOfType(DfDrwConnector).Size(), connectors);
  EXPECT_EQ(Defaults(DfDrwConnector).Size(), 0);
  EXPECT_EQ(model->IsGeometryComputed(), S_OK);
}

TEST_F(DressUpDefault, OfAnAreaFillLosesItsBoundaryAndLeavesTheOriginalFollowingIt) {
  const VYRListValVYRI2DCurve_var sides = Rectangle({0, 0}, {20, 10});
  const VYRIDrwAreaFill_var model = FillInside(sides, {5, 5});
  model->SetPattern(Hatching(kRed));
  Store(model);
  ExpectStripped(model, {"BreakElemList", "ListNbContour", "ListOrderedGeom", "position"});
  // The model still follows its four sides; the stripping touched the copy only.
  EXPECT_EQ(model->GetFirstContourBreakElems().Size(), 4);

  const VYRIDrwAreaFill_var copy = VYRIDrwDefault_var(model)->InstantiateFromDefault({}, container);
  // The pattern is copied along with the fill: another object of the same colour, so a change to
  // one does not reach the other.
  EXPECT_NE(copy->GetPattern(), model->GetPattern());
  EXPECT_EQ(VYRIDrwHatchingPattern_var(copy->GetPattern())->GetColor(), kRed.Pack());

  const VYRIDrwAreaFill_var next = FillInside(Rectangle({50, 0}, {70, 10}), {55, 5});
  // Deletes a side of the model's boundary. The model goes with it, but the fill made from the
  // default and the default itself have no tie to that side.
  VYRDeleteFeature(sides[1]);
  EXPECT_TRUE(model->IsNull());
  EXPECT_FALSE(next->IsNull());
  EXPECT_EQ(Defaults(DfDrwAreaFill).Size(), 1);
}

TEST_F(DressUpDefault, OfAPolygonFillServesAFillOnCurves) {
  // The two ways to bound a fill share one default. Here a polygon is stored and curves are
  // filled; further down it is the reverse.
  Store(elements->CreateAreaFill(kSquare, nullptr));
  const VYRIDrwAreaFill_var next = FillInside(Rectangle({50, 0}, {70, 10}), {55, 5});
  EXPECT_EQ(next->GetAreaFillType(), 0);
  EXPECT_EQ(next->GetNbOfInnerContours(), 0);

  Store(next);
  EXPECT_FALSE(Shown(elements->CreateAreaFill(kSquare, nullptr)).empty());
}

TEST_F(DressUpDefault, IsOnePerTypeWhateverTheContext) {
  Store(elements->CreateAreaFill(kSquare, Hatching(kRed)), "A");
  Store(elements->CreateAreaFill(kSquare, Hatching(kBlue)), "B");
  ASSERT_EQ(Defaults(DfDrwAreaFill).Size(), 1);
  // The second store replaced the first although the context differs, and the context it was given
  // is kept on the default.
  EXPECT_EQ(VYRISpecAttrAccess_var(Defaults(DfDrwAreaFill)[1])->GetString("Context"), "B");
  // A count of 1 shows that the red pattern went away together with the default it belonged to.
  EXPECT_EQ(Defaults(DfHatchingPattern).Size(), 1);
}

TEST_F(DressUpDefault, IsCopiedOnlyIntoAContainerOfADrawing) {
  const VYRIDrwDefault_var fill = elements->CreateAreaFill(kSquare, nullptr);
  // Nothing has been stored yet, so the result is null even for a valid container.
  EXPECT_EQ(fill->InstantiateFromDefault({}, container), nullptr);
  Store(fill);
  // A default exists by now, so null is due to the target: once none at all, once a line, which is
  // no container.
  for (const VYRBaseUnknown_var& target : {VYRBaseUnknown_var(), VYRBaseUnknown_var(Line({0, 0}, {1, 0}))}) {
    EXPECT_EQ(fill->InstantiateFromDefault({}, target), nullptr);
    ExpectAssertion("VYRDrwDefaultForDressUpObjects");
  }
}

}  // namespace
