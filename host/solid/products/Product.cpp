// The product feature.
#include "host/features/VYRCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/products/ProductModel.h"
#include "host/system/VYRRegistration.h"

namespace {

using Attr = VYRAttrDeclaration;

constexpr const char* kInvalidInstance = "VYRSolid.InvalidInstance";

const VYRAttrKey kChildren = "Children";
const VYRAttrKey kShape = "Shape";
// The images of the three axes and the translation; unset for the identity.
const VYRAttrKey kPlacement = "Placement";
const VYRAttrKey kHidden = "Hidden";
const VYRAttrKey kUnloaded = "Unloaded";
const VYRAttrKey kNotInDrawings = "NotInDrawings";

// The three flags are phrased in the negative so that a new product, with none of them set, is
// shown, loaded and present in drawings.
const VYRTypeDeclaration kDeclaration{
    {},
    kProductType,
    {},
    {Attr::OwnedList(kChildren), Attr::Object(kShape), Attr::Reals(kPlacement), Attr::Boolean(kHidden),
     Attr::Boolean(kUnloaded), Attr::Boolean(kNotInDrawings)}};

// An isometry may still be a mirror image: flipping x alone has determinant -1 and is refused,
// while a rotation has 1.
bool IsRigid(const VYRMathTransformation& placement) { return placement.IsIsometry() && placement.Determinant() > 0; }

// The object that an instance links for what it was given, or null when that is no shape.
VYRBaseUnknown_var ResolveShape(const VYRBaseUnknown_var& given) {
  // The caller must pass a non-null handle, as this line dereferences it.
  if (given->IsNull()) return nullptr;
  if (given.Answers<VYRIPrtPart>()) return given;
  const VYRDocument_var document(given);
  if (!document) return nullptr;
  // A document with a part container is replaced by its part, so instances link the part whether
  // they were given the part or its document. If the container has no part, the result is null.
  if (const VYRIPrtContainer_var container = document->GetRootContainer()) return container->GetPart();
  const bool isShape = document->IsAKindOf(kModelDocument) || document->IsAKindOf(kZebuModelDocument) ||
                       document->IsAKindOf(kVgrDocument);
  return isShape ? given : nullptr;
}

// Goes depth first with each product ahead of its own children: A with child A1, followed by B,
// gives A, A1, B.
void AppendDescendants(const VYRIProduct& product, VYRProductList& descendants) {
  for (const VYRIProduct_var& child : product.GetChildren()) {
    descendants.Append(child);
    AppendDescendants(*child, descendants);
  }
}

// The links, the placement and the flags live in attributes of the feature; only the work mode is
// kept in this object.
class Product final : public VYRIProduct,
                      public VYRIProductInSession,
                      public VYRIMovable,
                      public VYRIProductContext,
                      public VYRIAsmGraphicProperties,
                      public VYRIProdDraftingProperties {
 public:
  VYRUnicodeString GetInstanceName() const override { return Feature()->GetName(); }
  VYRIProduct_var GetFatherProduct() const override { return Feature()->GetFather(); }
  VYRProductList GetChildren() const override { return VYRQueryAll<VYRIProduct>(Attributes()->GetObjects(kChildren)); }

  // A product without children gives no value rather than an empty list.
  std::optional<VYRProductList> GetAllChildren() const override {
    VYRProductList descendants;
    AppendDescendants(*this, descendants);
    if (descendants.IsEmpty()) return std::nullopt;
    return descendants;
  }

  // An instance of a part refers to the product in the part's own document. A product whose shape
  // is no part, or which has none, is its own reference.
  VYRIProduct_var GetReferenceProduct() const override {
    const VYRIPrtPart_var part = Attributes()->GetObject(kShape);
    return part ? part->GetProduct() : this;
  }

  // The checks come before the instance is created, so a refused call leaves the assembly
  // unchanged. A null shape is allowed and makes an instance without one, which can itself hold
  // instances.
  VYRIProduct_var AddInstance(const VYRUnicodeString& name, const VYRBaseUnknown_var& shape,
                              const VYRMathTransformation& placement) override {
    if (!CanHoldInstances()) throw VYRError(kInvalidInstance, "only a product of an open assembly holds instances");
    if (!IsRigid(placement)) throw VYRError(kInvalidInstance, "the placement is no rigid motion");
    const VYRBaseUnknown_var linked = shape ? ResolveShape(shape) : nullptr;
    // A null link can mean that no shape was given or that it could not be resolved; only the
    // second is an error.
    if (shape && !linked) throw VYRError(kInvalidInstance, "the shape is no part, legacy model or vgr document");

    const VYRIProduct_var instance = CreateProductFeature(Feature()->GetFeatContainer(), name, linked);
    VYRIMovable_var(instance)->SetPosition(placement);
    Attributes()->SetSpecObject(kChildren, instance);
    return instance;
  }

  HRESULT Insert(const VYRIProduct_var& instance) override {
    if (!instance || !CanHoldInstances() || VYRGetDocumentOf(instance) != VYRGetDocumentOf(this)) return E_INVALIDARG;
    // Climbs from this product to the root. Meeting the instance on the way, this product
    // included, would make it its own ancestor, and the recursive walks over children and fathers
    // would not end.
    for (VYRIProduct_var holder(this); holder; holder = holder->GetFatherProduct()) {
      if (holder == instance) return E_INVALIDARG;
    }
    return VYRISpecObject_var(instance)->ChangeFather(kChildren, this, kChildren);
  }

  // Unloading only hides the shape. The link stays in place, so SetShapeLoaded(true) brings it
  // back.
  VYRBaseUnknown_var GetShape() const override {
    const VYRBaseUnknown_var shape = Attributes()->GetObject(kShape);
    return shape && !shape->IsNull() && !Attributes()->GetBoolean(kUnloaded) ? shape : nullptr;
  }
  void SetShapeLoaded(bool isLoaded) override { Attributes()->SetBoolean(kUnloaded, !isLoaded); }
  VYRIProductInSession_var GetReferenceSideProduct() const override { return GetFatherProduct(); }

  // With a context the result is the context's inverse times the own absolute position: with no
  // rotations, a context at x = 100 and a product at x = 130 give x = 30. Without one it is the
  // stored placement relative to the father.
  VYRMathTransformation GetRelativePosition(const VYRIMovable_var& context) const override {
    if (context)
      return context->GetAbsolutePosition().Inverse().value_or(VYRMathTransformation()) * GetAbsolutePosition();
    const VYRRawColldouble values = Attributes()->GetDoubles(kPlacement);
    // No stored values mean the identity.
    if (values.IsEmpty()) return {};
    const auto column = [&](int first) { return VYRMathVector(values[first], values[first + 1], values[first + 2]); };
    // Twelve values, counted from 1: the images of the axes start at 1, 4 and 7, the translation
    // at 10.
    return {column(1), column(4), column(7), column(10)};
  }

  // Multiplies the placements from the root down to this product. The null context matters: with a
  // context, GetRelativePosition calls back into this method.
  VYRMathTransformation GetAbsolutePosition() const override {
    const VYRIMovable_var father = GetFatherProduct();
    return father ? father->GetAbsolutePosition() * GetRelativePosition(nullptr) : GetRelativePosition(nullptr);
  }

  HRESULT SetPosition(const VYRMathTransformation& placement) override {
    if (!IsRigid(placement)) return E_INVALIDARG;
    VYRRawColldouble values;
    // The order has to match the columns that GetRelativePosition reads. A pure shift by 5 along x
    // is stored as 1, 0, 0, 0, 1, 0, 0, 0, 1, 5, 0, 0.
    for (const VYRMathVector& column :
         {placement * VYRMathI, placement * VYRMathJ, placement * VYRMathK, placement.GetVector()}) {
      values.AppendAll({column.x, column.y, column.z});
    }
    return Attributes()->SetDoubles(kPlacement, values);
  }

  // Instances inserted later do not inherit the mode, since it is written into the products
  // present at the time of the call.
  void SetWorkMode(VYRWorkMode mode, bool withDescendants) override {
    workMode_ = mode;
    if (!withDescendants) return;
    for (const VYRIProduct_var& child : GetChildren()) VYRIProductContext_var(child)->SetWorkMode(mode, true);
  }
  VYRWorkMode GetWorkMode() const override { return workMode_; }

  bool IsShown() const override { return !Attributes()->GetBoolean(kHidden); }
  void SetShown(bool isShown) override { Attributes()->SetBoolean(kHidden, !isShown); }

  bool IsRepresentedInDrawings() const override { return !Attributes()->GetBoolean(kNotInDrawings); }
  void SetRepresentedInDrawings(bool isRepresented) override {
    Attributes()->SetBoolean(kNotInDrawings, !isRepresented);
  }

 private:
  VYRISpecObject_var Feature() const { return this; }
  VYRISpecAttrAccess_var Attributes() const { return this; }

  // The product of a part lies in a part document, so it cannot hold instances; only products in a
  // product document can.
  bool CanHoldInstances() const {
    const VYRDocument_var document = VYRGetDocumentOf(this);
    return !IsNull() && document && document->IsAKindOf(kProductDocument);
  }

  // A state of the session, not of the document: it changes no stamp and is not undone.
  VYRWorkMode workMode_ = VYRWorkMode::kDesignMode;
};

const VYRRegistration<Product, VYRIProduct, VYRIProductInSession, VYRIMovable, VYRIProductContext,
                      VYRIAsmGraphicProperties, VYRIProdDraftingProperties>
    registration{VYRClassKind::kDataExtension, kProductType};

}  // namespace

// The shape is linked, not owned, so several instances can share one part.
VYRIProduct_var CreateProductFeature(const VYRIContainer_var& container, const VYRUnicodeString& name,
                                     const VYRBaseUnknown_var& shape) {
  const VYRISpecAttrAccess_var product = VYRCatalog::Instantiate(container, kProductType, name);
  product->SetSpecObject(kShape, shape);
  return product;
}

// The document has to be of kind kProductDocument, or the root would refuse AddInstance and
// Insert.
VYRIProduct_var VYRCreateAssembly() {
  const VYRDocument_var document = VYRDocument::Create(kProductDocument);
  const VYRIProduct_var root = CreateProductFeature(document->AddContainer("VYRProdCont"), "Assembly", nullptr);
  document->AddRoot(root);
  return root;
}
