/*
 * Reads what a connector points to and turns it into cells, generated items or 2D geometry. Each
 * query first converts the untyped object to the connector class and gives a neutral answer or an
 * error when that fails. Geometry goes through one path: a silhouette found in the view comes
 * first, then a 2D element's own geometry, then the projection of a cell. Finding the silhouette
 * itself uses the public query for generated items, so changes to that query reach the geometry
 * too.
 */
#include "host/projection/connectors/VYRCntrUtilities.h"

#include "host/features/VYRDocument.h"
#include "host/projection/connectors/VYREConnector.h"
#include "host/projection/geometry/VYRAnnAnnotable.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/projection/links/Placement.h"
#include "host/projection/view/ViewPlane.h"
#include "host/solid/geometry/VYRGeoFactory.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/topology/VYRCell.h"

namespace {

// A bit tested within the GenItemsMode value, so several modes can carry it.
constexpr int kFallBackOnProduct = 0x4;

VYRAnn2DGeometry GeometryOf(VYREConnector& connector) {
  // A 2D element has its geometry already, so neither cells nor a view plane are needed.
  if (connector.GetConnectorType() == ConnectorType::kElement2D)
    return VYRAnn2DGeometry(connector.GetElementGeometry());
  const VYRList<VYRCell_var> cells = connector.GetCells();
  if (cells.IsEmpty()) return {};
  // Only the first cell is projected, even when the connector has more; the lists count from 1.
  return VYRAnnCanonicityTool::ProjectCell(cells[1], connector.GetTransformation(), GetViewPlane(connector.GetView()));
}

// A connector that stands for a silhouette is that silhouette, not the axis of its face.
VYRIDrawItem_var FindSilhouette(const VYREConnector_var& connector) {
  VYRAnnAssociativity associativity;
  connector->GetAssociativity(associativity);
  VYRListValVYRIDrawItem items;
  // The query runs only for a connector with a silhouette rank. Otherwise the list stays empty and
  // the result is null.
  if (associativity.silhouetteRank != kNoSilhouette)
    VYRCntrUtilities::GetGenItems(connector, items, GenItemsMode::kExact);
  return items.IsEmpty() ? nullptr : items[1];
}

VYRAnn2DGeometry DrawnGeometryOf(const VYREConnector_var& connector) {
  const VYRIDrawItem_var silhouette = FindSilhouette(connector);
  // Also falls back to the cell when the connector has a silhouette rank but its view yields no
  // matching item.
  return silhouette ? VYRAnn2DGeometry(silhouette) : GeometryOf(*connector);
}

}  // namespace

ConnectorType VYRCntrUtilities::GetCntrType(const VYRBaseUnknown_var& connector) {
  const VYREConnector_var data(connector);
  return data ? data->GetConnectorType() : ConnectorType::kNone;
}

VYRIProduct_var VYRCntrUtilities::GetProduct(const VYRBaseUnknown_var& connector) {
  const VYREConnector_var data(connector);
  return data ? data->GetProduct() : nullptr;
}

VYRISpecObject_var VYRCntrUtilities::GetPointedSpecFeat(const VYRBaseUnknown_var& connector) {
  // An object that is no connector has type kNone and leaves here, so the conversion below cannot
  // be null.
  if (GetCntrType(connector) != ConnectorType::kTechnologicalResult) return nullptr;
  return VYREConnector_var(connector)->GetPointedObject();
}

HRESULT VYRCntrUtilities::AmIPointing(const VYRBaseUnknown_var& connector, const VYRBaseUnknown_var& object,
                                      bool& isPointing) {
  // Set before the checks, so the output is false on an error too.
  isPointing = false;
  const VYREConnector_var data(connector);
  if (!data || !object) return E_INVALIDARG;
  // Matches the pointed object itself or any of the connector's cells.
  isPointing = data->GetPointedObject() == object || data->GetCells().Contains(object);
  return S_OK;
}

VYRMathTransformation VYRCntrUtilities::GetTransfo(const VYRBaseUnknown_var& connector, const VYRIProduct_var& product,
                                                   const VYRIView_var& view) {
  const VYREConnector_var data(connector);
  // A given product or view wins over the connector's own. The `!data` test keeps a null connector
  // from being dereferenced and passes the null view on.
  return GetPlacementInView(product ? product : GetProduct(connector), view || !data ? view : data->GetView());
}

VYRIDocId_var VYRCntrUtilities::GetRefDocIdFromPrdInstance(const VYRIProduct_var& product) {
  const VYRIProductInSession_var instance(product);
  const VYRBaseUnknown_var shape = instance ? instance->GetShape() : nullptr;
  // The document of the instance's shape comes first; the product's own document serves only when
  // there is no shape.
  const VYRDocument_var document = VYRGetDocumentOf(shape ? shape : VYRBaseUnknown_var(product));
  return document ? document->GetDocId() : nullptr;
}

