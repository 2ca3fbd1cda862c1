// The operations of VYRDrwAxisLineServices that lead from a generated item to the 3D behind it.

#include <cmath>

#include "host/drawing/views/VYRViewQueries.h"
#include "host/projection/VYRAnnViewContAccessTool.h"
#include "host/projection/connectors/VYRDrwConnectorFactory.h"
#include "host/projection/geometry/VYRAnnAnnotable.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/solid/interfaces/VYRIBRepAccess.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/interfaces/VYRIPrtPart.h"
#include "host/solid/interfaces/VYRITechResults.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/VYRDrwError.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/axislines/services/VYRDrwAxisLineServices.h"
#include "orvane/brep/VYRDftBRepToolBox.h"
#include "orvane/brep/VYRDrwFaceAnalyzer.h"
#include "orvane/support/VYRAssert.h"

namespace {

// The item must not be empty. The status starts as up to date, so it blocks the way to the 3D only
// if the query sets another one.
bool LeadsTo3D(const VYRIDrawItem_var& item, const VYRIView_var& view) {
  ViewUpdateStatus status = ViewUpdateStatus::kUpToDate;
  VYRDfuDSVToolbox::GetViewUpdateStatus(view, status);
  return status == ViewUpdateStatus::kUpToDate && item->GetKindLetter() != ItemKind::kUnlinked;
}

// Runs the test on a fresh analyzer for each face of the item and keeps the order of the faces, so
// position 1 of the result is the first match. Plane and placement are the same for all faces and
// are computed once.
template <class Test>
VYRListPtrVYRFace ListFacesThat(const VYRIDrawItem_var& item, const VYRIView_var& view, bool usesSecondConfiguration,
                                Test test) {
  const VYRMathPlane plane = GetViewPlaneOf(view);
  const VYRMathTransformation placement = VYRAnnViewContAccessTool::GetASMTransfo(item);
  VYRListPtrVYRFace faces;
  for (const VYRFace_var& face : item->GetFaces()) {
    VYRDrwFaceAnalyzer analyzer(face, plane, view, item->GetProduct(), &placement, true, usesSecondConfiguration);
    if (test(analyzer)) faces.Append(face);
  }
  return faces;
}

bool ShowsCircle(VYRDrwFaceAnalyzer& analyzer, const IDMCircle2D_var& circle) {
  VYRMathPoint2D itemCenter;
  VYRMathPoint2D center;
  double itemRadius = 0;
  double radius = 0;
  if (!circle || FAILED(circle->GetCircleData(itemCenter, itemRadius))) return false;
  // Only S_OK counts as a centre; a success code such as S_FALSE is rejected as well.
  if (analyzer.GetCenter(center) != S_OK) return false;
  analyzer.GetRadius(radius);
  // The centre alone would not do: concentric cylinders of radius 5 and 8 share it, and the radius
  // tells which one the item shows.
  return center.DistanceTo(itemCenter) <= LengthTolerance() && std::abs(radius - itemRadius) <= LengthTolerance();
}

// The face whose axis or circle the line is to show.
VYRCell_var FindTurnedFace(VYRDrwAxisLineType type, const VYRIDrawItem_var& item, const VYRIView_var& view) {
  const VYRIHlrView_var hlrView = VYRGetHlrView(view);
  // The result is prepared before any face is analysed. A view without this interface is still
  // searched.
  if (hlrView) hlrView->PrepareHlrResult();
  const VYRListPtrVYRFace faces = ListFacesThat(item, view, true, [&](VYRDrwFaceAnalyzer& analyzer) {
    // A center line or a thread needs a face that matches the item's own circle, so an item that
    // is no circle finds none. An axis line takes the first face with an axis in the view, and any
    // other type matches nothing.
    if (type == VYRDrwAxisLineType::kCenterLine || type == VYRDrwAxisLineType::kThread) {
      return ShowsCircle(analyzer, item);
    }
    VYRMathLine2D axis;
    return type == VYRDrwAxisLineType::kAxisLine &&
           analyzer.GetRelimitedAxis2D(axis, AxisVisibilityTest::kNone, GetGenerationVersion(hlrView)) == S_OK;
  });
  return faces.IsEmpty() ? nullptr : faces[1];
}

// An empty cell means that nothing was found. The torus flag is set only for a face that
// FindSeenCell returns, never for an edge.
struct SeenCell {
  VYRCell_var cell;
  bool isOnTorus = false;
};

// The edge of the item, or else its first face that is seen as a line or as a circle.
SeenCell FindSeenCell(const VYRIDrawItem_var& item) {
  // An edge wins over the faces, and then no face is examined at all.
  if (const VYRListPtrVYREdge edges = item->GetEdges(); !edges.IsEmpty()) return {edges[1]};
  for (const VYRFace_var& face : item->GetFaces()) {
    VYRAnnViewing viewing = VYRAnnViewing::kNoAxis;
    VYRAnnSurfType surfaceType = VYRAnnSurfType::kNone;
    std::optional<VYRAnn2DGeometry> seen;
    VYRDftBRepToolBox::CheckOrientation(face, item, viewing, surfaceType, seen);
    // A face that is seen neither as a line nor as a circle is passed over, and the search goes on
    // with the next.
    if (seen && (seen->AsLine() || seen->AsCircle())) return {face, surfaceType == VYRAnnSurfType::kTorus};
  }
  return {};
}

// The first reference of a line rests on the face that it shows; a later one on what the item is seen as.
SeenCell FindReferencedCell(VYRDrwAxisLineType type, const VYRIDrawItem_var& item, const VYRIView_var& view,
                            ReferenceRank rank) {
  SeenCell seen = rank == ReferenceRank::kFirst ? SeenCell{FindTurnedFace(type, item, view)} : FindSeenCell(item);
  // A circle may be the edge of something that has no matching round face. Center lines and
  // threads then rest on that edge, while an axis line gets no such fallback for its first
  // reference.
  if (!seen.cell && type != VYRDrwAxisLineType::kAxisLine && !item->GetEdges().IsEmpty()) seen = FindSeenCell(item);
  return seen;
}

// An element that is no generated item is its own reference, and a path object is reached through a connector.
VYRISpecObject_var ReferenceOfPlainElement(const VYRBaseUnknown_var& element, const VYRIContainer_var& container) {
  return element.Answers<VYRIPathObject>() ? VYRDrwConnectorFactory::CreateDrwConnector(container, element)
                                           : VYRISpecObject_var(element);
}

// A product that lies in a part document is answered with that document; otherwise the document of
// its loaded shape is taken, if there is one.
VYRDocument_var GetShapeDocument(const VYRIProduct_var& product) {
  if (IsInPartDocument(product)) return VYRGetDocumentOf(product);
  const VYRIProductInSession_var inSession(product);
  return inSession ? VYRGetDocumentOf(inSession->GetShape()) : nullptr;
}

VYRISpecObject_var FindResult(const VYRListPtrVYRFace& faces, const VYRBody_var& body,
                              const VYRITerDocument_var& document) {
  const VYRITerTechnoResultServices_var services = VYRCreateVYRITerTechnoResultServices();
  for (const VYRFace_var& face : faces) {
    const VYRList<VYRITerTechResBase_var> results = services->ListResults(face, body, document);
    // Only the first result of a face is looked at. If it is neither a hole nor a thread, the
    // search moves on to the next face.
    if (results.IsEmpty()) continue;
    if (results[1].Answers<VYRIPrtTechResHole>() || results[1].Answers<VYRIPrtTechResThread>()) return results[1];
  }
  return nullptr;
}

VYRISpecObject_var FindThreadableList(const VYRListPtrVYRFace& faces, const VYRBody_var& body) {
  for (const VYRFace_var& face : faces) {
    // Converting the feature to the list's interface serves as the type test, so a face that
    // belongs to another kind of feature is skipped.
    const VYRIBRepAccess_var access = VYRBRepDecodeCellInBody(face, body);
    if (const VYRIGenDrwThreadableList_var list = access ? access->GetFeature() : nullptr) return list;
  }
  return nullptr;
}

}  // namespace

