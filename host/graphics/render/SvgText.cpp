#include "host/graphics/render/SvgText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "host/graphics/images/PixelCodecs.h"

namespace svg {
namespace {
// Millimetres, for the thickness indexes from 1.
constexpr std::array kStrokeWidths{0.18, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0, 2.8};

// For the line types from 2: dashed, long dashed, chain, double-dotted chain, dotted, short chain. Higher types repeat
// them.
constexpr std::array kDashPatterns{"3 1", "6 1.5", "6 1 0.5 1", "6 1 0.5 1 0.5 1", "0.2 1", "3 1 0.5 1"};

std::string Base64(image_io::ByteView bytes) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t first = 0; first < bytes.size(); first += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - first);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < count; ++i) group |= std::uint32_t{bytes[first + i]} << (16 - 8 * i);
    for (std::size_t i = 0; i < 4; ++i) text += i <= count ? kDigits[group >> (18 - 6 * i) & 0x3F] : '=';
  }
  return text;
}
}  // namespace

std::string Number(double value) {
  constexpr int kSignificantDigits = 7;
  // Keeps the rounding noise of sines and cosines out of the file.
  constexpr double kNoise = 1e-9;
  if (!std::isfinite(value) || std::abs(value) < kNoise) return "0";
  std::array<char, 32> digits{};
  const auto end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::general, kSignificantDigits);
  return {digits.begin(), end.ptr};
}

std::string Point(const VYRMathPoint2D& point) { return Number(point.x) + ' ' + Number(point.y); }

std::string Color(VYRColor color) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t channel : {color.red, color.green, color.blue}) {
    text += kDigits[channel / 16];
    text += kDigits[channel % 16];
  }
  return text;
}

std::string Matrix(const DrawnFrame& frame) {
  return "matrix(" + Point({frame.u.x, frame.u.y}) + ' ' + Point({frame.v.x, frame.v.y}) + ' ' + Point(frame.origin) +
         ')';
}

std::string Escaped(const VYRUnicodeString& text) {
  std::string escaped;
  for (const char byte : text.ConvertToChar()) {
    if (byte == '&' || byte == '<' || byte == '>') {
      escaped += "&#" + std::to_string(byte) + ';';
    } else {
      // XML has no way to write most control characters.
      escaped += static_cast<unsigned char>(byte) < ' ' ? ' ' : byte;
    }
  }
  return escaped;
}

std::string DataAddress(const VYRPixelImage& image) {
  const auto png = image_io::CompressPixels(image.GetLayout(), image.GetPixels(), ImageStreamFormat::kPng);
  return "data:image/png;base64," + (png ? Base64(*png) : std::string());
}

std::string Stroke(const VYRGraphicAttributeSet& attributes) {
  const int thickness = std::clamp(attributes.GetThickness(), 1, static_cast<int>(kStrokeWidths.size()));
  std::string text =
      " stroke='" + Color(attributes.ResolveColor()) + "' stroke-width='" + Number(kStrokeWidths[thickness - 1]) + "'";
  const int pattern = attributes.GetLineType() - static_cast<int>(LineType::kDashed);
  if (pattern >= 0) text += std::string(" stroke-dasharray='") + kDashPatterns[pattern % kDashPatterns.size()] + "'";
  return text;
}

}  // namespace svg
