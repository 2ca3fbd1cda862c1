// The 3D representations of bodies, of the shapes that hold them, of products and of vgr documents.
#include "host/features/VYRDocument.h"
#include "host/graphics/visu/VYRI3DGeoVisu.h"
#include "host/solid/VYRShapes.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/parts/PartModel.h"
#include "host/solid/products/ProductModel.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/VYRRegistration.h"

namespace {

using Rep = std::shared_ptr<VYR3DRep>;

// A null object gives a null representation, as for a product whose shape is null.
Rep GetRepOf(const VYRI3DGeoVisu_var& object) { return object ? object->GetRep() : nullptr; }

// A group is put together anew at each request, from the representations that its bodies keep.
class Visu : public VYRI3DGeoVisu {
 public:
  // Keeps what it builds, so that `GiveRep` can hand out the latest representation without
  // building. Before the first request that is null.
  Rep GetRep() override { return rep_ = BuildRep(); }
  Rep GiveRep() const override { return rep_; }

 private:
  Rep rep_;
};

class BodyVisu final : public Visu {
 public:
  Rep BuildRep() override { return std::make_shared<VYR3DShapeRep>(this, VYRBody_var(this)->GetBoundingBox()); }
  // Unlike the groups, a body builds once and then returns the same representation, so bags that
  // are put together anew still share it.
  Rep GetRep() override { return GiveRep() ? GiveRep() : Visu::GetRep(); }
};

class ShapeVisu final : public Visu {
 public:
  Rep BuildRep() override {
    const auto bag = std::make_shared<VYR3DBagRep>(this);
    for (const VYRBody_var& body : VYRListBodies(this)) bag->AddChild(GetRepOf(body));
    return bag;
  }
};

class ProductVisu final : public Visu {
 public:
  Rep BuildRep() override {
    const auto bag = std::make_shared<VYR3DBagRep>(this);
    // Only the position relative to the parent is set, because the bag of the parent carries its
    // own matrix: a product 100 along x in a parent at 50 holds 100 here.
    bag->SetMatrix(VYR4x4Matrix(VYRIMovable_var(this)->GetRelativePosition()));
    // A hidden product returns before its shape and children are added, which hides all below it.
    // The result is an empty bag, not null.
    if (!VYRIAsmGraphicProperties_var(this)->IsShown()) return bag;
    bag->AddChild(GetRepOf(VYRIProductInSession_var(this)->GetShape()));
    for (const VYRIProduct_var& child : VYRIProduct_var(this)->GetChildren()) bag->AddChild(GetRepOf(child));
    return bag;
  }
};

class VgrVisu final : public Visu {
 public:
  void SetExtent(const VYRMathBox& extent) { extent_ = extent; }
  // An empty extent gives no representation. The extent is read at each request, so a later
  // `SetExtent` shows in the next one.
  Rep BuildRep() override { return extent_.IsEmpty() ? nullptr : std::make_shared<VYR3DShapeRep>(this, extent_); }

 private:
  VYRMathBox extent_;
};

const VYRRegistration<BodyVisu, VYRI3DGeoVisu> bodyRegistration{VYRClassKind::kDataExtension, "VYRBody"};
const VYRRegistration<ShapeVisu, VYRI3DGeoVisu> shapeRegistration{
    VYRClassKind::kDataExtension, {part_model::kPart, part_model::kTool, kModelDocument, kZebuModelDocument}};
const VYRRegistration<ProductVisu, VYRI3DGeoVisu> productRegistration{VYRClassKind::kDataExtension, kProductType};
const VYRRegistration<VgrVisu, VYRI3DGeoVisu> vgrRegistration{VYRClassKind::kDataExtension, kVgrDocument};

}  // namespace

VYRDocument_var VYRCreateVgrDocument(const VYRMathBox& extent) {
  VYRDocument_var document = VYRDocument::Create(kVgrDocument);
  // The extent is kept in the extension of the new document, which is reached through the handle
  // thanks to the registration above.
  VYRHandle<VgrVisu>(document)->SetExtent(extent);
  return document;
}
