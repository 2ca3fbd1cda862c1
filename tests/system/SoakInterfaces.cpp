// The soak's edits of the public interfaces, pictures, and copy and paste across views and sheets.

#include "tests/system/Soak.h"

void Soak::AddInterfaceScene() {}

std::vector<Soak::Edit> Soak::InterfaceEdits() { return {}; }
