#pragma once

#include "host/system/session/VYRTrace.h"

// The library's trace channels. Each is made at its first use and kept.

const VYRTrace& GetDrwFeatTrace();   // "DRWFEAT": callouts and generated views
const VYRTrace& GetDrwErrorTrace();  // "DRWERROR"
const VYRTrace& GetDrwOpxTrace();    // "DRWOPX": the public interfaces
const VYRTrace& GetShapeRepTrace();  // "ShapeRep"
const VYRTrace& GetGenPerfTrace();   // "GEN_DRW_PERF"

// Their writers use these only in a development stage.
const VYRTrace& GetGenStyleTrace();      // "GEN_DRW_GVS": the listing of generative view styles
const VYRTrace& GetVaultLinkTrace();     // "GEN_ZRK_LNK"
const VYRTrace& GetUpdateStatusTrace();  // "DRW_GEN_UPDATE_STATUS"
