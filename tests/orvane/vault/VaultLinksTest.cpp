/*
 * Checks how the links from a drawing to documents in a vault are stored, compared with the
 * session, and handed out when the drawing is saved. The first fixture puts two vault parts into
 * one assembly and shows it in a generated view. Its tests run a store function of the toolbox and
 * then read back the text lists held by the view's links. How the assembly is entered in the vault
 * selects between assembly paths and document links, so tests enter it again to change the mode.
 * The second fixture adds an integration object attached to the drawing document, and follows
 * acceptance, preparation for the save and the resulting context.
 */
#include <gmock/gmock.h>

#include <functional>

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/features/VYRDocument.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/vault/VYRPrdServices.h"
#include "host/solid/vault/VYRVault.h"
#include "host/system/VYRFaultPoint.h"
#include "host/system/VYRRegistration.h"
#include "host/system/session/VYRSysLog.h"
#include "host/system/session/VYRTrace.h"
#include "orvane/vault/VYRDftGenZRKToolbox.h"
#include "orvane/vault/VYRDrwPDMDocumentIntegrationAdpt.h"
#include "tests/support/Annotations.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Solids.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Keys = VYRKeySetDraftCatalog;
using Toolbox = VYRDftGenZRKToolbox;

// The month, day, minute and second that are below ten show how a stamp is written as text:
// without leading zeros, as "2009.3.7.14.5.9".
constexpr VYRTime kSaved{2009, 3, 7, 14, 5, 9};

// Creates a new part on every call, so two calls give two documents and not two instances of one.
// The fixed stamp lets tests compare stored time stamps with a known value.
VYRIProduct_var AddVaultPart(const VYRIProduct_var& father) {
  const VYRIPrtPart_var part = VYRCreatePart(Shaft(5, 10).Build());
  VYRVault::Enter(part, {.timeStamp = kSaved});
  return father->AddInstance("Shaft", part);
}

// Entered without a time stamp, unlike the parts. A run that stores document links therefore has
// stamps for the parts alone.
VYRIProduct_var CreateVaultAssembly() {
  VYRIProduct_var assembly = VYRCreateAssembly();
  VYRVault::Enter(assembly);
  return assembly;
}

// Builds the expected text from a freshly computed path, so the tests compare which instances were
// stored and in what order without spelling out a path.
VYRUnicodeString PathOf(const VYRIProduct_var& product) {
  const VYRIPDMARPath_var path = VYRCreateARPath();
  path->ComputePath(product);
  return VYRDfsNorvelToolbox::BuildStringFromSequence(path->GetSequence());
}

class VaultLinks : public VYRDrawingTest {
 protected:
  // Reads the attribute again on each call, so the result reflects the last store run, including
  // one that was cut short by an exception.
  VYRListValVYRUnicodeString Stored(VYRAttrKey key) const {
    return VYRISpecAttrAccess_var(seen.links)->GetStrings(key);
  }
  VYRListValVYRUnicodeString StoredPaths() const { return Stored(Keys::GetKeyDrwGenViewLinksZRKARPathLinks()); }
  // The same failure list goes into every run. It stays null until a run has something to put in
  // it, and a test may fill it beforehand.
  HRESULT StorePaths() { return Toolbox::StoreAssemblyLinks(seen.hlr, failures); }
  bool SessionMatches() const { return Toolbox::CompareSessionAndPDMContext(document, seen.links); }

  const VYRIProduct_var assembly = CreateVaultAssembly();
  const VYRIProduct_var first = AddVaultPart(assembly);
  const VYRIProduct_var second = AddVaultPart(assembly);
  // Members are initialised in the order they are declared, so the view is made from an assembly
  // that already holds both parts. Moving this above them would change what the view shows.
  const GeneratedView seen{view, assembly, kTopView};
  VYRIUnknownList_var failures;
};