// Finds or creates the object that a line should refer to for a picked element. S_OK does not
// promise a reference: an empty element, the first reference of an axis line without a cell, and a
// refused target all return it, so callers must test the reference too.
HRESULT VYRDrwAxisLineServices::GetRealReference(VYRDrwAxisLineType type, const VYRBaseUnknown_var& element,
                                                 const VYRIContainer_var& container, const VYRIView_var& view,
                                                 VYRISpecObject_var& reference, ReferenceRank rank,
                                                 const VYRISpecObject_var& result) {
  if (!element) return S_OK;
  const VYRIDrawItem_var item(element);
  if (!item) {
    reference = ReferenceOfPlainElement(element, container);
    return S_OK;
  }

  // Cleared first so that the early returns below cannot hand back what the caller had in it.
  reference = nullptr;
  // One item does not tell where an axis lies, so there is nothing to go on with.
  const HRESULT withoutCell = type == VYRDrwAxisLineType::kAxisLine && rank == ReferenceRank::kFirst ? S_OK : S_FALSE;
  if (!LeadsTo3D(item, view)) return withoutCell;
  const SeenCell seen = FindReferencedCell(type, item, view, rank);
  if (!seen.cell) return withoutCell;

  // A torus has several silhouettes of different shapes, so the connector must remember which one was meant.
  VYRAnnAssociativity associativity;
  if (seen.isOnTorus) GetAnnAssociativity(element, view, associativity);
  // The factory's refusal of a target leaves no connector; a change of the store that fails fails the edit.
  try {
    // A given result becomes the target in place of the cell, but the cell must have been found
    // all the same, as the check above comes first.
    reference =
        result ? VYRDrwConnectorFactory::CreateDrwConnector(container, item->GetProduct(), result, view, associativity)
               : VYRDrwConnectorFactory::CreateDrwConnector(container, item->GetProduct(), seen.cell, item->GetBody(),
                                                            view, associativity);
  } catch (const VYRDrwError&) {
    // The assignment did not take place, so the reference is still empty from the reset above.
    return S_OK;
  }
  return reference ? S_OK : S_FALSE;
}

