/*
 * Checks how a drawing's standard and its styles are read, edited, undone and applied to sheets,
 * lines and views. The earlier tests edit through the fixture's Standard() and Styles(), and the
 * undo tests commit a transaction and then walk the document's journal back and forward. The
 * redraw tests first build representations with GetRep and then ask GiveRep whether the element
 * still holds one. The ViewStyles tests write an XML file to a temporary folder and read it
 * through an access object attached to the view. The last test runs a factory through two rounds,
 * with a stored default in between.
 */
#include <functional>
#include <limits>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDftFormat.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/standard/VYRDftElementWithStyle.h"
#include "host/drawing/standard/VYRDftGVSToolbox.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/drawing/toolboxes/VYRDrwGenericFactory.h"
#include "host/features/VYRCatalog.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "tests/support/Annotations.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using testing::ElementsAre;

using Standards = VYRDrawingTest;

TEST_F(Standards, FailedReadLeavesTheOutputAlone) {
  // The 7 marks the output as untouched. The three reads fail in different ways, among them
  // occurrence 99 and a path that names a group instead of a value, and none may write 0 or
  // anything else to it.
  double value = 7;
  EXPECT_EQ(Standard()->GetDouble("Patterns.hatching.Name", 1, value), E_FAIL);
  EXPECT_EQ(Standard()->GetDouble("Patterns.hatching.pitch1", 99, value), E_FAIL);
  EXPECT_EQ(Standard()->GetDouble("Patterns.hatching", 1, value), E_FAIL);
  EXPECT_EQ(value, 7);
}

TEST_F(Standards, KeepsAValueWhenGivenOneThatIsNotFinite) {
  const VYRIDftStyle_var style = Styles()->AddStyle("Site plan", "Sheet");
  ASSERT_EQ(Standard()->SetDouble("Patterns.hatching.pitch", 1, 2.5), S_OK);
  ASSERT_EQ(style->SetDouble("Scale", kStyleOccurrence, 0.2), S_OK);
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(Standard()->SetDouble("Patterns.hatching.pitch", 1, bad), E_INVALIDARG);
    EXPECT_EQ(style->SetDouble("Scale", kStyleOccurrence, bad), E_INVALIDARG);
  }
  // Starting from 0 makes a failed read show up in the comparison, since the status of these two
  // reads is not looked at.
  double pitch = 0;
  double scale = 0;
  Standard()->GetDouble("Patterns.hatching.pitch", 1, pitch);
  style->GetDouble("Scale", kStyleOccurrence, scale);
  EXPECT_EQ(std::pair(pitch, scale), std::pair(2.5, 0.2));
}

// Occurrences count from 1, and inserting at 1 pushes the existing ones up: M8 and its length 30
// move to occurrence 2, and occurrence 1 is free for M6.
TEST_F(Standards, NewOccurrenceMovesOnlyItsOwnGroup) {
  const VYRIStandardValue_var values(Standard());
  values->SetString("Parts.bolt.Name", 1, "M8");
  values->SetInteger("Parts.bolt.Length", 1, 30);
  // This group's name starts with the whole of "Parts.bolt", so matching keys by prefix without
  // the following dot would shift it along with its neighbour.
  values->SetString("Parts.bolts.Name", 1, "other group");

  values->InsertOccurrence("Parts.bolt", 1);
  values->SetString("Parts.bolt.Name", 1, "M6");

  int size = 0;
  int length = 0;
  std::vector<VYRUnicodeString> names;
  Standard()->GetStrings("Parts.bolt.Name", names);
  EXPECT_THAT(names, ElementsAre("M6", "M8"));
  // The inserted occurrence was given a name but no length, so reading its length fails instead of
  // returning the 30 that now sits at occurrence 2.
  EXPECT_EQ(values->GetInteger("Parts.bolt.Length", 1, length), E_FAIL);
  EXPECT_EQ(values->GetInteger("Parts.bolt.Length", 2, length), S_OK);
  Standard()->GetGroupSize("Parts.bolts", size);
  EXPECT_EQ(size, 1);
}

