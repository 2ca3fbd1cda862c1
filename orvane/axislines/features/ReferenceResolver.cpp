/*
 * Follows one reference of a line to 2D geometry, starting again with a nested resolver where the
 * reference merely leads to another element. Resolve chooses the path: 2D elements are read
 * directly, while results and most connectors lead to cells for ResolveCells. On the way the
 * product, body and face are noted in `current_`, and the line itself may get a new line type, so
 * a resolution changes more than its output argument. The product has to be noted before
 * ResolveCells runs, because the lookups of items use it.
 */
#include "orvane/axislines/features/ReferenceResolver.h"

#include <algorithm>

#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/interfaces/VYRITechResults.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/VYRIUnknownList.h"
#include "orvane/axislines/features/VYRDrwAxisCenterExt.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Services = VYRDrwAxisLineServices;

std::optional<int> GetLineTypeOf(const VYRIVisProperties_var& element) {
  VYRVisPropertiesValues values;
  if (element) element->GetPropertiesAtt(values, VisPropertyType::kLineType, VisGeometryType::kLine);
  return values.GetWord(VisPropertyType::kLineType);
}

}  // namespace

// `line` and `current` are kept by reference and must outlive the resolver.
ReferenceResolver::ReferenceResolver(VYRDrwAxisCenterExt& line, VYRDrwFaceReference& current,
                                     const Resolution& resolution)
    : line_(line), current_(current), resolution_(resolution), axisLine_(line.GetImpl()) {}

HRESULT ReferenceResolver::Resolve(const VYRBaseUnknown_var& reference, ReferenceGeometry& geometry) {
  VYR_REQUIRE_POINTER(reference, E_UNEXPECTED);
  if (reference.Answers<IDMCurve2D>() || reference.Answers<IDMPoint2D>()) return ResolveGeometry2D(reference, geometry);
  // Tested before the plain connector below, which would otherwise also take connectors that point
  // to a result.
  if (IsConnectorToResult(reference) || reference.Answers<VYRITerTechResBase>()) {
    return ResolveResult(reference, geometry);
  }
  return IsConnector(reference) ? ResolveConnector(reference, geometry) : E_FAIL;
}

HRESULT ReferenceResolver::ResolveNested(const VYRBaseUnknown_var& element, bool takesLineType,
                                         ReferenceGeometry& geometry) {
  // The default radius and the perpendicular flag are not handed on, so a point reached through a
  // connector gets no default radius. `current_` is shared, so what was noted so far stays.
  const Resolution nested{.kind = resolution_.kind, .takesLineType = takesLineType};
  return SUCCEEDED(ReferenceResolver(line_, current_, nested).Resolve(element, geometry)) ? S_OK : E_FAIL;
}

HRESULT ReferenceResolver::ResolveGeometry2D(const VYRBaseUnknown_var& element, ReferenceGeometry& geometry) {
  if (element.Answers<IDMLine2D>()) {
    // A line alone gives neither a centre nor the axis of a face; it serves as a direction or as
    // one of two references.
    if (IsSoleSource()) return E_FAIL;
    VYR_RETURN_IF_FAILED(Services::GetDatas(ElementDataKind::kLine, element, geometry));
    return Services::GetLineBeforeBreak(axisLine_, geometry.line.value());
  }

  VYR_RETURN_IF_FAILED(Services::GetDatas(ElementDataKind::kCenter, element, geometry));
  // An ellipse leaves before the radius rules and the conversion for broken views.
  if (element.Answers<IDMEllipse2D>()) return S_OK;
  if (element.Answers<IDMCircle2D>()) {
    const auto lineType = resolution_.takesLineType && IsSoleSource() ? GetLineTypeOf(element) : std::nullopt;
    if (lineType) line_.SetLineType(*lineType);
  } else if (!IsSoleSource()) {
    // With a second reference in play, a mere point must not pass for a circle, so its radius is
    // dropped.
    geometry.radius.reset();
  } else if (resolution_.defaultRadius > 0) {
    // A default of 5 gives a radius of 5; with 0, the result of GetDatas stands.
    geometry.radius = resolution_.defaultRadius;
  }
  return Services::GetPointBeforeBreak(axisLine_, geometry.center.value());
}

