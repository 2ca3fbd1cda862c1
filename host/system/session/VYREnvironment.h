#pragma once

#include <optional>
#include <string>
#include <string_view>

// Environment variables, and the search paths that they hold.

// None when the variable is not defined. A defined variable may be empty.
std::optional<std::string> VYRGetEnv(const char* name);
// The empty text when the variable is not defined.
std::string VYRGetEnvValue(const char* name);
// Whether the variable is defined, with any value.
bool VYRIsEnvSet(const char* name);
// Takes "name=value". False when the text has not that form.
bool VYRPutEnv(std::string_view assignment);

// Whether a file or folder of that name exists.
bool VYRFileAccess(const std::string& path);

// The first existing file of that relative name in the folders of a search path, or the empty text. Folders are
// separated by ':' or ';'. The name may use either kind of slash, and may start with one.
std::string VYRFindPath(std::string_view name, std::string_view searchPath);

// The folders of the variable "VYRGraphicPath", then the shipped folder "graphic".
std::string VYRGraphicPath();
// The folders of the variable "VYRStartupPath", then the shipped folder "startup".
std::string VYRStartupPath();
// The folders of the variable "VYRMsgCatalogPath", then the shipped folder "messages".
std::string VYRMsgCatalogPath();
