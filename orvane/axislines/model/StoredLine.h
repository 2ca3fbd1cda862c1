#pragma once

// The attributes of axis lines, center lines and threads, as values.

#include <optional>

#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/math/VYRMathLine2D.h"

// The segment runs from origin + start * direction to origin + end * direction, before overruns.
struct AxisGeometry {
  static constexpr int kValueCount = 6;
  static AxisGeometry FromValues(const VYRRawColldouble& values);
  VYRRawColldouble ToValues() const { return {origin.x, origin.y, direction.x, direction.y, start, end}; }

  VYRMathPoint2D origin;
  VYRMathVector2D direction = VYRMathI2D;
  double start = 0;
  double end = 0;
};

// None without a stored list. A list of another size reads as the default.
std::optional<AxisGeometry> ReadAxisGeometry(const VYRISpecAttrAccess& attributes);
// The stored line, of unit scale; none unless the list is well formed.
std::optional<VYRMathLine2D> ReadAxisLine(const VYRISpecAttrAccess& attributes);
HRESULT StoreAxisGeometry(VYRISpecAttrAccess& attributes, const AxisGeometry& axis);

struct CenterGeometry {
  // The values that the model interface passes, which are not the stored ones.
  static constexpr int kValueCount = 7;
  static CenterGeometry FromValues(const VYRRawColldouble& values);
  VYRRawColldouble ToValues() const {
    return {center.x, center.y, direction.x, direction.y, radius, secondaryExtent, threadRadius};
  }
  bool IsElliptical() const { return secondaryExtent < 0; }
  ThreadType GetThreadSide() const { return threadRadius > radius ? ThreadType::kOutside : ThreadType::kInside; }

  VYRMathPoint2D center;
  // Of the first axis. It is stored multiplied by the radius, so it reads as zero when that is zero.
  VYRMathVector2D direction = VYRMathI2D;
  double radius = 0;
  // Negative: minus the minor radius of an ellipse. Positive: how far the direction point lies behind the centre.
  double secondaryExtent = 0;
  double threadRadius = 0;
};

// Reads the current and the older form; none for any other.
std::optional<CenterGeometry> ReadCenterGeometry(const VYRISpecAttrAccess& attributes);
HRESULT StoreCenterGeometry(VYRISpecAttrAccess& attributes, const CenterGeometry& geometry);

// The attribute "AppNoShow". Every write keeps the bits that it does not name.
class AppNoShowWord {
 public:
  explicit AppNoShowWord(VYRISpecAttrAccess& attributes);

  bool IsNoShow() const { return (Read() & kNoShowBit) != 0; }
  HRESULT SetNoShow(bool noShow) { return Write(kNoShowBit, noShow ? kNoShowBit : 0); }
  int GetVersion() const { return (Read() & kVersionBits) >> kVersionShift; }
  HRESULT SetVersion(int version) { return Write(kVersionBits, version << kVersionShift); }

 private:
  static constexpr int kNoShowBit = 0x1;
  static constexpr int kVersionBits = 0xFF00;
  static constexpr int kVersionShift = 8;

  int Read() const { return attributes_.GetInteger(key_); }
  HRESULT Write(int mask, int bits) { return attributes_.SetInteger(key_, (Read() & ~mask) | bits); }

  VYRISpecAttrAccess& attributes_;
  VYRAttrKey key_;
};

// Who made a line; empty when nobody claimed it.
VYRUnicodeString GetOwnerOf(const VYRBaseUnknown_var& line);
void UnsetOwner(VYRISpecAttrAccess& attributes);
