#pragma once

#include <string>

// The next input of the attribute fuzzer: this one with an edit more, less or other, or the start of a new one. Blind
// changes of bytes would hardly ever name an attribute.
std::string MutateAttributeEdits(const std::string& input, unsigned seed);
