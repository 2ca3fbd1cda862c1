// The representations of a filled region. Each draws everything in its constructor and keeps no reference to the
// contours, which are in view coordinates like the pitches and offsets. Angles are in degrees.
#pragma once

#include "host/graphics/VYR2DCustomRep.h"
#include "host/sketch/hatch/VYRContours.h"
#include "orvane/support/VYRExport.h"

// With kNone a representation stands for no pattern, and always draws the outline.
enum class VYRDrwPatternType { kNone = 0, kPattern = 1 };

// The identifier of the primitives that are hatch lines. Those of an outline have none.
inline constexpr std::uint32_t kHatchLineId = 1;

// The region as one primitive, in single precision.
VYR2DPolygonGP MakeFillPolygon(const VYRContours& contours);

// The lines of one hatch.
class VYR_EXPORT VYRDrwHatchingRep : public VYR2DCustomRep {
 public:
  // When no line falls inside, a thick outline shows the region if `outlineIfEmpty` is set. On return the flag says
  // whether that was the case, so that it can be passed on to the fill's next hatch.
  VYRDrwHatchingRep(const VYRContours& contours, const VYRGraphicAttributeSet& attributes, bool& outlineIfEmpty,
                    double angle, double pitch, double offset, VYRDrwPatternType patternType);

  std::string_view GetClassId() const override { return "VYRDrwHatchingRep"; }
  int GetSegmentCount() const { return segmentCount_; }

 private:
  void DrawHatching(const VYRContours& contours, const VYRGraphicAttributeSet& attributes, double angle, double pitch,
                    double offset);

  int segmentCount_ = 0;
};

// The dots of a dotting, or a thick outline when there are none or too many.
class VYR_EXPORT VYRDrwDottingRep : public VYR2DCustomRep {
 public:
  VYRDrwDottingRep(const VYRContours& contours, const VYRGraphicAttributeSet& attributes, double angle, double pitch,
                   bool zigZag, VYRDrwPatternType patternType);

  std::string_view GetClassId() const override { return "VYRDrwDottingRep"; }
  int GetDotCount() const { return dotCount_; }

 private:
  void DrawDotting(const VYRContours& contours, const VYRGraphicAttributeSet& attributes, double angle, double pitch,
                   bool zigZag);

  int dotCount_ = 0;
};

// One solid polygon with its holes.
class VYR_EXPORT VYRDrwColoringRep : public VYR2DCustomRep {
 public:
  VYRDrwColoringRep(const VYRContours& contours, const VYRGraphicAttributeSet& attributes,
                    VYRDrwPatternType patternType);

  std::string_view GetClassId() const override { return "VYRDrwColoringRep"; }

 private:
  void DrawColoring(const VYRContours& contours, const VYRGraphicAttributeSet& attributes);
};

// The outline alone, drawn with the representation's own attributes. It is empty when it stands for a pattern.
class VYR_EXPORT VYRDrwShapeRep : public VYR2DRep {
 public:
  VYRDrwShapeRep(const VYRContours& contours, VYRDrwPatternType patternType);

  std::string_view GetClassId() const override { return "VYRDrwShapeRep"; }
  void DrawShading(VYRRender& render) const override;

 private:
  void DrawContour(const VYRContours& contours);

  std::vector<VYR2DLineGP> segments_;
};
