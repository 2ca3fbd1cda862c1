/*
 * Keeps a note of the sides on which a fill lies of its outer curves, and uses it to find the
 * fill's cell again. The note is a string property with one letter for each break element, in
 * their order, so it holds only as long as that contour does.
 */
#include "orvane/fills/feature/CellSides.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "host/features/VYRFeatureInterfaces.h"
#include "orvane/fills/feature/VYRIDrwBreakElem.h"

namespace {

constexpr const char* kSidesProperty = "CellSides";
constexpr char kLeft = 'L';
constexpr char kRight = 'R';

// Order and number are not compared: a cell passes if it has these sides among others. With no
// sides at all every cell passes, so ChooseCell then keeps the stored index.
bool LiesOnAll(const VYRDrwAreaFillComputePrivate& computation, int cell, std::span<const CurveSide> sides) {
  std::unordered_set<VYRBaseUnknown_var> leftOf;
  std::unordered_set<VYRBaseUnknown_var> rightOf;
  for (const auto& [curve, isLeft] : computation.GetOuterSides(cell)) (isLeft ? leftOf : rightOf).insert(curve);
  return std::ranges::all_of(
      sides, [&](const CurveSide& side) { return (side.isLeft ? leftOf : rightOf).contains(side.curve); });
}

}  // namespace

void StoreCellSides(const VYRIDrwAreaFill_var& fill, std::span<const CurveSide> sides) {
  std::string letters;
  for (const CurveSide& side : sides) letters += side.isLeft ? kLeft : kRight;
  VYRIProperty_var(fill)->SetStringProperty(kSidesProperty, letters.c_str());
}

void ForgetCellSides(const VYRIDrwAreaFill_var& fill) {
  const VYRIProperty_var properties(fill);
  if (properties->GetStringProperty(kSidesProperty)) properties->RemoveProperty(kSidesProperty);
}

std::vector<CurveSide> ReadCellSides(const VYRIDrwAreaFill_var& fill) {
  const std::string letters =
      VYRIProperty_var(fill)->GetStringProperty(kSidesProperty).value_or(VYRUnicodeString()).ConvertToChar();
  const auto elements = VYRQueryAll<VYRIDrwBreakElem>(fill->GetFirstContourBreakElems());
  // Letters and elements are matched by position alone, so two letters for three elements say
  // nothing reliable about any of them.
  if (std::ssize(letters) != elements.Size()) return {};
  std::vector<CurveSide> sides;
  for (const VYRIDrwBreakElem_var& element : elements) {
    // The number of sides so far is the position of this element's letter.
    sides.push_back({element->GetCurve(), letters[sides.size()] == kLeft});
  }
  return sides;
}

int ChooseCell(const VYRDrwAreaFillComputePrivate& computation, int storedIndex, std::span<const CurveSide> sides) {
  if (LiesOnAll(computation, storedIndex, sides)) return storedIndex;
  std::vector<int> fitting;
  for (int cell = 0; cell < computation.GetDisconnectCellCount(); ++cell) {
    if (LiesOnAll(computation, cell, sides)) fitting.push_back(cell);
  }
  // With index 2 stored and no longer fitting, a single fit at 4 gives 4, but fits at 4 and 5
  // leave it at 2.
  return fitting.size() == 1 ? fitting.front() : storedIndex;
}
