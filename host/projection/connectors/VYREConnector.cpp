/*
 * Stores a connector's target as attributes of its feature: links for the product, view and
 * element, ids for a body and cell. The PointAt methods write them through Start, and the getters
 * resolve them again at each call, so a cell that is no longer found shows up as null. A connector
 * to a 2D element also listens to it through Subscribe, passing on its changes and deletion as
 * events of its own. After undo or redo it subscribes again and tells its users.
 */
#include "host/projection/connectors/VYREConnector.h"

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRITechnoLink.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/projection/links/Placement.h"
#include "host/projection/links/Rebind.h"
#include "host/solid/VYRShapes.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/interfaces/VYRITechResults.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/VYRDrwError.h"
#include "host/system/VYRRegistration.h"

namespace {

const VYRAttrKey kType = "CntrType";
// Set for a 2D element and for a result, but not for a cell, so a filled link alone does not tell
// the type.
const VYRAttrKey kElement = "PointedFeature";
// Present on a connector that was made from a path.
const VYRAttrKey kPickName = "PickName";
const VYRAttrKey kProduct = "PointedProduct";
// The HLR view, which finds its connectors by following this link backwards; the view itself when it has none.
const VYRAttrKey kView = "PointedView";
// Ids rather than links, so the cell is searched for in whatever body the product has now.
const VYRAttrKey kBodyId = "PointedBody";
const VYRAttrKey kCellId = "PointedCell";
const VYRAttrKey kLevel = "ConfigurationLevel";
const VYRAttrKey kKind = "AssociativityKind";
const VYRAttrKey kOnGeneratedGeometry = "OnGeneratedGeometry";
const VYRAttrKey kSilhouetteRank = "SilhouetteRank";
const VYRAttrKey kComputesGeometry = "ComputeAnn2DGeometry";

const VYRRegistration<VYREConnector, VYRISpecObject, LifeCycleObject, VYRIDrwConnector, VYRIConnector,
                      VYRIDrwSubscriber, VYRIDrwUndoRedo, VYRIExternalLinkValuate>
    registration{VYRClassKind::kDataExtension, DfDrwConnector};

}  // namespace

void VYREConnector::Start(ConnectorType type, const VYRIProduct_var& product, const VYRIView_var& view) {
  Attributes().SetInteger(AddAttribute(kType, TCKind::kInteger), static_cast<int>(type));
  if (product) Attributes().SetSpecObject(AddAttribute(kProduct, TCKind::kFeatureLink), product);
  if (!view) return;
  const VYRBaseUnknown_var hlrView = VYRGetHlrView(view);
  Attributes().SetSpecObject(AddAttribute(kView, TCKind::kFeatureLink, VYRAttrInOut::kOutput),
                             hlrView ? hlrView : VYRBaseUnknown_var(view));
}

void VYREConnector::PointAtElement(const VYRISpecObject_var& element) {
  Start(ConnectorType::kElement2D, nullptr, nullptr);
  Attributes().SetSpecObject(AddAttribute(kElement, TCKind::kFeatureLink), element);
}

void VYREConnector::PointAtPiece(const VYRISpecObject_var& element, const VYRUnicodeString& pickName) {
  PointAtElement(element);
  Attributes().SetString(AddAttribute(kPickName, TCKind::kString), pickName);
}

void VYREConnector::PointAtCell(const VYRIProduct_var& product, const VYRCell& cell, const VYRIView_var& view) {
  Start(ConnectorType::kCell, product, view);
  Attributes().SetString(AddAttribute(kBodyId, TCKind::kString), cell.GetBody()->GetId());
  Attributes().SetString(AddAttribute(kCellId, TCKind::kString), cell.GetId());
}

void VYREConnector::PointAtResult(const VYRIProduct_var& product, const VYRISpecObject_var& result,
                                  const VYRIView_var& view) {
  Start(ConnectorType::kTechnologicalResult, product, view);
  Attributes().SetSpecObject(AddAttribute(kElement, TCKind::kFeatureLink), result);
}

ConnectorType VYREConnector::GetConnectorType() const {
  return static_cast<ConnectorType>(Attributes().GetInteger(kType));
}

VYRIProduct_var VYREConnector::GetProduct() const { return Attributes().GetSpecObject(kProduct); }

VYRISpecObject_var VYREConnector::GetElement() const { return Attributes().GetSpecObject(kElement); }

