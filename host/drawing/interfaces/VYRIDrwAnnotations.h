/*
 * Tags elements of a drawing by kind: apart from the one for leaders, these interfaces declare no
 * methods, so answering one is itself the whole information. Position, text or geometry has to
 * come from other interfaces of the same element.
 */
#pragma once

// The kinds of annotation that a dress-up tells apart.

#include "host/drawing/interfaces/VYRDraftingArguments.h"

// The virtual base, here and below, gives a class that implements several of these interfaces one
// shared `VYRBaseUnknown`; with plain bases its conversion to `VYRBaseUnknown` would be ambiguous.
struct VYRIDrwAnnotationComponent : virtual VYRBaseUnknown {};
using VYRIDrwAnnotationComponent_var = VYRHandle<VYRIDrwAnnotationComponent>;

struct VYRIDrwText : virtual VYRBaseUnknown {};
using VYRIDrwText_var = VYRHandle<VYRIDrwText>;

struct VYRIDrwSimpleText : virtual VYRBaseUnknown {};
using VYRIDrwSimpleText_var = VYRHandle<VYRIDrwSimpleText>;

struct VYRIDrwGDT : virtual VYRBaseUnknown {};
using VYRIDrwGDT_var = VYRHandle<VYRIDrwGDT>;

struct VYRIDftWelding : virtual VYRBaseUnknown {};
using VYRIDftWelding_var = VYRHandle<VYRIDftWelding>;

struct VYRIDftTable : virtual VYRBaseUnknown {};
using VYRIDftTable_var = VYRHandle<VYRIDftTable>;

struct VYRIDftRough : virtual VYRBaseUnknown {};
using VYRIDftRough_var = VYRHandle<VYRIDftRough>;

struct VYRIDrwAnnBroken : virtual VYRBaseUnknown {};
using VYRIDrwAnnBroken_var = VYRHandle<VYRIDrwAnnBroken>;

struct VYRIDrwArrow : virtual VYRBaseUnknown {};
using VYRIDrwArrow_var = VYRHandle<VYRIDrwArrow>;

struct VYRIDrwLeader : virtual VYRBaseUnknown {};
using VYRIDrwLeader_var = VYRHandle<VYRIDrwLeader>;

// An annotation that can have leaders, counted from 1.
struct VYRIDrwEltWithLeader : virtual VYRBaseUnknown {
  // With three leaders the indices are 1, 2 and 3, so a loop runs up to and including
  // `GetLeaderCount()`.
  virtual VYRIDrwLeader_var GetLeader(int index) = 0;
  virtual int GetLeaderCount() = 0;
};
using VYRIDrwEltWithLeader_var = VYRHandle<VYRIDrwEltWithLeader>;
