/*
 * Copies and compares the pattern values. Clone goes through each class's copy constructor, so a
 * clone follows the same rules as a copy: number 0, no long name, and for the four kinds the short
 * name kept. IsEqual in the derived classes passes both arguments and a choice of fields to
 * HaveEqualValues, which first checks that both are of that kind.
 */
#include "orvane/fills/patterns/VYRPatternVisu.h"

#include <tuple>

namespace {

// Whether both are of the kind and agree in the values that the function picks.
template <class Kind, class Values>
bool HaveEqualValues(const VYRPatternVisu* a, const VYRPatternVisu* b, Values values) {
  // A null or a pattern of another kind gives null here, so two nulls are not equal either.
  const Kind* first = VYRPatternAs<Kind>(a);
  const Kind* second = VYRPatternAs<Kind>(b);
  return first != nullptr && second != nullptr && values(*first) == values(*second);
}

}  // namespace

// Gives a pattern with the type alone, since the base copy constructor drops the name too.
std::unique_ptr<VYRPatternVisu> VYRPatternVisu::Clone() const { return std::make_unique<VYRPatternVisu>(*this); }

bool VYRPatternVisu::IsEqual(const VYRPatternVisu* a, const VYRPatternVisu* b) const {
  return a != nullptr && b != nullptr && a->type == b->type;
}

VYRHatchingPattern::VYRHatchingPattern(const VYRHatchingPattern& other)
    : VYRPatternVisu(other.type, 0, other.name), hatches(other.hatches) {}

std::unique_ptr<VYRPatternVisu> VYRHatchingPattern::Clone() const {
  return std::make_unique<VYRHatchingPattern>(*this);
}

bool VYRHatchingPattern::IsEqual(const VYRPatternVisu* a, const VYRPatternVisu* b) const {
  // The tie holds references, not copies, so the lists are compared in place, hatch by hatch: the
  // same hatches in another order are not equal.
  return HaveEqualValues<VYRHatchingPattern>(a, b, [](const auto& hatching) { return std::tie(hatching.hatches); });
}

// A negative count is taken as 0 and empties the list; without that, the cast would turn -1 into a
// huge size.
void VYRHatchingPattern::InitHatch(int count) { hatches.assign(static_cast<std::size_t>(std::max(count, 0)), {}); }

VYRDottingPattern::VYRDottingPattern(const VYRDottingPattern& other)
    : VYRPatternVisu(other.type, 0, other.name),
      pitch(other.pitch),
      brightness(other.brightness),
      color(other.color),
      zigZag(other.zigZag) {}

std::unique_ptr<VYRPatternVisu> VYRDottingPattern::Clone() const { return std::make_unique<VYRDottingPattern>(*this); }

bool VYRDottingPattern::IsEqual(const VYRPatternVisu* a, const VYRPatternVisu* b) const {
  return HaveEqualValues<VYRDottingPattern>(a, b, [](const auto& dotting) {
    return std::tie(dotting.pitch, dotting.brightness, dotting.color, dotting.zigZag);
  });
}

VYRColoringPattern::VYRColoringPattern(const VYRColoringPattern& other)
    : VYRPatternVisu(other.type, 0, other.name), color(other.color) {}

std::unique_ptr<VYRPatternVisu> VYRColoringPattern::Clone() const {
  return std::make_unique<VYRColoringPattern>(*this);
}

bool VYRColoringPattern::IsEqual(const VYRPatternVisu* a, const VYRPatternVisu* b) const {
  return HaveEqualValues<VYRColoringPattern>(a, b, [](const auto& coloring) { return coloring.color; });
}

VYRMotifPattern::VYRMotifPattern(const VYRMotifPattern& other) : VYRPatternVisu(other.type, 0, other.name) {
  CopyValuesOf(other);
}

VYRMotifPattern& VYRMotifPattern::operator=(const VYRMotifPattern& other) {
  if (this == &other) return *this;
  // Unlike the copy constructor, this also takes over number and long name.
  VYRPatternVisu::operator=(other);
  CopyValuesOf(other);
  return *this;
}

std::unique_ptr<VYRPatternVisu> VYRMotifPattern::Clone() const { return std::make_unique<VYRMotifPattern>(*this); }

bool VYRMotifPattern::IsEqual(const VYRPatternVisu* a, const VYRPatternVisu* b) const {
  return HaveEqualValues<VYRMotifPattern>(a, b, [](const auto& motif) {
    return std::tie(motif.fileName, motif.scale, motif.angle, motif.horizontalOffset, motif.verticalOffset);
  });
}

void VYRMotifPattern::CopyValuesOf(const VYRMotifPattern& other) {
  fileName = other.fileName;
  scale = other.scale;
  angle = other.angle;
  horizontalOffset = other.horizontalOffset;
  verticalOffset = other.verticalOffset;
  // Copying the handle would leave both patterns sharing one image, so the image itself is cloned.
  image = other.image ? other.image->Clone() : nullptr;
}
