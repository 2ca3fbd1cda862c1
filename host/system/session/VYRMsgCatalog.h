#pragma once

#include <string>

#include "host/system/VYRUnicodeString.h"

// The texts shown to the user. A catalog is a UTF-8 file of "key=text" lines named <catalog>.txt. It is read once a
// session, from the folders of the variable "VYRMsgCatalogPath" or else from the shipped folder "messages".
class VYRMsgCatalog {
 public:
  static VYRUnicodeString BuildMessage(const std::string& catalog, const std::string& key,
                                       const VYRUnicodeString& defaultText = {});
};
