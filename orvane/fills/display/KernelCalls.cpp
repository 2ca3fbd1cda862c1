/*
 * Computes the hatch lines and dots that fill a set of contours. PackContours turns the contours
 * into the words that the kernels read, and the kernels return a stream of records, which is
 * copied into a vector and then closed. Contours too large for the packed form go to generators
 * that take them directly. Both ways use the same normal, derived from the angle in degrees.
 */
#include "orvane/fills/display/KernelCalls.h"

#include <bit>

#include "host/sketch/hatch/VYRFillKernels.h"
#include "host/system/VYRScope.h"
#include "host/system/session/VYRSysLog.h"

namespace {

using Word = std::uint64_t;

constexpr int kDotLimit = 1'000'000;
// A larger value would spill out of its 16-bit field into the next one.
constexpr Word kMaxSlotValue = 0xFFFF;
constexpr Word kSlotsPerWord = 4;
constexpr Word kContourSetCode = 0x40;

// A word of two 16-bit fields and a 32-bit one.
constexpr Word PackWord(Word first, Word second, Word upperHalf) { return first | second << 16 | upperHalf << 32; }

// The number of contours, then the position of each one's header, counted from 1.
std::vector<Word> ListTableSlots(std::span<const VYRContours::Contour> contours) {
  std::vector<Word> slots{contours.size()};
  Word position = kKernelPreambleSize + 1;
  for (const VYRContours::Contour contour : contours) {
    slots.push_back(position);
    // A contour takes one header word and two words per point. After one with 4 points, the next
    // header lies 9 words further on.
    position += 2 * contour.size() + 1;
  }
  return slots;
}

void AppendContour(VYRContours::Contour contour, bool isHole, std::vector<Word>& words) {
  words.push_back(PackWord(contour.size(), 1, isHole ? 1 : 0));
  for (const VYRMathPoint2D& point : contour) {
    words.push_back(std::bit_cast<Word>(point.x));
    words.push_back(std::bit_cast<Word>(point.y));
  }
}

void AppendTable(std::span<const Word> slots, std::vector<Word>& words) {
  // Rounds up to whole words, so 5 slots need 2. The length in the header below also counts the
  // three words that precede the slots.
  const Word tableSize = (slots.size() + kSlotsPerWord - 1) / kSlotsPerWord;
  words.insert(words.end(), {PackWord(1, 0, tableSize + 3), 1, 0});
  for (std::size_t index = 0; index < slots.size(); ++index) {
    if (index % kSlotsPerWord == 0) words.push_back(0);
    // The first slot of a word takes its lowest 16 bits. The slot at index 5 lands in the second
    // word, in bits 16 to 31.
    words.back() |= slots[index] << (16 * (index % kSlotsPerWord));
  }
}

// The normal stands at right angles to the lines. An angle of 0 gives horizontal lines and a
// normal that points up.
VYRMathVector2D NormalOf(double angle) { return VYRMathVector2D::FromRadians((angle + 90) * VYRDegreeToRadian); }

template <std::size_t kSize>
std::array<double, kSize> ReadRecord(VYRResultStream stream, int index) {
  std::array<double, kSize> record{};
  // The stream counts its records from 1, the callers from 0.
  gusrea(stream, index + 1, record);
  return record;
}

template <class DotAt>
std::vector<VYRMathPoint2D> ListDots(int count, DotAt dotAt) {
  // A count at the limit or above gives no dots at all, not the first part of them. The test comes
  // before the memory is reserved.
  if (count >= kDotLimit) {
    VYRSysLogAbend("Invalid Dotting Pattern !");
    return {};
  }
  std::vector<VYRMathPoint2D> dots;
  dots.reserve(static_cast<std::size_t>(count));
  for (int index = 0; index < count; ++index) dots.push_back(dotAt(index));
  return dots;
}

}  // namespace

std::optional<std::vector<Word>> PackContours(const VYRContours& contours) {
  const std::vector<VYRContours::Contour> split = contours.Split();
  const std::vector<Word> slots = ListTableSlots(split);
  // The last position and the last count are the only values that no other one exceeds.
  if (slots.back() > kMaxSlotValue || (!split.empty() && split.back().size() > kMaxSlotValue)) return std::nullopt;

  std::vector<Word> words{0, 0, 0, PackWord(kContourSetCode, 1, 0)};
  // The first contour is the outer one, and those after it are marked as holes.
  for (std::size_t index = 0; index < split.size(); ++index) AppendContour(split[index], index > 0, words);
  // The length covers the contours without the table, so it is taken after the contours are added
  // and before the table is.
  words.front() = PackWord(split.size(), 1, words.size() - kKernelPreambleSize);
  AppendTable(slots, words);
  return words;
}

std::vector<VYRHatchLine> ComputeHatchLines(const VYRContours& contours, double angle, double pitch, double offset) {
  const VYRMathVector2D normal = NormalOf(angle);
  const std::optional<std::vector<Word>> words = PackContours(contours);
  // If the generator gives no result either, the fill has no lines.
  if (!words) return VYRGenerateHatchLines(contours, normal, pitch, offset).value_or(std::vector<VYRHatchLine>());

  const VYRResultStream stream = shzhat(*words, {normal.x, normal.y, offset}, {pitch, offset});
  // Closes the stream on each way out, also when memory for the lines runs out.
  const VYRScopeExit end([stream] { gusend(stream); });
  const int count = gusinf(stream);
  std::vector<VYRHatchLine> lines;
  lines.reserve(static_cast<std::size_t>(count));
  for (int index = 0; index < count; ++index) {
    const auto [x1, y1, x2, y2] = ReadRecord<4>(stream, index);
    lines.push_back({{x1, y1}, {x2, y2}});
  }
  return lines;
}

std::vector<VYRMathPoint2D> ComputeDots(const VYRContours& contours, double angle, double pitch, bool zigZag) {
  const VYRMathVector2D normal = NormalOf(angle);
  const std::optional<std::vector<Word>> words = PackContours(contours);
  if (!words) {
    const std::optional<VYRDotGrid> grid = VYRDotGrid::Generate(contours, normal, pitch, zigZag);
    if (!grid) return {};
    return ListDots(grid->GetCount(), [&dots = *grid](int index) { return dots.GetDot(index); });
  }

  const VYRResultStream stream = shzdot(*words, {normal.x, normal.y, 0}, pitch, zigZag);
  // The guard stands before ListDots, so a refused count closes the stream too. The dots are read
  // before it runs.
  const VYRScopeExit end([stream] { gusend(stream); });
  return ListDots(gusinf(stream), [stream](int index) {
    const auto [x, y] = ReadRecord<2>(stream, index);
    return VYRMathPoint2D(x, y);
  });
}
