#include "orvane/views/operators/CuttingLine.h"

#include <algorithm>
#include <optional>

#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/projection/links/VYRDftGenContextToolbox.h"
#include "host/projection/view/VYRDrwGenBuffer.h"
#include "host/system/VYRIUnknownList.h"
#include "orvane/support/VYRDftGenEScaleServices.h"

namespace {

constexpr char kPartBoxBuffer[] = "DftBBoxForTPSView";
constexpr double kOvershoot = 0.1;

// The six limits, then 1 for an empty box.
std::vector<double> ToBufferValues(const VYRMathBox& box) {
  const VYRMathPoint& low = box.GetLow();
  const VYRMathPoint& high = box.GetHigh();
  return {low.x, high.x, low.y, high.y, low.z, high.z, box.IsEmpty() ? 1.0 : 0.0};
}

VYRMathBox FromBufferValues(const std::vector<double>& values) {
  if (values.back() == 1.0) return {};
  return {values[0], values[1], values[2], values[3], values[4], values[5]};
}

VYRIDftGenViewLinks_var GetLinksOf(const VYRIDftView_var& view) {
  VYRIDftGenView_var generativeView;
  VYRIDftGenViewLinks_var links;
  if (view && SUCCEEDED(view->GetGenerativeBehavior(generativeView))) generativeView->GetLinks(links);
  return links;
}

bool IsFromUnlimitedTPSView(const VYRIOwner_var& view, const VYRIDftGenViewLinks_var& links) {
  VYRUnicodeString owner;
  if (!view || FAILED(view->GetOwnerName(owner)) || owner != "ViewFromTPSView") return false;
  const VYRIDftGenSelectTPSView_var tpsView = links->ListLinks(kIid<VYRIDftGenSelectTPSView>)->Item(0);
  return tpsView && !tpsView->HasLimitedProfile();
}

// Empty when it cannot be computed.
VYRMathBox ComputePartBoxForTPSView(const VYRISpecObject_var& section, const VYRIDftGenViewLinksAnalyzer_var& links) {
  if (const auto* kept = VYRDrwGenBufferMgr::GetDrwGenBuffer(kPartBoxBuffer).Find(*section)) {
    return FromBufferValues(*kept);
  }
  if (!links) return {};
  const VYRDftGenContext context = VYRDftGenContextToolbox::CreateContextAccordingToViewOptions(section->GetFather());
  const VYRDftGenAnalysis analysis(links, context);
  VYRMathBox box;
  if (FAILED(links->GetBox(context, box))) return {};
  VYRDrwGenBufferMgr::GetDrwGenBuffer(kPartBoxBuffer).Store(*section, ToBufferValues(box));
  return box;
}

void ExtendBeyond(const VYRMathBox& box, VYRMathPoint& start, VYRMathPoint& end) {
  const VYRMathLine line(start, end);
  if (box.IsEmpty() || line.GetLength() == 0) return;
  double lowest = VYRMathInfinite;
  double highest = -VYRMathInfinite;
  for (const VYRMathPoint& corner : box.GetCorners()) {
    lowest = std::min(lowest, line.Project(corner));
    highest = std::max(highest, line.Project(corner));
  }
  const double overshoot = VYRGenTolerance(DftGenToleranceType::kLength, kOvershoot);
  if (lowest < line.Project(start)) start = line.EvalPoint(lowest - overshoot);
  if (highest > line.Project(end)) end = line.EvalPoint(highest + overshoot);
}

}  // namespace

void ExtendSectionLineToPartBox(const VYRISpecObject_var& section, bool isBoundingBoxDependent,
                                std::span<VYRMathPoint> points) {
  if (points.size() != 2) return;
  const VYRIView_var view = section->GetFather();
  const VYRIDftGenViewLinks_var links = GetLinksOf(view);
  if (!links || !(isBoundingBoxDependent || IsFromUnlimitedTPSView(view, links))) return;
  ExtendBeyond(ComputePartBoxForTPSView(section, links), points[0], points[1]);
}

VYRMathTransformation UnfoldPiece(std::span<const VYRMathPoint> points, const VYRMathVector& viewingDirection,
                                  int piece) {
  const VYRMathVector alongFirst = (points[1] - points[0]).Normalized();
  const VYRMathVector hinge = viewingDirection.Cross(alongFirst).Normalized();
  const auto straighten = [&](int index) {
    const VYRMathVector along = (points[index] - points[index - 1]).Normalized();
    return VYRMathTransformation(-VYRToRadians(alongFirst.AngleTo(along, hinge)), {points[index - 1], hinge});
  };

  VYRMathVector shift;
  for (int earlier = 2; earlier < piece; ++earlier) shift += straighten(earlier) * points[earlier] - points[earlier];
  return VYRMathTransformation(shift) * straighten(piece);
}
