#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "host/system/VYRUnicodeString.h"

inline constexpr std::string_view kStyleExtension = ".xml";

// The parameters of a style file, by dotted name.
using VYRStyleFile = std::map<VYRUnicodeString, VYRUnicodeString>;

// The file of that name, with or without ".xml", in that folder of the first standard directory that has it. Null when
// there is none, when it is no XML (which is logged), or when a name would lead out of the directory. A file is read
// once.
std::shared_ptr<const VYRStyleFile> LoadStyleFile(const VYRUnicodeString& folder, const VYRUnicodeString& name);

VYRUnicodeString StripStyleExtension(const VYRUnicodeString& name);

// The name under which a drawing embeds the file.
VYRUnicodeString EmbeddedEntryName(const VYRUnicodeString& folder, const VYRUnicodeString& name);

std::optional<VYRUnicodeString> FindStyleParameter(const std::shared_ptr<const VYRStyleFile>& file,
                                                   const VYRUnicodeString& name);
