// The soak's edits of generated views, their operators and their callouts.

#include "tests/system/Soak.h"

void Soak::AddViewScene() {}

std::vector<Soak::Edit> Soak::ViewEdits() { return {}; }
