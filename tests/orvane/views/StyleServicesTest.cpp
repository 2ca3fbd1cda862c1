/*
 * Checks which styles a drawing offers, how style files are embedded in it and removed, and how
 * options are read from them. The fixture embeds three styles from one folder and then points the
 * standard path at others, so a listed style can come from the document, from a file or from both.
 * The tests then change preferences, views or files and compare the lists. Undo and redo must
 * restore the embedded styles together with the views that use them.
 */
#include <gmock/gmock.h>

#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/undo/VYRJournal.h"
#include "host/system/session/VYRSettingRepository.h"
#include "host/system/session/VYRTrace.h"
#include "host/ui/VYRFrmEditor.h"
#include "orvane/views/styles/VYRDftGPSToolbox.h"
#include "orvane/views/styles/VYRDftGVSPrivateServices.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using Services = VYRDftGVSPrivateServices;
using testing::ElementsAre;

// The folders hold B and D, then A and B. E2, E1 and B are embedded, in that order.
class StyleServices : public VYRDrawingTest {
 protected:
  // The order matters: the styles are embedded while "old" is on the path, which is then replaced.
  // E1 and E2 therefore exist only in the document, and B both there and in the new folders.
  StyleServices() {
    for (const char* name : {"E1.xml", "E2.xml", "B.xml"}) Write("old", name);
    VYRStdServices::SetStandardPath({Directory("old")});
    for (const char* name : {"E2.xml", "E1.xml", "B.xml"}) Services::ForceStyleEmbed(document, name);
    // The text file, like the folder "missing" on the path below, must be ignored by the lists.
    for (const char* name : {"D.xml", "B.xml", "notes.txt"}) Write("first", name);
    for (const char* name : {"A.xml", "B.xml"}) Write("second", name);
    VYRStdServices::SetStandardPath({Directory("first"), Directory("missing"), Directory("second")});
  }

  void Write(const std::string& directory, const char* name) const {
    // Style files are looked up in this subfolder of each directory on the path.
    root.Write(directory + "/generativeparameters/" + name, "<Style/>");
  }

  std::string Directory(const char* name) const { return root.Path() / name; }

  std::vector<VYRUnicodeString> Usable() const {
    VYRListValVYRUnicodeString styles;
    Services::GetUsableStyles(styles, document);
    return styles.Items();
  }

  std::vector<VYRUnicodeString> Embedded() const {
    // The style embedded last comes first, which makes the fixture's list B, E1, E2.
    VYRListValVYRUnicodeString styles;
    Services::GetEmbeddedStylesList(document, styles);
    return styles.Items();
  }

  VYRIHlrView_var AddViewWithStyle(const char* style) const {
    VYRIHlrView_var hlrView;
    VYRIDftView_var(AddView())->CreateGenerativeBehavior(hlrView);
    hlrView->SetStyleName(style);
    return hlrView;
  }

  // Although declared last, it is ready before the constructor body writes files into it.
  VYRTempFolder root;
};

TEST_F(StyleServices, ListThePreferredStyleFirst) {
  // Without its extension the name matches no style, so the list stays in alphabetical order.
  // "E2.xml" below does match and moves E2 to the front.
  Services::SaveGVSPreference("GVSName", "D");
  EXPECT_THAT(Usable(), ElementsAre("A", "B", "D", "E1", "E2"));
  Services::SaveGVSPreference("GVSName", "E2.xml");
  EXPECT_THAT(Usable(), ElementsAre("E2", "A", "B", "D", "E1"));

  int occurrence = 0;
  // Occurrences count from 1. "Nowhere" is dropped because no such style exists, and the preferred
  // E2 because it is not allowed.
  for (const char* name : {"D", "Nowhere", "B"}) Standard()->SetString("General.AllowedStyles", ++occurrence, name);
  EXPECT_THAT(Usable(), ElementsAre("B", "B", "D"));

  VYRListValVYRUnicodeString styles;
  EXPECT_EQ(Services::GetUsableStyles(styles, nullptr), E_FAIL);
  EXPECT_TRUE(styles.IsEmpty());
  // Without a document the one of the current editor is used. With neither, the call above fails
  // and gives an empty list.
  VYRFrmEditor::SetCurrentEditor(VYRMake<VYRFrmEditor>(document));
  EXPECT_EQ(Services::GetUsableStyles(styles, nullptr), S_OK);
  EXPECT_THAT(styles.Items(), ElementsAre("B", "B", "D"));
  // The editor is global state and would otherwise outlive this test.
  VYRFrmEditor::SetCurrentEditor(nullptr);
  VYRSettingRepository::RemoveRepository(kDraftingSession);
  EXPECT_EQ(Services::SaveGVSPreference("GVSName", "A.xml"), E_UNEXPECTED);
  ExpectAssertion("ON POINTER");
}

