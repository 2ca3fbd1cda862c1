#pragma once

#include <string>

#include "host/system/VYRHandle.h"

// Every live feature of an object's document, with its father and all its attributes, a line each, and the whole
// content of its standard: every value, every style with all of its values, and every embedded style file with all of
// its parameters. Two states of a document are the same when their snapshots are, and EXPECT_EQ shows the lines that
// differ.
std::string Snapshot(const VYRBaseUnknown_var& object);

// The number of live features in an object's document.
int CountFeatures(const VYRBaseUnknown_var& object);
