/*
 * Turns a picked path, a 2D feature, a cell or a result into a new connector feature. Each route
 * first checks its target, then instantiates the connector in the container, then aims it, so a
 * refused target leaves nothing behind. An aim that raises VYRError has its connector deleted
 * before the error reaches the caller.
 */
#include "host/projection/connectors/VYRDrwConnectorFactory.h"

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRITechnoLink.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRFeatureQueries.h"
#include "host/features/VYRISpecObject.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/projection/connectors/VYREConnector.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/solid/VYRShapes.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/VYRDrwError.h"

namespace {

void Require(bool condition) {
  if (!condition) throw VYRDrwError("VYRDrwError.InvalidConnectorTarget");
}

VYREConnector_var Instantiate(const VYRBaseUnknown_var& container) {
  VYREConnector_var connector = VYRCatalog::Instantiate(container, DfDrwConnector);
  Require(static_cast<bool>(connector));
  return connector;
}

// A connector that a failing change of the store leaves half-made is taken away again, and the failure goes on.
template <class Aim>
VYRISpecObject_var Aimed(const VYREConnector_var& connector, const Aim& aim) {
  try {
    aim();
  } catch (const VYRError&) {
    VYRDeleteFeature(connector);
    throw;
  }
  return connector;
}

// The last item is the element and, in a longer list, the first is the piece picked in it: for
// [piece, element] the count is 2, so Item(1) is linked and Item(0) gives the name.
VYRISpecObject_var ConnectToPath(const VYRBaseUnknown_var& container, VYRIPathObject& path) {
  VYRIUnknownList_var objects;
  Require(SUCCEEDED(path.GetObjects(objects)) && objects);
  const VYRISpecObject_var element = objects->Item(objects->Count() - 1);
  Require(VYRIsLive(element));
  std::u16string pickName;
  // A name is asked only of a VYRITechnoLink with a piece in the path. Otherwise pickName stays
  // empty, and the connector stands for the whole element.
  if (const VYRITechnoLink_var link = element; link && objects->Count() > 1) {
    Require(SUCCEEDED(link->GetGeometryName(objects->Item(0), pickName)));
  }
  const VYREConnector_var connector = Instantiate(container);
  return Aimed(connector, [&] { connector->PointAtPiece(element, pickName); });
}

}  // namespace

VYRISpecObject_var VYRDrwConnectorFactory::CreateDrwConnector(const VYRBaseUnknown_var& container,
                                                              const VYRBaseUnknown_var& pathOrFeature) {
  // A path is tried first because it only wraps its element and piece; anything else must itself
  // be a live feature.
  if (const VYRIPathObject_var path = pathOrFeature) return ConnectToPath(container, *path);
  const VYRISpecObject_var element = pathOrFeature;
  Require(VYRIsLive(element));
  const VYREConnector_var connector = Instantiate(container);
  return Aimed(connector, [&] { connector->PointAtElement(element); });
}

bool VYRDrwConnectorFactory::CanConnect(const VYRIProduct_var& product, const VYRCell_var& cell,
                                        const VYRBody_var& body) {
  const VYRBody_var holder = cell ? cell->GetBody() : nullptr;
  // The body found under the holder's id must be the holder itself. A cell kept from an earlier
  // body fails here even if its id still finds a body, and so does one whose id finds none.
  return VYRIsLive(product) && holder && (!body || body == holder) && holder == VYRFindBody(product, holder->GetId());
}

VYRISpecObject_var VYRDrwConnectorFactory::CreateDrwConnector(const VYRBaseUnknown_var& container,
                                                              const VYRIProduct_var& product, const VYRCell_var& cell,
                                                              const VYRBody_var& body, const VYRIView_var& view,
                                                              const VYRAnnAssociativity& associativity) {
  // CanConnect also proves that the cell is not null, which the dereference below relies on.
  Require(CanConnect(product, cell, body));
  const VYREConnector_var connector = Instantiate(container);
  return Aimed(connector, [&] {
    connector->PointAtCell(product, *cell, view);
    connector->SetAssociativity(associativity);
  });
}

VYRISpecObject_var VYRDrwConnectorFactory::CreateDrwConnector(const VYRBaseUnknown_var& container,
                                                              const VYRIProduct_var& product,
                                                              const VYRISpecObject_var& result,
                                                              const VYRIView_var& view,
                                                              const VYRAnnAssociativity& associativity) {
  // A result fits when its document is the one that holds the instance's shape; the document is
  // tested for null before its id is read.
  const VYRDocument_var document = VYRGetDocumentOf(result);
  Require(VYRIsLive(product) && VYRIsLive(result) && document &&
          document->GetDocId() == VYRCntrUtilities::GetRefDocIdFromPrdInstance(product));
  const VYREConnector_var connector = Instantiate(container);
  return Aimed(connector, [&] {
    connector->PointAtResult(product, result, view);
    connector->SetAssociativity(associativity);
  });
}
