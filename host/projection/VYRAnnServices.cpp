/*
 * Answers questions about annotations and the geometry under them, and makes connectors from
 * generated items. Creating a connector looks the item's body and cell up again by identifier
 * before calling the factory. The visibility check for dimensions follows connectors down to what
 * they stand for, while the clipping check compares a position with the profiles of the view.
 */
#include "host/projection/VYRAnnServices.h"

#include <algorithm>

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/projection/connectors/VYRDrwConnectorFactory.h"
#include "host/projection/view/ViewInputs.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/solid/VYRShapes.h"
#include "host/solid/topology/VYRBody.h"

namespace {

bool IsShown(const VYRBaseUnknown_var& element) {
  // An item marked as not drawn is hidden whatever its graphic properties say.
  if (const VYRIDrawItem_var item = element; item && item->GetKindLetter() == ItemKind::kNotDrawn) return false;
  if (const VYRIDrwConnector_var connector = element) {
    // Such a connector is as visible as its target, so the test recurses on the pointed object.
    if (connector->GetSubtype() == ConnectorSubtype::kPointedElements) return IsShown(connector->GetPointedObject());
    VYRListValVYRIDrawItem items;
    VYRCntrUtilities::GetGenItems(connector, items, GenItemsMode::kOfCell);
    // One shown item is enough. An empty list, also after a failed query, counts as not shown.
    return std::ranges::any_of(items, IsShown);
  }
  const VYRILineicGraphicProperties_var properties(element);
  // An element without graphic properties counts as shown.
  return !properties || properties->GetShowMode() == ShowMode::kShown;
}

}  // namespace

HRESULT VYRAnnServices::CreateCntrFromGenItem(const VYRIDrawItem_var& item, const VYRBaseUnknown_var& container,
                                              VYRIDrwConnector_var& connector) {
  // Cleared before the checks, so a failed call leaves no earlier connector in the output.
  connector = nullptr;
  if (!item || !container) return E_INVALIDARG;
  if (item->GetKindLetter() == ItemKind::kUnlinked || !item->GetProduct()) return E_FAIL;
  // The part may have been rebuilt since the item was made.
  const VYRBody_var body = VYRFindBody(item->GetProduct(), item->GetBody()->GetId());
  // The cell is searched in the body just found, not taken from the item, so a cell that no longer
  // exists ends in E_FAIL.
  const VYRCell_var cell = body ? body->FindCell(item->GetCell()->GetId()) : nullptr;
  if (!cell) return E_FAIL;

  VYRAnnAssociativity associativity;
  // The rank travels with the connector so that a silhouette can later be told from its face.
  associativity.silhouetteRank = item->GetSilhouetteRank();
  const VYRIView_var view = VYRIDrwEltInView_var(item)->GetElementView();
  connector =
      VYRDrwConnectorFactory::CreateDrwConnector(container, item->GetProduct(), cell, body, view, associativity);
  return S_OK;
}

bool VYRAnnServices::IsIDMxxx2DElt(const VYRBaseUnknown_var& element) {
  // The last test excludes generated items that also answer as a curve or a point.
  return (element.Answers<IDMCurve2D>() || element.Answers<IDMPoint2D>()) && !element.Answers<VYRIDrawItem>();
}

bool VYRAnnServices::IsInsideClip(const VYRBaseUnknown_var& annotation) {
  const VYRIDrwAnnotation_var placed(annotation);
  const VYRIDftElementInView_var inView(annotation);
  // Anything without a position or a view cannot be clipped, so it passes.
  if (!placed || !inView) return true;
  const VYRMathPoint2D position = placed->GetPosition();
  // The position must lie in every profile, not just in one.
  return std::ranges::all_of(ReadClippings(inView->GetElementView()),
                             [&position](const hlr::Clipping& clipping) { return clipping.Contains(position); });
}

bool VYRAnnServices::IsDimOnHideGeometry(const VYRBaseUnknown_var& dimension) {
  const VYRIDrwDimDimension_var measuring(dimension);
  // False for an object that is no dimension and for a dimension that measures nothing.
  return measuring && !std::ranges::all_of(measuring->GetMeasuredElements(), IsShown);
}