TEST_F(VaultLinks, StoresOnePathForEachLoadedInstanceAndNoticesANewOne) {
  const VYRIProductInSession_var third = AddVaultPart(assembly);
  // An unloaded instance is left out of the stored paths, so two paths are expected from three
  // instances.
  third->SetShapeLoaded(false);
  EXPECT_EQ(StorePaths(), S_OK);
  // The second run must replace the list of the first. If it appended, four paths would be found
  // below.
  EXPECT_EQ(StorePaths(), S_OK);
  EXPECT_THAT(StoredPaths(), ElementsAre(PathOf(first), PathOf(second)));
  EXPECT_FALSE(failures);
  EXPECT_TRUE(SessionMatches());

  // Now three instances are loaded against two stored paths, which is what makes the comparison
  // fail.
  third->SetShapeLoaded(true);
  const VYRTraceCapture trace("GEN_ZRK_LNK");
  EXPECT_FALSE(SessionMatches());
  EXPECT_THAT(trace.GetText(), IsEmpty());
  // The result is the same in both stages. Only the trace differs: the session count of 3 is
  // written once the development stage is on.
  VYRSetDevelopmentStage(true);
  EXPECT_FALSE(SessionMatches());
  EXPECT_THAT(trace.GetText(), testing::HasSubstr("Session # 3"));
}

TEST_F(VaultLinks, EachRunLeavesJustItsOwnPathsWhetherTheAssemblyGrewOrShrank) {
  EXPECT_EQ(StorePaths(), S_OK);
  const VYRIProduct_var third = AddVaultPart(assembly);
  EXPECT_EQ(StorePaths(), S_OK);
  EXPECT_THAT(StoredPaths(), ElementsAre(PathOf(first), PathOf(second), PathOf(third)));

  // The instance that drops out heads the list. A run that merely cut the list to its new length
  // would leave the first path in place and lose the third.
  VYRIProductInSession_var(first)->SetShapeLoaded(false);
  EXPECT_EQ(StorePaths(), S_OK);
  EXPECT_THAT(StoredPaths(), ElementsAre(PathOf(second), PathOf(third)));
  EXPECT_TRUE(SessionMatches());
}

// Each round first stores three paths, then raises at a later change of a run that should store
// two. Whatever is left must be the beginning of the new list: nothing, the second path, or the
// second and third. The path of the first instance may not survive.
TEST_F(VaultLinks, ARunThatRaisesKeepsNoPathOfTheRunBefore) {
  const VYRIProduct_var third = AddVaultPart(assembly);
  const std::vector<VYRUnicodeString> run{PathOf(second), PathOf(third)};
  for (int failing = 1; failing <= 4; ++failing) {
    VYRIProductInSession_var(first)->SetShapeLoaded(true);
    StorePaths();
    VYRIProductInSession_var(first)->SetShapeLoaded(false);
    VYRFaultPoint::Arm(failing);
    try {
      StorePaths();
    } catch (const VYRError&) {
    }
    // The count returned by the fault point tells whether the armed change was reached. If it
    // stayed below the armed number, the run finished and must have stored both paths.
    const bool raised = VYRFaultPoint::Disarm() >= failing;
    const VYRListValVYRUnicodeString stored = StoredPaths();
    // This has to stop the test, because the comparison below reads as many elements from the
    // expected paths as were stored. With three stored paths it would read past the end of the two
    // expected ones.
    ASSERT_LE(stored.Size(), 2) << failing;
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), run.begin())) << failing;
    if (!raised) {
      EXPECT_EQ(stored.Size(), 2) << failing;
    }
  }
}

TEST_F(VaultLinks, ARunThatRaisesWhileItDropsTheDocumentsOfTheViewKeepsNoPathOfTheRunBefore) {
  for (int failing = 1; failing <= 2; ++failing) {
    // Brings the view into a state with both kinds of lists: paths from the first mode, documents
    // from the second. The last call returns to the first mode, in which the next path run has
    // documents to drop.
    VYRVault::Enter(assembly);
    EXPECT_EQ(StorePaths(), S_OK);
    VYRVault::Enter(assembly, {.persistency = VYRPersistency::kExposedBlackBox});
    EXPECT_EQ(Toolbox::StoreDocLinks(seen.hlr), S_OK);
    VYRVault::Enter(assembly);
    // Storing document links leaves the paths alone, so there is something for the failing run to
    // remove.
    ASSERT_EQ(StoredPaths().Size(), 2) << failing;

    // The documents and their time stamps go first, one change each.
    VYRFaultPoint::Arm(failing);
    EXPECT_THROW(StorePaths(), VYRError) << failing;
    VYRFaultPoint::Disarm();
    // The exception comes while the documents are being dropped, before any new path is written,
    // and still the old paths must be gone.
    EXPECT_THAT(StoredPaths(), ElementsAre()) << failing;
  }
}

