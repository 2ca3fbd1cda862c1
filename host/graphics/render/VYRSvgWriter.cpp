/*
 * Turns recorded drawing items into the text of an SVG document. ToSvg opens a group that flips
 * the paper's upward y axis, passes each shape to an ItemWriter, and closes the group after the
 * last one. Free functions make path data and matrices, which ItemWriter wraps in elements. The
 * elements lean on defaults set on the group, such as no fill and centred text, so a change in
 * Opening reaches them too. Items keep their order, so a later one paints over an earlier one.
 */
#include "host/graphics/render/VYRSvgWriter.h"

#include <cmath>
#include <fstream>
#include <numbers>

#include "host/graphics/images/VYRGraphicMaterial.h"
#include "host/graphics/render/SvgText.h"

namespace {
using svg::Number;

constexpr float kMargin = 5;
constexpr double kSymbolRadius = 0.7;
constexpr double kDotRadius = 0.15;
// The font size at which capitals are about 1 high.
constexpr double kFontSize = 1.37;

std::string PathData(const std::vector<VYRMathPoint2D>& points, bool closed) {
  std::string data;
  // Each result starts with its own M, so several contours or strokes can be joined into one path.
  // No points give an empty string.
  for (const VYRMathPoint2D& point : points) data += (data.empty() ? "M" : "L") + svg::Point(point);
  return closed && !data.empty() ? data + 'Z' : data;
}

// Cubic pieces of at most an eighth of a turn, which stay within five millionths of the radius under any matrix.
std::string PathData(const DrawnArc& arc) {
  using std::numbers::pi;
  // An infinite or NaN sweep has to leave here, because converting it to int below would be
  // undefined.
  if (!std::isfinite(arc.sweep)) return {};
  // Half a turn gives 4 pieces and a full turn 8. The lower bound of 1 keeps a zero sweep from
  // dividing by zero.
  const int pieces = std::max(1, static_cast<int>(std::ceil(arc.sweep / (pi / 4))));
  const double step = arc.sweep / pieces;
  const double handle = 4.0 / 3 * std::tan(step / 4);
  // Takes the point at angle t on the unit circle and moves it along the tangent by reach,
  // forwards if positive. The frame is applied last, so an ellipse needs no code of its own.
  const auto control = [&](double t, double reach) {
    return svg::Point(arc.frame.At(std::cos(t) - reach * std::sin(t), std::sin(t) + reach * std::cos(t)));
  };
  std::string data = "M" + control(arc.start, 0);
  for (int piece = 0; piece < pieces; ++piece) {
    const double from = arc.start + piece * step;
    data += "C" + control(from, handle) + ' ' + control(from + step, -handle) + ' ' + control(from + step, 0);
  }
  return data;
}

// Strokes through the marker's point, evenly spread over half a turn.
std::string StarData(const VYRMathPoint2D& center, int strokes, double firstAngle) {
  std::string data;
  for (int i = 0; i < strokes; ++i) {
    // A stroke runs both ways from the centre, so half a turn covers every direction: 4 strokes
    // from 0 lie at 0, 45, 90 and 135 degrees.
    const double angle = firstAngle + i * std::numbers::pi / strokes;
    const VYRMathVector2D arm(kSymbolRadius * std::cos(angle), kSymbolRadius * std::sin(angle));
    data += PathData({center + arm, center - arm}, false);
  }
  return data;
}

// SVG's images and texts have y running downwards.
DrawnFrame UpsideDown(const DrawnFrame& frame, double height) { return {frame.At(0, height), frame.u, -frame.v}; }

// The frame on paper whose unit square one copy of the texture fills; none when the mapping is singular.
std::optional<DrawnFrame> TextureFrame(const DrawnPolygon& polygon) {
  const VYRGraphicMaterial::Plane& s = polygon.material->GetPlanar(TextureComponent::kS);
  const VYRGraphicMaterial::Plane& t = polygon.material->GetPlanar(TextureComponent::kT);
  // The planes give s and t as linear functions of x and y, with the offset at index 3; Cramer's
  // rule solves them for x and y. With s = 0.5x and t = 0.25y the determinant is 0.125, and one
  // copy is 2 wide and 4 high.
  const double determinant = double{s[0]} * t[1] - double{s[1]} * t[0];
  if (!std::isnormal(determinant)) return std::nullopt;
  const auto onPaper = [&](double sValue, double tValue) {
    const double ds = sValue - s[3];
    const double dt = tValue - t[3];
    return polygon.materialFrame.At((ds * t[1] - dt * s[1]) / determinant, (dt * s[0] - ds * t[0]) / determinant);
  };
  const VYRMathPoint2D origin = onPaper(0, 0);
  return DrawnFrame{origin, onPaper(1, 0) - origin, onPaper(0, 1) - origin};
}

// An image in its own pixels, under any further attributes.
std::string ImageElement(const VYRPixelImage& image, const std::string& attributes) {
  return "<image width='" + Number(image.GetWidth()) + "' height='" + Number(image.GetHeight()) + "'" + attributes +
         " xlink:href='" + svg::DataAddress(image) + "'/>";
}

// Maps an image's pixels onto the unit square of a frame.
std::string PixelMatrix(const VYRPixelImage& image, const DrawnFrame& frame) {
  // Row 0 of the pixels belongs at the top, so pixel (0, 0) lands on frame.At(0, 1). Callers rule
  // out an image without pixels first, since the next line divides by its size.
  const DrawnFrame flipped = UpsideDown(frame, 1);
  return svg::Matrix({flipped.origin, flipped.u * (1.0 / image.GetWidth()), flipped.v * (1.0 / image.GetHeight())});
}

// Writes the elements of one item.
class ItemWriter {
 public:
  // Keeps a reference to the attributes, so the item must outlive the writer. The number must
  // differ between items, as clip paths and patterns are found by the id made from it.
  ItemWriter(const VYRGraphicAttributeSet& attributes, std::size_t number)
      : attributes_(attributes), id_("i" + std::to_string(number)) {}

