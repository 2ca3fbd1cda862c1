// The vector that ties the 2D frame of a view to the geometry projected into it. A view that is positioned on another
// is centred on what the last view of that chain shows.

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/generative/VYRIDftGenVersion.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/toolboxes/VYRDrwCoordConverter.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/system/session/VYREnvironment.h"
#include "host/system/session/VYRSysLog.h"
#include "orvane/support/VYRDftGenEScaleServices.h"
#include "orvane/views/generative/PositionLink.h"
#include "orvane/views/generative/VYRGenerSpec.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

constexpr int kNoAlgorithm = -1;
constexpr int kAlwaysLinkedAlgorithm = 0;

// The generation version of a reference view, and what depends on it.
struct ReferenceVersion {
  explicit ReferenceVersion(const VYRIDftGenVersion_var& hlrView) {
    if (hlrView) hlrView->GetGenVersion(value);
  }

  bool UsesReferenceOrigin() const { return value >= 5020002; }
  // Also a box that is empty or a point. The two versions between these ranges went back on that.
  bool UsesAnyBox() const { return value >= 5021002 || (value >= 5020007 && value <= 5020999); }

  int value = 1;
};

bool IsInForce(const PositionLink& position) {
  int algorithm = kNoAlgorithm;
  VYRDftGenerativeModelToolbox::GetDrwAlgoPosOnMakeUp(position.makeUp, algorithm);
  const bool isOldPositioning = algorithm == kNoAlgorithm && !VYRGetEnvValue("DRW_OLD_POSITIONING").empty();
  return position.relation->IsActive() || algorithm == kAlwaysLinkedAlgorithm || isOldPositioning;
}

// The last view of the chain that starts at a view, or the first that comes back; null when no link leaves the view.
VYRIView_var ResolvePositionLinkChain(const VYRIView_var& view) {
  std::unordered_set<VYRIView_var> visited{view};
  VYRIView_var reference;
  for (VYRIView_var current = view; current; current = reference) {
    const std::optional<PositionLink> position = PositionLink::Of(current);
    if (!position || !IsInForce(*position)) break;
    reference = position->link->GetReferenceView();
    if (reference && !visited.insert(reference).second) {
      VYRSysLogAbend("View referencing to itself");
      break;
    }
  }
  return reference;
}

bool IsTrueDetail(const VYRIGenerSpec_var& view) {
  const VYRIDetail_var detail = view ? view->GetDetailFeature() : nullptr;
  return detail && detail->IsClipping() != S_OK;
}

std::optional<VYRMathPoint2D> FindGeneratedCenter(const VYRBaseUnknown_var& view) {
  const VYRIHlrView_var hlrView = VYRGetHlrView(view);
  VYRMathBox2D box;
  if (!hlrView || FAILED(hlrView->GetBox2D(box))) return std::nullopt;
  return box.GetCenter();
}

bool HasExtent(const VYRMathBox& box) {
  const VYRMathVector size = box.GetHigh() - box.GetLow();
  return std::max({size.x, size.y, size.z}) > VYRGenTolerance(DftGenToleranceType::kEpsilon, VYREpsilon);
}

// Each rule answers nothing where the stored vector applies.
class Placement {
 public:
  explicit Placement(VYRIGenerSpec& view) : plane_(view.GetProjectionPlane()) { view.GetAxisSystemeOrigin(origin_); }

  VYRMathVector2D GetOriginShift() const { return plane_.Project(origin_.AsVector()); }

  std::optional<VYRMathVector2D> OfDetail(const VYRIGenerSpec_var& view) const {
    if (const std::optional<VYRMathVector2D> isolated = OfIsolated(view)) return isolated;
    const std::optional<VYRMathPoint2D> center = FindGeneratedCenter(view);
    return center ? std::optional(-center->AsVector()) : std::nullopt;
  }

  std::optional<VYRMathVector2D> OnReference(const VYRIView_var& reference) const {
    if (!reference) return std::nullopt;
    if (const std::optional<VYRMathVector2D> isolated = OfIsolated(reference)) return isolated;
    const VYRIHlrView_var hlrView = VYRGetHlrView(reference);
    VYRMathBox box;
    if (!hlrView || FAILED(hlrView->GetBox3D(box))) return std::nullopt;

    const ReferenceVersion version(hlrView);
    if (!version.UsesAnyBox()) {
      if (box.IsEmpty() && version.UsesReferenceOrigin()) return VYRMathVector2D();
      if (box.IsEmpty() || !HasExtent(box)) return std::nullopt;
    }
    VYRMathPoint origin = origin_;
    if (const VYRIGenerSpec_var spec = reference; spec && version.UsesReferenceOrigin()) {
      spec->GetAxisSystemeOrigin(origin);
    }
    return CenteredOn(reference, box.IsEmpty() ? VYRMathO : box.GetCenter(), origin);
  }

 private:
  std::optional<VYRMathVector2D> OfIsolated(const VYRISpecAttrAccess_var& view) const {
    if (!view || !view->GetBoolean("GenViewIsolated")) return std::nullopt;
    return view->GetInteger("GenViewIsolatedVersion") != 0 ? GetOriginShift() : VYRMathVector2D();
  }

  std::optional<VYRMathVector2D> CenteredOn(const VYRIGenerSpec_var& reference, const VYRMathPoint& center,
                                            const VYRMathPoint& origin) const {
    const VYRMathVector2D centered = -plane_.Project(center - origin);
    if (!IsTrueDetail(reference)) return centered;

    // A detail is centred on its own curves, not on the part.
    const std::optional<VYRMathPoint2D> detailCenter = FindGeneratedCenter(reference);
    if (!detailCenter) return std::nullopt;
    const VYRMathPoint2D offCenter = *detailCenter - reference->GetProjectionPlane().Project(center - origin);
    return centered - plane_.Project(VYRDrwCoordConverter(reference).ViewToSpace(offCenter) - origin);
  }

  VYRMathPlane plane_;
  // That of the view's axis system, or else of space.
  VYRMathPoint origin_;
};

}  // namespace

void VYRGenerSpec::Set2Dto3DVector(const VYRMathVector2D& vector) {
  // A shift that is not finite would place everything that the view shows nowhere; the view keeps the one it has.
  if (!std::isfinite(vector.x) || !std::isfinite(vector.y)) return;
  const VYRISpecAttrAccess_var attributes(this);
  attributes->SetDouble(Keys::GetKeyViewvector2Dx(), vector.x);
  attributes->SetDouble(Keys::GetKeyViewvector2Dy(), vector.y);
}

VYRMathVector2D VYRGenerSpec::Get2Dto3DVector() {
  const Placement placement(*this);
  const VYRIView_var reference = ResolvePositionLinkChain(this);
  std::optional<VYRMathVector2D> vector;
  if (IsTrueDetail(this)) vector = placement.OfDetail(this);
  if (!vector) vector = placement.OnReference(reference);
  if (vector) return *vector;

  const VYRISpecAttrAccess_var attributes(this);
  const VYRMathVector2D stored(attributes->GetDouble(Keys::GetKeyViewvector2Dx()),
                               attributes->GetDouble(Keys::GetKeyViewvector2Dy()));
  return stored + placement.GetOriginShift();
}
