/*
 * Answers questions about bodies and extracts the solids of a legacy model with their domains.
 * GetSolidAndFrFromModelContainer carries the main path: it lists the solids of the
 * sub-containers, reads one layer filter, drops the solids that are filtered out or not displayed,
 * and pairs each remaining one with its skins and volumes. The other functions are independent of
 * it and keep no state.
 */
#include "orvane/brep/ModelServices.h"

#include <algorithm>
#include <array>
#include <utility>

#include "host/solid/legacy/VYRLegacyModel.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/VYRError.h"

namespace {

VYRListValVYRBaseUnknown_var ListDomains(const VYRBody& body, int lowestDimension) {
  VYRListValVYRBaseUnknown_var domains;
  for (const VYRDomain_var& domain : body.GetDomains()) {
    if (domain->GetDimension() >= lowestDimension) domains.Append(domain);
  }
  return domains;
}

std::optional<VYRMathBox> UnlessEmpty(const VYRMathBox& box) {
  return box.IsEmpty() ? std::nullopt : std::optional(box);
}

// Both conditions are needed: the callers go on to use the solid as a VYRImplementationKORVA,
// which the kind alone is not checked to provide.
bool IsLegacySolid(const VYRBody& body) {
  static const std::array<VYRLateType, 4> kinds{"VYR_17_2", "VYR_13_1", "VYR_6_1", "VYR_7_1"};
  return body.Answers<VYRImplementationKORVA>() &&
         std::ranges::any_of(kinds, [&](VYRLateType kind) { return body.IsAKindOf(kind); });
}

VYRList<VYRBody_var> ListLegacySolids(const VYRIContainer& model) {
  VYRList<VYRBody_var> solids;
  for (const VYRIContainer_var& subContainer : model.ListMembers<VYRIContainer>()) {
    for (const VYRBody_var& body : subContainer->ListMembers<VYRBody>()) {
      if (IsLegacySolid(*body)) solids.Append(body);
    }
  }
  return solids;
}

VYRLayerFilter ReadLayerFilterOf(const VYRImplementationKORVA_var& solid) {
  // Must come before ReadLayFil, which takes no argument and so cannot be told which solid is
  // meant.
  if (const KORVAEntity_var entity = KORVAPlug::GetEntity(solid)) entity->Activate();
  return ReadLayFil();
}

bool LetsThrough(const VYRLayerFilter& filter, const VYRImplementationKORVA_var& solid) {
  const int layer = lecniv(solid->GetEntityNumber());
  // The range is checked before the cast, which would turn -1 into a huge index. With a filter of
  // 3 entries, layers 0 to 2 are looked up, while -1 and 3 are refused.
  return layer >= 0 && std::cmp_less(layer, filter.size()) && filter[static_cast<std::size_t>(layer)];
}

// A solid without graphic properties counts as not displayed.
bool IsDisplayed(const VYRIGraphicProperties_var& solid) { return solid && solid->IsShown() && solid->IsPickable(); }

}  // namespace

bool BelongsTo(const VYRBody_var& body, const VYRFace_var& face) { return body && face && face->BelongsTo(*body); }

VYRListValVYRBaseUnknown_var GetFrFromSolid(const VYRBody_var& body) {
  return body ? ListDomains(*body, kVolumeDimension) : VYRListValVYRBaseUnknown_var();
}

std::optional<VYRMathBox> GetBoundingBox(const VYRBody_var& body) {
  try {
    return body ? UnlessEmpty(body->GetBoundingBox()) : std::nullopt;
  } catch (const VYRError&) {
    return std::nullopt;
  }
}

// Unlike the overload for one body, this one lets a VYRError from a geometry through to the
// caller.
std::optional<VYRMathBox> GetBoundingBox(const VYRListValVYRBaseUnknown_var& geometries) {
  VYRMathBox box;
  for (const VYRGeometry_var& geometry : VYRQueryAll<VYRGeometry>(geometries))
    box.AddInside(geometry->GetBoundingBox());
  return UnlessEmpty(box);
}

VYRIContainer_var GetMasterContainerFromModel(const VYRIContainer_var& model) { return model; }

VYRListValVYRBaseUnknown_var GetSolidAndFrFromModelContainer(const VYRIContainer_var& model, bool displayedOnly) {
  const VYRList<VYRBody_var> solids = model ? ListLegacySolids(*model) : VYRList<VYRBody_var>();
  if (solids.IsEmpty()) return {};

  // Read once, from the first solid, and applied to all of them; the check for an empty list must
  // therefore come first.
  const VYRLayerFilter filter = ReadLayerFilterOf(solids[1]);
  VYRListValVYRBaseUnknown_var pairs;
  for (const VYRBody_var& solid : solids) {
    if (!LetsThrough(filter, solid) || (displayedOnly && !IsDisplayed(solid))) continue;
    for (const VYRBaseUnknown_var& domain : ListDomains(*solid, kSkinDimension)) {
      // The solid is repeated for each domain, so one with two skins adds four entries, and one
      // without domains adds none.
      pairs.Append(solid);
      pairs.Append(domain);
    }
  }
  return pairs;
}

VYRListValVYRBaseUnknown_var DuplicateFrFromModel(const VYRListValVYRBaseUnknown_var& objects,
                                                  const VYRIContainer_var& target) {
  VYRListValVYRBaseUnknown_var duplicates;
  try {
    for (const VYRBaseUnknown_var& object : objects) {
      const VYRINewDuplicate_var original = object;
      // An object that cannot be duplicated, null included, discards the whole result just as an
      // error does.
      if (!original) return {};
      duplicates.AppendAll(original->Duplicate(target));
    }
  } catch (const VYRError&) {
    return {};
  }
  return duplicates;
}
