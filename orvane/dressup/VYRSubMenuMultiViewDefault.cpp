/*
 * Chooses the construction line command that fits the menu case of an object and gives the caller
 * a starter that it then owns.
 */
#include "orvane/dressup/VYRSubMenuMultiViewDefault.h"

#include "host/drawing/construction/VYRDrwConstructionLines.h"
#include "orvane/support/VYRAssert.h"

namespace {

std::unique_ptr<VYRCmdStarter> StarterFor(const char* command) {
  auto starter = std::make_unique<VYRCmdStarter>(command, CmdPersistence::kVolatile);
  starter->SetCommand(command);
  return starter;
}

}  // namespace

std::unique_ptr<VYRCmdStarter> VYRSubMenuMultiViewDefault::GetMenu(const VYRBaseUnknown_var& object) {
  if (!object) return nullptr;
  // There is no default case, so a compiler can warn about an enumerator that is not handled.
  switch (VYRDrwConstructionLineServices::GetMenuCase(object)) {
    case CstrLineMenuCase::kRemoveAll: return StarterFor("DrwRmAllConstrLines");
    case CstrLineMenuCase::kAdd: return StarterFor("DrwConstrLines");
    case CstrLineMenuCase::kRemove: return StarterFor("DrwRmConstrLines");
    case CstrLineMenuCase::kNone: return nullptr;
    // Reported, unlike kNone, which is an ordinary answer; the caller gets null for both.
    case CstrLineMenuCase::kError: VYRReportAssertion("Error occurs"); return nullptr;
  }
  VYRReportAssertion("Enum invalid");
  return nullptr;
}