// A 2D element is asked for its own view, since PointAtElement stores none. For the others Start
// may have linked the HLR view, whose father is the drawing view wanted here.
VYRIView_var VYREConnector::GetView() const {
  const VYRIDrwEltInView_var element = GetConnectorType() == ConnectorType::kElement2D ? GetElement() : nullptr;
  if (element) return element->GetElementView();
  const VYRISpecObject_var linked = Attributes().GetSpecObject(kView);
  return linked.Answers<VYRIHlrView>() ? linked->GetFather() : linked;
}

// Without a product there is no body, which covers a connector to 2D. A result names its own body;
// a connector to a cell has no element and falls through to the stored id.
VYRBody_var VYREConnector::GetBody() const {
  const VYRIProduct_var product = GetProduct();
  if (!product) return nullptr;
  if (const VYRITerTechResBase_var result = GetElement()) return result->GetBody();
  return VYRFindBody(product, Attributes().GetString(kBodyId).ConvertToChar());
}

VYRCell_var VYREConnector::GetCell() const {
  const VYRBody_var body = GetConnectorType() == ConnectorType::kCell ? GetBody() : nullptr;
  return body ? body->FindCell(Attributes().GetString(kCellId).ConvertToChar()) : nullptr;
}

VYRList<VYRCell_var> VYREConnector::GetCells() const {
  if (const VYRITerTechResBase_var result = GetElement()) return VYRQueryAll<VYRCell>(result->GetFaces());
  return VYRQueryAll<VYRCell>(std::array{GetCell()});
}

// An empty or absent pick name gives the element itself. With a name, the link builds the piece at
// each call, and null comes back when the element is no VYRITechnoLink.
VYRBaseUnknown_var VYREConnector::GetElementGeometry() const {
  if (GetConnectorType() != ConnectorType::kElement2D) return nullptr;
  const VYRUnicodeString pickName = Attributes().GetString(kPickName);
  if (pickName.IsEmpty()) return GetElement();
  VYRBaseUnknown_var piece;
  if (const VYRITechnoLink_var link = GetElement()) link->BuildMarkupGeometry(pickName.Units(), piece);
  return piece;
}

bool VYREConnector::ComputesGeometry() const { return Attributes().GetBoolean(kComputesGeometry); }

HRESULT VYREConnector::SetComputesGeometry(bool computes) {
  return Attributes().SetBoolean(AddAttribute(kComputesGeometry, TCKind::kBoolean), computes);
}

HRESULT VYREConnector::Update(const VYRBaseUnknown_var& context) {
  if (!GetPointedObject()) throw VYRDrwError("VYRDrwError.ConnectorTargetLost");
  return VYRSpecObjectExt::Update(context);
}

void VYREConnector::remove(bool documentIsClosing) {
  // The callback holds a bare this, so it is taken off before the feature is removed.
  Unsubscribe();
  VYRSpecObjectExt::remove(documentIsClosing);
}

// For a picked piece this is still the whole element; GetElementGeometry gives the piece.
VYRBaseUnknown_var VYREConnector::GetPointedObject() {
  if (GetConnectorType() == ConnectorType::kCell) return GetCell();
  return GetElement();
}

ConnectorSubtype VYREConnector::GetSubtype() {
  return GetConnectorType() == ConnectorType::kElement2D ? ConnectorSubtype::kPointedElements
                                                         : ConnectorSubtype::kGeometry3D;
}

// Lists the geometry first and then, for a connector made from a path, a path object rebuilt for
// it. A built piece gives the piece and the path [piece, element]; an empty name gives the element
// and the path [element]; a piece that could not be built leaves only the path [element].
HRESULT VYREConnector::GetPointedElements(VYRIUnknownList_var& elements) {
  elements = nullptr;
  const VYRBaseUnknown_var element = GetElement();
  if (GetConnectorType() != ConnectorType::kElement2D || !element) return E_FAIL;

  std::vector<VYRBaseUnknown_var> pointed;
  if (const VYRBaseUnknown_var geometry = GetElementGeometry()) pointed.push_back(geometry);
  if (Attributes().HasAttribute(kPickName)) {
    std::vector<VYRBaseUnknown_var> path = pointed;
    if (path.empty() || path.back() != element) path.push_back(element);
    pointed.emplace_back(VYRMake<VYRPathObject>(std::move(path)));
  }
  elements = VYRMake<VYRIUnknownListImpl>(pointed);
  return S_OK;
}

