/*
 * Turns the name of a picked piece into temporary geometry that carries the same name and the look
 * of the piece. BuildMarkupGeometry checks the name and the drawn ends, MakePiece chooses between
 * a straight axis, a curved axis and the thread circle, and the look is applied last. The axes
 * follow the ends that are drawn, while the thread circle follows the stored center geometry.
 * Several choices depend on the model version of the element, so that older ones keep their
 * earlier result.
 */
#include <algorithm>
#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/drawing/interfaces/elements/VYRITechnoLink.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/math/VYRMathCircleArc2D.h"
#include "host/projection/VYRAnnViewContAccessTool.h"
#include "host/sketch/services/VYRDftFurtiveGeometry.h"
#include "host/system/VYRRegistration.h"
#include "orvane/axislines/display/PickNames.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/axislines/model/StoredLine.h"
#include "orvane/axislines/model/VYRIDrwAxisCenterModel.h"
#include "orvane/axislines/services/VYRDrwThreadServices.h"
#include "orvane/support/VYRAssert.h"

namespace {

// The second axis of an arc-shaped center line runs around directionPoint, at the distance of the
// center. It goes from ends[3] to ends[1]. A center that lies on the pivot has no such axis and
// gives null.
VYRDftFurtiveGeometry_var MakeCurvedAxis(const VYRDrwCenterLineEnds& drawn) {
  const VYRMathPoint2D& pivot = drawn.directionPoint;
  const double radius = drawn.center.DistanceTo(pivot);
  if (radius <= LengthTolerance()) return nullptr;
  const double start = (drawn.ends[3] - pivot).GetPolarAngle();
  // An end angle below the start also gains a full turn further down: a start of 2.0 and an end of
  // 1.0 give an arc from 2.0 to about 7.28, so the end always exceeds the start.
  const double end = (drawn.ends[1] - pivot).GetPolarAngle();
  // Ends that meet make a full circle.
  return VYRMake<VYRDftFurtiveCircle>(pivot, radius, start, end - start < LengthTolerance() ? end + VYR2PI : end);
}

// Hands out the axes and the thread circle of a center line or a thread as furtive geometry, for annotations to rest
// on.
class VYRDrwCenterLineTLink final : public VYRITechnoLinkableMarkup {
 public:
  HRESULT GetTechnoLinkType(std::u16string& type) override {
    type = u"Markup";
    return S_OK;
  }

  HRESULT GetGeometryName(const VYRBaseUnknown_var& furtiveGeometry, std::u16string& name) override {
    const VYRDftFurtiveGeometry_var piece(furtiveGeometry);
    VYR_REQUIRE_POINTER(piece, E_UNEXPECTED);
    name = piece->GetName();
    return S_OK;
  }

  // A line that lacks the piece answers S_OK and leaves the output alone.
  HRESULT BuildMarkupGeometry(std::u16string_view pickName, VYROutHandle out) override {
    VYR_REQUIRE(std::ranges::find(kPickNames, pickName) != kPickNames.end(), "", E_UNEXPECTED);
    const VYRDrwCenterLineEnds drawn = VYRIDrwCenterLine_var(this)->GetCenterLineEnds();
    // With kNone there are no axes to hand out, which is an error here, unlike a single piece that
    // is missing.
    VYR_REQUIRE_POINTER(drawn.modelization != CenterLineModelization::kNone, E_UNEXPECTED);

    const VYRDftFurtiveGeometry_var piece = MakePiece(pickName, drawn);
    if (!piece) return S_OK;
    const VYRILineicGraphicProperties_var look(this);
    // The thread circle takes its line type from the drafting standard, the axes from the element.
    // All share the thickness of the element.
    piece->SetGraphProp(pickName == kThreadCircle ? GetThreadLineType() : look->GetLineType(), look->GetThickness());
    piece->SetName(pickName);
    out.Assign(piece);
    return S_OK;
  }