TEST_F(Standards, UnknownNameChangesNothing) {
  // With the sheet styles gone, ApplyStyle can succeed again only if a standard brings new ones.
  // The failed switch to DIN must not do that, while the switch to ANSI must, along with its
  // third-angle projection.
  Styles()->RemoveStyles("Sheet");
  EXPECT_EQ(VYRIDrawingServices_var(drawing)->ApplyStandard("DIN"), E_FAIL);
  EXPECT_EQ(Standard()->GetStandardName(), "ISO");
  EXPECT_EQ(VYRDftStandardToolbox::ApplyStyle(sheet, "Sheet"), E_FAIL);

  VYRIDrawingServices_var(drawing)->ApplyStandard("ANSI");
  EXPECT_EQ(VYRDftStandardToolbox::ApplyStyle(sheet, "Sheet"), S_OK);
  EXPECT_EQ(sheet->GetProjectionMethod(), ProjectionMethod::kThirdAngle);
}

// Each edit, made in a transaction, is undone and redone whole; the snapshot holds every value of the standard and of
// its styles.
TEST_F(Standards, UndoTakesBackEachEditAndRedoMakesItAgain) {
  const VYRIStandardValue_var values(Standard());
  const VYRIDftStyle_var sheetStyle = VYRDftStandardToolbox::FindStyle(sheet, "Sheet");
  // Each entry pairs a label for failure messages with an edit. The lambdas capture by reference,
  // so they work on the handles fetched above and run when the loop calls them.
  const std::vector<std::pair<const char*, std::function<void()>>> edits{
      {"a new key", [&] { values->SetString("Parts.bolt.Name", 1, "M8"); }},
      {"a value written twice",
       [&] {
         // Two writes of different types to the same value in one transaction: a single undo has
         // to go back past both, to what was there before the double.
         values->SetDouble("Patterns.hatching.Name", 1, 2.5);
         values->SetInteger("Patterns.hatching.Name", 1, 3);
       }},
      {"a new occurrence", [&] { values->InsertOccurrence("Patterns.hatching", 1); }},
      {"a cleared occurrence", [&] { values->ClearOccurrence("Patterns.hatching", 2); }},
      {"a removed group", [&] { values->RemoveValues("Patterns"); }},
      {"a style's value",
       [&] {
         sheetStyle->SetIntegers("Color", kStyleOccurrence, std::array{1, 2, 3});
       }},
      {"a new style", [&] { Styles()->AddStyle("Site plan", "Sheet")->SetDouble("Scale", kStyleOccurrence, 0.2); }},
      {"the styles of a type", [&] { Styles()->RemoveStyles("Sheet"); }},
      {"the name and version",
       [&] {
         Standard()->SetStandardName("Shop");
         Standard()->SetVersion(7);
       }},
      {"another standard", [&] { VYRIDrawingServices_var(drawing)->ApplyStandard("ANSI"); }},
  };
  for (const auto& [name, edit] : edits) {
    const std::string before = Snapshot(drawing);
    VYRTransaction transaction(drawing);
    edit();
    transaction.Commit();
    const std::string after = Snapshot(drawing);
    // An edit that changed nothing would make the undo and redo comparisons pass without proving
    // anything, so a difference is required first.
    EXPECT_NE(after, before) << name;
    ASSERT_EQ(document->GetJournal().Undo(), S_OK);
    EXPECT_EQ(Snapshot(drawing), before) << name;
    ASSERT_EQ(document->GetJournal().Redo(), S_OK);
    EXPECT_EQ(Snapshot(drawing), after) << name;
    // The second undo puts the starting state back, so the next edit runs on the same standard and
    // styles as this one did. It also shows that a redone edit can be undone again.
    ASSERT_EQ(document->GetJournal().Undo(), S_OK);
  }
}

TEST_F(Standards, UndoneStandardStylesTheNextSheetAgain) {
  VYRTransaction transaction(drawing);
  VYRIDrawingServices_var(drawing)->ApplyStandard("ANSI");
  transaction.Commit();
  document->GetJournal().Undo();

  // This sheet is made after the undo, so its style has to come from the restored ISO styles; had
  // the ANSI ones stayed, it would read third angle.
  const VYRISheet_var second = AddSheet();
  EXPECT_EQ(Standard()->GetStandardName(), "ISO");
  EXPECT_EQ(VYRDftStandardToolbox::ApplyStyle(second, "Sheet"), S_OK);
  EXPECT_EQ(second->GetProjectionMethod(), ProjectionMethod::kFirstAngle);
}

