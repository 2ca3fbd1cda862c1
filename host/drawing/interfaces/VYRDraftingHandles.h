#pragma once

// The handles that the drafting interfaces pass to one another, so that their headers need not include each other.

#include "host/features/VYRISpecObject.h"

struct VYRIDftFormat;
struct VYRIDftStandard;
struct VYRIDftStyle;
struct VYRIDftViewMakeUp;
struct VYRIDrawing;
struct VYRIDrwDressUp;
struct VYRIGenerSpec;
struct VYRISheet;
struct VYRISketch;
struct VYRIView;
struct VYRIViewName;

using VYRIDftFormat_var = VYRHandle<VYRIDftFormat>;
using VYRIDftStandard_var = VYRHandle<VYRIDftStandard>;
using VYRIDftStyle_var = VYRHandle<VYRIDftStyle>;
using VYRIDftViewMakeUp_var = VYRHandle<VYRIDftViewMakeUp>;
using VYRIDrawing_var = VYRHandle<VYRIDrawing>;
using VYRIDrwDressUp_var = VYRHandle<VYRIDrwDressUp>;
using VYRIGenerSpec_var = VYRHandle<VYRIGenerSpec>;
using VYRISheet_var = VYRHandle<VYRISheet>;
using VYRISketch_var = VYRHandle<VYRISketch>;
using VYRIView_var = VYRHandle<VYRIView>;
using VYRIViewName_var = VYRHandle<VYRIViewName>;
