/*
 * Creates points, single curves and chains of lines in the sketch it extends. Input is checked
 * before any feature is made, so a refused call leaves the sketch as it was. Each call then runs
 * one SketchEdit of its own and finishes it, so listeners hear of the whole result at once.
 */
#include "host/features/VYRISpecAttrAccess.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/sketch/features/SketchEdit.h"
#include "host/sketch/geometry/CurveEditing.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"
#include "host/system/VYRRegistration.h"

using namespace VYRSketchCatalog;

namespace {

VYRLateType TypeOf(const VYRCurve2D& curve) {
  // Indexed by the number of the curve's kind, so the order here must match VYRCurveKind2D. A kind
  // beyond the table makes at() throw.
  const std::array typeOfKind{kLine, kCircle, kEllipse, kPolyline, kSpline};
  return typeOfKind.at(static_cast<std::size_t>(curve.Kind()));
}

class WireframeFactoryExt : public VYRI2DWFFactory {
 public:
  VYRI2DPoint_var CreatePoint(const VYRMathPoint2D& point) override {
    if (!point.IsFinite()) return nullptr;
    SketchEdit edit;
    // Not construction, so the point outlives the curves that may later end on it.
    const VYRISpecObject_var created = edit.AddPoint(this, point, false);
    edit.Finish();
    return created;
  }

  VYRI2DCurve_var CreateCurve(const VYRCurve2D& curve) override { return Create(TypeOf(curve), curve, nullptr); }

  VYRI2DCurve_var CreateImportedCurve(const VYRCurve2D& curve, const VYRBaseUnknown_var& source) override {
    return Create(kImportedCurve, curve, source);
  }

  VYRListValVYRI2DCurve_var CreateChain(std::span<const VYRMathPoint2D> corners, bool closed) override {
    const auto isFinite = [](const VYRMathPoint2D& corner) { return corner.IsFinite(); };
    // The size is tested first; without that, corners.size() - 1 below would wrap around for an
    // empty chain.
    if (corners.size() < 2 || !std::all_of(corners.begin(), corners.end(), isFinite)) return {};

    SketchEdit edit;
    std::vector<VYRISpecObject_var> points;
    // One point per corner, shared by the two lines that meet there, so that moving it later
    // stretches both.
    for (const VYRMathPoint2D& corner : corners) points.push_back(edit.AddPoint(this, corner, true));
    VYRListValVYRISpecObject_var lines;
    for (std::size_t start = 0; start < (closed ? corners.size() : corners.size() - 1); ++start) {
      // Four corners give three lines when open. When closed there is a fourth, from corner 3 to
      // corner (3 + 1) % 4 = 0.
      const std::size_t end = (start + 1) % corners.size();
      lines.Append(
          edit.AddCurve(this, kLine, VYRCurve2D::Line(corners[start], corners[end]), points[start], points[end]));
    }
    edit.Finish();
    return VYRQueryAll<VYRI2DCurve>(lines);
  }

 private:
  VYRI2DCurve_var Create(VYRLateType type, const VYRCurve2D& curve, const VYRBaseUnknown_var& source) {
    if (!VYRIsSoundCurve(curve)) return nullptr;
    SketchEdit edit;
    const VYRISpecAttrAccess_var created = edit.AddCurve(this, type, curve);
    // Set before Finish, so that listeners told of the new curve can already read its source.
    if (created && source) created->SetSpecObject(kSource, source);
    edit.Finish();
    return created;
  }
};

const VYRRegistration<WireframeFactoryExt, VYRI2DWFFactory> registration{VYRClassKind::kCodeExtension, kSketch};

}  // namespace
