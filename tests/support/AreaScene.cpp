/*
 * Builds, reads, writes and draws sets of curves with a seed point, and measures the region found
 * around it. The three builders use no outside state, so the same count gives the same scene on
 * each run. Reading and writing share one line format, and DrawCurves puts a scene's curves into a
 * view in their order.
 */
#include "tests/support/AreaScene.h"

#include "host/math/VYRMathSetOfPointsND.h"

#include <iomanip>
#include <istream>
#include <limits>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr double kPitch = 10;

void AppendSides(const VYRMathBox2D& box, AreaScene& scene) {
  const auto corners = box.GetCorners();
  for (size_t i = 0; i < corners.size(); ++i) {
    scene.curves.push_back(VYRCurve2D::Line(corners[i], corners[(i + 1) % corners.size()]));
  }
}

}  // namespace

AreaScene GridScene(int count) {
  const double side = kPitch * (count - 1);
  // With a count of 5, side is 40 and middleCell 2, so the seed is (25, 25). The added half keeps
  // it off the lines; a count below 2 encloses no cell.
  const int middleCell = (count - 1) / 2;
  AreaScene scene{{}, VYRMathPoint2D(kPitch * (middleCell + 0.5), kPitch * (middleCell + 0.5))};
  for (int i = 0; i < count; ++i) scene.curves.push_back(VYRCurve2D::Line({0, kPitch * i}, {side, kPitch * i}));
  for (int i = 0; i < count; ++i) scene.curves.push_back(VYRCurve2D::Line({kPitch * i, 0}, {kPitch * i, side}));
  return scene;
}

AreaScene PlateScene(int count) {
  // The seed lies midway between four holes, about 7.07 from their centers and so 4.07 clear of
  // their edges. The count must be at least 2, since for 1 this point is a corner of the square.
  AreaScene scene{{}, VYRMathPoint2D(kPitch, kPitch)};
  AppendSides({0, kPitch * count, 0, kPitch * count}, scene);
  for (int row = 0; row < count; ++row) {
    for (int column = 0; column < count; ++column) {
      scene.curves.push_back(VYRCurve2D::Circle({kPitch * (column + 0.5), kPitch * (row + 0.5)}, 3));
    }
  }
  return scene;
}

AreaScene ClutterScene(int strokes) {
  const VYRMathBox2D room(450, 550, 450, 550);
  AreaScene scene{{}, room.GetCenter()};
  AppendSides(room, scene);
  std::mt19937 random(strokes);
  std::uniform_real_distribution<double> unit;
  while (strokes > 0) {
    // The braces fix the order of the draws, x before y. In parentheses the order would be open,
    // and the same count could give another scene.
    const VYRMathPoint2D start{1000 * unit(random), 1000 * unit(random)};
    const VYRMathPoint2D end = start + VYRMathVector2D::FromRadians(VYR2PI * unit(random)) * 20;
    // A stroke that meets the room or the margin of 1 around it is replaced without lowering the
    // count, so the number of strokes stays exact.
    if (room.Inflated(1).IsIntersecting(start, end)) continue;
    scene.curves.push_back(VYRCurve2D::Line(start, end));
    --strokes;
  }
  return scene;
}

AreaScene ReadAreaScene(std::istream& records) {
  AreaScene scene;
  for (std::string record; std::getline(records, record);) {
    std::istringstream fields(record);
    std::string kind;
    fields >> kind;
    std::vector<double> values;
    for (double value = 0; fields >> value;) values.push_back(value);

    if (kind == "line" && values.size() == 4) {
      scene.curves.push_back(VYRCurve2D::Line({values[0], values[1]}, {values[2], values[3]}));
    } else if (kind == "circle" && values.size() == 3) {
      scene.curves.push_back(VYRCurve2D::Circle({values[0], values[1]}, values[2]));
    } else if (kind == "arc" && values.size() == 5) {
      scene.curves.push_back(VYRCurve2D::Arc({values[0], values[1]}, values[2], values[3], values[4]));
    } else if (kind == "seed" && values.size() == 2) {
      scene.seed.emplace(values[0], values[1]);
    }
  }
  return scene;
}

std::ostream& operator<<(std::ostream& records, const AreaScene& scene) {
  // With max_digits10 digits a finite double reads back as the same value.
  records << std::setprecision(std::numeric_limits<double>::max_digits10);
  for (const VYRCurve2D& curve : scene.curves) {
    // A full circle also goes out as an arc, over its whole range.
    if (const auto* circle = curve.As<VYRCircleShape2D>()) {
      records << "arc " << circle->center.x << ' ' << circle->center.y << ' ' << circle->radius << ' '
              << curve.Range().start << ' ' << curve.Range().end << '\n';
    } else if (curve.Kind() == VYRCurveKind2D::kLine) {
      records << "line " << curve.StartPoint().x << ' ' << curve.StartPoint().y << ' ' << curve.EndPoint().x << ' '
              << curve.EndPoint().y << '\n';
    }
  }
  if (scene.seed) records << "seed " << scene.seed->x << ' ' << scene.seed->y << '\n';
  return records;
}

VYRListValVYRBaseUnknown_var DrawCurves(const VYRI2DWFFactory_var& view, const std::vector<VYRCurve2D>& curves) {
  VYRListValVYRBaseUnknown_var drawn;
  for (const VYRCurve2D& curve : curves) drawn.Append(view->CreateCurve(curve));
  return drawn;
}

double RegionArea(const VYRContours& contours) {
  std::optional<double> area;
  for (const VYRContours::Contour& contour : contours.Split()) {
    const double enclosed = std::abs(VYRSignedArea(contour));
    // The first contour sets the area and the later ones are taken off: a square of 400 with four
    // holes of radius 3 leaves about 286.9.
    area = area ? *area - enclosed : enclosed;
  }
  return area.value_or(0);
}