TEST_F(StyleServices, TraceTheEmbeddedStylesInADevelopmentStage) {
  const VYRTraceCapture trace("GEN_DRW_GVS");
  // Leaves no trace. If it did, the three names would appear twice in the text.
  Embedded();
  VYRSetDevelopmentStage(true);
  Embedded();
  EXPECT_EQ(trace.GetText(), "B\nE1\nE2\n");
}

TEST_F(StyleServices, KeepTheGatheringOrderOnRequest) {
  // Embedded styles come first, then each folder in path order. B is met again in both folders and
  // kept once.
  RunInChildProcess("KMB_QRT_IN", "1", [this] { EXPECT_THAT(Usable(), ElementsAre("B", "E1", "E2", "D", "A")); });
}

TEST_F(StyleServices, KeepTheExtensionOnRequest) {
  // The embedded "B" and the file "B.xml" are now different names, so they are no longer merged
  // into one entry.
  RunInChildProcess("GPSQRTT5", "1",
                    [this] { EXPECT_THAT(Usable(), ElementsAre("A.xml", "B", "B.xml", "D.xml", "E1", "E2")); });
}

TEST_F(StyleServices, RemoveOnlyWhatNoViewUses) {
  const VYRIHlrView_var leaving = AddViewWithStyle("E1.xml");
  // Names the same style as the view above, since a name counts with or without its extension.
  const VYRIHlrView_var staying = AddViewWithStyle("E1");
  // Removes B and E2, which no view uses. That is why the list is empty at the end.
  EXPECT_EQ(Services::CleanEmbedDrawing(document), S_OK);
  // The last argument is a view to disregard. The other view still uses E1, so the style stays,
  // and the call succeeds all the same.
  EXPECT_EQ(Services::RemoveUnusedEmbed(document, "E1.xml", leaving), S_OK);
  staying->SetStyleName("A");
  // No view is disregarded here, so the one that is leaving still holds the style.
  Services::RemoveUnusedEmbed(document, "E1.xml", nullptr);
  EXPECT_THAT(Embedded(), ElementsAre("E1"));
  Services::RemoveUnusedEmbed(document, "E1.xml", leaving);
  EXPECT_THAT(Embedded(), testing::IsEmpty());
}

TEST_F(StyleServices, EmbedAndRemovalFollowUndoAndRedo) {
  root.Write("first/generativeparameters/D.xml", "<Style><Generate><Fillets>Symbolic</Fillets></Generate></Style>");
  const std::string before = Snapshot(document);
  VYRIView_var styledView;
  VYRIHlrView_var styled;
  {
    VYRTransaction applying(document);
    styledView = AddView();
    VYRIDftView_var(styledView)->CreateGenerativeBehavior(styled);
    styled->SetStyleName("D.xml");
    ASSERT_EQ(Services::ForceStyleEmbed(document, "D.xml"), S_OK);
    applying.Commit();
  }
  // The drawing reads its own copy, whatever becomes of the file.
  root.Write("first/generativeparameters/D.xml", "<Style><Generate><Fillets>None</Fillets></Generate></Style>");
  VYRStdServices::SetStandardPath({Directory("first")});
  const auto fillets = [&] { return VYRIDftGenParamAccess_var(styled)->GetParameter("Generate.Fillets"); };
  const std::string embedded = Snapshot(document);
  {
    // The style goes while its view still exists, and both in one transaction, so a single undo
    // brings back the two together.
    VYRTransaction removing(document);
    ASSERT_EQ(Services::RemoveUnusedEmbed(document, "D.xml", styled), S_OK);
    ASSERT_EQ(VYRDeleteFeature(styledView), S_OK);
    removing.Commit();
  }
  EXPECT_THAT(Embedded(), ElementsAre("B", "E1", "E2"));

  VYRJournal& journal = document->GetJournal();
  ASSERT_EQ(journal.Undo(), S_OK);
  EXPECT_EQ(Snapshot(document), embedded);
  EXPECT_THAT(Embedded(), ElementsAre("D", "B", "E1", "E2"));
  // The file now says "None", so this value can only come from the embedded copy, which the undo
  // restored with its content.
  EXPECT_EQ(fillets(), "Symbolic");
  ASSERT_EQ(journal.Undo(), S_OK);
  EXPECT_EQ(Snapshot(document), before);
  ASSERT_EQ(journal.Redo(), S_OK);
  EXPECT_EQ(Snapshot(document), embedded);
  EXPECT_EQ(fillets(), "Symbolic");
  ASSERT_EQ(journal.Redo(), S_OK);
  EXPECT_THAT(Embedded(), ElementsAre("B", "E1", "E2"));
}

