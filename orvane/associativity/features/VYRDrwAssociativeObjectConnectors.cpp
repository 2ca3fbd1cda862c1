// How an associative feature makes, resolves and deletes its connectors.

#include <algorithm>
#include <optional>

#include "host/annotation/interfaces/VYRI2DAssocSelection.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRFeatureQueries.h"
#include "host/projection/VYRAnnServices.h"
#include "host/projection/VYRAnnViewContAccessTool.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/projection/connectors/VYRDrwConnectorFactory.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/solid/interfaces/VYRIBRepAccess.h"
#include "host/solid/interfaces/VYRIPrtPart.h"
#include "host/system/VYRDrwError.h"
#include "host/system/VYRError.h"
#include "orvane/associativity/features/VYRDrwAssociativeObject.h"
#include "orvane/associativity/references/VYR2DProjectedGeometry.h"
#include "orvane/support/VYRAssert.h"

namespace {

// Turns a selected element into something that the feature can link, and later turns that link
// back into geometry or generated items. CreateReferenceConnector picks the way by the interfaces
// of the element; connectors to cells and to generated items are stamped with the configuration
// level of the feature. ResolveReference goes the other way, and GetConnectorGeometry reads the
// level to choose how the geometry is computed. A connector is deleted through
// DeleteConnectorIfUnused once no other feature needs it, whereas an element linked directly is
// left alone.
constexpr double kGeometryFromServicesSinceLevel = 62135;

// The factory raises a drafting error for a target that it refuses; a change of the store that fails fails the edit.
template <class... Arguments>
HRESULT CreateConnector(VYRISpecObject_var& connector, const Arguments&... arguments) {
  try {
    connector = VYRDrwConnectorFactory::CreateDrwConnector(arguments...);
    return S_OK;
  } catch (const VYRDrwError&) {
    // The throw came before the assignment, so the handle still holds what it held before the
    // call. Errors of other kinds pass through to the caller.
    return E_FAIL;
  }
}

// Goes by the document of the feature to the product of its part. A gap anywhere on the way gives
// null, on which CreateConnectorToCell fails before it has made anything.
VYRIProduct_var FindProductOf(const VYRISpecObject_var& feature) {
  const VYRDocument_var document = VYRGetDocumentOf(feature);
  const VYRIPrtContainer_var container = document ? document->GetRootContainer() : nullptr;
  const VYRIPrtPart_var part = container ? container->GetPart() : nullptr;
  return part ? part->GetProduct() : nullptr;
}

// The geometry that the connector computes, else the first element that it points at.
VYRBaseUnknown_var GetConnectorGeometry(const VYRIDrwConnector_var& connector) {
  std::optional<VYRAnn2DGeometry> geometry;
  try {
    VYRAnnAssociativity associativity;
    connector->GetAssociativity(associativity);
    // The level comes from the connector, not from the feature that asks. Levels 51900 and 52000
    // take the first way; 62135 itself already takes the second.
    geometry = associativity.configurationLevel < kGeometryFromServicesSinceLevel
                   ? VYRCntrUtilities::Get2DGeometry(connector)
                   : VYRAnnServices::Get2DGeomFromConnector(connector);
  } catch (const VYRError&) {
    // An error ends the search with null; the pointed elements are tried only when the computation
    // succeeds without giving a geometry.
    return nullptr;
  }
  if (geometry) {
    VYRBaseUnknown_var projected;
    VYRDrwAssociativeObject::GetReferenceGeometry(*geometry, projected);
    return projected;
  }
  VYRIUnknownList_var elements;
  connector->GetPointedElements(elements);
  return elements ? elements->Item(0) : nullptr;
}

// The type is tested before the matching accessor is called, so value() finds a geometry of that
// kind. A geometry of type kNone gives null without a report, while a type outside the cases is
// reported first.
VYRBaseUnknown_var Wrap(const VYRAnn2DGeometry& geometry) {
  switch (geometry.GetGeometryType()) {
    case Geometry2DType::kNone: return nullptr;
    case Geometry2DType::kPoint: return VYRMake<VYR2DProjectedPoint>(geometry.AsPoint().value());
    case Geometry2DType::kLine: return VYRMake<VYR2DProjectedLine>(geometry.AsLine().value());
    case Geometry2DType::kCircle: return VYRMake<VYR2DProjectedCircle>(geometry.AsCircle().value());
    case Geometry2DType::kEllipse: return VYRMake<VYR2DProjectedEllipse>(geometry.AsEllipse().value());
    case Geometry2DType::kCurve: return VYRMake<VYR2DProjectedCurve>(geometry.AsCurve().value());
  }
  VYRReportAssertion("Element type not yet supported !!");
  return nullptr;
}

}  // namespace

