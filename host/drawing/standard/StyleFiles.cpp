/*
 * Finds XML style files in the standard directories and flattens each into a map from dotted names
 * to texts. LoadStyleFile checks the names, asks the cache, then tries the directories in order.
 * Directories and cache form one shared state that is replaced as a whole, while files already
 * handed out live on through their shared pointers.
 */
#include "host/drawing/standard/StyleFiles.h"

#include <filesystem>
#include <pugixml.hpp>

#include "host/drawing/standard/VYRDftGVSToolbox.h"
#include "host/system/session/VYRDataFolder.h"
#include "host/system/session/VYRSessionReset.h"
#include "host/system/session/VYRSysLog.h"

namespace {

// Parameter names have a handful of parts; the bound keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 32;

// The cache is only valid for the directories beside it, so the two are kept and replaced
// together.
struct Installation {
  std::vector<VYRUnicodeString> directories{VYRGetDataFolder() + "/standard"};
  std::map<VYRUnicodeString, std::shared_ptr<const VYRStyleFile>> filesByEntry;
};

Installation& TheInstallation() {
  static Installation installation;
  return installation;
}

// Assigning a fresh value runs the member initializer again, which restores the default directory
// and empties the cache.
const VYRSessionReset reset{[] { TheInstallation() = {}; }};

// Style names are stored in drawings, and a drawing must not choose which file of the machine is read.
bool IsPlainName(const VYRUnicodeString& name) {
  // The explicit length 3 is needed because the literal contains a null character, which would
  // otherwise end the view after two.
  constexpr std::u16string_view kForbidden(u"/\\\0", 3);
  return !name.IsEmpty() && name != ".." && name.Units().find_first_of(kForbidden) == std::u16string::npos;
}

void CollectParameters(const pugi::xml_node& parent, const std::string& prefix, int depth, VYRStyleFile& file) {
  // The children of the root are at depth 0, so 33 levels are read; anything deeper is left out
  // without an error.
  if (depth > kMaxDepth) return;
  for (const pugi::xml_node& child : parent.children()) {
    if (child.type() != pugi::node_element) continue;
    // A "name" attribute takes precedence over the tag. An element Font that holds an element
    // named Size with the text 3.5 gives "Font.Size" = "3.5".
    const std::string name = prefix + child.attribute("name").as_string(child.name());
    // An element with text, or with nothing inside, is a value, the latter an empty one; an
    // element that merely groups others gets no entry. When a name occurs twice, emplace keeps the
    // first.
    if (child.text() || !child.first_child()) file.emplace(name, child.text().get());
    CollectParameters(child, name + ".", depth + 1, file);
  }
}

std::shared_ptr<const VYRStyleFile> Parse(const std::filesystem::path& path) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_file(path.c_str(), pugi::parse_default | pugi::parse_trim_pcdata);
  if (!result) {
    VYRSysLogError("Cannot read the style file " + path.string() + ": " + result.description());
    return nullptr;
  }
  auto file = std::make_shared<VYRStyleFile>();
  CollectParameters(document.document_element(), "", 0, *file);
  return file;
}

}  // namespace

std::vector<VYRUnicodeString> VYRStdServices::GetStandardPath() { return TheInstallation().directories; }

void VYRStdServices::SetStandardPath(std::vector<VYRUnicodeString> directories) {
  TheInstallation() = {std::move(directories), {}};
}

VYRUnicodeString StripStyleExtension(const VYRUnicodeString& name) {
  const VYRUnicodeString extension(kStyleExtension);
  // "Bold.xml" has 8 characters and the extension 4, so "Bold" remains.
  return name.EndsWith(extension) ? name.SubString(0, name.GetLengthInChar() - extension.GetLengthInChar()) : name;
}

VYRUnicodeString EmbeddedEntryName(const VYRUnicodeString& folder, const VYRUnicodeString& name) {
  // With or without the extension, a name gives the same entry: "Text" and "Bold.xml" make
  // "Text:Bold".
  return folder + ":" + StripStyleExtension(name);
}

std::shared_ptr<const VYRStyleFile> LoadStyleFile(const VYRUnicodeString& folder, const VYRUnicodeString& name) {
  if (!IsPlainName(folder) || !IsPlainName(name)) return nullptr;
  auto& files = TheInstallation().filesByEntry;
  const VYRUnicodeString entry = EmbeddedEntryName(folder, name);
  if (const auto known = files.find(entry); known != files.end()) return known->second;

  for (const VYRUnicodeString& directory : TheInstallation().directories) {
    if (directory.IsEmpty()) continue;
    const std::string path =
        (directory + "/" + folder + "/" + StripStyleExtension(name) + kStyleExtension).ConvertToChar();
    // The error code keeps an inaccessible path from throwing; it just counts as no file. A null
    // from Parse is cached too, so a broken file is logged once and hides those in later
    // directories. A file found nowhere is not cached and is searched for again next time.
    if (std::error_code error; std::filesystem::is_regular_file(path, error)) return files[entry] = Parse(path);
  }
  return nullptr;
}

std::optional<VYRUnicodeString> FindStyleParameter(const std::shared_ptr<const VYRStyleFile>& file,
                                                   const VYRUnicodeString& name) {
  // Accepts null, so a result of LoadStyleFile can be passed on unchecked.
  if (!file) return std::nullopt;
  const auto found = file->find(name);
  return found == file->end() ? std::nullopt : std::optional(found->second);
}
