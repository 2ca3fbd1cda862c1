/*
 * Keeps the cache switch, the nesting of cache brackets and the last stamp request in one session
 * record, which the reset hook replaces with a fresh one. The work mode functions keep nothing
 * here and go to the product tree instead. The two stamp functions note their arguments and then
 * return the same change stamp.
 */
#include "host/solid/vault/VYRPrdServices.h"

#include "host/solid/VYRShapes.h"
#include "host/system/session/VYRSessionReset.h"

namespace {

struct Session {
  bool isCacheOn = false;
  int openBrackets = 0;
  int startedBrackets = 0;
  std::optional<VYRStampRequest> lastStampRequest;
};

constinit Session session;
const VYRSessionReset reset{[] { session = {}; }};

bool IsAnyInMode(const VYRIProduct_var& product, VYRWorkMode mode) {
  return VYRIProductContext_var(product)->GetWorkMode() == mode ||
         std::ranges::any_of(product->GetChildren(), [mode](const auto& child) { return IsAnyInMode(child, mode); });
}

}  // namespace

bool VYRPrdSettings::IsCacheOn() { return session.isCacheOn; }

void VYRPrdSettings::SetCacheOn(bool isOn) { session.isCacheOn = isOn; }

void VYRZRKCacheServices::StartIsValidCache() {
  ++session.openBrackets;
  ++session.startedBrackets;
}

void VYRZRKCacheServices::StopIsValidCache() {
  // A surplus stop must not push the count below 0, or the next start would leave IsInBracket
  // false.
  if (IsInBracket()) --session.openBrackets;
}

bool VYRZRKCacheServices::IsInBracket() { return session.openBrackets > 0; }

int VYRZRKCacheServices::GetBracketCount() { return session.startedBrackets; }

VYRWorkMode VYRPrdWorkModeServices::MinimalWorkMode(const VYRIProduct_var& product) {
  // The order settles a mixed tree: with one product in kProdMode and another in kVisuMode, the
  // first pass already returns kVisuMode.
  for (const VYRWorkMode mode : {VYRWorkMode::kVisuMode, VYRWorkMode::kProdMode}) {
    if (IsAnyInMode(product, mode)) return mode;
  }
  return VYRWorkMode::kDesignMode;
}

void VYRPrdWorkModeServices::ChangeWorkMode(const VYRIProduct_var& product, VYRWorkMode mode) {
  VYRIProductContext_var(product)->SetWorkMode(mode, true);
}

std::int32_t PrdGetUpdateStampForDrawing(const VYRIProduct_var& product, int kind, int graphicMode, int generation) {
  session.lastStampRequest = VYRStampRequest{false, kind, graphicMode, generation};
  return VYRGetChangeStamp(product);
}

std::int32_t PrdGetUpdateStampForDrawingFromDatabase(const VYRIProduct_var& product, int graphicMode, int generation) {
  // This call has no kind, so 0 is recorded; the flag tells it from a drawing request of kind 0.
  session.lastStampRequest = VYRStampRequest{true, 0, graphicMode, generation};
  return VYRGetChangeStamp(product);
}

std::optional<VYRStampRequest> VYRGetLastStampRequest() { return session.lastStampRequest; }
