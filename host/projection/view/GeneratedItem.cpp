/*
 * Turns one projected piece into a feature that answers for its geometry, its kind and the solid
 * it came from. Create picks the concrete class by the dimension of the source cell, and the base
 * class answers nearly everything from the definition it was given. Questions about faces,
 * features and technological results start from the cell and the body kept there, and those about
 * the product from the instance.
 */
#include "host/projection/view/GeneratedItem.h"

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/sketch/interfaces/VYRCurve2DAdapter.h"
#include "host/solid/geometry/VYRGeoFactory.h"
#include "host/solid/interfaces/VYRIBRepAccess.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/interfaces/VYRITechResults.h"
#include "host/solid/topology/VYRBody.h"

namespace {

class CurveItem final : public GeneratedItem, public VYRCurve2DAdapter {
 public:
  CurveItem(const VYRISpecObject_var& hlrView, Definition definition)
      : GeneratedItem(hlrView, DfEarlyGenItem, std::move(definition)) {}

  const VYRCurve2D& GetCurveValue() override { return Geometry(); }
};

class PointItem final : public GeneratedItem, public IDMPoint2D {
 public:
  PointItem(const VYRISpecObject_var& hlrView, Definition definition)
      : GeneratedItem(hlrView, DfEarlyGenPoint, std::move(definition)) {}

  HRESULT GetPointData(VYRMathPoint2D& point) override {
    // A vertex also comes as a piece with a curve, and the start of that curve is the point.
    point = Geometry().StartPoint();
    return S_OK;
  }
};

}  // namespace

VYRHandle<GeneratedItem> GeneratedItem::Create(const VYRISpecObject_var& hlrView, Definition definition) {
  // The dimension is read before the definition is moved into the new item. IsPoint repeats the
  // same test, so the class and its answer agree.
  if (definition.piece.source.cell->GetDimension() == kPointDimension)
    return VYRMake<PointItem>(hlrView, std::move(definition));
  return VYRMake<CurveItem>(hlrView, std::move(definition));
}

GeneratedItem::GeneratedItem(const VYRISpecObject_var& hlrView, VYRLateType type, Definition definition)
    : VYRFeature(hlrView, type), definition_(std::move(definition)) {}

VYRPCurve_var GeneratedItem::GetCurve() {
  // Built at the first call and kept for later ones. A point has no curve and gets null.
  if (!curve_ && !IsPoint()) curve_ = VYRGeoFactory::CreatePCurve(definition_.origin->viewPlane, Geometry());
  return curve_;
}

bool GeneratedItem::IsPoint() { return GetCell()->GetDimension() == kPointDimension; }

std::vector<VYRMathPoint2D> GeneratedItem::Discretize(double from, double to, double tolerance) {
  return IsPoint() ? std::vector<VYRMathPoint2D>() : Geometry().Discretize(from, to, tolerance);
}

void GeneratedItem::SetKindLetter(ItemKind kind) {
  definition_.kind = kind;
  // The item has several interface bases, so the cast names the one through which the events are
  // reached. The change is dispatched even when the kind stays the same.
  const VYRIModelEvents_var events = static_cast<VYRIDrawItem*>(this);
  events->Dispatch(VYRModify(events));
}

VYRListPtrVYRFace GeneratedItem::GetFaces(bool /*onApproximateView*/) {
  // An edge knows the faces that it bounds; a cell of another kind fails this conversion and is
  // queried for its faces instead.
  if (const VYREdge_var edge = GetCell()) return edge->GetFaces();
  return VYRQueryAll<VYRFace>(std::array{GetCell()});
}

VYRListPtrVYREdge GeneratedItem::GetEdges() { return VYRQueryAll<VYREdge>(std::array{GetCell()}); }

VYRISpecObject_var GeneratedItem::GetFeature() {
  const VYRIBRepAccess_var access = VYRBRepDecodeCellInBody(GetCell(), GetBody());
  return access ? access->GetFeature() : nullptr;
}

HRESULT GeneratedItem::GetTechnoObject(VYRBaseUnknown_var& result) {
  const VYRIProductInSession_var instance = GetProduct();
  const VYRITerDocument_var document = instance ? VYRGetDocumentOf(instance->GetShape()) : nullptr;
  if (!document) return E_FAIL;
  // The first face with results decides, and the first of its results is taken, the list counting
  // from 1. Without a document or results the output is left alone.
  for (const VYRFace_var& face : GetFaces()) {
    const VYRList<VYRITerTechResBase_var> results = document->ListResults(GetBody()->GetId(), face->GetId());
    if (results.IsEmpty()) continue;
    result = results[1];
    return S_OK;
  }
  return E_FAIL;
}

VYRUnicodeString GeneratedItem::GetSourceInstanceName() {
  return GetProduct() ? GetProduct()->GetInstanceName() : VYRUnicodeString();
}

VYRIView_var GeneratedItem::GetElementView() {
  // The father of the item is the HLR view, and the father of that is the drawing view.
  const VYRFeature* hlrView = GetFather();
  return hlrView != nullptr ? hlrView->GetFather() : nullptr;
}