// An element reads the styles when it is drawn, and links to none of them.
TEST_F(Standards, UndoneStyleEditDrawsEveryElementAgain) {
  const VYRI2DGeoVisu_var circle = Circle({10, 10}, 5);
  // Holding the old representation keeps it alive, so an empty GiveRep below cannot be explained
  // by the object having expired.
  const std::shared_ptr<VYR2DRep> drawn = circle->GetRep();
  ASSERT_TRUE(drawn);
  VYRTransaction transaction(drawing);
  Styles()->AddStyle("Own", "Thread")->SetDouble("Arc.Angle", kStyleOccurrence, 270);
  transaction.Commit();
  EXPECT_FALSE(circle->GiveRep());
  // Builds a new representation after the commit has dropped the first. Without it, the check
  // after the undo would pass on an element that had nothing left to drop.
  ASSERT_TRUE(circle->GetRep());

  ASSERT_EQ(document->GetJournal().Undo(), S_OK);
  EXPECT_FALSE(circle->GiveRep());
}

// Whatever reads the standard or a style to draw itself, a change of them, made, undone or redone, leaves nothing on
// the sheet that was drawn before it: a text and its leader's arrow, a dimension, its value and arrows, plain geometry.
TEST_F(Standards, EachChangeDrawsEveryElementAgain) {
  const VYRIDftStyle_var style = Styles()->AddStyle("Own", "Thread");
  const auto text = AddText(view, {0, 20}, "B");
  const std::vector<VYRI2DGeoVisu_var> elements{
      Circle({10, 10}, 5), text, AddLeader(text, {-10, 10}),
      AddDimension(view, DimensionType::kDistance, {Line({0, 0}, {30, 0})}, {15, -10})};
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const std::vector<Change> changes{
      {"a value of the standard",
       [&] { Standard()->SetString("DressUp.Thread.ThreadRepresentation", 1, "Arc circle"); }},
      {"another standard", [&] { VYRIDrawingServices_var(drawing)->ApplyStandard("ANSI"); }},
      {"a new style", [&] { Styles()->AddStyle("Other", "Thread"); }},
      {"a value of a style", [&] { style->SetDouble("Arc.Angle", kStyleOccurrence, 270); }},
  };
  // Builds the representations of the sheet and the elements, makes the change, then expects
  // GiveRep to find none. Building first matters, because the previous step left them empty. An
  // ASSERT in here leaves just this lambda, not the test.
  const auto expectRedrawnAfter = [&](const char* step, const std::function<void()>& change) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(VYRI2DGeoVisu_var(sheet)->GetRep());
    for (const VYRI2DGeoVisu_var& element : elements) ASSERT_TRUE(element->GetRep());
    change();
    for (const VYRI2DGeoVisu_var& element : elements) EXPECT_FALSE(element->GiveRep());
    EXPECT_FALSE(VYRI2DGeoVisu_var(sheet)->GiveRep());
  };
  // Each change ends redone and stays in place, so they pile up: the new style, for example, is
  // added after the switch to ANSI. Reordering the list changes the state that later entries start
  // from.
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    expectRedrawnAfter("made", [&] {
      VYRTransaction transaction(drawing);
      change.make();
      transaction.Commit();
    });
    expectRedrawnAfter("undone", [&] { ASSERT_EQ(document->GetJournal().Undo(), S_OK); });
    expectRedrawnAfter("redone", [&] { ASSERT_EQ(document->GetJournal().Redo(), S_OK); });
  }
}