  std::string operator()(const DrawnPolyline& line) const { return Stroked(PathData(line.points, line.closed)); }
  std::string operator()(const DrawnArc& arc) const { return Stroked(PathData(arc)); }

  std::string operator()(const DrawnMarker& marker) const {
    using std::numbers::pi;
    const DrawnFrame frame{marker.point, {kSymbolRadius, 0}, {0, kSymbolRadius}};
    switch (marker.symbol) {
      case VYRSymbolType::kCross: return Outlined(StarData(marker.point, 2, pi / 4));
      case VYRSymbolType::kPlus: return Outlined(StarData(marker.point, 2, 0));
      case VYRSymbolType::kStar: return Outlined(StarData(marker.point, 4, 0));
      case VYRSymbolType::kCircle: return Outlined(PathData(DrawnArc{frame, 0, 2 * pi}));
      case VYRSymbolType::kFullSquare:
        return Filled(PathData({frame.At(-1, -1), frame.At(1, -1), frame.At(1, 1), frame.At(-1, 1)}, true), Color());
      case VYRSymbolType::kFullCircle: return Disc(marker.point, kSymbolRadius);
      default: return Disc(marker.point, kDotRadius);
    }
  }

  std::string operator()(const DrawnPolygon& polygon) const {
    std::string data;
    // All contours share one path, so the group's even-odd rule turns an inner contour into a
    // hole.
    for (const auto& contour : polygon.contours) data += PathData(contour, true);
    return polygon.material ? Textured(data, polygon) : Filled(data, Color());
  }

  std::string operator()(const DrawnText& text) const {
    // A font of other widths must stay true at the anchored side. The document's own setting centres.
    const bool left = text.anchor == TextAnchor::kBaseLeft || text.anchor == TextAnchor::kMiddleLeft;
    const bool right = text.anchor == TextAnchor::kBaseRight || text.anchor == TextAnchor::kMiddleRight;
    const auto [place, alignment] = left    ? std::pair(0.0, " text-anchor='start'")
                                    : right ? std::pair(1.0, " text-anchor='end'")
                                            : std::pair(0.5, "");
    // The cell supplies only the anchor point; the axes come from the text's own frame. Height 0
    // keeps the origin on that point.
    const DrawnFrame frame{text.Cell().At(place, 0), text.frame.u, text.frame.v};
    return "<text transform='" + svg::Matrix(UpsideDown(frame, 0)) + "' fill='" + Color() + "'" + alignment + ">" +
           svg::Escaped(text.text) + "</text>";
  }

  std::string operator()(const DrawnImage& image) const { return Placed(*image.image, image.frame); }

 private:
  std::string Color() const { return svg::Color(attributes_.ResolveColor()); }
  std::string Stroked(const std::string& data) const {
    return "<path d='" + data + "'" + svg::Stroke(attributes_) + "/>";
  }

  // Symbols are thin and solid whatever the line type.
  std::string Outlined(const std::string& data) const {
    return "<path d='" + data + "' stroke='" + Color() + "' stroke-width='0.18'/>";
  }

