/*
 * Both public methods put their question to VYRAnnCanonicityTool: CheckOrientation has it classify
 * one face, while ChooseFace has it match the faces of an item, one after another, against a
 * wanted viewing and surface type.
 */
#include "orvane/brep/VYRDftBRepToolBox.h"

#include "host/solid/topology/VYRCell.h"
#include "host/system/session/VYRSettingRepository.h"

namespace {

bool AssociatesOnApproximateViews() { return VYRReadDraftingOption("VYRDrwAssocDimOnApproximate", 0) != 0; }

// Viewing and surface type come by value, so nothing the tool writes to them can change what the
// next face is matched against. Only S_OK counts; S_FALSE is no match.
bool Matches(const VYRFace_var& face, const VYRIDrawItem_var& item, VYRAnnViewing viewing, VYRAnnSurfType surfaceType) {
  std::optional<VYRAnn2DGeometry> geometry;
  return VYRAnnCanonicityTool::CheckOrientation(face, item, VYRAnnCanonicityTool::Mode::kMatch, viewing, surfaceType,
                                                geometry) == S_OK;
}

}  // namespace

HRESULT VYRDftBRepToolBox::CheckOrientation(const VYRFace_var& face, const VYRIDrawItem_var& item,
                                            VYRAnnViewing& viewing, VYRAnnSurfType& surfaceType,
                                            std::optional<VYRAnn2DGeometry>& geometry) {
  return VYRAnnCanonicityTool::CheckOrientation(face, item, VYRAnnCanonicityTool::Mode::kClassify, viewing, surfaceType,
                                                geometry);
}

HRESULT VYRDftBRepToolBox::ChooseFace(const VYRIDrawItem_var& item, const VYRIView_var& /*view*/, VYRAnnViewing viewing,
                                      VYRAnnSurfType surfaceType, VYRIUnknownList_var& faces) {
  if (!item) return E_INVALIDARG;
  // Cleared before the search, so that E_FAIL leaves no earlier list behind. A null item has
  // already returned and leaves the list untouched.
  faces = nullptr;

  VYRListPtrVYRFace chosen;
  for (const VYRFace_var& face : item->GetFaces(AssociatesOnApproximateViews())) {
    if (Matches(face, item, viewing, surfaceType)) chosen.Append(face);
  }
  if (chosen.IsEmpty()) return E_FAIL;
  faces = VYRMake<VYRIUnknownListImpl>(chosen);
  return S_OK;
}
