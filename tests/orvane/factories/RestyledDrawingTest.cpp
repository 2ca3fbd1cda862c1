/*
 * Checks which drawn representations outlive a change. A change of the standard or of a style must
 * drop those of all the listed elements, while the undo of a plain geometry change must drop that
 * of the moved circle and keep that of an untouched text. GetRep on the sheet draws everything,
 * and GiveRep on an element then tells whether it still holds a representation. The fixture makes
 * the elements, and its helper runs the cycle of drawing, changing and checking.
 */
#include <functional>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "tests/orvane/factories/ElementFactoryTest.h"

namespace {

// Elements of every kind that reads the standard or a style when it is drawn, all drawn on the sheet.
class RestyledDrawing : public ElementFactoryTest {
 protected:
  // The members are initialised before this body runs, so the arrow exists already and only gets
  // its place in the dress-up and its head here. A null element ends the set-up with an exception
  // that names its kind, before a test can call through it.
  RestyledDrawing() {
    view->GetDressUp()->AddArrow(arrow);
    arrow->SetHead(30, -40, nullptr);
    for (const auto& [kind, element] : elements_) {
      if (!element) throw VYRError(std::string("No ") + kind);
    }
  }

  struct Element {
    const char* kind;
    VYRI2DGeoVisu_var visu;
  };

  // Draws the sheet, makes the change, and expects nothing of what was drawn to be kept.
  void ExpectDrawnAgainAfter(const char* step, const std::function<void()>& change) {
    // An element that was never drawn would have no representation after the change either, so the
    // assertions before the change keep the check from passing for nothing. A failed assertion
    // leaves only this function, and the caller goes on with its next step.
    SCOPED_TRACE(step);
    ASSERT_TRUE(VYRI2DGeoVisu_var(sheet)->GetRep());
    for (const auto& [kind, element] : elements_) ASSERT_TRUE(element->GiveRep()) << kind;
    change();
    for (const auto& [kind, element] : elements_) EXPECT_FALSE(element->GiveRep()) << kind;
  }

  // Must stay declared ahead of elements_, since members are initialised in the order of
  // declaration and the list takes this handle.
  const VYRIDrwArrow_var arrow = Instantiate(DfDrwArrow);

 private:
  const std::vector<Element> elements_{
      {"thread", elements->CreateThread(Circle({50, 0}, 5), nullptr, ThreadType::kInside, 0)},
      {"center line", elements->CreateCenterLine(Circle({80, 0}, 5), nullptr)},
      {"axis line", elements->CreateAxisLine(Line({0, -20}, {40, -20}), Line({0, -30}, {40, -30}))},
      {"area fill", FillInside(Rectangle({0, 40}, {20, 60}), {10, 50})},
      {"balloon", elements->CreateBalloon(60, 40, 70, 50, u"1")},
      {"text", elements->CreateText(100, 0, "B")},
      {"arrow", arrow},
  };
};

TEST_F(RestyledDrawing, DrawsEveryElementAgainAtEachChangeOfTheStandard) {
  const VYRIDftStyle_var style = Styles()->AddStyle("Own", "Thread");
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const std::vector<Change> changes{
      {"a value of the standard",
       [&] { Standard()->SetString("DressUp.Thread.ThreadRepresentation", 1, "Arc circle"); }},
      {"another standard", [&] { VYRIDrawingServices_var(drawing)->ApplyStandard("ANSI"); }},
      {"a value of a style", [&] { style->SetDouble("Arc.Angle", kStyleOccurrence, 270); }},
  };
  // Three changes with three steps each make nine rounds. Each round draws the sheet afresh, so
  // undo and redo start from a full set of representations and not from what the step before left.
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    ExpectDrawnAgainAfter("made", [&] {
      // The change is committed as one transaction, so that the single Undo and the single Redo
      // below cover it.
      VYRTransaction transaction(drawing);
      change.make();
      transaction.Commit();
    });
    ExpectDrawnAgainAfter("undone", [&] { ASSERT_EQ(document->GetJournal().Undo(), S_OK); });
    ExpectDrawnAgainAfter("redone", [&] { ASSERT_EQ(document->GetJournal().Redo(), S_OK); });
  }
}

// An undo that touches no standard draws again only what it changed.
TEST_F(RestyledDrawing, PlainUndoKeepsWhatItDidNotChange) {
  const VYRI2DCircle_var moved = Circle({-50, 0}, 5);
  const VYRI2DGeoVisu_var text = elements->CreateText(-50, 20, "C");
  ASSERT_TRUE(VYRI2DGeoVisu_var(sheet)->GetRep());
  // Holding the old representation keeps it alive, so a new one can't be given the same address
  // and pass for it in the last comparison.
  const std::shared_ptr<VYR2DRep> drawnText = text->GiveRep();
  VYRTransaction transaction(drawing);
  moved->SetCircleData({-50, 5}, 5);
  transaction.Commit();
  // The sheet is drawn again after the move, so that the circle has a representation for the undo
  // to drop.
  ASSERT_TRUE(VYRI2DGeoVisu_var(sheet)->GetRep());
  ASSERT_EQ(document->GetJournal().Undo(), S_OK);
  EXPECT_FALSE(VYRI2DGeoVisu_var(moved)->GiveRep());
  EXPECT_EQ(text->GiveRep(), drawnText);
}

}  // namespace
