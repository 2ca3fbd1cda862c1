#pragma once

#include <optional>
#include <vector>

#include "host/math/VYRMathPoint2D.h"
#include "host/system/VYRHandle.h"

struct VYRIView;
using VYRIView_var = VYRHandle<VYRIView>;

// A band that a broken view leaves out.
struct VYRBreakZone {
  // The start points of its two break curves, in the unbroken layout.
  VYRMathPoint2D first;
  VYRMathPoint2D second;
  // How far what lies before and after the band moves along the break direction.
  double shiftBefore = 0.0;
  double shiftAfter = 0.0;
  // Whether it was the last of the view's zones, counting those that could not be read.
  bool isLast = false;

  bool operator==(const VYRBreakZone&) const = default;
};

// A snapshot of how a view is broken.
struct VYRBrokenLayout {
  // Of unit length.
  VYRMathVector2D direction{1.0, 0.0};
  // In order along the direction. A zone without curves or without shifts is left out.
  std::vector<VYRBreakZone> zones;

  // None for a null view, and for one that is not broken or whose zones cannot be listed.
  static std::optional<VYRBrokenLayout> Of(const VYRIView_var& view);

  // From the unbroken layout into the broken one; the two points may be the same object. S_FALSE for a point inside a
  // band, which goes to its nearer border. E_FAIL when no zone decides, with the output left alone, and for a point
  // that is not finite, with (0, 0).
  HRESULT ToBroken(const VYRMathPoint2D& point, VYRMathPoint2D& converted) const;
  // Back from the broken layout, with the same answers. S_FALSE for a point strictly inside a gap, which goes to the
  // nearer border of the band that the gap stands for. The border between a piece and a gap belongs to the piece.
  HRESULT ToUnbroken(const VYRMathPoint2D& point, VYRMathPoint2D& converted) const;

  // What the conversions add to a point; nothing where they fail.
  VYRMathVector2D ShiftToBroken(const VYRMathPoint2D& point) const;
  VYRMathVector2D ShiftToUnbroken(const VYRMathPoint2D& point) const;

  bool operator==(const VYRBrokenLayout&) const = default;
};