TEST_F(StyleServices, EmbeddingAgainTakesTheNewFileInTheOldPlace) {
  const std::string before = Snapshot(document);
  root.Write("first/generativeparameters/E1.xml", "<Style><Generate><Fillets>None</Fillets></Generate></Style>");
  VYRStdServices::SetStandardPath({Directory("first")});
  {
    VYRTransaction embedding(document);
    ASSERT_EQ(Services::ForceStyleEmbed(document, "E1.xml"), S_OK);
    embedding.Commit();
  }
  // A style that is already embedded keeps its place, where a new one would go to the front. The
  // changed snapshot shows that the content was replaced.
  EXPECT_THAT(Embedded(), ElementsAre("B", "E1", "E2"));
  EXPECT_NE(Snapshot(document), before);
  ASSERT_EQ(document->GetJournal().Undo(), S_OK);
  EXPECT_EQ(Snapshot(document), before);
}

TEST_F(StyleServices, EmbedOnlyAFileOfAStyleFolder) {
  EXPECT_EQ(Services::ForceStyleEmbed(nullptr, "D.xml"), E_INVALIDARG);
  EXPECT_EQ(Services::ForceStyleEmbed(document, "Nowhere.xml"), E_FAIL);
  // From a style folder this path leads to a D.xml that exists, so it is the path that is refused
  // and not a missing file.
  EXPECT_EQ(Services::ForceStyleEmbed(document, "../../first/generativeparameters/D.xml"), E_FAIL);
  EXPECT_EQ(Services::ForceStyleEmbed(document, "D.xml", ".."), E_FAIL);
  EXPECT_THAT(Embedded(), ElementsAre("B", "E1", "E2"));
  EXPECT_EQ(Services::ForceStyleEmbed(document, "D.xml"), S_OK);
  EXPECT_THAT(Embedded(), ElementsAre("D", "B", "E1", "E2"));
}

TEST_F(StyleServices, ReportAMalformedFileAndReadItAsMissing) {
  root.Write("second/generativeparameters/Broken.xml", "<Style><Generate><HiddenLines>Yes</Generate>");
  const VYRIDftGenParamAccess_var broken(AddViewWithStyle("Broken"));
  const VYRIDftGenParamAccess_var missing(AddViewWithStyle("Nowhere"));
  // The second pass checks that a repeated read gives the same result as the first.
  for (int read = 0; read < 2; ++read) {
    unsigned char hidden = 7;
    const HRESULT fromMissing = VYRDftGPSToolbox::GetGPSAttribute("Generate.HiddenLines", hidden, missing, nullptr);
    EXPECT_EQ(VYRDftGPSToolbox::GetGPSAttribute("Generate.HiddenLines", hidden, broken, nullptr), fromMissing);
    EXPECT_TRUE(FAILED(fromMissing));
    // A failed read leaves the caller's value as it was, so a default set beforehand survives.
    EXPECT_EQ(hidden, 7);
  }
  // Once: the file is not read again.
  ExpectLogEntry(VYRLogSeverity::kError, "Cannot read the style file");
  // Listing goes by the file's name, so a style that cannot be read is still offered.
  EXPECT_THAT(Usable(), testing::Contains("Broken"));
}

using ShippedStyle = VYRDrawingTest;

TEST_F(ShippedStyle, GivesANewViewItsOptions) {
  VYRDftGVSToolbox::SetUseGVSSetting(true);
  const VYRIView_var styled = AddView();
  VYRIDftGenParamAccess_var access;
  VYRIDftView_var(styled)->CreateGenerativeBehavior(access);
  // Starts at true, so the false below must have been written: the value of 1 does not come from
  // the view itself.
  bool fromView = true;
  EXPECT_EQ(styled->GetGenerativeSpec()->GetUse3DSpec(&fromView), 1);
  EXPECT_FALSE(fromView);

  int symbol = 0;
  EXPECT_EQ(VYRDftGPSToolbox::GetGPSAttribute("ViewDressup.GeneratedGeometry.3DPoints.Symbol", symbol, access), S_OK);
  EXPECT_EQ(symbol, 1);
}

}  // namespace
