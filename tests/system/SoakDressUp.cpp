// The soak's edits of axis lines, associative annotations, patterns, components, arrows and constraints.

#include "tests/system/Soak.h"

void Soak::AddDressUpScene() {}

std::vector<Soak::Edit> Soak::DressUpEdits() { return {}; }
