/*
 * Computes and caches the circle and the axis that represent a face in a view. Both work on
 * items_, which points either to a list that the caller owns or to ownItems_, filled from the HLR
 * view on first need. The circle goes through ComputeFaceCircleFromItems, with a centre where the
 * derived wire knows one; the axis is placed, unfolded, projected and then fitted by Relimit,
 * which derived wires may replace. The setters do not clear a cached result, so they belong before
 * the first query.
 */
#include "orvane/brep/VYRAnnWire2D.h"

#include <string_view>

#include "host/drawing/views/VYRViewQueries.h"
#include "host/solid/geometry/VYRAxialSurface.h"
#include "host/solid/interfaces/VYRIBRepAccess.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/VYRError.h"
#include "orvane/brep/FaceCircle.h"

namespace {

constexpr int kFaceBoxFallbackSinceVersion = 5015000;
constexpr int kRelatedFacesSinceVersion = 5020001;
constexpr std::string_view kPlainCylinderClass = "VYRCylinderQKN";

// A null value is refused and leaves the earlier one in place.
template <class Value>
HRESULT SetUnlessNull(Value& field, const Value& value) {
  if (value == nullptr) return E_FAIL;
  field = value;
  return S_OK;
}

}  // namespace

VYRAnnWire2D::VYRAnnWire2D(const VYRAnnAnnotable* annotable)
    : face_(annotable != nullptr ? annotable->GetGeometry() : nullptr) {}

HRESULT VYRAnnWire2D::SetView(const VYRIView_var& view) { return SetUnlessNull(view_, view); }

HRESULT VYRAnnWire2D::SetProduct(const VYRIProduct_var& product) { return SetUnlessNull(product_, product); }

HRESULT VYRAnnWire2D::SetTransformation(const VYRMathTransformation* transformation) {
  return SetUnlessNull(transformation_, transformation);
}

HRESULT VYRAnnWire2D::Set2DItems(const VYRListValVYRIDrawItem* items) {
  if (items == nullptr || items->IsEmpty()) return E_FAIL;
  DropItems();
  // Only the pointer is kept, so the caller's list must outlive its use here. The same holds for
  // the matrix given to SetTransformation.
  items_ = items;
  return S_OK;
}

VYRMathTransformation VYRAnnWire2D::GetPlacement() const {
  return transformation_ != nullptr ? *transformation_ : VYRMathTransformation();
}

// A view without a generation version yields 0, which keeps the rules that start at a later
// version switched off.
int VYRAnnWire2D::GetViewVersion() const { return GetGenerationVersion(VYRGetHlrView(view_)); }

VYRAnnViewing VYRAnnWire2D::OrientAxis(const VYRMathVector& directionInPart) {
  return VYRAnnOrienter::GetOrientation(GetWire().GetViewPlane().GetNormal().Normalized(),
                                        (GetPlacement() * directionInPart).Normalized());
}

// Items that are already set are kept, whether given or fetched. Without an HLR view even a given
// list is forgotten.
HRESULT VYRAnnWire2D::ObtainItems() {
  const VYRIHlrView_var hlrView = VYRGetHlrView(view_);
  if (!hlrView) {
    DropItems();
    return E_FAIL;
  }
  if (items_ == nullptr) {
    ownItems_ = hlrView->GetItemsOfFace(face_, product_);
    items_ = &ownItems_;
  }
  return S_OK;
}

void VYRAnnWire2D::DropItems() {
  items_ = nullptr;
  ownItems_.RemoveAll();
}

void VYRAnnWire2D::AppendItemsOfRelatedFaces() {
  if (ownItems_.IsEmpty()) return;
  const VYRIBRepAccess_var access = VYRBRepDecodeCellInBody(face_, ownItems_[1]->GetBody());
  if (!access) return;

  const VYRIHlrView_var hlrView = VYRGetHlrView(view_);
  for (const VYRFace_var& related : VYRQueryAll<VYRFace>(access->GetRelatedCells())) {
    // The face itself is skipped because its items are already in the list. Additions are seen
    // through items_ only while that points to ownItems_, which RestartCircle ensures by dropping
    // and fetching first.
    if (related != face_) ownItems_.AppendAll(hlrView->GetItemsOfFace(related, product_));
  }
}

HRESULT VYRAnnWire2D::GetCircle2D(VYRAnnCircle2D& circle) {
  if (!circle_) VYR_RETURN_IF_FAILED(ComputeCircle());
  circle = *circle_;
  return S_OK;
}

HRESULT VYRAnnWire2D::ComputeCircle() {
  if (!face_ || !view_) return E_FAIL;
  VYR_RETURN_IF_FAILED(ObtainItems());
  if (items_->IsEmpty()) return E_FAIL;

  const std::optional<VYRMathPoint2D> center = GetKnownCenter();
  VYRAnnCircle2D circle;
  const HRESULT status = ComputeFaceCircleFromItems(circle, *items_, center ? &*center : nullptr, GetViewVersion());
  if (FAILED(status)) {
    // Forgets the items as well, so that the next attempt fetches those of the face again, even if
    // this one used a given list.
    DropItems();
    return status;
  }
  circle_ = circle;
  return S_OK;
}