TEST_F(VaultLinks, OnlyVaultPartsThatDrawingsShowCountInTheSession) {
  // Fixes the stored count at two. The three parts added afterwards are each excluded for another
  // reason: one is not in the vault, one is not represented in drawings, and one has its
  // references exposed. The session count therefore stays at two as well.
  StorePaths();
  assembly->AddInstance("Local", VYRCreatePart(Shaft(5, 10).Build()));
  VYRIProdDraftingProperties_var(AddVaultPart(assembly))->SetRepresentedInDrawings(false);
  VYRPDMLogServices::SetAllReferencesExposed(AddVaultPart(assembly), true);
  EXPECT_TRUE(SessionMatches());
}

// With no path stored, the number of entries in the document's context is compared with the two
// loaded instances. A document without a context also counts as matching, 2 matches, and 3 does
// not.
TEST_F(VaultLinks, WithoutStoredPathsTheContextOfTheDocumentIsCompared) {
  EXPECT_TRUE(SessionMatches());
  VYRVault::Enter(document, {.contextCount = 2});
  EXPECT_TRUE(SessionMatches());
  VYRVault::Enter(document, {.contextCount = 3});
  EXPECT_FALSE(SessionMatches());
}

TEST_F(VaultLinks, TheLeavesOfABlackBoxShareThePathOfTheProductAboveIt) {
  const VYRIProduct_var group = assembly->AddInstance("Group");
  const VYRIProduct_var box = group->AddInstance("Box");
  // The box and both of its leaves are exposed, so the nearest product that can have a path is the
  // group. Two leaves then lead to a single stored path.
  for (const VYRIProduct_var& exposed : {box, AddVaultPart(box), AddVaultPart(box)}) {
    VYRPDMLogServices::SetAllReferencesExposed(exposed, true);
  }
  // Once links are set, only the linked products are followed. That is why the path of the first
  // instance is missing from the result.
  seen.links->AddLink(group);
  seen.links->AddLink(second);
  EXPECT_EQ(StorePaths(), S_OK);
  EXPECT_THAT(StoredPaths(), ElementsAre(PathOf(group), PathOf(second)));

  // With the group and the assembly exposed too, no product is left to stand in for the leaves.
  // The run fails but still stores the path of the second part, which is not exposed itself.
  VYRPDMLogServices::SetAllReferencesExposed(group, true);
  VYRPDMLogServices::SetAllReferencesExposed(assembly, true);
  EXPECT_EQ(StorePaths(), E_FAIL) << "nothing is above the black box any more";
  EXPECT_THAT(StoredPaths(), ElementsAre(PathOf(second)));
  EXPECT_FALSE(failures);
}

TEST_F(VaultLinks, AnInstanceWithoutAPathFailsTheRunButIsNotListed) {
  seen.links->AddLink(first);
  const VYRIProduct_var outsideTheVault = AddVaultPart(VYRCreateAssembly());
  // Written between the two other links, so the one without a path comes in the middle. The run
  // must carry on past it to store the second part, and report the failure at the end.
  VYRISpecAttrAccess_var(seen.links)->SetSpecObject(Keys::GetKeyDrwGenViewLinksPositiveLinks(), outsideTheVault);
  seen.links->AddLink(second);
  VYRSetDevelopmentStage(true);
  const VYRTraceCapture trace("GEN_ZRK_LNK");
  EXPECT_EQ(StorePaths(), E_FAIL);
  EXPECT_THAT(StoredPaths(), ElementsAre(PathOf(first), PathOf(second)));
  // The failure list holds paths that were computed but could not be stored. Here there is no path
  // to list, so it stays null.
  EXPECT_FALSE(failures);
  EXPECT_THAT(trace.GetText(), testing::HasSubstr("ARPath Computation failure"));
}