  static std::string Filled(const std::string& data, const std::string& paint) {
    return "<path d='" + data + "' fill='" + paint + "'/>";
  }

  std::string Disc(const VYRMathPoint2D& center, double radius) const {
    return "<circle cx='" + Number(center.x) + "' cy='" + Number(center.y) + "' r='" + Number(radius) + "' fill='" +
           Color() + "'/>";
  }

  static std::string Placed(const VYRPixelImage& image, const DrawnFrame& frame) {
    if (image.GetPixels().empty()) return {};
    return ImageElement(image, " transform='" + PixelMatrix(image, frame) + "'");
  }

  std::string Textured(const std::string& data, const DrawnPolygon& polygon) const {
    const auto& texture = polygon.material->GetTexture();
    const auto frame = TextureFrame(polygon);
    // A textured polygon without a usable texture or mapping is left out, not filled with the
    // plain colour.
    if (!frame || !texture || texture->GetPixels().empty()) return {};
    if (polygon.material->GetWrap() == TextureWrap::kClamp) {
      // One copy is shown, cut to the polygon. The clip sits on a group around the image, because
      // on the image itself it would be read in pixel coordinates. The fill-rule does not govern
      // clip paths, hence clip-rule.
      return "<clipPath id='" + id_ + "'><path clip-rule='evenodd' d='" + data + "'/></clipPath><g clip-path='url(#" +
             id_ + ")'>" + Placed(*texture, *frame) + "</g>";
    }
    // The tile is one image measured in pixels, and patternTransform carries it to the paper,
    // where it repeats in both directions.
    return "<pattern id='" + id_ + "' patternUnits='userSpaceOnUse' width='" + Number(texture->GetWidth()) +
           "' height='" + Number(texture->GetHeight()) + "' patternTransform='" + PixelMatrix(*texture, *frame) + "'>" +
           ImageElement(*texture, "") + "</pattern>" + Filled(data, "url(#" + id_ + ")");
  }

  const VYRGraphicAttributeSet& attributes_;
  std::string id_;
};

VYR2DBoundingBox ExtentWithMargin(std::span<const DrawnItem> items) {
  VYR2DBoundingBox box;
  for (const DrawnItem& item : items) box.Add(BoxOf(item.shape));
  // With nothing drawn, the window becomes the margin around the origin, 10 by 10.
  if (box.IsEmpty()) box = {0, 0, 0, 0};
  return {box.GetXMin() - kMargin, box.GetXMax() + kMargin, box.GetYMin() - kMargin, box.GetYMax() + kMargin};
}

std::string Opening(const VYR2DBoundingBox& window, VYRColor background) {
  const std::string width = Number(window.GetXMax() - window.GetXMin());
  const std::string height = Number(window.GetYMax() - window.GetYMin());
  // Equal numbers in the size and the viewBox make one unit a millimetre. The matrix sends (x, y)
  // to (x - xMin, yMax - y): in a window from 10 to 60 across and 20 to 50 up, (10, 50) becomes
  // (0, 0) and (10, 20) becomes (0, 30).
  return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='" + width +
         "mm' height='" + height + "mm' viewBox='0 0 " + width + ' ' + height + "'>\n" +
         "<rect width='100%' height='100%' fill='" + svg::Color(background) + "'/>\n" + "<g transform='" +
         svg::Matrix({{-window.GetXMin(), window.GetYMax()}, {1, 0}, {0, -1}}) +
         "' fill='none' fill-rule='evenodd' stroke-linecap='round' stroke-linejoin='round' font-family='sans-serif'" +
         " font-size='" + Number(kFontSize) + "' text-anchor='middle'>\n";
}
}  // namespace

std::string VYRSvgWriter::ToSvg(std::span<const DrawnItem> items, const VYRSvgOptions& options) {
  std::string document = Opening(options.window ? *options.window : ExtentWithMargin(items), options.background);
  for (std::size_t i = 0; i < items.size(); ++i) {
    document += std::visit(ItemWriter(items[i].attributes, i), items[i].shape) + '\n';
  }
  return document + "</g>\n</svg>\n";
}

HRESULT VYRSvgWriter::Write(const VYR2DRep& rep, const std::filesystem::path& path, const VYRSvgOptions& options) {
  std::ofstream file(path, std::ios::binary);
  file << ToSvg(VYRRender::Record(rep), options);
  // Closing flushes, so a full disk shows up in the check below. A failed opening does too, since
  // the stream stays failed.
  file.close();
  return file.good() ? S_OK : E_FAIL;
}
