/*
 * Carries the part of a dress-up that does not depend on how its elements are stored: removing,
 * sorting dimensions by type and handing out lists in the forms the interface asks for. Reading
 * goes through the virtual GetDressUpList, so the derived class decides what a kind contains.
 * Removal uses no list and works on the feature that owns the element. The last helpers serve the
 * derived classes when they fill or read their attributes.
 */
#include "orvane/dressup/VYREDrwDressUpBase.h"

#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/features/VYRISpecAttrAccess.h"

HRESULT VYREDrwDressUpBase::RemoveFromDressUpList(const VYRBaseUnknown_var& element) {
  VYRISpecObject_var owner(this);
  const VYRISpecObject_var feature(element);
  if (!feature || !owner) return E_FAIL;

  const VYRISpecObject_var father = feature->GetFather();
  // A dimension of a system is a child of that system and not of the dress-up, so the system must
  // be the one to remove it. In all other cases the dress-up itself is asked.
  if (feature.Answers<VYRIDrwDimDimension>() && father.Answers<VYRIDrwDimSystem>()) owner = father;
  owner->Remove(feature, VYRISpecObject::kDeleteChild);
  return S_OK;
}

HRESULT VYREDrwDressUpBase::GetDimensions(VYRListValVYRISpecObject_var& dimensions) {
  // GetDressUpList expects an empty list, so a list that is used again does not collect the
  // dimensions twice.
  dimensions.RemoveAll();
  return GetDressUpList(DressUpList::kDimensions, dimensions);
}

HRESULT VYREDrwDressUpBase::SortDimensionsByType(VYRListValVYRISpecObject_var& distances,
                                                 VYRListValVYRISpecObject_var& lengths,
                                                 VYRListValVYRISpecObject_var& angles,
                                                 VYRListValVYRISpecObject_var& radial) {
  // Emptied before the dimensions are read, so after a failure the caller holds four empty groups
  // and no old entries.
  for (VYRListValVYRISpecObject_var* group : {&distances, &lengths, &angles, &radial}) group->RemoveAll();
  VYRListValVYRISpecObject_var dimensions;
  VYR_RETURN_IF_FAILED(GetDimensions(dimensions));

  for (const VYRIDrwDimDimensionMdl_var& dimension : VYRQueryAll<VYRIDrwDimDimensionMdl>(dimensions)) {
    switch (dimension->GetModelType()) {
      // A cumulated type joins its plain one, and the four circular types share one group:
      // kTangentDiameter, for instance, lands in radial.
      case DimensionModelType::kDistance:
      case DimensionModelType::kCumulatedDistance: distances.Append(dimension); break;
      case DimensionModelType::kLength:
      case DimensionModelType::kCumulatedLength: lengths.Append(dimension); break;
      case DimensionModelType::kAngle: angles.Append(dimension); break;
      case DimensionModelType::kRadius:
      case DimensionModelType::kDiameter:
      case DimensionModelType::kTangentRadius:
      case DimensionModelType::kTangentDiameter: radial.Append(dimension); break;
      // Other model types enter no group, so the four together may hold fewer elements than
      // GetDimensions gives.
      default: break;
    }
  }
  return S_OK;
}

HRESULT VYREDrwDressUpBase::AppendToAttribute(VYRAttrKey list, const VYRISpecObject_var& element) {
  const VYRISpecAttrAccess_var attributes(this);
  if (!element || !attributes) return E_FAIL;
  // Narrows the status to two values: any success code becomes S_OK and any failure E_FAIL.
  return SUCCEEDED(attributes->SetSpecObject(list, element)) ? S_OK : E_FAIL;
}

void VYREDrwDressUpBase::AppendAnswering(const VYRListValVYRISpecObject_var& candidates, const IID& iid,
                                         VYRListValVYRISpecObject_var& elements) {
  for (const VYRISpecObject_var& candidate : candidates) {
    // Adds to what the list already holds, which lets a caller gather several attributes into one
    // list.
    if (candidate && candidate->Answers(iid)) elements.Append(candidate);
  }
}

HRESULT VYREDrwDressUpBase::AppendDimensionsOfSystem(const VYRISpecObject_var& system,
                                                     VYRListValVYRISpecObject_var& dimensions) {
  // The handle is null when the feature does not answer the interface, and that is the test for a
  // system.
  const VYRIDrwDimSystem_var dimensionSystem(system);
  return dimensionSystem ? dimensionSystem->AppendDimensions(dimensions) : E_FAIL;
}

VYRListValVYRISpecObject_var VYREDrwDressUpBase::GetDressUpSpecList(DressUpList kind) {
  VYRListValVYRISpecObject_var elements;
  // The status is dropped, so a failed read can look like a kind without elements. GetRawList is
  // the way that passes the status on.
  GetDressUpList(kind, elements);
  return elements;
}

HRESULT VYREDrwDressUpBase::GetRawList(DressUpList kind, VYRListValVYRBaseUnknown_var& list) {
  if (!list.IsEmpty()) return E_FAIL;
  VYRListValVYRISpecObject_var elements;
  const HRESULT status = GetDressUpList(kind, elements);
  // Filled even when the read failed, with whatever elements it gave.
  list = {elements.begin(), elements.end()};
  return status;
}
