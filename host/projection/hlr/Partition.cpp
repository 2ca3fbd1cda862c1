/*
 * Cuts a curve into stretches on which a property holds or does not. Partition tests the property
 * at the samples, bisects between neighbours that differ, and then tidies the result; KeepWhere
 * keeps the stretches that hold. Borders chooses the samples from where the curve crosses known
 * chords in the view, so that few tests are needed. A property that changes twice between two
 * neighbouring samples goes unnoticed.
 */
#include "host/projection/hlr/Partition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace hlr {
namespace {

constexpr int kDenseChordsPerTurn = 192;
// Even samples for what no border announces, such as the line in which two bodies meet.
constexpr int kEvenSamplesPerTurn = 24;
// A curve that dips less than twice this behind a border, or out from behind it, may go unnoticed.
constexpr double kChordSag = 0.005;
constexpr double kParameterResolution = 1e-12;
// A stretch is a crumb when it is short both in millimetres and against its curve.
constexpr double kCrumbLength = 0.02;
constexpr double kCrumbShare = 0.01;
// Samples keep this share of the range from the ends and from one another.
constexpr double kSampleGap = 1e-6;
constexpr double kEndInset = 1e-4;

// Bisects, keeping at `before` the value `holdsBefore` and at `after` the opposite one, so the two
// must differ on entry. A gap of 1 takes 40 tests of the property.
double FindChange(double before, double after, bool holdsBefore, const std::function<bool(double)>& property) {
  while (after - before > kParameterResolution) {
    const double middle = (before + after) / 2;
    (property(middle) == holdsBefore ? before : after) = middle;
  }
  return (before + after) / 2;
}

// The new end may lie beyond the present one: trimming here also lengthens a stretch along its
// carrier.
void Extend(Stretch& stretch, double end) { stretch.curve = stretch.curve.Trimmed({stretch.curve.Range().start, end}); }

// Near a tangency the change is only found roughly, which leaves a sliver of the wrong kind.
std::vector<Stretch> AbsorbCrumbs(const SpaceCurve& curve, const std::vector<Stretch>& stretches) {
  // The smaller limit counts: 0.02 on a curve 100 long, but 0.01 on one 1 long, so that short
  // curves keep their detail.
  const double crumb = std::min(kCrumbLength, kCrumbShare * curve.RoughLength());
  std::vector<Stretch> merged;
  for (const Stretch& stretch : stretches) {
    const double end = stretch.curve.Range().end;
    const bool isCrumb = stretch.curve.RoughLength() < crumb;
    if (merged.empty()) {
      // Leading crumbs are dropped, and the first real stretch is drawn back to the start of the
      // curve to cover them.
      if (!isCrumb) merged.push_back({curve.Trimmed({curve.Range().start, end}), stretch.holds});
    } else if (isCrumb || stretch.holds == merged.back().holds) {
      // Once a crumb is absorbed, its two neighbours are of one kind and join as well: true to 4,
      // false to 4.001 and true to 10 become a single true stretch to 10.
      Extend(merged.back(), end);
    } else {
      merged.push_back(stretch);
    }
  }
  // When there are only crumbs, none can absorb the others, and they stay as they are.
  return merged.empty() ? stretches : merged;
}

void JoinAcrossStart(const SpaceCurve& curve, std::vector<Stretch>& stretches) {
  if (!curve.IsClosed() || stretches.size() < 2 || stretches.front().holds != stretches.back().holds) return;
  // The start of a closed curve is no real border. On a circle that holds up to 1 and again from
  // 5, the last stretch becomes 5 to 1 + 2 pi and the first goes, so a stretch may end beyond the
  // curve's own range.
  Extend(stretches.back(), stretches.front().curve.Range().end + curve.Range().Width());
  stretches.erase(stretches.begin());
}

// How far along the first chord the second meets it.
std::optional<double> FindCrossing(const Borders::Chord& chord, const Borders::Chord& other) {
  const VYRMathVector2D along = chord.end - chord.start;
  const VYRMathVector2D across = other.end - other.start;
  const double area = along.Cross(across);
  // Parallel chords, and those of hardly any length, count as not crossing.
  if (std::abs(area) < kNoise * kNoise) return std::nullopt;
  const double onChord = (other.start - chord.start).Cross(across) / area;
  const double onOther = (other.start - chord.start).Cross(along) / area;
  // The crossing must lie inside the first chord but may just miss the ends of the other, so that
  // none slips through the joint between two border chords. For (0,0)-(10,0) and (4,-1)-(4,3) the
  // ratios are 0.4 and 0.25, and 0.4 is returned.
  if (onChord <= 0 || onChord >= 1 || onOther < -kSampleGap || onOther > 1 + kSampleGap) return std::nullopt;
  return onChord;
}

// Like features in a row project onto the same chords; one of each is enough.
void RemoveRepeats(std::vector<Borders::Chord>& chords) {
  // Ends are compared after rounding to kNoise. Chords that run in opposite directions differ and
  // both stay, which costs only a repeated cut.
  const auto key = [](const Borders::Chord& chord) {
    const auto cell = [](double coordinate) { return std::round(coordinate / kNoise); };
    return std::array{cell(chord.start.x), cell(chord.start.y), cell(chord.end.x), cell(chord.end.y)};
  };
  std::vector<std::pair<std::array<double, 4>, Borders::Chord>> keyed;
  keyed.reserve(chords.size());
  for (const Borders::Chord& chord : chords) keyed.emplace_back(key(chord), chord);
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  chords.clear();
  for (std::size_t index = 0; index < keyed.size(); ++index) {
    if (index == 0 || keyed[index].first != keyed[index - 1].first) chords.push_back(keyed[index].second);
  }
}

}  // namespace