// Describes the picked curve by its middle point, since an end point may be shared with a
// neighbouring curve. A parameter range from 2 to 6 is evaluated at 4. On failure the
// associativity stays as passed in, which for GetRealReference is the default one.
HRESULT VYRDrwAxisLineServices::GetAnnAssociativity(const VYRBaseUnknown_var& element, const VYRIView_var& view,
                                                    VYRAnnAssociativity& associativity) {
  const IDMCurve2D_var curve(element);
  double start = 0;
  double end = 0;
  if (!curve || FAILED(curve->GetParameterRange(start, end))) return E_FAIL;
  VYRMathPoint2D middle;
  curve->EvaluatePoint((start + end) / 2, middle);

  VYRAnn3D2DSelection selection(view, element, middle);
  selection.FormatReliantData();
  associativity = selection.GetAssociativity();
  return S_OK;
}

// Looks for the hole, thread or threadable list behind an item. The feature is set only together
// with S_OK; S_FALSE means that the view has no HLR interface, and the other ways out are errors.
HRESULT VYRDrwAxisLineServices::RetrieveFeature(const VYRIDrawItem_var& item, VYRISpecObject_var& feature) {
  feature = nullptr;
  if (!item) return E_FAIL;
  const VYRIView_var view = GetViewOf(item);
  VYR_REQUIRE_HANDLE(view, E_UNEXPECTED);
  if (!LeadsTo3D(item, view)) return E_FAIL;
  const VYRIHlrView_var hlrView = VYRGetHlrView(view);
  if (!hlrView) return S_FALSE;
  hlrView->PrepareHlrResult();

  const VYRIProduct_var product = item->GetProduct();
  if (!product) return E_FAIL;
  const VYRBody_var body = item->GetBody();
  VYR_REQUIRE_HANDLE(body, E_UNEXPECTED);

  // Any face with a centre in the view will do here. Unlike in FindTurnedFace, the circle is not
  // compared with the item, and the second configuration is not used.
  const VYRListPtrVYRFace roundFaces = ListFacesThat(item, view, false, [](VYRDrwFaceAnalyzer& analyzer) {
    VYRMathPoint2D center;
    return analyzer.GetCenter(center) == S_OK;
  });
  // Technological results come first; the threadable list is a fallback.
  feature = FindResult(roundFaces, body, GetShapeDocument(product));
  if (feature) return S_OK;

  const VYRIProduct_var referenceProduct = product->GetReferenceProduct();
  VYR_REQUIRE_HANDLE(referenceProduct, E_UNEXPECTED);
  // The list is looked up only when the reference product itself lies in a part document.
  if (IsInPartDocument(referenceProduct)) feature = FindThreadableList(roundFaces, body);
  return feature ? S_OK : E_FAIL;
}