TEST_F(VaultLinks, PathsThatCannotBeStoredGoToTheFrontOfTheFailures) {
  const auto pathsOf = [](const VYRIUnknownList_var& list) {
    std::vector<VYRUnicodeString> texts;
    for (const VYRIPDMARPath_var& path : VYRQueryAll<VYRIPDMARPath>(list->Items())) {
      texts.push_back(VYRDfsNorvelToolbox::BuildStringFromSequence(path->GetSequence()));
    }
    return texts;
  };
  // Without its attribute the list of paths has nowhere to go, although every path can still be
  // computed.
  ASSERT_EQ(VYRISpecObject_var(seen.links)->RemoveAttribute(Keys::GetKeyDrwGenViewLinksZRKARPathLinks()), S_OK);

  EXPECT_EQ(StorePaths(), E_FAIL);
  ASSERT_TRUE(failures);
  EXPECT_THAT(pathsOf(failures), ElementsAre(PathOf(first), PathOf(second)));

  const VYRIPDMARPath_var earlier = VYRCreateARPath();
  earlier->ComputePath(assembly);
  failures = VYRMake<VYRIUnknownListImpl>(std::array{earlier});
  // Keeps a second handle on the list so the test can tell that the run adds to the caller's list
  // and does not put another in its place.
  const VYRIUnknownList_var given = failures;
  EXPECT_EQ(StorePaths(), E_FAIL);
  EXPECT_EQ(failures, given);
  // The new paths go in front as a block in their own order, ahead of the entry that was there
  // before.
  EXPECT_THAT(pathsOf(failures), ElementsAre(PathOf(first), PathOf(second), PathOf(assembly)));
}

TEST_F(VaultLinks, EachModeStoresOnlyItsOwnLists) {
  StorePaths();
  // The assembly is still in path mode, so the document run refuses. After the change of
  // persistency below it is the path run that refuses.
  EXPECT_EQ(Toolbox::StoreDocLinks(seen.hlr), E_FAIL);

  // The assembly has no time stamp, so only its parts are stored.
  VYRVault::Enter(assembly, {.persistency = VYRPersistency::kExposedBlackBox});
  EXPECT_EQ(StorePaths(), E_FAIL);
  EXPECT_EQ(Toolbox::StoreDocLinks(seen.hlr), S_OK);
  EXPECT_EQ(Toolbox::StoreDocLinks(seen.hlr), S_OK);
  // These are the paths of the very first run. Neither the refused path run nor the two document
  // runs touched them.
  EXPECT_EQ(StoredPaths().Size(), 2);
  EXPECT_THAT(Stored(Keys::GetKeyDrwGenViewLinksZRKDocTS()), ElementsAre("2009.3.7.14.5.9", "2009.3.7.14.5.9"));
  const VYROctetSequence firstPart = VYRGetDocIdOctets(VYRGetDocumentOf(seen.part)->GetDocId());
  // The order of the links follows the parts. Only the first is compared in full, the second just
  // has to exist.
  EXPECT_THAT(Stored(Keys::GetKeyDrwGenViewLinksZRKDocLinks()),
              ElementsAre(VYRDfsNorvelToolbox::BuildStringFromSequence(firstPart), testing::_));

  VYRVault::Enter(assembly, {.persistency = VYRPersistency::kFile});
  // Neither mode applies to an assembly kept as a file.
  EXPECT_EQ(Toolbox::GetZRKMode(seen.links), ZRKMode::kNone);
  VYRVault::Enter(assembly);
  // Back in path mode, a successful run empties the document lists.
  StorePaths();
  EXPECT_THAT(Stored(Keys::GetKeyDrwGenViewLinksZRKDocTS()), ElementsAre());
}

TEST_F(VaultLinks, RefusesWhatIsMissingOrEmpty) {
  EXPECT_EQ(Toolbox::StoreAssemblyLinks(nullptr, failures), E_INVALIDARG);
  EXPECT_EQ(Toolbox::StoreDocLinks(nullptr), E_INVALIDARG);
  EXPECT_EQ(Toolbox::StoreDocID(seen.links, ""), E_FAIL);
  // The path was created but never computed for a product, so it has no content to store.
  EXPECT_EQ(Toolbox::StoreZRKLink(seen.links, VYRCreateARPath()), E_FAIL);
  EXPECT_EQ(Toolbox::GetProductTimeStamp(nullptr, 0, 0, false), 0);
}