std::vector<Stretch> Partition(const SpaceCurve& curve, std::span<const double> samples,
                               const std::function<bool(double)>& property) {
  // The samples must be ascending and not empty. The first stretch is the whole curve, so what
  // lies outside the outer samples takes the value of the nearest one.
  std::vector<Stretch> stretches{{curve, property(samples.front())}};
  for (std::size_t index = 1; index < samples.size(); ++index) {
    const bool held = stretches.back().holds;
    if (property(samples[index]) == held) continue;
    const double change = FindChange(samples[index - 1], samples[index], held, property);
    Extend(stretches.back(), change);
    // Runs to the end of the curve until the next change shortens it. With samples 0.1, 0.5 and
    // 0.9 and a change at 0.3, a curve over 0 to 1 gives 0 to 0.3 and 0.3 to 1.
    stretches.push_back({curve.Trimmed({change, curve.Range().end}), !held});
  }
  if (stretches.size() > 1) stretches = AbsorbCrumbs(curve, stretches);
  // Comes after the crumbs are gone, since one at the start could hide that both ends are of one
  // kind.
  JoinAcrossStart(curve, stretches);
  return stretches;
}

std::vector<SpaceCurve> KeepWhere(const SpaceCurve& curve, std::span<const double> samples, const PointTest& test) {
  std::vector<SpaceCurve> kept;
  for (const Stretch& stretch : Partition(curve, samples, [&](double at) { return test(curve.At(at)); })) {
    if (stretch.holds) kept.push_back(stretch.curve);
  }
  return kept;
}

std::vector<SpaceCurve> KeepWhere(const SpaceCurve& curve, const PointTest& test) {
  // With no borders to go by, only dense samples can catch a short change.
  return KeepWhere(curve, curve.Subdivide(kDenseChordsPerTurn), test);
}

void Borders::AppendChords(const SpaceCurve& curve, std::vector<Chord>& chords) {
  const std::vector<double> parameters = curve.Flatten(kChordSag);
  for (std::size_t index = 1; index < parameters.size(); ++index) {
    chords.push_back({Flat(curve.At(parameters[index - 1])), Flat(curve.At(parameters[index]))});
  }
}

Borders::Borders(std::vector<Chord> chords) : chords_(std::move(chords)) {
  // Has to precede the boxes: the index answers with positions in chords_, so the two must match
  // one to one.
  RemoveRepeats(chords_);
  std::vector<VYRMathBox2D> boxes;
  boxes.reserve(chords_.size());
  for (const Chord& chord : chords_) boxes.push_back(VYRMathBox2D(chord.start, chord.end).Inflated(kNoise));
  index_ = VYRBoxTree2D(boxes);
}

std::vector<double> Borders::SamplesOf(const SpaceCurve& curve) const {
  const std::vector<double> corners = curve.Flatten(kChordSag);
  std::vector<double> cuts = curve.Subdivide(kEvenSamplesPerTurn);
  for (std::size_t index = 1; index < corners.size(); ++index) {
    const Chord chord{Flat(curve.At(corners[index - 1])), Flat(curve.At(corners[index]))};
    index_.Search([&](const VYRMathBox2D& box) { return box.IsIntersecting(chord.start, chord.end); },
                  [&](std::size_t other) {
                    const std::optional<double> ratio = FindCrossing(chord, chords_[other]);
                    // The ratio on the straight chord only approximates the curve's parameter.
                    // That is enough, because a cut merely separates samples and Partition finds
                    // the exact change itself.
                    if (ratio) cuts.push_back(std::lerp(corners[index - 1], corners[index], *ratio));
                    return false;
                  });
  }
  const VYRParameterRange& range = curve.Range();
  std::sort(cuts.begin(), cuts.end());
  // These two are there even when no cut is, so the result is not empty. They stay off the very
  // ends, where a curve often touches a border.
  std::vector<double> samples{range.start + kEndInset * range.Width(), range.end - kEndInset * range.Width()};
  for (std::size_t index = 1; index < cuts.size(); ++index) {
    const VYRParameterRange gap{cuts[index - 1], cuts[index]};
    // Sampling midway keeps clear of the cuts, where the property is undecided. Over 0 to 10, cuts
    // at 0, 4 and 10 give 0.001, 2, 7 and 9.999.
    if (gap.Width() > kSampleGap * range.Width()) samples.push_back(gap.Middle());
  }
  // The two end samples were put in first, and Partition relies on ascending order.
  std::sort(samples.begin(), samples.end());
  return samples;
}

}  // namespace hlr
