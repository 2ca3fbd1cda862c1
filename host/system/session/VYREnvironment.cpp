/*
 * Reads and writes environment variables and finds files along search paths. The path functions
 * put the folders of a variable before the shipped one, so that a user's file hides the shipped
 * file of the same name when VYRFindPath walks the result.
 */
#include "host/system/session/VYREnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "host/system/session/VYRDataFolder.h"

namespace {
// The system would read a name only up to its first zero, and so open another file than the one named.
bool IsPath(std::string_view text) { return text.find('\0') == std::string_view::npos; }

std::string SearchPath(const char* variable, const char* shippedFolder) {
  // Without the variable the result starts with ':', an empty folder that VYRFindPath passes over.
  return VYRGetEnvValue(variable) + ':' + VYRGetDataFolder() + '/' + shippedFolder;
}
}  // namespace

std::optional<std::string> VYRGetEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return value;
}

std::string VYRGetEnvValue(const char* name) { return VYRGetEnv(name).value_or(""); }

bool VYRIsEnvSet(const char* name) { return std::getenv(name) != nullptr; }

bool VYRPutEnv(std::string_view assignment) {
  // Only the first '=' separates: "A=b=c" sets A to "b=c". An empty name is refused by setenv.
  const size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string name(assignment.substr(0, equals));
  const std::string value(assignment.substr(equals + 1));
  return setenv(name.c_str(), value.c_str(), /*replace=*/1) == 0;
}

bool VYRFileAccess(const std::string& path) {
  std::error_code unreadable;
  return IsPath(path) && std::filesystem::exists(path, unreadable);
}

std::string VYRFindPath(std::string_view name, std::string_view searchPath) {
  std::string relative(name);
  std::replace(relative.begin(), relative.end(), '\\', '/');
  // A leading slash would make the name absolute, and joining it to a folder would then discard
  // the folder.
  relative.erase(0, relative.find_first_not_of('/'));
  if (!IsPath(relative)) return {};

  for (size_t start = 0; start < searchPath.size();) {
    // The last folder has no separator after it; npos is then cut down to the length of the text.
    const size_t end = std::min(searchPath.find_first_of(":;", start), searchPath.size());
    const std::filesystem::path folder = searchPath.substr(start, end - start);
    std::error_code unreadable;
    // An empty folder would mean the current directory. With an error code, a folder that can't be
    // read counts as no match and the search goes on.
    if (!folder.empty() && std::filesystem::is_regular_file(folder / relative, unreadable)) return folder / relative;
    start = end + 1;
  }
  return {};
}

std::string VYRGraphicPath() { return SearchPath("VYRGraphicPath", "graphic"); }

std::string VYRStartupPath() { return SearchPath("VYRStartupPath", "startup"); }

std::string VYRMsgCatalogPath() { return SearchPath("VYRMsgCatalogPath", "messages"); }
