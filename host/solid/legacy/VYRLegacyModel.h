// Models of the former modeller: solids on layers, a layer filter and numbered blocks of data.
//
// The root container of a model's document lists one sub-container, and that lists the solids, as VYRBody.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "host/features/VYRIContainer.h"
#include "host/solid/VYRSolidHandles.h"

// For each layer, whether the filter lets it through.
using VYRLayerFilter = std::array<bool, 255>;

// The root entity of a model.
struct KORVAEntity : virtual VYRBaseUnknown {
  // Makes this the model whose filter ReadLayFil reads.
  virtual void Activate() = 0;
  // Empty when there is no such block.
  virtual std::span<const std::uint8_t> DataAccess(int block) const = 0;
  virtual void SetData(int block, std::vector<std::uint8_t> data) = 0;
};
using KORVAEntity_var = VYRHandle<KORVAEntity>;

struct VYRLegacySolidOptions {
  int layer = 0;
  bool isShown = true;
  bool isPickable = true;
  VYRLateType kind = "VYR_17_2";
};

// Answered by the document.
struct KORVAModel : virtual VYRBaseUnknown {
  virtual KORVAEntity_var GetRootContainer() const = 0;
  // A copy of the body, under an id of the model's own.
  virtual VYRBody_var AddSolid(const VYRBody& body, const VYRLegacySolidOptions& options = {}) = 0;
  // All layers are let through at first. E_INVALIDARG for a layer outside the filter.
  virtual HRESULT SetLayerFiltered(int layer, bool isLetThrough) = 0;
  // Those that are shown and on a layer that is let through.
  virtual VYRList<VYRBody_var> ListShownSolids() const = 0;
  virtual int GetChangeCount() const = 0;
};
using KORVAModel_var = VYRHandle<KORVAModel>;

// The model of a new document, of the kind "model" or "ZEBUmodel".
KORVAModel_var VYRCreateLegacyModel(VYRLateType kind = "model");

// Answered by a model's document and by its solids.
struct VYRImplementationKORVA : virtual VYRBaseUnknown {
  // 0 for the document.
  virtual int GetEntityNumber() const = 0;
  // Null once the document is closed.
  virtual KORVAModel_var GetModel() const = 0;
};
using VYRImplementationKORVA_var = VYRHandle<VYRImplementationKORVA>;

struct KORVAPlug {
  // The root entity of the object's model, or null.
  static KORVAEntity_var GetEntity(const VYRImplementationKORVA_var& object);
};

// The layer of an entity, as it was stored; -1 for an unknown number.
int lecniv(int entityNumber);
// The filter of the active model; without one it lets nothing through.
VYRLayerFilter ReadLayFil();

// Answered by the solids.
struct VYRIGraphicProperties : virtual VYRBaseUnknown {
  virtual bool IsShown() const = 0;
  virtual bool IsPickable() const = 0;
};
using VYRIGraphicProperties_var = VYRHandle<VYRIGraphicProperties>;

// Answered by the solids and their domains.
struct VYRINewDuplicate : virtual VYRBaseUnknown {
  // Copies the solid into a container of a model or of a part, and lists the copy of this object. Any other container
  // raises VYRError.
  virtual VYRListValVYRBaseUnknown_var Duplicate(const VYRIContainer_var& target) const = 0;
};
using VYRINewDuplicate_var = VYRHandle<VYRINewDuplicate>;