TEST_F(Standards, StyleCarriesASheetToAnother) {
  sheet->SetScale(0.2);
  VYRIDftSheetFormat_var(sheet)->SetFormat("A0 ISO");
  VYRIDftStyle_var style;
  // CreateStyle takes the sheet's present values, here scale 0.2 and format A0 ISO, into a style
  // that belongs to the same standard.
  ASSERT_EQ(VYRIDftElementWithStyle_var(sheet)->CreateStyle("Site plan", style), S_OK);
  EXPECT_EQ(style->GetStandard(), Standard());

  const VYRISheet_var second = AddSheet();
  // Applying the unnamed style first sets the scale to 1, which shows that the 0.2 read later
  // comes from "Site plan" and not from the way the sheet was created.
  VYRDftStandardToolbox::ApplyStyle(second, "Sheet");
  EXPECT_EQ(second->GetScale(), 1);
  VYRDftStandardToolbox::ApplyStyle(second, "Sheet", "Site plan");
  EXPECT_EQ(second->GetScale(), 0.2);
  EXPECT_EQ(VYRIDftSheetFormat_var(second)->GetFormat()->GetFormatName(), "A0 ISO");
}

// The style is applied twice. While it holds no graphic values it must change nothing; once it
// holds a line type, that alone is carried over, and the thickness 5 set by hand survives both
// times.
TEST_F(Standards, GraphicGroupSetsOnlyWhatTheStyleHolds) {
  const VYRILineicGraphicProperties_var line = Line({0, 0}, {1, 0});
  line->SetThickness(5);
  const VYRIDftStyle_var style = Styles()->AddStyle("Hidden", "Line");
  VYRDftElementWithStyle::SetGraphicProperties(style, "Graphic", line);

  // Only the line type is set in this object, so the style's "Graphic" group gains a line type and
  // no thickness. The line then reports kDashed as 2.
  VYRVisPropertiesValues dashed;
  dashed.SetLineType(LineType::kDashed);
  VYRDftElementWithStyle::UpdateGraphicProperties("Graphic", dashed, style);
  VYRDftElementWithStyle::SetGraphicProperties(style, "Graphic", line);

  EXPECT_EQ(line->GetLineType(), 2);
  EXPECT_EQ(line->GetThickness(), 5);
}

// Gives the view a generative style read from a file. The access object stores the style's name,
// the view points to the access, and reads go from the access by name to the XML.
class ViewStyles : public VYRDrawingTest {
 protected:
  ViewStyles() {
    // The spaces around "Symbolic" and the mixed separators in "1, 2 3" are deliberate input:
    // reads must trim the text and accept a comma or a space between numbers. "4x" starts like a
    // number but is none.
    WriteStyle("<S><Generate><Fillets> Symbolic </Fillets><Symbol>4x</Symbol></Generate><Color>1, 2 3</Color></S>");
    VYRISpecAttrAccess_var(view)->SetSpecObject(VYRKeySetDraftCatalog::GetKeyViewHlrViewattr(), access);
    NameStyle("Shop.xml");
  }

  // The file goes into the generativeparameters subfolder, while the search path names the folder
  // above it. Calling this again replaces the content under the same name.
  void WriteStyle(std::string_view xml) {
    folder.Write("generativeparameters/Shop.xml", xml);
    VYRStdServices::SetStandardPath({"", folder.Path().string()});
  }

  void NameStyle(const char* name) const {
    VYRISpecAttrAccess_var(access)->SetString(VYRKeySetDraftCatalog::GetKeyHlrViewFeatGPSName(), name);
  }

  // The status is dropped and the text starts as "unread", so a caller sees that word when the
  // read failed and left its output alone.
  VYRUnicodeString Fillets() const {
    VYRUnicodeString text = "unread";
    VYRDftGVSToolbox::GetGVSAttribute("Generate.Fillets", text, access);
    return text;
  }

  // Both members are initialised before the constructor's body runs, which needs the folder to
  // write to and the access to carry the name.
  VYRTempFolder folder;
  VYRIDftGenParamAccess_var access = Create(&VYRIDrwFactory::CreateGenerativeViewSpec);
};

TEST_F(ViewStyles, ReadTypedValuesByDottedName) {
  EXPECT_EQ(Fillets(), "Symbolic");
  std::array color{0, 0, 0};
  EXPECT_EQ(VYRDftGVSToolbox::GetGVSAttribute("Color", color[0], color[1], color[2], access), S_OK);
  EXPECT_THAT(color, ElementsAre(1, 2, 3));

  // The text "4x" is no whole number, so the read fails and leaves the 9, instead of returning the
  // leading 4.
  int symbol = 9;
  EXPECT_EQ(VYRDftGVSToolbox::GetGVSAttribute("Generate.Symbol", symbol, access), E_FAIL);
  EXPECT_EQ(symbol, 9);
}

