/*
 * Condenses a view, its links and its operators into one value that can be compared with an
 * earlier one. The scene part is what the projector works on, while the stamps only make a
 * difference visible. Stamps are compared position by position, so they must be pushed in the same
 * order at each reading. Whatever affects the picture has to enter here, or a change to it leaves
 * the view reading as up to date.
 */
#include "host/projection/view/ViewInputs.h"

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/projection/interfaces/VYRDressUpMakers.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/projection/view/ViewPlane.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/sketch/services/VYRProfileLines.h"
#include "host/solid/VYRShapes.h"

namespace {

constexpr std::size_t kFewestCorners = 3;

std::optional<hlr::Clipping> ReadClipping(const VYRISketch_var& profile) {
  if (!profile) return std::nullopt;
  hlr::Clipping clipping;
  // A circle takes precedence: lines in the same profile are then ignored, and of several circles
  // the first counts.
  if (const auto circles = profile->GetComponents<VYRI2DCircle>(); !circles.IsEmpty()) {
    circles[1]->GetCircleData(clipping.center, clipping.radius);
    return clipping;
  }
  for (const VYRI2DLine_var& line : VYRListProfileLines(profile)) {
    VYRMathPoint2D end;
    // Only the start is kept, as the end of one line is the start of the next. A triangle of lines
    // AB, BC and CA gives the corners A, B and C.
    line->GetEndPoints(clipping.corners.emplace_back(), end);
  }
  return clipping.corners.size() >= kFewestCorners ? std::optional(clipping) : std::nullopt;
}

void ReadSection(const VYRISection_var& operation, ViewInputs& inputs) {
  if (!operation) return;
  hlr::Section section;
  bool isAligned = false;
  operation->GetProfilePoints(section.points, isAligned, section.direction);
  // A single point gives no cutting line, so the scene stays without a section.
  if (section.points.size() < 2) return;
  if (isAligned) {
    // Both lists grow in step, so an unfolding and its profile line share an index. A section that
    // is not aligned leaves both empty.
    for (const VYRI2DLine_var& line : VYRListProfileLines(operation->GetSketch())) {
      operation->GetUnfoldTransformation(line, section.unfoldings.emplace_back());
      inputs.profileLines.emplace_back(line);
    }
  }
  inputs.scene.section = std::move(section);
}

void ReadOptions(const VYRIGenerSpec_var& options, ViewInputs& inputs) {
  if (!options) return;
  inputs.drawsHiddenLines = options->GetHiddenLinesMode() != 0;
  inputs.scene.showsPoints = options->Get3DPointExtractionMode();
  if (const int mode = options->GetWireframeExtractionMode(); mode != kWireframeOff) {
    inputs.scene.wires = mode == kWireframeAlwaysVisible ? hlr::Wires::kAlwaysVisible : hlr::Wires::kHideable;
  }
  FilletRep fillets = FilletRep::kNone;
  options->GetFilletRep(fillets);
  // From here on five stamps are pushed: the fillet mode, the 3D specification mode and one for
  // each of the three roles.
  inputs.stamps.push_back(static_cast<int>(fillets));
  inputs.stamps.push_back(options->GetUse3DSpec());
  for (const DressUpRole role : {DressUpRole::kCenterLine, DressUpRole::kAxisLine, DressUpRole::kThread}) {
    bool generate = false;
    options->GetDressUpGeneration(VYRGetDressUpKind(role), generate);
    inputs.stamps.push_back(generate ? 1 : 0);
  }
}

}  // namespace

VYRListValVYRISpecObject_var ListOperators(const VYRBaseUnknown_var& view) {
  const VYRISpecAttrAccess_var attributes(view);
  if (!attributes) return {};
  return attributes->GetSpecObjects(VYRKeySetDraftCatalog::GetKeyViewOperator());
}

std::vector<hlr::Clipping> ReadClippings(const VYRBaseUnknown_var& view) {
  std::vector<hlr::Clipping> clippings;
  for (const VYRIDetail_var& detail : VYRQueryAll<VYRIDetail>(ListOperators(view))) {
    // A detail whose profile is neither a circle nor a polygon is left out, so positions here do
    // not match those of the operators.
    if (std::optional<hlr::Clipping> clipping = ReadClipping(detail->GetSketch())) clippings.push_back(*clipping);
  }
  return clippings;
}

ViewInputs ViewInputs::Read(const VYRIView_var& view, const VYRIDftGenViewLinks_var& links) {
  ViewInputs inputs;
  inputs.scene.viewPlane = GetViewPlane(view);
  if (links) {
    for (const VYRPlacedBody& placed : links->ListShownBodies()) {
      // Body and instance are pushed together to keep their indexes equal.
      inputs.scene.bodies.push_back({placed.body, placed.placement});
      inputs.instances.push_back(placed.instance);
    }
    inputs.stamps.push_back(VYRGetChangeStamp(links->GetSourceProduct()));
  }
  ReadOptions(view, inputs);
  ReadSection(FindOperator<VYRISection>(view), inputs);
  inputs.scene.clippings = ReadClippings(view);
  inputs.scene.brokenLayout = VYRBrokenLayout::Of(view);
  // Adding or removing an operator also changes the length. With links, options and two operators
  // there are 1 + 5 + 2 = 8 stamps; with one operator fewer there are 7, and the comparison fails.
  for (const VYRISpecObject_var& operation : ListOperators(view)) inputs.stamps.push_back(operation->GetUpdateStamp());
  return inputs;
}
