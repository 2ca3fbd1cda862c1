#include <functional>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIDrwPrintable.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/features/VYRCatalog.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/graphics/VYR2DSimpleReps.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/graphics/visu/VYRPathElement.h"
#include "host/system/VYRRegistration.h"
#include "host/system/events/VYRCallbacks.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

// An element that is drawn as a line, prints as a longer one, and remembers whether it is subscribed.
class Stroke : public VYRExtIVisu, public VYRIDrwPrintable, public VYRIDrwSubscriber {
 public:
  // Ends at x = 1 while the print graphic ends at x = 2, so the right edge of a box tells which of
  // the two was used.
  std::shared_ptr<VYR2DRep> BuildRep() override { return LineTo(1); }
  std::shared_ptr<VYR2DRep> BuildPrintRep() override { return LineTo(2); }
  HRESULT Subscribe() override {
    subscribed_ = true;
    return S_OK;
  }
  HRESULT Unsubscribe() override {
    subscribed_ = false;
    return S_OK;
  }
  int IsSubscribed() override { return subscribed_ ? 1 : 0; }

 private:
  static std::shared_ptr<VYR2DRep> LineTo(float x) {
    return std::make_shared<VYR2DLineRep>(VYRMathPoint2Df{0, 0}, VYRMathPoint2Df{x, 0});
  }

  // Starts as subscribed, so a test can see a removal that unsubscribes without having to
  // subscribe first.
  bool subscribed_ = true;
};

// The type must be declared before the registration that names it; objects in one source file are
// initialised in the order in which they are written.
const VYRTypeDeclaration strokeType{{}, "Stroke"};
const VYRTypeDeclaration blankType{{}, "Blank"};
const VYRRegistration<Stroke, VYRI2DGeoVisu, VYRIDrwPrintable, VYRIDrwSubscriber> registration{
    VYRClassKind::kDataExtension, "Stroke"};

class DressUp : public VYRDrawingTest {
 protected:
  using Adder = HRESULT (VYRIDrwDressUp::*)(const VYRBaseUnknown_var&);

  // Takes the adder as a member pointer, so a test names the kind of list while creation and the
  // check for success stay in one place.
  VYRISpecObject_var Add(Adder add, VYRLateType type = "Stroke") {
    const VYRISpecObject_var element = Instantiate(type);
    EXPECT_EQ(std::invoke(add, *dressUp, element), S_OK);
    return element;
  }

  // Asks for the graphic at each call. The tests compare the pointers to make sure that changes
  // refill the same bag instead of making a new one.
  std::shared_ptr<VYR2DBagRep> Bag() const {
    return std::static_pointer_cast<VYR2DBagRep>(VYRI2DGeoVisu_var(dressUp)->GetRep());
  }

  VYRIDrwDressUp_var dressUp = view->GetDressUp();
};

TEST_F(DressUp, KeepsEachKindInItsOwnList) {
  const VYRISpecObject_var fill = Add(&VYRIDrwDressUp::AddAreaFill);
  const VYRISpecObject_var text = Add(&VYRIDrwDressUp::AddText);
  const VYRISpecObject_var arrow = Add(&VYRIDrwDressUp::AddArrow);
  const VYRISpecObject_var axis = Add(&VYRIDrwDressUp::AddCenterAxisLine);
  const VYRISpecObject_var dimension = Add(&VYRIDrwDressUp::AddDimension);
  const VYRISpecObject_var blank = Add(&VYRIDrwDressUp::AddText, "Blank");
  // Starts with the fill in it to show the difference between two calls: GetDimensions replaces
  // what the list holds, while ListDressUpElements refuses a list that is not empty.
  VYRListValVYRISpecObject_var found{fill};

  EXPECT_EQ(dressUp->GetTexts(), (VYRListValVYRISpecObject_var{text, blank}));
  EXPECT_EQ(dressUp->GetArrows(), VYRListValVYRISpecObject_var{arrow});
  EXPECT_EQ(dressUp->GetCenterAxisLines(), VYRListValVYRISpecObject_var{axis});
  EXPECT_EQ(dressUp->GetAreaFills(), VYRListValVYRISpecObject_var{fill});
  EXPECT_EQ(dressUp->GetDimensions(found), S_OK);
  EXPECT_EQ(found, VYRListValVYRISpecObject_var{dimension});

  EXPECT_EQ(dressUp->ListDressUpElements(kIid<VYRIDrwPrintable>, found), E_INVALIDARG);
  found.RemoveAll();
  EXPECT_EQ(dressUp->ListDressUpElements(kIid<VYRIDrwPrintable>, found), S_OK);
  // The order goes by kind and not by creation: dimension, axis line, arrow, text, fill. The blank
  // text is missing because it has no print interface.
  EXPECT_EQ(found, (VYRListValVYRISpecObject_var{dimension, axis, arrow, text, fill}));

  VYRListValVYRBaseUnknown_var raw;
  EXPECT_EQ(dressUp->GetArrowList(raw), S_OK);
  // The list still holds the arrow from the call before, so this one fails and leaves it as it
  // was. A list must be emptied before it is used again.
  EXPECT_EQ(dressUp->GetTextList(raw), E_FAIL);
  EXPECT_EQ(raw, VYRListValVYRBaseUnknown_var{arrow});
  EXPECT_EQ(dressUp->AddText(nullptr), E_FAIL);
}

