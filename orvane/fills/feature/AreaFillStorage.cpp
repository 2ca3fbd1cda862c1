/*
 * Reads the tolerance type and the contours of an area fill from its stored attributes. The break
 * elements of all contours lie in one list, and a contour is found by adding up the sizes stored
 * for those before it.
 */
#include "orvane/fills/feature/AreaFillStorage.h"

#include <algorithm>
#include <cstdint>

namespace {

// Stored sizes are not trusted to agree with the list.
VYRListValVYRISpecObject_var ReadElements(const VYRISpecAttrAccess& fill, std::int64_t offset, int count) {
  // With sizes 4 and 3 the second contour has offset 4 and takes positions 5 to 7, or only 5 and 6
  // if the list ends at 6.
  const std::int64_t last = std::min<std::int64_t>(offset + count, fill.GetListSize(AreaFillKeys::BreakElems()));
  VYRListValVYRISpecObject_var elements;
  for (std::int64_t position = offset + 1; position <= last; ++position) {
    VYRISpecObject_var element = fill.GetSpecObject(AreaFillKeys::BreakElems(), static_cast<int>(position));
    if (element) elements.Append(std::move(element));
  }
  return elements;
}

}  // namespace

std::optional<AFTolType> ReadToleranceType(const VYRISpecAttrAccess& fill) {
  if (!fill.IsValuated(AreaFillKeys::Tolerance())) return AFTolType::kCoarse;
  const double tolerance = fill.GetDouble(AreaFillKeys::Tolerance());
  if (tolerance == kCoarseAreaFillTolerance) return AFTolType::kCoarse;
  if (tolerance == kFineAreaFillTolerance) return AFTolType::kFine;
  // A stored value that equals neither constant exactly gives no type, unlike a missing one, which
  // counts as coarse.
  return std::nullopt;
}

VYRListValVYRISpecObject_var ReadContourElements(const VYRISpecAttrAccess& fill, int contour) {
  const VYRRawCollint sizes = fill.GetIntegers(AreaFillKeys::ContourSizes());
  if (contour < 1 || contour > sizes.Size()) return {};
  std::int64_t offset = 0;
  // A negative size counts as 0, so it cannot shift later contours back.
  for (int earlier = 1; earlier < contour; ++earlier) offset += std::max(sizes[earlier], 0);
  return ReadElements(fill, offset, sizes[contour]);
}

std::vector<VYRListValVYRISpecObject_var> ReadAllContourElements(const VYRISpecAttrAccess& fill) {
  std::vector<VYRListValVYRISpecObject_var> contours;
  std::int64_t offset = 0;
  for (const int size : fill.GetIntegers(AreaFillKeys::ContourSizes())) {
    contours.push_back(ReadElements(fill, offset, size));
    offset += std::max(size, 0);
  }
  return contours;
}