HRESULT ReferenceResolver::ResolveResult(const VYRBaseUnknown_var& reference, ReferenceGeometry& geometry) {
  current_.product = line_.GetReferenceProduct();
  const VYRITerTechResBase_var result =
      IsConnector(reference) ? VYRBaseUnknown_var(VYRCntrUtilities::GetPointedSpecFeat(reference)) : reference;
  if (!result) return E_FAIL;
  const VYRListPtrVYRFace faces = result->GetFaces();
  // The faces go in reverse, 3, 2, 1. ComputeFaceGeometry lets a later face win a tie, so among
  // equally near ones the first face of the result is taken.
  return ResolveCells({faces.Items().rbegin(), faces.Items().rend()}, line_.GetReferenceTransformation(reference),
                      geometry);
}

HRESULT ReferenceResolver::ResolveConnector(const VYRIDrwConnector_var& connector, ReferenceGeometry& geometry) {
  const bool isTo2D = connector->GetSubtype() == ConnectorSubtype::kPointedElements;
  VYR_REQUIRE_PLAIN(isTo2D || IsConnectorTo3D(connector), "Bad type on connector", E_FAIL);
  UpdateConnector(connector);
  if (isTo2D) return ResolvePointedElement(connector, geometry);

  current_.product = VYRCntrUtilities::GetProduct(connector);
  current_.body = VYRCntrTopoUtilities::GetBodyFromConnector(connector);
  VYRAnnAssociativity associativity;
  // Generated geometry is resolved through its items in the view, and everything else through
  // cells.
  if (connector->GetAssociativity(associativity) == S_OK && associativity.isOnGeneratedGeometry) {
    return ResolveGeneratedItem(connector, geometry);
  }
  line_.ValuateProductLink();
  return ResolveCells(ListCells(connector), line_.GetReferenceTransformation(connector), geometry);
}

HRESULT ReferenceResolver::ResolvePointedElement(const VYRIDrwConnector_var& connector, ReferenceGeometry& geometry) {
  VYRIUnknownList_var elements;
  connector->GetPointedElements(elements);
  if (!elements || elements->Count() == 0) return E_FAIL;
  // Just the first element counts. It receives the wish for a line type, because nothing here sets
  // one afterwards.
  VYR_RETURN_IF_FAILED(ResolveNested(elements->Item(0), resolution_.takesLineType, geometry));
  geometry.secondaryExtent.reset();
  return S_OK;
}

HRESULT ReferenceResolver::ResolveGeneratedItem(const VYRIDrwConnector_var& connector, ReferenceGeometry& geometry) {
  VYRListValVYRIDrawItem items;
  VYRCntrUtilities::GetGenItems(connector, items, GenItemsMode::kExact);
  if (items.IsEmpty()) return E_FAIL;
  // This list counts from 1. The nested call is told not to take a line type, since TakeLineTypeOf
  // decides it below from the kind of the item.
  VYR_RETURN_IF_FAILED(ResolveNested(items[1], false, geometry));
  geometry.secondaryExtent.reset();
  TakeLineTypeOf(items[1]);
  return S_OK;
}

VYRListValVYRBaseUnknown_var ReferenceResolver::ListCells(const VYRIDrwConnector_var& connector) const {
  VYRListValVYRBaseUnknown_var cells;
  for (const VYRListValVYRBaseUnknown_var& list : VYRCntrTopoUtilities::GetCellsFromConnector(connector)) {
    cells.AppendAll(VYRQueryAll<VYRBaseUnknown>(list));
  }
  // The other reference has just been served by the current face.
  if (!IsSoleSource()) {
    // Moves the current face to the end and keeps the order of the rest: A, B, C with B current
    // becomes A, C, B. The second reference thus prefers another face, but can still fall back on
    // the same one.
    std::stable_partition(cells.begin(), cells.end(),
                          [this](const VYRBaseUnknown_var& cell) { return cell != current_.face; });
  }
  return cells;
}

void ReferenceResolver::TakeLineType(bool isHidden) {
  line_.SetLineType(static_cast<int>(isHidden && resolution_.takesLineType ? LineType::kDashed : LineType::kSolid));
}

void ReferenceResolver::TakeLineTypeOf(const VYRIDrawItem_var& item) {
  const bool isHidden = item->GetKindLetter() == ItemKind::kHidden || item->GetKindLetter() == ItemKind::kNotDrawn;
  // When the line type is not wanted, a visible item still resets the line to solid, while a
  // hidden or undrawn one leaves it as it was.
  if (IsSoleSource() && (resolution_.takesLineType || !isHidden)) TakeLineType(isHidden);
}
