#pragma once

// Names of the values and foreign handles that the interfaces of drafting features take as arguments.

#include "host/drawing/interfaces/VYRDraftingHandles.h"

class VYRMathCircleArc2D;
class VYRMathLine2D;
class VYRMathPlane;
struct VYRMathPoint;
struct VYRMathPoint2D;
class VYRMathTransformation;
class VYRMathTransformation2D;
struct VYRMathVector;
struct VYRMathVector2D;

struct VYRIProduct;
struct VYRIUnknownList;
using VYRIProduct_var = VYRHandle<VYRIProduct>;
using VYRIUnknownList_var = VYRHandle<VYRIUnknownList>;
