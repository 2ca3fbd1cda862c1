#include "tests/system/SoakRecord.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <span>
#include <sstream>
#include <string_view>

#include "host/features/store/VYRFeature.h"
#include "host/graphics/images/VYRGraphicMaterial.h"
#include "host/graphics/render/VYRSvgWriter.h"

namespace {

std::string Label(const VYRBaseUnknown_var& object) {
  const VYRFeature* const feature = object ? VYRFeature::Of(object) : nullptr;
  if (feature == nullptr) return "none";
  return std::string(feature->IsA().Text()) + "#" + std::to_string(feature->GetId());
}

// The shape and its looks, as the SVG writer puts them, and its priority.
std::string Describe(const DrawnItem& item) {
  const VYRSvgOptions options{.window = VYR2DBoundingBox(0, 0, 0, 0)};
  std::istringstream svg(VYRSvgWriter::ToSvg(std::span(&item, 1), options));
  std::string line;
  for (int skipped = 0; skipped < 4; ++skipped) std::getline(svg, line);
  return line + " priority " + std::to_string(static_cast<int>(item.attributes.GetPriority())) + " pick " +
         std::to_string(static_cast<int>(item.attributes.GetPickMode())) + " part " + std::to_string(item.subElement);
}

// Whether two items are the same to the bit in everything that their lines are written from. Reals compare as bits: a
// zero of either sign, or a real too small to be written, is written the same but found different here, which only
// costs the writing of both texts.
template <class T>
bool SameBits(std::span<const T> one, std::span<const T> other) {
  static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T> ||
                std::is_same_v<T, VYRMathPoint2D>);
  return one.size() == other.size() && (one.empty() || std::memcmp(one.data(), other.data(), one.size_bytes()) == 0);
}

template <class T>
bool SameBits(const T& one, const T& other) {
  return SameBits(std::span(&one, 1), std::span(&other, 1));
}

static_assert(sizeof(VYRMathPoint2D) == 2 * sizeof(double));

bool SameBits(const DrawnFrame& one, const DrawnFrame& other) {
  return SameBits(one.origin, other.origin) && SameBits(one.u.x, other.u.x) && SameBits(one.u.y, other.u.y) &&
         SameBits(one.v.x, other.v.x) && SameBits(one.v.y, other.v.y);
}

bool SameImage(const VYRPixelImage* one, const VYRPixelImage* other) {
  if (one == other) return true;
  if (one == nullptr || other == nullptr) return false;
  return one->GetLayout() == other->GetLayout() && std::ranges::equal(one->GetPixels(), other->GetPixels());
}

bool SameMaterial(const VYRGraphicMaterial* one, const VYRGraphicMaterial* other) {
  if (one == other) return true;
  if (one == nullptr || other == nullptr) return false;
  const auto texture = [](const VYRGraphicMaterial& material) -> const VYRPixelImage* {
    return material.GetTexture() ? &*material.GetTexture() : nullptr;
  };
  const auto samePlane = [&](TextureComponent component) {
    return SameBits<float>(one->GetPlanar(component), other->GetPlanar(component));
  };
  return one->GetWrap() == other->GetWrap() && SameImage(texture(*one), texture(*other)) &&
         samePlane(TextureComponent::kS) && samePlane(TextureComponent::kT);
}

struct SameShape {
  bool operator()(const DrawnPolyline& one, const DrawnPolyline& other) const {
    return one.closed == other.closed && SameBits(std::span(one.points), std::span(other.points));
  }
  bool operator()(const DrawnArc& one, const DrawnArc& other) const {
    return SameBits(one.frame, other.frame) && SameBits(one.start, other.start) && SameBits(one.sweep, other.sweep);
  }
  bool operator()(const DrawnMarker& one, const DrawnMarker& other) const {
    return one.symbol == other.symbol && SameBits(one.point, other.point);
  }
  bool operator()(const DrawnPolygon& one, const DrawnPolygon& other) const {
    return std::ranges::equal(one.contours, other.contours,
                              [](const auto& a, const auto& b) { return SameBits(std::span(a), std::span(b)); }) &&
           SameBits(one.materialFrame, other.materialFrame) && SameMaterial(one.material.get(), other.material.get());
  }
  bool operator()(const DrawnText& one, const DrawnText& other) const {
    return one.anchor == other.anchor && one.text == other.text && SameBits(one.frame, other.frame);
  }
  bool operator()(const DrawnImage& one, const DrawnImage& other) const {
    return SameBits(one.frame, other.frame) &&
           SameImage(one.image ? &*one.image : nullptr, other.image ? &*other.image : nullptr);
  }
  template <class One, class Other>
  bool operator()(const One&, const Other&) const {
    return false;
  }
};