// Only prepares the items; the next GetCircle2D computes the circle. ObtainItems then finds items_
// set and leaves it alone, so the items of related faces are not lost.
HRESULT VYRAnnWire2D::RestartCircle(bool withRelatedFaces) {
  circle_.reset();
  if (!face_ || !view_) return E_FAIL;
  DropItems();
  VYR_RETURN_IF_FAILED(ObtainItems());
  if (withRelatedFaces) AppendItemsOfRelatedFaces();
  return S_OK;
}

std::optional<VYRMathLine> VYRAnnWire2D::GetAxisInPart() {
  const auto* wire = dynamic_cast<const VYRAnnAxialWire*>(&GetWire());
  VYRAnnLine axis(GetWire().GetWireConfiguration());
  if (wire == nullptr || FAILED(wire->GetAxisLine(axis))) return std::nullopt;
  return axis.AsLine();
}

HRESULT VYRAnnWire2D::GetAxisLine2D(VYRAnnLine2D& line, AxisVisibilityTest test, bool unfold) {
  try {
    // Compares with S_OK because S_FALSE, an axis not to be drawn, is no failure but leaves axis_
    // empty. Once an axis is cached, test and unfold no longer have any effect.
    if (const HRESULT status = axis_ ? S_OK : ComputeAxis(test, unfold); status != S_OK) return status;
  } catch (const VYRError&) {
    return E_FAIL;
  }
  line = *axis_;
  return S_OK;
}

HRESULT VYRAnnWire2D::ComputeAxis(AxisVisibilityTest test, bool unfold) {
  if (!face_) return E_FAIL;
  if (items_ == nullptr) VYR_RETURN_IF_FAILED(ObtainItems());
  const std::optional<VYRMathLine> axis = GetAxisInPart();
  if (items_->IsEmpty() || !axis) return E_FAIL;

  VYRMathTransformation placement = GetPlacement();
  if (VYRMathTransformation unfolding; SUCCEEDED(GetItemsUnfoldTransformation(unfolding, *items_, unfold))) {
    // The unfolding applies after the placement, as it acts on geometry already in its place. The
    // combined matrix also goes to Relimit, so that the face's box is moved just like the axis.
    placement = unfolding * placement;
  }
  const VYRMathPlane& viewPlane = GetWire().GetViewPlane();
  // An axis seen exactly end-on projects to a segment without length, which the relimiting refuses
  // with E_INVALIDARG.
  VYRMathLine2D segment(viewPlane.Project(placement * axis->GetOrigin()),
                        viewPlane.Project(placement * axis->GetEnd()));

  const HRESULT status = Relimit(segment, placement, test);
  if (status == S_OK) axis_.emplace(segment.GetOrigin(), segment.GetEnd());
  return status;
}

// A lone item, such as one silhouette, has a box that the axis cannot be expected to cross.
HRESULT VYRAnnWire2D::Relimit(VYRMathLine2D& segment, const VYRMathTransformation& placement, AxisVisibilityTest test) {
  // For a lone item the requested test is not passed on; crossing the box of the item or of the
  // face decides.
  return items_->Size() > 1 ? RelimitAxisLineOnItems(segment, *items_, test) : RelimitOnItemsOrFace(segment, placement);
}

HRESULT VYRAnnWire2D::RelimitOnItemsOrFace(VYRMathLine2D& segment, const VYRMathTransformation& placement) {
  return CheckAxisLineAgainstFaceBox(segment, *items_, face_, GetWire().GetViewPlane(), &placement,
                                     AxisVisibilityTest::kCrossesBox);
}

HRESULT VYRAnnWCyl2D::GetCircle2D(VYRAnnCircle2D& circle, bool recompute) {
  if (recompute) {
    // The class name must match exactly, so cylinders of another class are recomputed from their
    // own items alone.
    const bool isPlainCylinder = GetFace() && GetFace()->GetSurface()->GetClassName() == kPlainCylinderClass;
    VYR_RETURN_IF_FAILED(RestartCircle(isPlainCylinder && GetViewVersion() >= kRelatedFacesSinceVersion));
  }
  return GetCircle2D(circle);
}

// Restricts the circle to arcs about the sphere's projected centre; arcs about any other point are
// left out.
std::optional<VYRMathPoint2D> VYRAnnWSphere2D::GetKnownCenter() {
  const VYRAnnPoint center(GetPlacement() * GetCenter().AsPoint(), GetWireConfiguration());
  return center.ProjectOnPlane(GetViewPlane()).AsPoint();
}

VYRAnnViewing VYRAnnWRevol2D::GetOrientation() {
  const VYRRevolutionSurface_var surface = VYRAnnSurfEval(GetFace(), GetWireConfiguration()).AsRevolution();
  return surface ? OrientAxis(surface->GetAxis().GetThirdDirection()) : VYRAnnViewing::kNoAxis;
}

HRESULT VYRAnnWRevol2D::Relimit(VYRMathLine2D& segment, const VYRMathTransformation& placement,
                                AxisVisibilityTest test) {
  const HRESULT status = RelimitAxisLineOnItems(segment, GetItems(), test);
  // Only S_FALSE leads to the face's box; failures are returned as they are. Unlike the base
  // class, this applies the requested test even to a lone item, and older generations stop at its
  // answer.
  const bool triesFaceBox = status == S_FALSE && GetViewVersion() >= kFaceBoxFallbackSinceVersion;
  return triesFaceBox ? RelimitOnItemsOrFace(segment, placement) : status;
}
