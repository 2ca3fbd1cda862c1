// The dress-up that the generation of a view asks for, and the makers that the other libraries of the workbench lend
// it. The generation decides which faces want an element and keeps one per face from one generation to the next; a
// maker only makes the element that it is asked for, owned by the generation.
#pragma once

#include <functional>
#include <optional>

#include "host/drawing/interfaces/VYRDraftingHandles.h"
#include "host/math/VYRMathLine2D.h"
#include "host/solid/VYRSolidHandles.h"

enum class DressUpRole : int {
  kCenterLine,  // on a hole or turned face seen end on
  kAxisLine,    // on a turned face seen from the side
  kThread,      // on a threaded hole seen end on
};

// What the generation found for one face, in the coordinates of the view.
struct VYRDressUpRequest {
  DressUpRole role = DressUpRole::kCenterLine;
  VYRIView_var view;
  VYRFace_var face;
  VYRBody_var body;
  VYRIProduct_var product;
  // Of the circle of a center line or thread.
  VYRMathPoint2D center;
  double radius = 0;
  // Of an axis line, from one end of the face to the other.
  VYRMathLine2D axis;
  // Of a thread: the result or the feature of the part that says that the face is threaded.
  VYRISpecObject_var support;
};

// Answers the element, or null when it cannot be made. The generation announces it to its father.
using VYRDressUpMaker = std::function<VYRISpecObject_var(const VYRDressUpRequest&)>;

// Called at load. The makers of a role are asked in the order of their registration until one makes the element. They
// last for the process.
void VYRAddDressUpMaker(DressUpRole role, VYRDressUpMaker maker);

// The name of the dress-up kind that the options of a view (VYRIGenerSpec::GetDressUpGeneration) know the role by.
std::string_view VYRGetDressUpKind(DressUpRole role);
