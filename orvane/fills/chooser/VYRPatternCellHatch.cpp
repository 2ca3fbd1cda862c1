// The lines of one hatch in a preview.

#include "host/graphics/VYR2DSimpleReps.h"
#include "orvane/fills/chooser/VYRPatternCell.h"
#include "orvane/support/VYRDftGenEScaleServices.h"

namespace {

constexpr int kLineLimit = 10'000;
constexpr double kAngleTolerance = 1e-5;

// The remainder in [0, period].
float Reduce(float value, float period) {
  const float remainder = std::fmod(value, period);
  return remainder < 0 ? remainder + period : remainder;
}

// Draws one family of lines into a rectangle. The pitch is positive, and the offset lies between 0 and the pitch.
class HatchPreview {
 public:
  HatchPreview(const PreviewRectangle& rectangle, VYR2DBagRep& bag, const VYRGraphicAttributeSet& pen, float offset,
               float pitch)
      : low_(rectangle.low), high_(rectangle.high), bag_(bag), pen_(pen), offset_(offset), pitch_(pitch) {}

  void DrawHorizontal() {
    for (float y = low_.y + offset_; y < high_.y && HasRoom(); y += pitch_) AddLine({low_.x, y}, {high_.x, y});
  }

  void DrawVertical() {
    for (float x = low_.x + offset_; x < high_.x && HasRoom(); x += pitch_) AddLine({x, low_.y}, {x, high_.y});
  }

  // Each line is known by the x at which it meets the bottom edge, or the extension of that.
  void DrawOblique(float angle) {
    const float slope = std::tan(angle);
    const float sine = std::sin(angle);
    const float step = pitch_ / sine;
    const float run = (high_.y - low_.y) / slope;
    const float rightmost = std::max(high_.x, high_.x - run);
    const float leftmost = std::min(low_.x, low_.x - run);
    for (float x = offset_ / sine + low_.x; x < rightmost && HasRoom(); x += step) AddOblique(x, run, slope);
    for (float x = (offset_ - pitch_) / sine + low_.x; x > leftmost && HasRoom(); x -= step) AddOblique(x, run, slope);
  }

 private:
  bool HasRoom() const { return lineCount_ < kLineLimit; }

  void AddOblique(float foot, float run, float slope) {
    const auto clipped = [&](const VYRMathPoint2Df& end) {
      const float x = std::max(low_.x, std::min(end.x, high_.x));
      return x == end.x ? end : VYRMathPoint2Df(x, (x - foot) * slope + low_.y);
    };
    AddLine(clipped({foot, low_.y}), clipped({foot + run, high_.y}));
  }

  void AddLine(const VYRMathPoint2Df& from, const VYRMathPoint2Df& to) {
    const auto line = std::make_shared<VYR2DLineRep>(from, to);
    line->SetGraphicAttributeSet(pen_);
    bag_.AddChild(line);
    ++lineCount_;
  }

  VYRMathPoint2Df low_;
  VYRMathPoint2Df high_;
  VYR2DBagRep& bag_;
  VYRGraphicAttributeSet pen_;
  float offset_;
  float pitch_;
  int lineCount_ = 0;
};

}  // namespace

void VYRPatternCell::DrawHatch(const VYRMathPoint2Df& lowerLeft, const VYRMathPoint2Df& upperRight, VYR2DBagRep* bag,
                               const VYRGraphicAttributeSet& attributes, float offset, float angle, float pitch) {
  if (bag == nullptr || pitch == 0 || !std::isfinite(pitch)) return;
  pitch = std::abs(pitch);
  // An offset of exactly one pitch stays, and so leaves out the line along the lower or left edge.
  if (offset != pitch) offset = Reduce(offset, pitch);
  HatchPreview preview({lowerLeft, upperRight}, *bag, attributes, offset, pitch);

  const double direction = Reduce(angle, 180) * VYRDegreeToRadian;
  const double tolerance = VYRGenTolerance(DftGenToleranceType::kLength, kAngleTolerance);
  if (direction <= tolerance || VYRPI - direction <= tolerance) {
    preview.DrawHorizontal();
  } else if (std::abs(direction - VYRPIBY2) <= tolerance) {
    preview.DrawVertical();
  } else {
    preview.DrawOblique(static_cast<float>(direction));
  }
}
