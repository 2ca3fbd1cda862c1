/*
 * Unpacks contours from words, runs a generator on them and keeps the result in a map under a
 * stream number. The caller asks gusinf for the number of records, reads them one by one with
 * gusrea and drops the result with gusend; a session reset drops all that are left. The type held
 * in the variant decides whether a record is a line or a dot.
 */
#include "host/sketch/hatch/VYRFillKernels.h"

#include <bit>
#include <map>
#include <variant>

#include "host/sketch/hatch/VYRFillGenerators.h"
#include "host/system/session/VYRSessionReset.h"

namespace {

using HatchLines = std::vector<VYRHatchLine>;
using Results = std::variant<HatchLines, VYRDotGrid>;

std::map<VYRResultStream, Results>& OpenStreams() {
  static std::map<VYRResultStream, Results> streams;
  return streams;
}

const VYRSessionReset reset{[] { OpenStreams().clear(); }};

template <class Kind>
VYRResultStream Open(std::optional<Kind> results) {
  if (!results) return kNoResultStream;
  auto& streams = OpenStreams();
  // One above the highest open number, so it meets neither an open stream nor kNoResultStream.
  // With 1, 2 and 3 open, ending 2 makes the next one 4, while ending 3 makes it 3 again.
  const VYRResultStream stream = streams.empty() ? 1 : streams.rbegin()->first + 1;
  streams.emplace(stream, std::move(*results));
  return stream;
}

// Null for a number that is not open as well as for a stream of the other kind. The pointer holds
// until the stream is erased.
template <class Kind>
const Kind* Find(VYRResultStream stream) {
  const auto found = OpenStreams().find(stream);
  return found == OpenStreams().end() ? nullptr : std::get_if<Kind>(&found->second);
}

struct UnpackedContours {
  // The view borrows both vectors, so this object has to outlive it and stay unchanged meanwhile.
  VYRContours View() const { return {counts, points}; }

  std::vector<int> counts;
  std::vector<VYRMathPoint2D> points;
};

std::size_t CountIn(std::uint64_t header) { return header & 0xFFFF; }

// The contours follow one another, so the table of their positions is not needed.
std::optional<UnpackedContours> Unpack(std::span<const std::uint64_t> words) {
  if (words.size() < kKernelPreambleSize) return std::nullopt;
  UnpackedContours contours;
  contours.points.reserve(words.size() / 2);
  std::size_t next = kKernelPreambleSize;
  for (std::size_t remaining = CountIn(words.front()); remaining > 0; --remaining) {
    if (next == words.size()) return std::nullopt;
    const std::size_t count = CountIn(words[next++]);
    // `next` is at most the size here, so the difference cannot wrap. A contour of 3 points needs
    // 6 words after its header; with 5 left, the whole input is refused.
    if (words.size() - next < 2 * count) return std::nullopt;
    contours.counts.push_back(static_cast<int>(count));
    for (const std::size_t end = next + 2 * count; next < end; next += 2) {
      contours.points.emplace_back(std::bit_cast<double>(words[next]), std::bit_cast<double>(words[next + 1]));
    }
  }
  return contours;
}

HRESULT CopyRecord(std::initializer_list<double> values, std::span<double> record) {
  if (record.size() != values.size()) return E_INVALIDARG;
  std::ranges::copy(values, record.begin());
  return S_OK;
}

}  // namespace

VYRResultStream shzhat(std::span<const std::uint64_t> words, const VYRKernelDirection& direction,
                       const std::array<double, 2>& pitchAndOffset) {
  const std::optional<UnpackedContours> contours = Unpack(words);
  if (!contours) return kNoResultStream;
  // The offset is taken from here; the third number of the direction is not read.
  const auto [pitch, offset] = pitchAndOffset;
  return Open(VYRGenerateHatchLines(contours->View(), {direction[0], direction[1]}, pitch, offset));
}

VYRResultStream shzdot(std::span<const std::uint64_t> words, const VYRKernelDirection& direction, double pitch,
                       bool zigZag) {
  const std::optional<UnpackedContours> contours = Unpack(words);
  if (!contours) return kNoResultStream;
  return Open(VYRDotGrid::Generate(contours->View(), {direction[0], direction[1]}, pitch, zigZag));
}

int gusinf(VYRResultStream stream) {
  if (const auto* lines = Find<HatchLines>(stream)) return static_cast<int>(lines->size());
  const auto* dots = Find<VYRDotGrid>(stream);
  return dots != nullptr ? dots->GetCount() : 0;
}

HRESULT gusrea(VYRResultStream stream, int number, std::span<double> record) {
  // This also covers a stream that is not open: its count is 0, so no number passes, and the
  // lookups below find what they expect.
  if (number < 1 || number > gusinf(stream)) return E_INVALIDARG;
  if (const auto* dots = Find<VYRDotGrid>(stream)) {
    const VYRMathPoint2D dot = dots->GetDot(number - 1);
    return CopyRecord({dot.x, dot.y}, record);
  }
  const VYRHatchLine& line = std::get<HatchLines>(OpenStreams().at(stream))[static_cast<std::size_t>(number - 1)];
  return CopyRecord({line.from.x, line.from.y, line.to.x, line.to.y}, record);
}

void gusend(VYRResultStream stream) { OpenStreams().erase(stream); }
