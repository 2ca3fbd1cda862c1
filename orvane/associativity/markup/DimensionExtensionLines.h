#pragma once

#include <optional>

#include "orvane/associativity/markup/DimensionParts.h"

// The straight extension lines of a dimension and the legs of its funnel, as they are now.
class DimensionExtensionLines {
 public:
  // Stored in the local point of an anchor.
  enum class Code { kFirst = 1, kSecond = 2, kFirstLeg = 3, kSecondLeg = 4, kBetweenFeet = 5 };

  // The dimension has both extension lines and a dimension line.
  explicit DimensionExtensionLines(const VYRIDrwDimDimension_var& dimension);

  // A number that is no code stands for kBetweenFeet.
  static Code ToCode(double stored);

  // The segment that an anchor is to rest on. None when a funnel stands on a dimension line without length.
  std::optional<Code> FindNearest(const VYRMathPoint2D& point) const;
  // None for a leg that is not drawn.
  std::optional<DimensionSegment> GetSegment(Code code) const;

 private:
  struct Side {
    // From the geometry to the dimension line.
    DimensionSegment line;
    bool hasFunnel = false;
    // From the dimension line back towards the geometry.
    std::optional<DimensionSegment> leg;
  };

  void ReadFunnel(const VYRIDrwDimDimension_var& dimension);
  static bool FacesLeg(const Side& side, const VYRMathPoint2D& point);
  static double DistanceTo(const Side& side, const VYRMathPoint2D& point);

  Side first_;
  Side second_;
};
