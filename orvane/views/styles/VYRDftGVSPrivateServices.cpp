/*
 * Gathers style names from two sources, the entries embedded in a document and the style files of
 * the standard folders, and merges them into one list. GetUsableStyles filters that list by the
 * drawing's standard, then sorts it and puts the preferred style first. The methods that remove
 * entries first ask VYRDftGVSToolbox which views use a style, and delete only when that query
 * succeeds. No list is cached: embedded entries are read from the document's standard manager and
 * the preferred name from the drafting session at each call.
 */
#include "orvane/views/styles/VYRDftGVSPrivateServices.h"

#include <algorithm>
#include <filesystem>

#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDftStandard.h"
#include "host/drawing/standard/StyleFiles.h"
#include "host/features/VYRDocument.h"
#include "host/system/session/VYREnvironment.h"
#include "host/system/session/VYRSettingRepository.h"
#include "host/system/session/VYRSysLog.h"
#include "host/ui/VYRFrmEditor.h"
#include "orvane/support/VYRAssert.h"
#include "orvane/support/VYRDrwTraces.h"

namespace {

using Services = VYRDftGVSPrivateServices;
using Styles = VYRListValVYRUnicodeString;

// The variable is read at the first call and the answer is kept for the life of the process, so
// setting it later has no effect.
bool KeepsExtension() {
  static const bool isSet = VYRIsEnvSet("GPSQRTT5");
  return isSet;
}

// When this is set, GetUsableStyles neither sorts nor looks for the preferred style, and the list
// keeps the order in which GatherStyles built it.
bool KeepsGatheringOrder() {
  static const bool isSet = VYRIsEnvSet("KMB_QRT_IN");
  return isSet;
}

std::vector<std::filesystem::path> GetGPSPath() {
  std::vector<std::filesystem::path> folders;
  for (const VYRUnicodeString& directory : VYRStdServices::GetStandardPath()) {
    // An empty directory would give a path that starts at the root, so it is skipped.
    if (!directory.IsEmpty()) folders.emplace_back((directory + "/" + kGenerativeStyleFolder).ConvertToChar());
  }
  return folders;
}

// In alphabetical order, since that of the file system does not repeat. None for a folder that cannot be read.
Styles GetGVSInDir(const std::filesystem::path& folder) {
  Styles styles;
  std::error_code error;
  // The overloads with an error code do not throw: a folder that cannot be opened gives the end
  // iterator at once, and a failing increment ends the loop with the names read so far.
  for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    const VYRUnicodeString name = entry->path().filename().string();
    if (name.EndsWith(kStyleExtension)) styles.Append(KeepsExtension() ? name : StripStyleExtension(name));
  }
  std::ranges::sort(styles);
  return styles;
}

// None when the standard allows all.
std::vector<VYRUnicodeString> RetrieveAllowedStyle(const KORVADrawingDocument_var& document) {
  // Any link may be null, from the document to its standard. The list then stays empty, which
  // GatherStyles takes as no restriction.
  const VYRIDftElementWithStandard_var drawing = document ? document->GetDrawingRoot() : nullptr;
  const VYRIDftStandard_var standard = drawing ? drawing->GetStandard() : nullptr;
  std::vector<VYRUnicodeString> allowed;
  if (standard) standard->GetStrings("General.AllowedStyles", allowed);
  return allowed;
}

Styles GatherStyles(const VYRDocument_var& document) {
  Styles present;
  Styles inFolders;
  // A failure here, as for a document without embedded styles, leaves the list empty, and the
  // styles of the folders still count.
  Services::GetEmbeddedStylesList(document, present);
  Services::GetGVSListRTV(inFolders);
  present.AppendAll(inFolders);

  const std::vector<VYRUnicodeString> allowed = RetrieveAllowedStyle(document);
  if (allowed.empty()) {
    present.RemoveDuplicates();
    return present;
  }
  // A style that is both embedded and in a folder comes twice here.
  Styles styles;
  // The outer loop runs over the allowed names, so the result follows their order: with B, A
  // allowed and A, B, C present it is B, A. An allowed name that is not present is dropped.
  for (const VYRUnicodeString& name : allowed) {
    for (const VYRUnicodeString& style : present) {
      if (style == name) styles.Append(style);
    }
  }
  return styles;
}

void MovePreferredToFront(Styles& styles) {
  VYRUnicodeString fileName;
  Services::ReadGVSPreference("GVSName", fileName);
  // With the extension ".xml", "ISO.xml" has 7 characters and leaves 3, so "ISO" is sought. A
  // missing preference leaves the name empty, which gives -4 and ends the method.
  const int length = fileName.GetLengthInChar() - static_cast<int>(kStyleExtension.size());
  if (length < 0) return;
  const VYRUnicodeString preferred = fileName.SubString(0, length);
  // The partition is stable, so the other styles stay sorted behind the preferred one. Nothing
  // moves when the preferred style is not in the list.
  std::stable_partition(styles.begin(), styles.end(),
                        [&preferred](const VYRUnicodeString& style) { return style == preferred; });
}

void RemoveEmbedded(VYRIStandardManager& manager, const VYRUnicodeString& style) {
  manager.RemoveEmbedded(EmbeddedEntryName(kGenerativeStyleFolder, style));
}

}  // namespace