TEST_F(VaultLinks, TheVersionSelectsTheOptionsOfAStamp) {
  // Pairs a version with the stamp request expected for a product in the vault and for one that
  // exists only in the session, because the two change at different versions.
  struct Case {
    int version;
    VYRStampRequest inVault;
    VYRStampRequest inSession;
  };
  const VYRIProduct_var local = VYRCreateAssembly();
  // Follow the third and fourth numbers. Both requests change at 5016003. At 5018002 only the
  // session request changes, its last number going from 0 to 1. At 5020004 only the vault request
  // moves its third number from 1 to 2, and the session request follows at 5021001.
  for (const Case& expected :
       {Case{5016002, {true, 0, 0, 0}, {false, 1, 0, 0}}, Case{5016003, {true, 0, 1, 1}, {false, 1, 1, 0}},
        Case{5018002, {true, 0, 1, 1}, {false, 1, 1, 1}}, Case{5020004, {true, 0, 2, 1}, {false, 1, 1, 1}},
        Case{5021001, {true, 0, 2, 1}, {false, 1, 2, 1}}}) {
    Toolbox::GetProductTimeStamp(assembly, 1, expected.version, true);
    EXPECT_EQ(VYRGetLastStampRequest(), expected.inVault) << expected.version;
    Toolbox::GetProductTimeStamp(local, 1, expected.version, true);
    EXPECT_EQ(VYRGetLastStampRequest(), expected.inSession) << expected.version;
  }
  // The version is the highest of the table, yet the request falls back to zeros before its last
  // number. The other arguments decide as well as the version.
  Toolbox::GetProductTimeStamp(local, 2, 5021001, false);
  EXPECT_EQ(VYRGetLastStampRequest(), (VYRStampRequest{false, 0, 0, 1}));
}

TEST_F(VaultLinks, AStampIsTracedOnlyInADevelopmentStage) {
  const VYRTraceCapture trace("DRW_GEN_UPDATE_STATUS");
  Toolbox::GetProductTimeStamp(assembly, 0, 0, false);
  EXPECT_EQ(trace.GetText(), "");
  VYRSetDevelopmentStage(true);
  const std::int32_t stamp = Toolbox::GetProductTimeStamp(assembly, 0, 0, false);
  EXPECT_THAT(trace.GetText(), testing::HasSubstr("() = " + std::to_string(stamp)));
}

// Two conditions must hold before an instance is loaded: it is in visualisation mode and the cache
// is on. With the cache off, the same call leaves the mode as it was.
TEST_F(VaultLinks, AStampLoadsWhatIsOnlyVisualisedFromTheCache) {
  const VYRIProductContext_var instance = first;
  instance->SetWorkMode(VYRWorkMode::kVisuMode, false);
  Toolbox::GetProductTimeStamp(assembly, 0, 0, false);
  EXPECT_EQ(instance->GetWorkMode(), VYRWorkMode::kVisuMode);

  VYRPrdSettings::SetCacheOn(true);
  Toolbox::GetProductTimeStamp(assembly, 0, 0, false);
  EXPECT_EQ(instance->GetWorkMode(), VYRWorkMode::kProdMode);
  // One bracket was opened over both calls, and it is closed again by the time the stamp is
  // returned.
  EXPECT_EQ(VYRZRKCacheServices::GetBracketCount(), 1);
  EXPECT_FALSE(VYRZRKCacheServices::IsInBracket());
}

TEST_F(VaultLinks, AVariableSwitchesPathsAndLoadingOff) {
  // The variable applies to a child process, so the other tests run without it. Cache and work
  // mode are set up as in the loading case above, so it is the variable that keeps the instance in
  // visualisation mode.
  RunInChildProcess("DRW_NO_ARIMPACT_GRAPH", "1", [this] {
    VYRPrdSettings::SetCacheOn(true);
    VYRIProductContext_var(first)->SetWorkMode(VYRWorkMode::kVisuMode, false);
    Toolbox::GetProductTimeStamp(assembly, 0, 0, false);
    EXPECT_EQ(VYRIProductContext_var(first)->GetWorkMode(), VYRWorkMode::kVisuMode);
    EXPECT_EQ(StorePaths(), E_NOTIMPL);
  });
}

TEST_F(VaultLinks, ATextPointsToTheOtherDocumentsThatItTakesParametersFrom) {
  const VYRDocument_var partDocument = VYRGetDocumentOf(seen.part);
  const VYRIDrwText_var text = AddText(view, {0, 0});
  // Three parameters come from two documents. The drawing's own is not counted and the part
  // document counts once, which leaves one pointed document.
  for (const VYRIContainer_var& home :
       {container, partDocument->GetRootContainer(), partDocument->GetRootContainer()}) {
    ASSERT_EQ(text->LinkParameter(1, VYRICkeParmFactory_var(home)->CreateString("Material", "Steel")), S_OK);
  }

  const VYRIPDMDocumentIntegration1_var integration = text;
  int count = 0;
  VYRUnicodeString type;
  VYRIDocId_var id;
  VYRTime time;
  EXPECT_EQ(integration->GetPointedDocumentCount(count), S_OK);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(integration->GetPointedDocId(0, type, id), S_OK);
  EXPECT_EQ(id, partDocument->GetDocId());
  // The handle still holds the id of the call before. A caller has to pass an empty one for each
  // question.
  EXPECT_EQ(integration->GetPointedDocId(0, type, id), E_FAIL) << "the output is not empty";
  EXPECT_EQ(integration->GetPointedDocTimeStamp(0, time), S_OK);
  EXPECT_EQ(time, kSaved);
  EXPECT_EQ(integration->GetPointedDocTimeStamp(1, time), E_INVALIDARG);
  EXPECT_EQ(integration->InitDataBeforeSaveOperation(), E_NOTIMPL);
}

