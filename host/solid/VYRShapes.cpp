/*
 * Finds the bodies behind products, shapes and documents, and derives placed boxes and change
 * stamps. `VYRListBodies` tells the kinds of shape apart, and the walks through the product tree
 * build on it or on the same shape access. Placements are multiplied on the way down, so each body
 * comes with its position in the space of the source. The stamp walk goes through the same tree
 * but does not skip hidden products.
 */
#include "host/solid/VYRShapes.h"

#include "host/features/VYRDocument.h"
#include "host/features/VYRISpecObject.h"
#include "host/solid/geometry/VYRGeoOperators.h"
#include "host/solid/interfaces/VYRIPrtPart.h"
#include "host/solid/legacy/VYRLegacyModel.h"
#include "host/solid/topology/VYRBody.h"

namespace {

VYRBaseUnknown_var ShapeOf(const VYRIProduct_var& product) { return VYRIProductInSession_var(product)->GetShape(); }

// Appends the product's own bodies before those of its children. A product that is hidden or kept
// out of drawings ends the walk here, so nothing under it is listed either.
void AppendShown(const VYRIProduct_var& product, const VYRMathTransformation& placement,
                 std::vector<VYRPlacedBody>& bodies) {
  if (!VYRIAsmGraphicProperties_var(product)->IsShown()) return;
  if (!VYRIProdDraftingProperties_var(product)->IsRepresentedInDrawings()) return;
  for (const VYRBody_var& body : VYRListBodies(ShapeOf(product))) bodies.push_back({product, body, placement});
  for (const VYRIProduct_var& child : product->GetChildren()) {
    // The position of the child is applied first and that of its parents after it, so the parent's
    // placement must stand on the left. With shifts of 50 and 100 along x, the child ends at 150.
    AppendShown(child, placement * VYRIMovable_var(child)->GetRelativePosition(), bodies);
  }
}

VYRMathBox GetPlacedBox(const VYRCurve_var& curve, const VYRMathTransformation& placement) {
  const VYRCrvLimits limits = curve->GetLimits();
  const VYRCircle_var arc(curve);
  // Two end points bound a straight curve, but an arc can bulge past them: a half circle of radius
  // 10 with both ends at y = 0 reaches y = 10. An arc is therefore boxed from its shape in its own
  // plane.
  if (!arc) return {placement * curve->EvalPoint(limits.start), placement * curve->EvalPoint(limits.end)};
  const VYRMathPlane& plane = arc->GetMathCircle().GetPlane();
  return VYRGetBoxInSpace(placement * plane, VYRProjectOnPlane(*arc, plane));
}

// Faces and edges are boxed from their placed geometry, because turning a finished box makes it
// grow. An edge from (0, 0) to (10, 10) turned by 45 degrees is flat, yet its turned box would be
// about 14 by 14.
VYRMathBox GetPlacedBox(const VYRCell_var& cell, const VYRMathTransformation& placement) {
  if (const VYRFace_var face{cell}) return face->GetPlacedBox(placement);
  if (const VYREdge_var edge{cell}) return GetPlacedBox(edge->GetCurve(), placement);
  return placement * cell->GetBoundingBox();
}

// Folds a sequence of counters into one value. A sum would miss a change that lowers one counter and raises another.
class StampMixer {
 public:
  // The order of the values matters. Only their low 32 bits count, and the unsigned product wraps
  // around. As the factor is odd, two different states stay different after the same value is
  // added.
  void Add(std::int64_t value) { state_ = (state_ ^ static_cast<std::uint32_t>(value)) * kPrime; }
  // Drops the top bit, so the stamp is never negative.
  std::int32_t Get() const { return static_cast<std::int32_t>(state_ & kPositiveBits); }