TEST_F(DressUp, HandsOutEachKindAsAListOfItsOwnAndRemovesIt) {
  using RawList = HRESULT (VYRIDrwDressUp::*)(VYRListValVYRBaseUnknown_var&);
  // Ties the adder, the list getter and the remover of each kind together. A mix-up between two
  // kinds would show as an element that is listed in the wrong place.
  const struct {
    Adder add;
    RawList list;
    Adder remove;
  } kinds[] = {
      {&VYRIDrwDressUp::AddDimension, &VYRIDrwDressUp::GetDimensionList, &VYRIDrwDressUp::RemoveDimension},
      {&VYRIDrwDressUp::AddArrow, &VYRIDrwDressUp::GetArrowList, &VYRIDrwDressUp::RemoveArrow},
      {&VYRIDrwDressUp::AddText, &VYRIDrwDressUp::GetTextList, &VYRIDrwDressUp::RemoveText},
      {&VYRIDrwDressUp::AddCenterAxisLine, &VYRIDrwDressUp::GetCenterAxisLineList,
       &VYRIDrwDressUp::RemoveCenterAxisLine},
      {&VYRIDrwDressUp::AddAreaFill, &VYRIDrwDressUp::GetAreaFillList, &VYRIDrwDressUp::RemoveAreaFill},
      {&VYRIDrwDressUp::AddDimSystem, &VYRIDrwDressUp::GetDimSystemList, &VYRIDrwDressUp::RemoveDimSystem},
  };
  for (const auto& [add, list, remove] : kinds) {
    const VYRISpecObject_var element = Add(add);
    VYRListValVYRBaseUnknown_var listed;
    EXPECT_EQ(std::invoke(list, *dressUp, listed), S_OK);
    EXPECT_EQ(listed, VYRListValVYRBaseUnknown_var{element});

    EXPECT_EQ(std::invoke(remove, *dressUp, element), S_OK);
    EXPECT_TRUE(element->IsNull());
    // Emptied first because the getter fails on a filled list. Its status is not checked this
    // time, only that nothing is listed.
    listed.RemoveAll();
    std::invoke(list, *dressUp, listed);
    EXPECT_TRUE(listed.IsEmpty());
  }
}

TEST_F(DressUp, UnsubscribesAndErasesWhatItRemoves) {
  const VYRIDrwSubscriber_var text = Add(&VYRIDrwDressUp::AddText);
  // The bag is fetched while it holds just the text, so the arrow has to reach an existing bag
  // through the create event that is dispatched below.
  const auto bag = Bag();
  const VYRISpecObject_var arrow = Add(&VYRIDrwDressUp::AddArrow);
  VYRDfsVisuEventsToolbox::DispatchCreate(arrow, dressUp);
  EXPECT_EQ(bag->GetChildren().size(), 2U);

  // The remover for area fills takes out a text as well: the element is unsubscribed, deleted and
  // erased from the bag whatever kind the method is named after.
  EXPECT_EQ(dressUp->RemoveAreaFill(text), S_OK);
  EXPECT_TRUE(text->IsNull());
  EXPECT_EQ(text->IsSubscribed(), 0);
  EXPECT_EQ(Bag(), bag);
  EXPECT_EQ(bag->GetChildren().size(), 1U);
  EXPECT_EQ(dressUp->RemoveText(nullptr), E_FAIL);
}

TEST_F(DressUp, LeavesTheElementOfAnotherViewAlone) {
  const VYRIDrwSubscriber_var text = Add(&VYRIDrwDressUp::AddText);
  const auto bag = Bag();

  // Reports success even though it does nothing, so the status does not tell whether an element
  // was removed. The text stays alive, subscribed and drawn in its own view.
  EXPECT_EQ(AddView()->GetDressUp()->RemoveText(text), S_OK);
  EXPECT_FALSE(text->IsNull());
  EXPECT_EQ(text->IsSubscribed(), 1);
  EXPECT_EQ(bag->GetChildren().size(), 1U);
}

TEST_F(DressUp, PrintsItsElementsAsTheyPrint) {
  Add(&VYRIDrwDressUp::AddText);
  // Has no graphic of its own, so it adds no child to the bag and must not upset the printing
  // either.
  Add(&VYRIDrwDressUp::AddText, "Blank");

  EXPECT_EQ(Bag()->GetChildren().size(), 1U);
  EXPECT_EQ(Bag()->GetBoundingElement().GetXMax(), 1);
  EXPECT_EQ(VYRIDrwPrintable_var(dressUp)->BuildPrintRep()->GetBoundingElement().GetXMax(), 2);
}