// The order of the tests matters for an element that answers several of these interfaces, since
// the first match decides. An element that is none of them, nor a generated item, is linked itself
// without a connector.
HRESULT VYRDrwAssociativeObject::CreateReferenceConnector(const VYRBaseUnknown_var& element,
                                                          const VYRMathPoint2D* point, VYRISpecObject_var& reference) {
  VYR_REQUIRE_POINTER(element, E_UNEXPECTED);
  if (element.Answers<VYRIDrwDetailCallout>()) return FindProfileCurve(element, point, reference);
  if (element.Answers<VYRIPathObject>()) return CreateConnector(reference, GetFeatContainer(), element);
  if (element.Answers<VYRI2DAssocSelection>()) return CreateConnectorFromSelection(element, reference);
  if (!element.Answers<VYRIDrawItem>()) return VYROutHandle(reference).Assign(element);
  // Only generated items are refused in an approximate view; the other kinds have been dealt with
  // above.
  if (VYRAnnViewContAccessTool::IsAnApproximateView(CachedView())) return E_FAIL;
  return CreateConnectorFromGenItem(element, CachedView(), reference);
}

// The curve belongs to the detail, and is never deleted here.
HRESULT VYRDrwAssociativeObject::FindProfileCurve(const VYRBaseUnknown_var& callout, const VYRMathPoint2D* point,
                                                  VYRISpecObject_var& curve) {
  // The point may be null for other elements, but here it decides which curve of the profile is
  // nearest.
  VYR_REQUIRE_POINTER(point, E_UNEXPECTED);
  curve = VYRIDrwDetailCallout_var(callout)->GetNearestProfileCurve(*point);
  if (!curve) return E_FAIL;
  // The view that holds the callout becomes the cached view of the feature. If the father is no
  // view, the cache stays as it was.
  if (const VYRIView_var view = VYRISpecObject_var(callout)->GetFather()) cachedView_ = view;
  return S_OK;
}

HRESULT VYRDrwAssociativeObject::CreateConnectorFromSelection(const VYRBaseUnknown_var& selection,
                                                              VYRISpecObject_var& connector) const {
  VYRBaseUnknown_var selected;
  VYRI2DAssocSelection_var(selection)->GetSelectedElement(selected);
  if (selected.Answers<VYRI2DWFGeometry>()) {
    // A connector to 2D geometry goes into the container of this feature, one to a cell into that
    // of the view.
    VYR_RETURN_IF_FAILED(CreateConnector(connector, GetFeatContainer(), selected));
  } else {
    VYR_REQUIRE_PLAIN(selected.Answers<VYRIBRepAccess>(), "Type de geometrie non supportee", E_FAIL);
    VYR_RETURN_IF_FAILED(CreateConnectorToCell(selected, connector));
  }
  // Set for both kinds, and only once the connector exists.
  VYRCntrUtilities::SetComputeAnn2DGeometryMode(connector);
  return S_OK;
}

HRESULT VYRDrwAssociativeObject::CreateConnectorToCell(const VYRBaseUnknown_var& access,
                                                       VYRISpecObject_var& connector) const {
  const VYRIBRepAccess_var cell(access);
  // The product is that of the document in which the cell's feature lies, which need not be the
  // document of the drawing.
  const VYRIProduct_var product = FindProductOf(cell->GetFeature());
  const VYRIView_var view = CachedView();
  if (!product || !view) return E_FAIL;
  const VYRIContainer_var container = VYRISpecObject_var(view)->GetFeatContainer();
  VYR_RETURN_IF_FAILED(CreateConnector(connector, container, product, cell->GetCell(), cell->GetBody(), view));
  return StampConfiguration(connector);
}

HRESULT VYRDrwAssociativeObject::CreateConnectorFromGenItem(const VYRIDrawItem_var& item, const VYRIView_var& view,
                                                            VYRISpecObject_var& connector) const {
  VYR_REQUIRE_POINTER(item && view, E_UNEXPECTED);
  const VYRISpecObject_var viewFeature(view);
  VYR_REQUIRE_HANDLE(viewFeature && viewFeature->GetFeatContainer(), E_UNEXPECTED);
  VYRIDrwConnector_var created;
  VYRAnnServices::CreateCntrFromGenItem(item, viewFeature->GetFeatContainer(), created);
  // The service reports through its argument, so a handle still null here is the sign of failure.
  connector = created;
  return connector ? StampConfiguration(connector) : E_FAIL;
}