 private:
  static constexpr std::uint32_t kPrime = 16777619;
  static constexpr std::uint32_t kPositiveBits = 0x7FFFFFFF;
  std::uint32_t state_ = kPrime;
};

// Counters are mixed in tree order, product before shape before children, so a reordering of
// children can change the stamp too. A part adds two counters, a legacy model one, and any other
// shape none.
void MixStamps(const VYRIProduct_var& product, StampMixer& mixer) {
  mixer.Add(VYRISpecObject_var(product)->GetUpdateStamp());
  const VYRBaseUnknown_var shape = ShapeOf(product);
  if (const VYRIPrtPart_var part{shape}) {
    mixer.Add(VYRISpecObject_var(part)->GetUpdateStamp());
    mixer.Add(part->GetGraphicStamp());
  } else if (const KORVAModel_var model{shape}) {
    mixer.Add(model->GetChangeCount());
  }
  for (const VYRIProduct_var& child : product->GetChildren()) MixStamps(child, mixer);
}

class GenServices final : public VYRIDrwGenServicesAccess {
 public:
  HRESULT SetLinkable(const VYRBaseUnknown_var& linkable) override {
    if (!linkable) return E_INVALIDARG;
    linkable_ = linkable;
    return S_OK;
  }

  HRESULT ComputeBox(const VYRDftGenContext& context, VYRMathBox& box) const override {
    if (!linkable_) return E_FAIL;
    // With nothing shown the caller gets an empty box and success. Without a linkable the box is
    // left untouched.
    box = {};
    for (const VYRPlacedBody& placed : VYRListShownBodies(linkable_)) box.AddInside(VYRGetPlacedBox(placed, context));
    return S_OK;
  }

 private:
  VYRBaseUnknown_var linkable_;
};

}  // namespace

VYRList<VYRBody_var> VYRListBodies(const VYRBaseUnknown_var& shape) {
  if (!shape || shape->IsNull()) return {};
  if (const KORVAModel_var model{shape}) return model->ListShownSolids();
  VYRList<VYRBody_var> bodies;
  if (const VYRIDftGenRequest_var request{shape}) {
    for (const VYRDftGenResult& result : request->GetResults({})) {
      if (result.body && !result.body->IsInfinite()) bodies.Append(result.body);
    }
  }
  return bodies;
}

VYRBody_var VYRFindBody(const VYRIProduct_var& product, const VYRTopologyId& bodyId) {
  if (!product || product->IsNull()) return nullptr;
  for (const VYRBody_var& body : VYRListBodies(ShapeOf(product))) {
    if (body->GetId() == bodyId) return body;
  }
  return nullptr;
}

std::vector<VYRPlacedBody> VYRListShownBodies(const VYRBaseUnknown_var& source) {
  if (!source || source->IsNull()) return {};
  // A document with roots stands for its root at index 1. One without roots goes on below and is
  // treated as a shape.
  if (const VYRIDocRoots_var document{source}; document && !document->GetRoots().IsEmpty()) {
    return VYRListShownBodies(document->GetRoots()[1]);
  }
  std::vector<VYRPlacedBody> bodies;
  // The walk starts from the identity, so the source's own relative position is left out.
  if (const VYRIProduct_var product{source}) AppendShown(product, {}, bodies);
  for (const VYRBody_var& body : VYRListBodies(source)) bodies.push_back({nullptr, body, {}});
  return bodies;
}

VYRMathBox VYRGetPlacedBox(const VYRPlacedBody& placed, const VYRDftGenContext& context) {
  VYRMathBox box;
  for (const VYRDomain_var& domain : placed.body->GetDomains()) {
    // The filter looks at the domain and not at its cells. A body with no wanted domain gives an
    // empty box.
    if (!context.WantsDimension(domain->GetDimension())) continue;
    for (const VYRCell_var& cell : domain->GetCells()) {
      box.AddInside(placed.placement.IsIdentity() ? cell->GetBoundingBox() : GetPlacedBox(cell, placed.placement));
    }
  }
  return box;
}

std::int32_t VYRGetChangeStamp(const VYRIProduct_var& product) {
  if (!product) return 0;
  StampMixer mixer;
  MixStamps(product, mixer);
  return mixer.Get();
}

VYRIDrwGenServicesAccess_var VYRCreateVYRIDrwGenServicesAccess() { return VYRMake<GenServices>(); }
