/*
 * Attaching takes the leaf of a path, asks it for its representation and records that in the
 * viewpoint; detaching finds it there again from the leaf. Selecting goes the other way, from a
 * pick in a representation back to a path of model objects. The manager has no fields of its own.
 */
#include "host/graphics/visu/VYRVisManager.h"

#include <algorithm>

#include "host/graphics/render/VYRPickPath.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/graphics/visu/VYRI3DGeoVisu.h"

VYRVisManager& VYRVisManager::GetVisManager() {
  static VYRVisManager manager;
  return manager;
}

HRESULT VYRVisManager::AttachTo(const VYRPathElement& path, VYR2DViewpoint& viewpoint) const {
  const VYRI2DGeoVisu_var visu(path.GetLeaf());
  const auto rep = visu ? visu->GetRep() : nullptr;
  if (!rep) return E_FAIL;
  viewpoint.GetBag().AddChild(rep);
  return S_OK;
}

HRESULT VYRVisManager::DetachFrom(const VYRPathElement& path, VYR2DViewpoint& viewpoint) const {
  const VYR2DRepList& attached = viewpoint.GetBag().GetChildren();
  // Compares the model object behind each child with the leaf, so no representation is built just
  // to be detached.
  const auto rep = std::ranges::find(attached, path.GetLeaf().get(),
                                     [](const auto& each) { return each->GetModelIdentificator().GetImpl(); });
  if (rep == attached.end()) return E_FAIL;
  viewpoint.GetBag().RemoveChildren(**rep);
  return S_OK;
}

HRESULT VYRVisManager::AttachTo(const VYRPathElement& path, VYR3DViewpoint& viewpoint) const {
  const VYRI3DGeoVisu_var visu(path.GetLeaf());
  const auto rep = visu ? visu->GetRep() : nullptr;
  if (!rep) return E_FAIL;
  // Keyed by the object's serial: attaching the same object again replaces its entry, and one
  // detach is enough.
  viewpoint.attached_[visu->GetSerial()] = rep;
  return S_OK;
}

HRESULT VYRVisManager::DetachFrom(const VYRPathElement& path, VYR3DViewpoint& viewpoint) const {
  const VYRBaseUnknown_var leaf = path.GetLeaf();
  return leaf && viewpoint.attached_.erase(leaf->GetSerial()) > 0 ? S_OK : E_FAIL;
}

std::optional<VYRPathElement> VYRVisManager::Select(const VYR2DRep& rep, const VYRMathPoint2D& point,
                                                    double distance) const {
  const auto pick = VYRPickPath::Pick(rep, point, distance);
  if (!pick) return std::nullopt;
  VYRPathElement path;
  for (const VYRBaseUnknown_var& model : pick->GetModels()) {
    // The primitive is the innermost object's, and so is the right to say what it stands for.
    const VYRI2DGeoVisu_var visu(model);
    // With models A, B and C, A and B are added as they are and C decodes the pick. A last model
    // that does not answer VYRI2DGeoVisu is added like the others.
    if (visu && model == pick->GetModels().back()) {
      visu->DecodeGraphic(*pick, path);
    } else {
      path.AddChildElement(model);
    }
  }
  return path;
}
