/*
 * Looks up texts in catalogs that are read on first use and kept until the session is reset. A
 * missing catalog is kept too, as an empty one, so its messages get their default text without
 * another search for the file.
 */
#include "host/system/session/VYRMsgCatalog.h"

#include <fstream>
#include <map>

#include "host/system/session/VYREnvironment.h"
#include "host/system/session/VYRSessionReset.h"

namespace {
using Messages = std::map<std::string, VYRUnicodeString>;

std::map<std::string, Messages>& Catalogs() {
  static std::map<std::string, Messages> catalogs;
  return catalogs;
}

const VYRSessionReset reset{[] { Catalogs().clear(); }};

Messages ReadCatalog(const std::string& name) {
  Messages messages;
  std::ifstream file(VYRFindPath(name + ".txt", VYRMsgCatalogPath()));
  for (std::string line; std::getline(file, line);) {
    // Files with Windows line ends would otherwise leave a '\r' at the end of each text.
    if (line.ends_with('\r')) line.pop_back();
    const size_t equals = line.find('=');
    // The text may itself contain '=', as in "a=b=c", and the first line of a repeated key wins.
    if (equals != std::string::npos) messages.emplace(line.substr(0, equals), line.substr(equals + 1));
  }
  return messages;
}
}  // namespace

VYRUnicodeString VYRMsgCatalog::BuildMessage(const std::string& catalog, const std::string& key,
                                             const VYRUnicodeString& defaultText) {
  const auto [entry, isNew] = Catalogs().try_emplace(catalog);
  Messages& messages = entry->second;
  if (isNew) messages = ReadCatalog(catalog);
  const auto found = messages.find(key);
  return found == messages.end() ? defaultText : found->second;
}
