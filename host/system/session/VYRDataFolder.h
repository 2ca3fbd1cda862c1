#pragma once

#include <string>

// The folder of the files that ship with the libraries ("data" in the source tree), in a build or an installed tree.
const std::string& VYRGetDataFolder();