TEST_F(VaultLinks, ADrawingOrATextAnswersNotImplementedToWhatItDoesNotServe) {
  using Integration = VYRIPDMDocumentIntegration1;
  using Question = std::function<HRESULT(Integration&)>;
  int count = 0;
  VYRUnicodeString type;
  const Question arPathCount = [&](Integration& of) { return of.GetARPathCount(count); };
  const Question arPath = [&](Integration& of) {
    VYRIPDMARPath_var path;
    return of.GetARPath(0, type, path);
  };
  const Question documentCount = [&](Integration& of) { return of.GetPointedDocumentCount(count); };
  const Question document = [&](Integration& of) {
    VYRDocument_var pointed;
    return of.GetPointedDocument(0, type, pointed);
  };
  const Question documentId = [&](Integration& of) {
    VYRIDocId_var id;
    return of.GetPointedDocId(0, type, id);
  };
  const Question timeStamp = [&](Integration& of) {
    VYRTime time;
    return of.GetPointedDocTimeStamp(0, time);
  };
  const Question objectCount = [&](Integration& of) { return of.GetPointedNorvelObjectCount(count); };
  const Question object = [&](Integration& of) {
    VYRIPDMPointedObject_var pointed;
    return of.GetPointedNorvelObject(0, type, pointed);
  };
  const Question accept = [](Integration& of) { return of.AcceptPersistencyIntoPDM(""); };
  const Question prepare = [](Integration& of) { return of.InitDataBeforeSaveOperation(); };

  const auto adapter = VYRMake<VYRDrwPDMDocumentIntegrationAdpt>();
  for (const Question& question :
       {arPathCount, arPath, documentCount, document, documentId, timeStamp, objectCount, object}) {
    EXPECT_EQ(question(*adapter), E_NOTIMPL);
  }
  const VYRIPDMDocumentIntegration1_var text = AddText(view, {0, 0});
  // The document count, the document id and the time stamp are left out because a text does answer
  // those.
  for (const Question& question : {accept, prepare, arPathCount, arPath, document, objectCount, object})
    EXPECT_EQ(question(*text), E_NOTIMPL);
  // All questions write to the same two variables, so checking them once at the end shows that no
  // refused call changed its output.
  EXPECT_EQ(count, 0);
  EXPECT_EQ(type, "");
}

// What an application derives from the adapter.
class DrawingIntegration : public VYRDrwPDMDocumentIntegrationAdpt {
 public:
  // Both members receive the same list, so one index runs over paths and document ids alike. An
  // entry of the other kind is found at a valid index but cannot be returned.
  void Offer(const VYRListValVYRBaseUnknown_var& links) {
    arPaths_ = pointedDocuments_ = VYRMake<VYRIUnknownListImpl>(links);
  }
  // The base class answers that this is not implemented. Forwarding to its lookup by position is
  // what makes the offered paths visible to callers.
  HRESULT GetARPath(int index, VYRUnicodeString& linkType, VYRIPDMARPath_var& path) override {
    return GetARPathAtPos(index, linkType, path);
  }
  HRESULT GetPointedDocId(int index, VYRUnicodeString& linkType, VYRIDocId_var& document) override {
    return GetPointedDocIdAtPos(index, linkType, document);
  }
};

// Constructed before the tests run, so that a drawing document can then be converted to this
// integration.
const VYRRegistration<DrawingIntegration, VYRIPDMDocumentIntegration1> registration{VYRClassKind::kDataExtension,
                                                                                    kDrawingDocumentType};

