// The geometry that a hybrid constraint hands to the 2D solver in place of its connectors.

#include "host/drawing/interfaces/VYRIDrwAccessContainer.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/solid/geometry/VYRI2DEquivalentGeometry.h"
#include "orvane/constraints/VYRDrwCstForDCM.h"

namespace {

using Factory = VYRHandle<VYRGeoFactory>;

// Gives null without a container. The callers below test for that where they need the factory, so
// plain elements and projected curves still get through.
Factory GetGeometricFactory(const VYRIDrwAccessContainer_var& container) {
  Factory factory;
  if (container) container->GetSubContainer(factory);
  return factory;
}

// Whether the connector holds on to the centre of the geometry, rather than to the geometry itself.
bool StandsForCenter(VYRIDrwConnector& connector, const VYRBaseUnknown_var& geometry) {
  // Other geometry is used as it is, whatever the associativity says.
  if (!geometry.Answers<VYRPCircle>() && !geometry.Answers<VYRPEllipse>()) return false;
  VYRAnnAssociativity associativity;
  connector.GetAssociativity(associativity);
  return associativity.kind == AssociativityKind::kCenter;
}

// Of a circle or an ellipse. Null when it cannot be made.
VYRBaseUnknown_var CreateCenter(const VYRPCurve_var& conic, const Factory& factory) {
  if (!factory || !conic->GetSupport()) return nullptr;
  // The caller has made sure through StandsForCenter that the conic is a circle or an ellipse, so
  // what is not a circle can be read as an ellipse.
  const VYRPCircle_var circle(conic);
  return factory->CreatePointOnSurface(circle ? circle->GetCenter() : VYRPEllipse_var(conic)->GetCenter(),
                                       conic->GetSupport());
}

// Only lines and circles count, and there must be one.
HRESULT AppendPointedElements(VYRIDrwConnector& connector, const Factory& factory, VYRListValVYRBaseUnknown_var& list) {
  VYRIUnknownList_var items;
  if (FAILED(connector.GetPointedElements(items)) || !items || !factory) return E_FAIL;

  // Stays a failure until one line or circle has yielded a curve. Items of other kinds, and those
  // without an equivalent curve, are passed over: a line, a point and a circle give two entries.
  HRESULT status = E_FAIL;
  for (const VYRI2DEquivalentGeometry_var& item : VYRQueryAll<VYRI2DEquivalentGeometry>(items->Items())) {
    if (!item.Answers<IDMLine2D>() && !item.Answers<IDMCircle2D>()) continue;
    const VYRPCurve_var curve = item->GetEquivalentGeometry(*factory);
    if (!curve) continue;

    // Set before the centre is made, so a centre that cannot be made adds nothing to the list but
    // does not turn the result into a failure.
    status = S_OK;
    if (!StandsForCenter(connector, curve)) {
      list.Append(curve);
    } else if (const VYRBaseUnknown_var center = CreateCenter(curve, factory)) {
      list.Append(center);
    }
  }
  return status;
}

// All curves and points, up to the first centre.
HRESULT AppendProjectedGeometry(VYRIDrwConnector& connector, const Factory& factory,
                                VYRListValVYRBaseUnknown_var& list) {
  VYRList<VYRGeometry_var> geometries;
  // Only this call can make the function fail. Unlike with pointed elements, an empty list of
  // geometries is still S_OK.
  if (FAILED(VYRCntrUtilities::GetCurvesFromConnector(&connector, geometries))) return E_FAIL;

  for (const VYRGeometry_var& geometry : geometries) {
    if (!StandsForCenter(connector, geometry)) {
      if (geometry.Answers<VYRCurve>() || geometry.Answers<VYRPoint>()) list.Append(geometry);
    } else if (const VYRBaseUnknown_var center = CreateCenter(geometry, factory)) {
      list.Append(center);
      // Further arcs of the same connector add no more points. Curves appended before this centre
      // stay in the list, and a centre that could not be made lets the search go on.
      break;
    }
  }
  return S_OK;
}

HRESULT AppendSolverElement(const VYRBaseUnknown_var& element, const Factory& factory,
                            VYRListValVYRBaseUnknown_var& list) {
  const VYRIDrwConnector_var connector(element);
  // An element that is not a connector goes to the solver unchanged.
  if (!connector) {
    list.Append(element);
    return S_OK;
  }
  return connector->GetSubtype() == ConnectorSubtype::kGeometry3D ? AppendProjectedGeometry(*connector, factory, list)
                                                                  : AppendPointedElements(*connector, factory, list);
}

}  // namespace

HRESULT VYRDrwCstForDCM::ComputeSolverElements(VYRSolverElements& solverElements) {
  // Cleared first, so nothing from an earlier computation remains.
  solverElements = {};
  const Factory factory = GetGeometricFactory(GetFeatContainer());
  const VYRCstElements elements = GetElements();
  // Elements fill the array from the front, and the first null ends the loop. Each result goes to
  // the slot of its element: for a line and a connector, slot 0 holds the line and slot 1 what the
  // connector stands for.
  for (std::size_t index = 0; index < elements.size() && elements[index]; ++index) {
    // The first failure ends the computation and leaves the slots before it filled, so the result
    // is to be used only on success.
    VYR_RETURN_IF_FAILED(AppendSolverElement(elements[index], factory, solverElements[index]));
  }
  return S_OK;
}
