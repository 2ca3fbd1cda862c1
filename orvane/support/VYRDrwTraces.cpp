/*
 * Hands out the trace channels, one function for each. Every channel is a static local to its
 * function, so the first call constructs it, even during the static initialization of another
 * file, and concurrent first calls construct it once.
 */
#include "orvane/support/VYRDrwTraces.h"

namespace {
constexpr int kEveryLevel = 1024;
// Only the channels of GetVaultLinkTrace and GetUpdateStatusTrace take this value; the others take
// kEveryLevel.
constexpr int kMainLevels = 2;
}  // namespace

const VYRTrace& GetDrwFeatTrace() {
  static const VYRTrace trace("DRWFEAT", "[DRWFEAT] ", kEveryLevel);
  return trace;
}

const VYRTrace& GetDrwErrorTrace() {
  static const VYRTrace trace("DRWERROR", "[DRWERROR] ", kEveryLevel);
  return trace;
}

const VYRTrace& GetDrwOpxTrace() {
  static const VYRTrace trace("DRWOPX", "Traces for module DRWOPX", kEveryLevel);
  return trace;
}

const VYRTrace& GetShapeRepTrace() {
  static const VYRTrace trace("ShapeRep", "Traces de VYRDrwShapeRep", kEveryLevel);
  return trace;
}

const VYRTrace& GetGenPerfTrace() {
  static const VYRTrace trace("GEN_DRW_PERF", "", kEveryLevel);
  return trace;
}

const VYRTrace& GetGenStyleTrace() {
  static const VYRTrace trace("GEN_DRW_GVS", "", kEveryLevel);
  return trace;
}

const VYRTrace& GetVaultLinkTrace() {
  static const VYRTrace trace("GEN_ZRK_LNK", "Drafting ZRK Links", kMainLevels);
  return trace;
}

const VYRTrace& GetUpdateStatusTrace() {
  static const VYRTrace trace("DRW_GEN_UPDATE_STATUS", "Assembly drawing update status", kMainLevels);
  return trace;
}