// On a failure the connector is deleted and the handle cleared.
HRESULT VYRDrwAssociativeObject::StampConfiguration(VYRISpecObject_var& connector) const {
  const VYRIDrwConnector_var stamped(connector);
  VYRAnnAssociativity associativity;
  if (!stamped || FAILED(stamped->GetAssociativity(associativity))) {
    // The exchange clears the caller's handle before the deletion starts, so the caller cannot go
    // on to link a deleted connector.
    VYRDftModelToolbox::DeleteSpec(std::exchange(connector, nullptr));
    return E_FAIL;
  }
  VYRAnnConfiguration configuration;
  GetAnnotationConfiguration(configuration);
  // GetConnectorGeometry reads this level back. A feature of version 7 stamps 52000, which is
  // below 62135, so its connector keeps to VYRCntrUtilities.
  associativity.configurationLevel = configuration.GetLevel();
  stamped->SetAssociativity(associativity);
  return S_OK;
}

HRESULT VYRDrwAssociativeObject::DeleteConnectorIfUnused(const VYRBaseUnknown_var& connector) {
  if (!connector) return E_INVALIDARG;
  const VYRISpecObject_var feature(connector);
  if (!feature) return E_FAIL;
  // One of those that point at it is the caller; a view may hold the connector without needing it.
  const VYRListValVYRISpecObject_var pointing = feature->ListPointing();
  const auto isView = [](const VYRISpecObject_var& user) { return user.Answers<VYRIView>(); };
  // One user is the caller alone, and the connector goes. Two users let it go only if one is a
  // view; three or more keep it, views or not. If the caller had already dropped its link, a
  // single remaining user would be taken for the caller and lose its connector.
  const bool isUnused = pointing.Size() < 2 || (pointing.Size() == 2 && std::ranges::any_of(pointing, isView));
  return isUnused ? VYRDftModelToolbox::DeleteSpec(feature) : S_FALSE;
}

void VYRDrwAssociativeObject::ReleaseReference(const VYRBaseUnknown_var& reference) {
  if (reference.Answers<VYRIDrwConnector>()) DeleteConnectorIfUnused(reference);
}

bool VYRDrwAssociativeObject::SharesContainerWith(const VYRISpecObject_var& connector) const {
  // Two missing containers do not count as a shared one.
  return connector && GetFeatContainer() && GetFeatContainer() == connector->GetFeatContainer();
}

HRESULT VYRDrwAssociativeObject::ResolveReference(const VYRBaseUnknown_var& reference, VYROutHandle adapter) {
  adapter.Clear();
  // ResolveConnector uses the cached view without testing it, so the view has to be found first.
  if (!reference || !EnsureView()) return E_FAIL;
  VYRBaseUnknown_var element = reference;
  const HRESULT status = reference.Answers<VYRIDrwConnector>() ? ResolveConnector(reference, element) : S_OK;
  if (FAILED(status)) return status;
  // The status is passed on rather than a plain S_OK, so that the caller can still see the S_FALSE
  // of a view that could not be asked.
  return SUCCEEDED(adapter.Assign(element)) ? status : E_FAIL;
}

HRESULT VYRDrwAssociativeObject::ResolveConnector(const VYRISpecObject_var& connector, VYRBaseUnknown_var& element) {
  VYR_REQUIRE_HANDLE(connector, E_UNEXPECTED);
  // Brought up to date before its type, subtype and geometry are read.
  VYRUpdateQuietly(connector);
  const ConnectorType type = VYRCntrUtilities::GetCntrType(connector);
  if (type != ConnectorType::kCell && type != ConnectorType::kElement2D) return E_FAIL;

  const ConnectorSubtype subtype = VYRIDrwConnector_var(connector)->GetSubtype();
  const bool isTo3D = subtype == ConnectorSubtype::kGeometry3D;
  VYR_REQUIRE_PLAIN(isTo3D || subtype == ConnectorSubtype::kPointedElements, "Configuration not yet supported", E_FAIL);
  // In a component view a connector to 3D is resolved through its geometry, like one to pointed
  // elements. In other views it stands for a bag of items.
  if (isTo3D && !CachedView()->IsComponentView()) {
    VYRIDrwBagOfItems_var bag;
    const HRESULT status = CollectGeneratedItems(connector, bag);
    element = bag;
    return status;
  }
  element = GetConnectorGeometry(connector);
  return S_OK;
}

HRESULT VYRDrwAssociativeObject::GetReferenceGeometry(const VYRAnn2DGeometry& geometry, VYRBaseUnknown_var& result) {
  result = Wrap(geometry);
  return result ? S_OK : E_FAIL;
}