 private:
  CenterGeometry GetStoredGeometry() {
    return ReadCenterGeometry(*VYRISpecAttrAccess_var(this)).value_or(CenterGeometry());
  }

  VYRDftFurtiveGeometry_var MakePiece(std::u16string_view pickName, const VYRDrwCenterLineEnds& drawn) {
    // Opposite ends pair up as 0 with 2 and 1 with 3. The stored direction matters only when such
    // a pair coincides.
    if (pickName == kFirstAxis) return MakeAxis(drawn.ends[0], drawn.ends[2], GetStoredGeometry().direction);
    if (pickName == kSecondAxis) {
      if (drawn.modelization == CenterLineModelization::kArcAxis) return MakeCurvedAxis(drawn);
      return MakeAxis(drawn.ends[1], drawn.ends[3], GetStoredGeometry().direction.Perpendicular());
    }
    // Since that version, a line that shows just its second axis offers no thread circle. Older
    // ones still do.
    const bool isCovered = drawn.modelization == CenterLineModelization::kSecondAxisOnly &&
                           GetModelVersion(this) >= kCoveredAxisKeepsEndsSinceVersion;
    return isCovered ? nullptr : MakeThreadCircle();
  }

  VYRDftFurtiveGeometry_var MakeAxis(VYRMathPoint2D start, VYRMathPoint2D end, const VYRMathVector2D& direction) {
    const double tolerance = LengthTolerance();
    // Coincident ends are pulled apart along the axis to give it a direction: with a tolerance of
    // 0.01, two ends at (5, 5) and a direction of (1, 0) become (4.99, 5) and (5.01, 5).
    if (start.DistanceTo(end) < tolerance && GetModelVersion(this) >= kPickedAxisHasLengthSinceVersion) {
      start -= direction * tolerance;
      end += direction * tolerance;
    }
    return VYRMake<VYRDftFurtiveLine>(start, end, GetImpl());
  }

  // It has the nominal diameter, which for the thread of a shaft is that of the circle.
  VYRDftFurtiveGeometry_var MakeThreadCircle() {
    const VYRIDrwThread_var thread(this);
    const CenterGeometry geometry = GetStoredGeometry();
    std::vector<VYRMathCircleArc2D> arcs;
    int quadrant = 0;
    ThreadType type{};
    if (thread) thread->AppendThreadArc(arcs, quadrant, type);
    // A plain center line is no thread, so its list of arcs stays empty and it ends here too.
    if (arcs.empty() || std::abs(geometry.threadRadius) <= LengthTolerance()) return nullptr;

    bool isFullCircle = false;
    if (GetModelVersion(this) >= kFullThreadCircleSinceVersion) {
      VYRDrwThreadServices::DrawFullCircle(this, isFullCircle);
    }
    // The larger radius wins: a circle of 5 gives 5 with a thread radius of 4, and 6 with a thread
    // radius of 6.
    return VYRMake<VYRDftFurtiveCircle>(geometry.center, std::max(geometry.radius, geometry.threadRadius),
                                        isFullCircle ? 0 : arcs.front().GetStartAngle(),
                                        isFullCircle ? VYR2PI : arcs.front().GetEndAngle());
  }

  // Called only once MakeThreadCircle has given a piece, which proves that the element is a
  // thread, hence the unchecked handle. ANSI and ASME keep the dashed type, while other standards
  // take what ComputeThreadArc reports.
  int GetThreadLineType() {
    const VYRUnicodeString standard = VYRAnnViewContAccessTool::GetDrwStandardName(this);
    int lineType = static_cast<int>(LineType::kDashed);
    if (standard != "ANSI" && standard != "ASME") {
      VYRIDrwThread_var(this)->ComputeThreadArc(nullptr, nullptr, nullptr, &lineType);
    }
    return lineType;
  }
};

const VYRRegistration<VYRDrwCenterLineTLink, VYRITechnoLink, VYRITechnoLinkableMarkup> registration{
    VYRClassKind::kCodeExtension, DfDrwCenterLine};

}  // namespace
