// The stored defaults of dimensions. Neither a default nor its copy may name the dimension that it was taken from.
#include "host/annotation/VYRDftAnnotationToolBox.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/early/VYRIEarlySpec.h"
#include "host/system/VYRRegistration.h"
#include "orvane/factories/defaults/DefaultStore.h"
#include "orvane/factories/defaults/VYRDrwDefault.h"

namespace {

const VYRAttrKey kEarlyData = "DimensionEarly";
const VYRAttrKey kConnectors = "Connectors";

// Answers the early data, or null for a dimension without.
VYRIEarlySpec_var ForgetInstance(const VYRISpecAttrAccess& dimension) {
  const VYRIEarlySpec_var data = dimension.GetSpecObject(kEarlyData);
  if (!data) return nullptr;
  // The block has to be selected first, since the feature set next is addressed within the
  // selected block.
  data->SelectBlock(DimensionInstanceBlock::kName);
  data->SetFeature(DimensionInstanceBlock::kInstance, nullptr);
  return data;
}

class VYRDrwDefaultForDim final : public VYRDrwDefault {
 public:
  void StoreAsDefault(std::string_view context) override {
    // The base class stores the copy that is looked up and cleaned below.
    VYRDrwDefault::StoreAsDefault(context);
    const VYRIDrwDefaultContainer_var defaults = FindDefaultContainer(this);
    if (!defaults) return;
    // The subtype is part of the search, so it must be derived from this dimension in the same way
    // as for storing, or the default would not be found.
    const VYRISpecAttrAccess_var stored =
        defaults->FindDefault(IsA().Text(), context, GetDefaultSubtype(VYRISpecObject_var(this)));
    // A default without early data is left whole: its connectors and its link to the generating
    // element are not unset either.
    if (!stored || !stored->HasAttribute(kEarlyData)) return;
    ForgetInstance(*stored);
    UnsetAttributes(stored, {VYRKeySetDraftCatalog::GetKeyDrwAnnotationComponentWuboGen1Elt(), kConnectors});
  }

  VYRISpecObject_var InstantiateFromDefault(const VYRUnicodeString& subtype,
                                            const VYRBaseUnknown_var& container) override {
    const VYRISpecAttrAccess_var copy = VYRDrwDefault::InstantiateFromDefault(subtype, container);
    // A null copy gives null data, so the block is skipped and null is returned. A copy without
    // early data is returned as the base class made it.
    if (const VYRIEarlySpec_var data = copy ? ForgetInstance(*copy) : nullptr) {
      UnsetAttributes(copy, {"WuboDimGen1"});
      // Only the new dimension gets the current version number, not the stored default. It is
      // written to the same early data that has just forgotten its instance.
      VYRDrwAnnComponentServices::SetCurrentVersionNumber(data);
    }
    return copy;
  }
};

const VYRRegistration<VYRDrwDefaultForDim, VYRIDrwDefault> registration{VYRClassKind::kCodeExtension, DfDrwDimension};

}  // namespace