class VaultSave : public VaultLinks {
 protected:
  // An empty optional means that no context was created, which differs from a context that lists
  // no instance. The tests below rely on telling the two apart.
  std::optional<VYRListValVYRBaseUnknown_var> Context() const {
    return VYRIPDMContextFactory_var(document)->GetContext();
  }

  const VYRHandle<DrawingIntegration> integration = document;
};

TEST_F(VaultSave, TheContextIsTheLoadedInstancesThatAllViewsShow) {
  const GeneratedView front(AddView(AddSheet()), assembly, kFrontView);
  const GeneratedView ofPart(AddView(), seen.part, kFrontView);
  const VYRIProduct_var box = assembly->AddInstance("Box");
  VYRPDMLogServices::SetAllReferencesExposed(AddVaultPart(box), true);
  EXPECT_EQ(integration->InitDataBeforeSaveOperation(), S_OK);
  // Two views show the assembly, but each instance is listed once. The exposed part is represented
  // by the box above it, and the view of the single part adds nothing.
  EXPECT_THAT(Context().value(), ElementsAre(first, second, box));
}

TEST_F(VaultSave, ViewsOfOtherProductsAreRefused) {
  const GeneratedView front(AddView(), assembly, kFrontView);
  seen.links->AddLink(first);
  seen.links->AddLink(second);
  front.links->AddLink(second);
  // One view links both instances and the other only the second, so the preparation fails and
  // creates no context.
  EXPECT_EQ(integration->InitDataBeforeSaveOperation(), E_FAIL);
  EXPECT_FALSE(Context());
  // The two views now link the same instances in opposite order, which is accepted.
  front.links->AddLink(first);
  EXPECT_EQ(integration->AcceptPersistencyIntoPDM(""), S_OK);

  const VYRIProduct_var other = CreateVaultAssembly();
  seen.links->SetSource(assembly);
  front.links->SetSource(other);
  EXPECT_EQ(integration->AcceptPersistencyIntoPDM(""), E_FAIL);
  EXPECT_EQ(integration->InitDataBeforeSaveOperation(), S_OK) << "the acceptance has run, and is not asked again";
  // Two different sources are accepted once the second one is a black box.
  VYRVault::Enter(other, {.persistency = VYRPersistency::kBlackBox});
  EXPECT_EQ(integration->AcceptPersistencyIntoPDM(""), S_OK);
}

TEST_F(VaultSave, OnlyViewsThatLostTheirSourceGoWithoutAContext) {
  seen.links->SetSource(nullptr);
  EXPECT_EQ(integration->InitDataBeforeSaveOperation(), S_OK);
  EXPECT_FALSE(Context());

  const VYRTestDrawing plain;
  EXPECT_EQ(VYRIPDMDocumentIntegration1_var(plain.document)->InitDataBeforeSaveOperation(), S_OK);
  // A drawing without generated views does get a context, though an empty one. Views that have all
  // lost their source give none at all.
  EXPECT_THAT(VYRIPDMContextFactory_var(plain.document)->GetContext().value(), ElementsAre());
  // This integration was made on its own and extends no document, so there is nothing it could
  // accept.
  EXPECT_EQ(VYRMake<DrawingIntegration>()->AcceptPersistencyIntoPDM(""), E_FAIL);
}

TEST_F(VaultSave, OfferedLinksLastUntilTheSave) {
  integration->Offer({VYRCreateARPath(), document->GetDocId()});
  VYRUnicodeString type;
  VYRIPDMARPath_var path;
  VYRIDocId_var id;
  EXPECT_EQ(integration->GetARPath(-1, type, path), E_INVALIDARG);
  // Two links were offered, so 0 and 1 are the valid positions. Position 1 is in range but holds a
  // document id, which is why the next call fails differently and leaves the link type empty.
  EXPECT_EQ(integration->GetARPath(2, type, path), E_INVALIDARG);
  EXPECT_EQ(integration->GetARPath(1, type, path), E_FAIL);
  EXPECT_EQ(type, "");
  EXPECT_EQ(integration->GetARPath(0, type, path), S_OK);
  EXPECT_EQ(integration->GetPointedDocId(1, type, id), S_OK);
  EXPECT_EQ(id, document->GetDocId());
  EXPECT_EQ(type, "VYRDrwZRKLink");

  integration->InitDataBeforeSaveOperation();
  EXPECT_EQ(integration->GetARPath(0, type, path), E_FAIL);
  EXPECT_EQ(integration->GetPointedDocId(1, type, id), E_FAIL);
}

}  // namespace