HRESULT VYRDftGVSPrivateServices::GetUsableStyles(Styles& styles, const VYRDocument_var& document) {
  const VYRFrmEditor_var editor = VYRFrmEditor::GetCurrentEditor();
  // A given document wins. With neither a document nor an editor the null passes through, the list
  // comes out empty and the answer is E_FAIL.
  const VYRDocument_var drawing = document || !editor ? document : editor->GetDocument();
  styles = drawing ? GatherStyles(drawing) : Styles();
  if (!KeepsGatheringOrder()) {
    std::ranges::sort(styles);
    MovePreferredToFront(styles);
  }
  return styles.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT VYRDftGVSPrivateServices::GetGVSListRTV(Styles& styles) {
  styles.RemoveAll();
  for (const std::filesystem::path& folder : GetGPSPath()) styles.AppendAll(GetGVSInDir(folder));
  styles.RemoveDuplicates();
  return S_OK;
}

HRESULT VYRDftGVSPrivateServices::GetEmbeddedStylesList(const VYRDocument_var& document, Styles& styles,
                                                        const VYRUnicodeString& folder) {
  if (!document) return E_INVALIDARG;
  styles.RemoveAll();
  const VYRIStandardManager_var manager(document);
  if (!manager) return E_FAIL;

  std::vector<VYRUnicodeString> entries = manager->ListEmbedded();
  std::ranges::reverse(entries);
  for (const VYRUnicodeString& entry : entries) {
    if (!entry.Contains(folder)) continue;
    // An entry is read as the folder, one separator and the style, so the name starts one past the
    // folder's length.
    styles.Append(entry.SubString(folder.GetLengthInChar() + 1, entry.GetLengthInChar()));
    // The list counts from one, so its size is the index of the name just appended.
    if (VYRDevelopmentStage()) GetGenStyleTrace().Write(styles[styles.Size()]);
  }
  return styles.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT VYRDftGVSPrivateServices::ForceStyleEmbed(const VYRDocument_var& document, const VYRUnicodeString& fileName,
                                                  const VYRUnicodeString& folder) {
  if (!document) return E_INVALIDARG;
  const VYRIStandardManager_var manager(document);
  return manager && SUCCEEDED(manager->Embed(folder, fileName)) ? S_OK : E_FAIL;
}

HRESULT VYRDftGVSPrivateServices::CleanEmbedDrawing(const VYRDocument_var& document) {
  if (!document) return E_INVALIDARG;
  Styles styles;
  GetEmbeddedStylesList(document, styles);
  for (const VYRUnicodeString& style : styles) {
    VYRListValVYRISpecObject_var users;
    // A failed query does not pass for an unused style. The manager below cannot be null, since
    // GetEmbeddedStylesList yields names only when the document has one.
    if (SUCCEEDED(VYRDftGVSToolbox::GetViewsFromStyle(document, style, users)) && users.IsEmpty()) {
      RemoveEmbedded(*VYRIStandardManager_var(document), style);
    }
  }
  return S_OK;
}

HRESULT VYRDftGVSPrivateServices::RemoveUnusedEmbed(const VYRDocument_var& document, const VYRUnicodeString& style,
                                                    const VYRIHlrView_var& leavingView) {
  if (style.IsEmpty()) return E_UNEXPECTED;
  const VYRIStandardManager_var manager(document);
  const VYRIDftDocumentServices_var services(document);
  VYRIDftDrawing_var drawing;
  if (!manager || !services || FAILED(services->GetDrawingRootInterface(drawing))) return E_FAIL;

  VYRListValVYRISpecObject_var users;
  if (FAILED(VYRDftGVSToolbox::GetViewsFromStyle(drawing, style, users))) return E_FAIL;
  const auto isLeaving = [&](const VYRISpecObject_var& view) { return VYRGetHlrView(view) == leavingView; };
  // This also holds for an empty list, so a style without users goes. With users A and B and A
  // leaving, B keeps the entry; the answer is S_OK either way.
  if (std::ranges::all_of(users, isLeaving)) RemoveEmbedded(*manager, style);
  return S_OK;
}

HRESULT VYRDftGVSPrivateServices::ReadGVSPreference(const char* key, VYRUnicodeString& value) {
  if (!key) return E_INVALIDARG;
  const auto* preferences = VYRSysPreferenceRepository::GetPreferenceRepository(kDraftingSession);
  VYR_REQUIRE_POINTER(preferences, E_UNEXPECTED);
  // The outcome of the read is not reported: S_OK tells that the repository was there, not that
  // the key was.
  preferences->ReadPreference(key, value);
  return S_OK;
}

HRESULT VYRDftGVSPrivateServices::SaveGVSPreference(const char* key, const VYRUnicodeString& value) {
  if (!key) return E_INVALIDARG;
  auto* preferences = VYRSysPreferenceRepository::GetPreferenceRepository(kDraftingSession);
  VYR_REQUIRE_POINTER(preferences, E_UNEXPECTED);
  preferences->WritePreference(key, value);
  preferences->SaveRepository();
  return S_OK;
}