HRESULT VYRCntrUtilities::GetReference(const VYRBaseUnknown_var& connector, VYRAnn2DGeometry& geometry) {
  const VYREConnector_var data(connector);
  // On failure `geometry` keeps its old value. On success it may still be of type kNone, for
  // instance when the connector has no cells.
  if (!data || !data->GetPointedObject()) return E_FAIL;
  geometry = DrawnGeometryOf(data);
  return S_OK;
}

bool VYRCntrUtilities::IsReferenceUnbroken(const VYRBaseUnknown_var& connector) {
  const VYREConnector_var data(connector);
  // True only for a connector with a target that is neither a 2D element nor a silhouette found in
  // its view.
  return data && data->GetPointedObject() && data->GetConnectorType() != ConnectorType::kElement2D &&
         !FindSilhouette(data);
}

HRESULT VYRCntrUtilities::GetGenItems(const VYRBaseUnknown_var& connector, VYRListValVYRIDrawItem& items,
                                      GenItemsMode mode) {
  const VYREConnector_var data(connector);
  const VYRIHlrView_var hlrView = data ? VYRGetHlrView(data->GetView()) : nullptr;
  if (!hlrView || !data->GetProduct()) return E_FAIL;
  VYRListValVYRIDrawItem found = hlrView->GetItemsOfConnector(connector);
  // The wider search by product needs both an empty first result and the flag in the mode.
  if (found.IsEmpty() && (static_cast<int>(mode) & kFallBackOnProduct) != 0) {
    found = hlrView->GetItemsOfProduct(data->GetProduct());
  }
  // Items are added to the caller's list, which is not cleared, so a reused list keeps its earlier
  // entries.
  items.AppendAll(found);
  // Finding nothing is still a success while the connector has a pointed object, so callers must
  // check the list as well.
  return !found.IsEmpty() || data->GetPointedObject() ? S_OK : E_FAIL;
}

HRESULT VYRCntrUtilities::GetCurvesFromConnector(const VYRBaseUnknown_var& connector,
                                                 VYRList<VYRGeometry_var>& geometries) {
  // Unlike the query for generated items, this one replaces the caller's list, and leaves it empty
  // on failure.
  geometries.RemoveAll();
  VYRAnn2DGeometry geometry;
  VYR_RETURN_IF_FAILED(GetReference(connector, geometry));
  // Geometry that is neither a curve nor a point adds nothing, yet the call returns S_OK.
  if (const std::optional<VYRAnnCurve2D> curve = geometry.AsCurve()) {
    geometries.Append(curve->GetProjectedPCurve());
  } else if (const std::optional<VYRAnnPoint2D> point = geometry.AsPoint()) {
    // The success of GetReference has already shown that the connector converts, so its view can
    // be read directly.
    const VYRPlane_var plane = VYRMake<VYRPlane>(GetViewPlane(VYREConnector_var(connector)->GetView()));
    // The point is stored as a position on the view plane, which places it in space like the
    // projected curve.
    geometries.Append(VYRMake<VYRPointOnSurface>(plane, point->AsPoint()));
  }
  return S_OK;
}

HRESULT VYRCntrUtilities::SetComputeAnn2DGeometryMode(const VYRBaseUnknown_var& connector, bool compute) {
  const VYREConnector_var data(connector);
  return data ? data->SetComputesGeometry(compute) : E_INVALIDARG;
}

std::optional<VYRAnn2DGeometry> VYRCntrUtilities::Get2DGeometry(const VYRBaseUnknown_var& connector) {
  const VYREConnector_var data(connector);
  // A connector whose geometry computation is switched off gives no result here, although
  // GetReference still answers for it.
  if (!data || !data->ComputesGeometry()) return std::nullopt;
  const VYRAnn2DGeometry geometry = DrawnGeometryOf(data);
  // Geometry of type kNone becomes an empty optional, so a caller that gets a value has real
  // geometry.
  return geometry.GetGeometryType() != Geometry2DType::kNone ? std::optional(geometry) : std::nullopt;
}

VYRList<VYRCell_var> VYRCntrTopoUtilities::GetTopology(const VYRBaseUnknown_var& connector) {
  const VYREConnector_var data(connector);
  return data ? data->GetCells() : VYRList<VYRCell_var>();
}

std::vector<VYRListValVYRBaseUnknown_var> VYRCntrTopoUtilities::GetCellsFromConnector(
    const VYRBaseUnknown_var& connector) {
  const VYRList<VYRCell_var> cells = GetTopology(connector);
  // Covers both an object that is no connector and a connector without cells.
  if (cells.IsEmpty()) return {};
  // The outer vector has a single entry that holds all the cells together, not one entry per cell.
  return {VYRQueryAll<VYRBaseUnknown>(cells)};
}

VYRBody_var VYRCntrTopoUtilities::GetBodyFromConnector(const VYRBaseUnknown_var& connector) {
  const VYREConnector_var data(connector);
  // A null body means either that the object is no connector or that the connector has none.
  return data ? data->GetBody() : nullptr;
}