TEST_F(DressUp, TellsAllButItsAxisLinesThatTheViewMoved) {
  const VYRISpecObject_var arrow = Add(&VYRIDrwDressUp::AddArrow);
  const VYRISpecObject_var axis = Add(&VYRIDrwDressUp::AddCenterAxisLine);
  const VYRISpecObject_var fill = Add(&VYRIDrwDressUp::AddAreaFill);
  const VYRISpecObject_var dimension = Add(&VYRIDrwDressUp::AddDimension);
  const VYRISpecObject_var text = Add(&VYRIDrwDressUp::AddText);
  VYRListValVYRISpecObject_var modified;
  // The callbacks record the publisher, so the list shows both who was told and in which order.
  for (const VYRISpecObject_var& element : {arrow, axis, fill, dimension, text}) {
    AddCallback(view, element, VYRNotification::EventNameOf<VYRModify>(),
                [&modified](const VYREvent& event) { modified.Append(event.publisher); });
  }
  // Called only so that the graphic exists before the view moves.
  Bag();

  VYRIDftViewPositioning_var(view)->SetPosition(10, 20);
  // The order is that of creation reversed, with the axis line left out.
  EXPECT_EQ(modified, (VYRListValVYRISpecObject_var{text, dimension, fill, arrow}));
}

TEST_F(DressUp, OfADittoIsEmptyAndSaysSo) {
  VYRISpecObject_var component;
  factory->Create2DComponent(component, 0);
  const VYRIDrwDressUp_var ditto = component->Instanciate({}, container);

  // A ditto gives an empty list and raises an assertion instead of passing on the texts of its
  // component.
  EXPECT_TRUE(ditto->GetTexts().IsEmpty());
  ExpectAssertion("this detail is a ditto");
  EXPECT_EQ(ditto->AddText(Instantiate("Blank")), E_FAIL);
}

TEST_F(DressUp, ElementsFindTheirViewButNotAProfile) {
  EXPECT_EQ(VYRIDrwEltInView_var(Add(&VYRIDrwDressUp::AddArrow, DfDftArrow))->GetElementView(), view);
  // An arrow that was created but not added to a dress-up has no view.
  EXPECT_FALSE(VYRIDrwEltInView_var(Instantiate(DfDftArrow))->GetElementView());

  const VYRIView_var profile = AddView();
  const VYRIDrwEltInView_var line = Line({0, 0}, {1, 0}, profile);
  EXPECT_EQ(line->GetElementView(), profile);
  VYRISpecObject_var breakOut;
  factory->CreateBreakOut(profile, breakOut);
  // Once the break-out made from the profile is the operator of the first view, a line drawn in
  // the profile answers with that view instead of the profile.
  VYRISpecAttrAccess_var(view)->SetSpecObject("Operator", breakOut);
  EXPECT_EQ(line->GetElementView(), view);

  VYRIDrwDressUp_var component;
  factory->Create2DComponent(component, 0);
  const VYRISpecObject_var text = Instantiate(DfDrwText);
  component->AddText(text);
  EXPECT_EQ(VYRIDrwEltInView_var(text)->GetElementView(), component) << "a component is the view of its elements";
  EXPECT_EQ(VYRIDrwEltInView_var(component)->GetElementView(), component);
}

TEST_F(DressUp, ElementsKeepOnlyThePropertiesOfLines) {
  const VYRIVisProperties_var arrow = Instantiate(DfDftArrow);
  VYRVisPropertiesValues values;
  // Asks for the width alone, so the colour must stay unset in the values.
  arrow->GetStandardProperties(values, VisPropertyType::kWidth, VisGeometryType::kLine);
  EXPECT_EQ(values.GetWord(VisPropertyType::kWidth), 1);
  EXPECT_FALSE(values.GetWord(VisPropertyType::kColor));

  // Holds a value that none of the successful calls below gives, so it shows that the failing one
  // leaves its output alone.
  VisGeometryType geometry = VisGeometryType::kDitto;
  int index = -1;
  EXPECT_EQ(arrow->GetSubTypeFromPath({}, VisPropertyType::kInheritance, geometry, index), E_FAIL);
  EXPECT_EQ(geometry, VisGeometryType::kDitto);
  arrow->GetSubTypeFromPath({}, VisPropertyType::kColor, geometry, index);
  EXPECT_EQ(geometry, VisGeometryType::kLine);
  // Whether something is shown is a matter of the whole element, while its colour belongs to its
  // lines.
  arrow->GetSubTypeFromPath({}, VisPropertyType::kShow, geometry, index);
  EXPECT_EQ(geometry, VisGeometryType::kWhole);
  EXPECT_EQ(arrow->AcceptsGeometryType(VisGeometryType::kPoint), E_FAIL);
}

}  // namespace
