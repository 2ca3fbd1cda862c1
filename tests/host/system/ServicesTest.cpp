/*
 * Tests the services that a session shares: settings, reset, record and replay, environment
 * variables, file search, message catalogs, traces and the list of unknown objects. Much of this
 * state is global to the process, so a test sets what it needs first and then reads it back
 * through the same static functions. Scoped variables and temporary folders supply the
 * surroundings that a search or a catalog depends on.
 */
#include "host/system/VYRIUnknownList.h"
#include "host/system/VYRRecord.h"
#include "host/system/session/VYREnvironment.h"
#include "host/system/session/VYRMsgCatalog.h"
#include "host/system/session/VYRSessionReset.h"
#include "host/system/session/VYRSettingRepository.h"
#include "host/system/session/VYRTrace.h"
#include "tests/support/VYRTest.h"

namespace {

using Services = VYRTest;

TEST_F(Services, ASettingIsReadOnlyAsItsOwnTypeOrWidened) {
  VYRSettingRepository& options = *VYRSettingRepository::GetRepository(kDraftingOptions);
  options.WriteSetting("Count", 3);
  options.WriteSetting("Size", 2.5);

  int value = 7;
  // A real is not narrowed to an integer, and a failed read leaves the caller's variable alone, so
  // value is still 7 after both attempts.
  EXPECT_FALSE(options.ReadSetting("Size", value));
  EXPECT_FALSE(options.ReadSetting("Missing", value));
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(options.ReadSetting("Count", value));
  EXPECT_EQ(value, 3);
  // An integer widens to a real, but not to a string, so the next line gets its preset instead.
  EXPECT_EQ(options.ReadSettingOr("Count", 0.5), 3.0);
  EXPECT_EQ(options.ReadSettingOr("Count", VYRUnicodeString("preset")), "preset");
}

TEST_F(Services, AResetRestoresTheStartOfASession) {
  VYRSettingRepository::GetRepository(kDraftingOptions)->WriteSetting("Count", 3);
  VYRSettingRepository::RemoveRepository(kDraftingSession);
  EXPECT_EQ(VYRSettingRepository::GetRepository(kDraftingSession), nullptr);
  VYRSettingRepository::CreateRepository("Other");
  VYRRecord::SetMode(VYRRecord::Mode::kCapture);
  VYRSetDevelopmentStage(true);

  // Undoes changes in both directions: the removed session repository is back, the added one is
  // gone, and the record and the development stage are off again.
  VYRResetSession();
  EXPECT_EQ(VYRSettingRepository::GetRepository(kDraftingOptions)->ReadSettingOr("Count", 0), 0);
  EXPECT_NE(VYRSettingRepository::GetRepository(kDraftingSession), nullptr);
  EXPECT_EQ(VYRSettingRepository::GetRepository("Other"), nullptr);
  EXPECT_EQ(VYRRecord::GetMain(), nullptr);
  EXPECT_FALSE(VYRDevelopmentStage());
}

TEST_F(Services, AReplaySeesTheLevelsOfItsCapture) {
  VYRRecord::SetMode(VYRRecord::Mode::kCapture);
  VYRRecord::GetMain()->SetSoftwareLevel("names", 1);
  // Changing the mode keeps the levels that were captured; a name that was not captured reads as
  // level 0.
  VYRRecord::SetMode(VYRRecord::Mode::kReplay);
  EXPECT_TRUE(VYRRecord::GetMain()->IsReplaying());
  EXPECT_EQ(VYRRecord::GetMain()->GetRecordedLevel("names"), 1);
  EXPECT_EQ(VYRRecord::GetMain()->GetRecordedLevel("other"), 0);
}

TEST_F(Services, AnEmptyVariableIsStillSet) {
  // Starts the test without the variable, whatever the surrounding environment holds.
  const VYRScopedEnv unset("VYR_TEST", nullptr);
  // Text without an equals sign sets nothing. With one, the name ends at the first sign, so
  // "VYR_TEST=a=b" gives the value "a=b".
  EXPECT_FALSE(VYRPutEnv("VYR_TEST"));
  EXPECT_FALSE(VYRIsEnvSet("VYR_TEST"));
  EXPECT_TRUE(VYRPutEnv("VYR_TEST="));
  EXPECT_TRUE(VYRIsEnvSet("VYR_TEST"));
  VYRPutEnv("VYR_TEST=a=b");
  EXPECT_EQ(VYRGetEnvValue("VYR_TEST"), "a=b");
}

TEST_F(Services, ASearchPathGivesTheFirstFileOfThatName) {
  const VYRTempFolder first, second;
  const std::string both = first.Write("both.bmp", "");
  second.Write("both.bmp", "");
  const std::string wood = second.Write("materials/wood.bmp", "");
  // Mixes both separators and contains an empty entry and a folder that does not exist; the search
  // has to pass over these.
  const std::string path = "/missing;:" + first.Path().string() + ":" + second.Path().string();

  EXPECT_EQ(VYRFindPath("both.bmp", path), both);
  // Backslashes count as separators, and a leading one does not make the name absolute.
  EXPECT_EQ(VYRFindPath("\\materials\\wood.bmp", path), wood);
  // The length is needed because a plain literal would end at the zero: 8 characters, the zero and
  // 4 more make 13.
  const std::string withZero("both.bmp\0.png", 13);
  // Refused are an empty name, a folder, a file that is nowhere, a full path even though its file
  // exists, and a name with a zero inside.
  for (const std::string& name : std::vector<std::string>{"", "materials", "none.bmp", both, withZero}) {
    EXPECT_EQ(VYRFindPath(name, path), "") << name;
  }
}

TEST_F(Services, MessagesComeFromTheUsersCatalogOrTheShippedOne) {
  const VYRTempFolder folder;
  // The line without a key is skipped, the carriage return is dropped, and only the first equals
  // sign divides, so the value is "Cuivre = é".
  folder.Write("VYRPatternTable.txt", "no key\r\nCopper=Cuivre = é\r\n");
  const VYRScopedEnv path("VYRMsgCatalogPath", folder.Path().c_str());

  EXPECT_EQ(VYRMsgCatalog::BuildMessage("VYRPatternTable", "Copper"), u"Cuivre = é");
  // The user's folder has no such catalog, so the shipped one answers. A missing key gives the
  // default, or an empty text if none was passed.
  EXPECT_EQ(VYRMsgCatalog::BuildMessage("DraftCatalogNLS", "Instance"), "Instance");
  EXPECT_EQ(VYRMsgCatalog::BuildMessage("DraftCatalogNLS", "Missing", "default"), "default");
  EXPECT_EQ(VYRMsgCatalog::BuildMessage("Missing", "Instance"), "");
}

TEST_F(Services, ATraceWritesWholeLinesOnceItIsSwitchedOn) {
  const VYRTrace trace("VYR_TEST", "[TEST] ", 2);
  testing::internal::CaptureStderr();
  // Written before the variable is set, so nothing appears; the same trace object writes later, so
  // the switch is not fixed at construction.
  trace.Write("silent");
  const VYRScopedEnv on("VYR_TEST", "1");
  trace.Write("cpu=", 3);
  // Level 2 equals the trace's limit and passes, while 3 is dropped. The text already ends its
  // line, so no second line end is added.
  trace.WriteAtLevel(2, "ended\n");
  trace.WriteAtLevel(3, "too fine");
  // While a capture for this variable is alive, text goes to it without the prefix and no longer
  // to the error stream.
  const VYRTraceCapture capture("VYR_TEST"), other("OTHER");
  trace.Write("captured");

  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[TEST] cpu=3\n[TEST] ended\n");
  EXPECT_EQ(capture.GetText(), "captured\n");
  EXPECT_EQ(other.GetText(), "");
}

TEST_F(Services, AnUnknownListInsertsAndCountsFromZero) {
  const auto item = [] { return VYRBaseUnknown_var(VYRMake<VYRIUnknownListImpl>()); };
  const VYRBaseUnknown_var a = item(), b = item(), c = item();
  const VYRIUnknownList_var list = VYRMake<VYRIUnknownListImpl>(std::vector{b});

  // A position past the end appends, here to a list of one, whereas a negative one is refused.
  // Reading outside the list gives an empty handle.
  EXPECT_EQ(list->Add(9, c), S_OK);
  EXPECT_EQ(list->Add(0, a), S_OK);
  EXPECT_EQ(list->Add(-1, a), E_INVALIDARG);
  EXPECT_EQ(list->Items(), (std::vector{a, b, c}));
  EXPECT_EQ(list->Item(0), a);
  EXPECT_FALSE(list->Item(3));
  EXPECT_FALSE(list->Item(-1));
}

}  // namespace
