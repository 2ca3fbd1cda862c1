// Products: the instances of an assembly, and the one root product of a part document. Each is a feature.
#pragma once

#include <optional>

#include "host/math/VYRMathTransformation.h"
#include "host/solid/VYRSolidHandles.h"

using VYRProductList = VYRList<VYRIProduct_var>;

struct VYRIProduct : virtual VYRBaseUnknown {
  virtual VYRUnicodeString GetInstanceName() const = 0;
  // Null for a root.
  virtual VYRIProduct_var GetFatherProduct() const = 0;
  // In the order of their insertion.
  virtual VYRProductList GetChildren() const = 0;
  // Every product below this one, each before its own children. A leaf gives no list.
  virtual std::optional<VYRProductList> GetAllChildren() const = 0;
  // For an instance of a part, the root product of the part's document; otherwise the product itself.
  virtual VYRIProduct_var GetReferenceProduct() const = 0;

  // A new child. The shape is a part, or a part, legacy model or vgr document; without one the child is a sub-assembly.
  // Any other shape, a placement that is no rigid motion, or a father in a part document raises VYRError.
  virtual VYRIProduct_var AddInstance(const VYRUnicodeString& name, const VYRBaseUnknown_var& shape = nullptr,
                                      const VYRMathTransformation& placement = {}) = 0;
  // Moves an instance of the same document under this product, with its placement. E_INVALIDARG for any other, and for
  // one that would then contain itself.
  virtual HRESULT Insert(const VYRIProduct_var& instance) = 0;
};

struct VYRIProductInSession : virtual VYRBaseUnknown {
  // The part feature, or the legacy model or vgr document: an object that answers VYRILinkableObject. Null when there
  // is none or it is not loaded.
  virtual VYRBaseUnknown_var GetShape() const = 0;
  virtual void SetShapeLoaded(bool isLoaded) = 0;
  // The product whose reference holds this instance, which is its father; null at the top.
  virtual VYRHandle<VYRIProductInSession> GetReferenceSideProduct() const = 0;
};
using VYRIProductInSession_var = VYRHandle<VYRIProductInSession>;

struct VYRIMovable : virtual VYRBaseUnknown {
  // From this product's space into that of another product of the same tree; null stands for the father.
  virtual VYRMathTransformation GetRelativePosition(const VYRHandle<VYRIMovable>& context = nullptr) const = 0;
  virtual VYRMathTransformation GetAbsolutePosition() const = 0;
  // Against the father. E_INVALIDARG for a placement that is no rigid motion.
  virtual HRESULT SetPosition(const VYRMathTransformation& placement) = 0;
};
using VYRIMovable_var = VYRHandle<VYRIMovable>;

// How much of a product is meant to be loaded. The mode is only stored.
enum class VYRWorkMode { kVisuMode = 1, kDesignMode = 2, kProdMode = 3 };

struct VYRIProductContext : virtual VYRBaseUnknown {
  virtual void SetWorkMode(VYRWorkMode mode, bool withDescendants) = 0;
  virtual VYRWorkMode GetWorkMode() const = 0;
};
using VYRIProductContext_var = VYRHandle<VYRIProductContext>;

struct VYRIAsmGraphicProperties : virtual VYRBaseUnknown {
  // The product's own flag, whatever those of its fathers are.
  virtual bool IsShown() const = 0;
  virtual void SetShown(bool isShown) = 0;
};
using VYRIAsmGraphicProperties_var = VYRHandle<VYRIAsmGraphicProperties>;

struct VYRIProdDraftingProperties : virtual VYRBaseUnknown {
  // True at first.
  virtual bool IsRepresentedInDrawings() const = 0;
  virtual void SetRepresentedInDrawings(bool isRepresented) = 0;
};
using VYRIProdDraftingProperties_var = VYRHandle<VYRIProdDraftingProperties>;