HRESULT VYREConnector::SetAssociativity(const VYRAnnAssociativity& associativity) {
  VYRISpecAttrAccess& attributes = Attributes();
  VYR_RETURN_IF_FAILED(attributes.SetDouble(AddAttribute(kLevel, TCKind::kReal), associativity.configurationLevel));
  attributes.SetInteger(AddAttribute(kKind, TCKind::kInteger), static_cast<int>(associativity.kind));
  attributes.SetBoolean(AddAttribute(kOnGeneratedGeometry, TCKind::kBoolean), associativity.isOnGeneratedGeometry);
  return attributes.SetInteger(AddAttribute(kSilhouetteRank, TCKind::kInteger), associativity.silhouetteRank);
}

HRESULT VYREConnector::GetAssociativity(VYRAnnAssociativity& associativity) {
  const VYRISpecAttrAccess& attributes = Attributes();
  associativity = {};
  // The level stands for all four values. A connector on which none were set answers S_OK with the
  // defaults, and a null one E_FAIL.
  if (!attributes.HasAttribute(kLevel)) return IsNull() ? E_FAIL : S_OK;
  associativity.configurationLevel = attributes.GetDouble(kLevel);
  associativity.kind = static_cast<AssociativityKind>(attributes.GetInteger(kKind));
  associativity.isOnGeneratedGeometry = attributes.GetBoolean(kOnGeneratedGeometry);
  associativity.silhouetteRank = attributes.GetInteger(kSilhouetteRank);
  return S_OK;
}

VYRMathTransformation VYREConnector::GetTransformation() { return GetPlacementInView(GetProduct(), GetView()); }

HRESULT VYREConnector::Subscribe() {
  if (GetConnectorType() != ConnectorType::kElement2D) return S_OK;
  const VYRBaseUnknown_var element = GetElement();
  if (!element) return E_FAIL;
  // Asking again for the same element keeps the present callback, while a different element first
  // has the old callback removed, so the connector holds at most one.
  if (element == publisher_.Lock()) return S_OK;
  Unsubscribe();
  publisher_ = element;
  callback_ = AddCallback(GetImpl(), element, VYRNotificationDispatcher::GetConnexion(),
                          [this](const VYREvent& event) { OnElementEvent(event.notification); });
  return S_OK;
}

HRESULT VYREConnector::Unsubscribe() {
  // Both members are emptied as they are read, so a second call finds no callback left and
  // IsSubscribed answers 0.
  RemoveCallback(std::exchange(publisher_, nullptr).Lock(), std::exchange(callback_, kNoCallback));
  return S_OK;
}

// The users of a connector let go when its element is deleted, and only the connector hears that the element is back.
HRESULT VYREConnector::OnUndoRedo() {
  // Listening starts before the users are told. When the element is missing, Subscribe fails and
  // they are not told.
  VYR_RETURN_IF_FAILED(Subscribe());
  if (GetConnectorType() != ConnectorType::kElement2D) return S_OK;
  for (const VYRIDrwUndoRedo_var& user : VYRQueryAll<VYRIDrwUndoRedo>(ListPointing())) user->OnUndoRedo();
  return S_OK;
}

HRESULT VYREConnector::ValuateExternalLinks(const VYRIDocId_var& document) {
  if (!document) return E_INVALIDARG;
  if (GetConnectorType() == ConnectorType::kElement2D) return S_OK;
  // The product must be rebound first, because a result is then sought in the document of that
  // product's shape. A cell is kept as ids and has no element link to rebind.
  VYR_RETURN_IF_FAILED(RebindLink(GetImpl(), kProduct, document));
  if (GetConnectorType() == ConnectorType::kCell) return S_OK;
  return RebindLink(GetImpl(), kElement, VYRCntrUtilities::GetRefDocIdFromPrdInstance(GetProduct()));
}

void VYREConnector::OnElementEvent(const VYRNotification& notification) {
  const VYRIModelEvents_var events = GetImpl();
  // A change makes the connector out of date and goes on as the connector's own event with the
  // same interface id, so users can watch the connector instead of the element.
  if (notification.Is<VYRModify>()) {
    SetUpToDate(false);
    events->Dispatch(VYRModify(events, notification.As<VYRModify>()->GetInterfaceIID()));
  } else if (notification.Is<VYRDelete>() && notification.As<VYRDelete>()->GetObject() == publisher_.Lock()) {
    // A deletion counts only when it is of the element listened to, not of another object reported
    // through it. The connector announces its own deletion here but does not remove itself.
    events->Dispatch(VYRDelete(events));
  }
}