// Embed takes the content as it is at that moment. Rewriting the file afterwards does not reach
// the view until the embedded copy is removed; then the same read returns "None" from the file.
TEST_F(ViewStyles, EmbeddedCopyWinsUntilItIsRemoved) {
  const VYRIStandardManager_var manager(document);
  ASSERT_EQ(manager->Embed(kGenerativeStyleFolder, "Shop.xml"), S_OK);
  WriteStyle("<S><Generate><Fillets>None</Fillets></Generate></S>");
  EXPECT_THAT(manager->ListEmbedded(), ElementsAre("generativeparameters:Shop"));
  EXPECT_EQ(Fillets(), "Symbolic");

  VYRListValVYRISpecObject_var users;
  // The view stores the name as "Shop.xml" and the search asks for "Shop", so the extension must
  // not matter when views are matched to a style.
  VYRDftGVSToolbox::GetViewsFromStyle(document, "Shop", users);
  EXPECT_THAT(users.Items(), ElementsAre(view));

  manager->RemoveEmbedded("generativeparameters:Shop");
  EXPECT_EQ(Fillets(), "None");
}

TEST_F(ViewStyles, BrokenFileAndNameWithAPathReadNothing) {
  // This file is well formed and sits one level above the style folder, so a read through "../"
  // would give "None" if names could lead out of that folder.
  folder.Write("Outside.xml", "<S><Generate><Fillets>None</Fillets></Generate></S>");
  NameStyle("../Outside.xml");
  EXPECT_EQ(Fillets(), "unread");

  NameStyle("Shop");
  WriteStyle("<S><Generate><Fillets>None");
  // Reading twice checks that a failed parse leaves nothing behind which a second read would take
  // for a usable style.
  EXPECT_EQ(Fillets(), "unread");
  EXPECT_EQ(Fillets(), "unread");
  ExpectLogEntry(VYRLogSeverity::kError, "Shop.xml");
}

// Patterns can be stored as defaults, and are simple enough to stand for any element.
class PatternFactory final : public VYRDrwGenericFactory {
 public:
  using VYRDrwGenericFactory::VYRDrwGenericFactory;

  HRESULT GetStartUp(VYRISpecObject_var& startUp) override {
    startUp = FindStartUp(GetContextContainer(), DfPattern);
    return S_OK;
  }
  // Counts the call and reports failure. The test still expects S_OK from GetInstance and
  // SetInContext, so a style that cannot be applied must not stop an element from being made and
  // inserted.
  HRESULT ApplyFactoryStyle(const VYRISpecObject_var& /*element*/) override {
    ++styled;
    return E_FAIL;
  }
  // Needs a view as the factory's context; the element becomes an area fill of that view's
  // dress-up, the object on which the test listens for creations.
  HRESULT AggregateInContext(const VYRISpecObject_var& element) override {
    return VYRIView_var(GetContextObject())->GetDressUp()->AddAreaFill(element);
  }

  int styled = 0;
};

using GenericFactory = VYRDrawingTest;

TEST_F(GenericFactory, StylesOnlyWhatIsNoCopyOfADefault) {
  int announced = 0;
  AddCallback(view, view->GetDressUp(), VYRNotification::EventNameOf<VYRCreate>(),
              [&](const VYREvent&) { ++announced; });
  PatternFactory patterns(view);

  // In the first round no default exists, so the element is new and gets styled, which brings the
  // count to 1. It is then stored as the default, and the second round copies it without styling,
  // so the count stays 1.
  for (const bool hasDefault : {false, true}) {
    VYRISpecObject_var element;
    bool fromDefault = false;
    ASSERT_EQ(patterns.GetInstance(element, fromDefault), S_OK);
    EXPECT_EQ(fromDefault, hasDefault);
    EXPECT_EQ(patterns.SetInContext(element), S_OK);
    EXPECT_EQ(patterns.styled, 1);
    VYRIDrwDefault_var(element)->StoreAsDefault("");
  }
  // Both insertions are announced, including that of the copy: styling depends on where the
  // element came from, the creation event does not.
  EXPECT_EQ(announced, 2);
}

}  // namespace