bool SameItem(const DrawnItem& one, const DrawnItem& other) {
  return one.attributes == other.attributes && one.subElement == other.subElement &&
         std::visit(SameShape{}, one.shape, other.shape);
}

// Whether the two sheets hold the same items in any order. A rebuild draws an element elsewhere than before, but in
// the order of its own items; so the items are taken in the order of drawing, then by model object in that order. That
// may miss a sheet that holds the same items otherwise arranged, which the texts then find the same.
bool HoldTheSame(const ShownSheet& expected, const ShownSheet& actual) {
  if (expected.sheet != actual.sheet || expected.items.size() != actual.items.size()) return false;
  const auto same = [&](std::size_t one, std::size_t other) {
    return expected.models[one] == actual.models[other] && SameItem(expected.items[one], actual.items[other]);
  };
  std::size_t first = 0;
  while (first < expected.items.size() && same(first, first)) ++first;
  if (first == expected.items.size()) return true;
  const auto byModel = [](const ShownSheet& sheet) {
    std::vector<std::size_t> order(sheet.items.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t item) { return sheet.models[item].GetImpl(); });
    return order;
  };
  return std::ranges::equal(byModel(expected), byModel(actual), same);
}

// The line of a text that starts at `start`, quoted, or the end where the text ends there.
std::string QuotedLine(const std::string& text, std::size_t start) {
  if (start == text.size()) return "the end";
  return '"' + text.substr(start, text.find('\n', start) - start) + '"';
}

// What follows the line that starts at `start`.
std::string LineEnding(const std::string& text, std::size_t start) {
  return text.find('\n', start) == std::string::npos ? "the end of the text" : "a line break";
}

}  // namespace

void ShownSheet::Add(DrawnItem item) {
  models.push_back(item.GetModel());
  items.push_back(std::move(item));
}

std::string Write(const ShownRecord& record) {
  std::ostringstream out;
  for (const ShownSheet& sheet : record) {
    std::vector<std::string> lines;
    lines.reserve(sheet.items.size());
    for (std::size_t item = 0; item < sheet.items.size(); ++item) {
      lines.push_back(Label(sheet.models[item]) + " " + Describe(sheet.items[item]));
    }
    std::ranges::sort(lines);
    out << "Sheet " << Label(sheet.sheet) << " shows\n";
    for (const std::string& line : lines) out << line << '\n';
  }
  return out.str();
}

std::optional<std::string> DifferenceOf(const ShownRecord& expected, const ShownRecord& actual) {
  if (std::ranges::equal(expected, actual, HoldTheSame)) return std::nullopt;
  return FirstDifference(Write(expected), Write(actual));
}

std::optional<std::string> FirstDifference(const std::string& expected, const std::string& actual) {
  const auto at = static_cast<std::size_t>(std::ranges::mismatch(expected, actual).in1 - expected.begin());
  if (at == expected.size() && at == actual.size()) return std::nullopt;
  const std::string_view same(expected.data(), at);
  const std::size_t lastBreak = same.rfind('\n');
  const std::size_t start = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
  const std::string line = std::to_string(std::ranges::count(same, '\n') + 1);
  const std::string wanted = QuotedLine(expected, start);
  const std::string found = QuotedLine(actual, start);
  if (found != wanted) return "differs at line " + line + ": " + found + " instead of " + wanted;
  return "differs at the end of line " + line + ": " + LineEnding(actual, start) + " instead of " +
         LineEnding(expected, start);
}
