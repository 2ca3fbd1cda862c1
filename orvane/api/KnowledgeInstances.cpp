// The knowledge types under which formulas, rules and checks see the features of a drawing.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/knowledge/VYRDrwInstanceAdapt.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/system/VYRRegistration.h"

namespace {

// Each adapter below returns one of these as its package, so a change here moves all the types
// that share it.
constexpr const char* kDrawingPackage = "DrwPackage";
constexpr const char* kAnnotationPackage = "DrwAnnotPackage";
constexpr const char* kDressUpPackage = "DrwDressUpPackage";
constexpr const char* kGenerationPackage = "DrwGenPackage";

class VYRDrwSheetInstanceExt : public VYRDrwInstanceAdapt {
 public:
  VYRUnicodeString GetKnowledgePackageName() override { return kDrawingPackage; }
  VYRUnicodeString GetKnowledgeTypeName() override { return "DrwSheet"; }
};

class VYRDrwViewInstanceExt : public VYRDrwInstanceAdapt {
 public:
  VYRUnicodeString GetKnowledgePackageName() override { return kDrawingPackage; }
  VYRUnicodeString GetKnowledgeTypeName() override { return "DrwView"; }

  // Answers ViewName with the view's own parameter and leaves other names to the base class. An
  // object that does not answer VYRIView goes to the base class even for ViewName.
  VYRIValue_var GetValue(const VYRUnicodeString& name) override {
    const VYRIView_var view(this);
    if (name == "ViewName" && view) return VYRICkeParm_var(view->GetViewNameParameter());
    return VYRDrwInstanceAdapt::GetValue(name);
  }
};

class VYRDrwDetailInstanceExt : public VYRDrwInstanceAdapt {
 public:
  VYRUnicodeString GetKnowledgePackageName() override { return kDrawingPackage; }
  // One adapter serves both kinds. The object is asked at each call: if it answers VYRI2DDitto it
  // is a ditto, otherwise a detail.
  VYRUnicodeString GetKnowledgeTypeName() override { return Answers<VYRI2DDitto>() ? "DrwDitto" : "DrwDetail"; }
};

class VYRDrwCalloutInstanceExt : public VYRDrwInstanceAdapt {
 public:
  VYRUnicodeString GetKnowledgePackageName() override { return kAnnotationPackage; }
  VYRUnicodeString GetKnowledgeTypeName() override { return "DrwCallout"; }
};

class VYREDrwArrowInstance : public VYRDrwInstanceAdapt {
 public:
  VYRUnicodeString GetKnowledgePackageName() override { return kAnnotationPackage; }
  VYRUnicodeString GetKnowledgeTypeName() override { return "DrwArrow"; }
};

class VYRDrwDressUpExt : public VYRDrwInstanceAdapt {
 public:
  VYRUnicodeString GetKnowledgePackageName() override { return kDressUpPackage; }

  // A generated line that the user deleted is only hidden; without a type, it is gone for the knowledge layer too.
  VYRUnicodeString GetKnowledgeTypeName() override {
    // Stays false for an object without the delete interface, which therefore keeps its type name.
    bool deleted = false;
    if (const VYRIGenDrwDelete_var generated(this); generated) generated->GetGenDeleted(deleted);
    // The name comes from the object itself, because this adapter is registered on four late types
    // and has no fixed name to give.
    return deleted ? VYRUnicodeString() : VYRUnicodeString(IsA().Text());
  }
};

class VYRDrwGenItemInstanceExt : public VYRDrwInstanceAdapt {
 public:
  VYRUnicodeString GetKnowledgePackageName() override { return kGenerationPackage; }
  VYRUnicodeString GetKnowledgeTypeName() override { return "VYREarlyGenItem"; }

  // InstanceNameGenItem is worked out on request: from this object to its draw item, from there to
  // the item's source, and then to the name of that source. The result is null when the object is
  // no draw item or the item has no source; the base class is not asked in that case.
  VYRIValue_var GetValue(const VYRUnicodeString& name) override {
    if (name != "InstanceNameGenItem") return VYRDrwInstanceAdapt::GetValue(name);
    const VYRIDrawItem_var item(this);
    const VYRIDrawItemSource_var source = item ? item->GetItemSource() : nullptr;
    return source ? VYRGetVolatileParmFactory()->CreateString(name, source->GetSourceInstanceName()) : nullptr;
  }
};

class VYRDrwGenShapeInstanceExt : public VYRDrwInstanceAdapt {
 public:
  VYRUnicodeString GetKnowledgePackageName() override { return kGenerationPackage; }
  VYRUnicodeString GetKnowledgeTypeName() override { return "VYREarlyGenShape"; }
};

// Lets an adapter answer the two instance interfaces on the late types it is registered for.
template <class Adapter>
using Instance = VYRRegistration<Adapter, VYRIInstanceAttributes, VYRIInstance>;
// As Instance, but the adapter also answers VYRIParmPublisher. Sheets, views and callouts do not
// get that interface from their registration here.
template <class Adapter>
using Publisher = VYRRegistration<Adapter, VYRIInstanceAttributes, VYRIInstance, VYRIParmPublisher>;

constexpr VYRClassKind kData = VYRClassKind::kDataExtension;

// Nothing refers to these objects by name: constructing them is what ties an adapter to its late
// types. A further late type has to be added to one of these lists before an adapter here serves
// it.
const Instance<VYRDrwSheetInstanceExt> sheets{kData, {DfSheet, DfSheetPVQ}};
const Instance<VYRDrwViewInstanceExt> views{kData, {DfView, DfViewPVQ}};
const Instance<VYRDrwCalloutInstanceExt> callouts{kData, DfDrwCallout};
const Publisher<VYRDrwDetailInstanceExt> details{kData, DfDrwDetail};
const Publisher<VYREDrwArrowInstance> arrows{kData, {DfDrwArrow, DfDftArrow}};
const Publisher<VYRDrwDressUpExt> dressUp{kData, {DfDrwAxisLine, DfDrwCenterLine, DfDrwThread, DfPicture}};
// Two of these late types are written as strings, so the compiler would not notice a misspelling
// in them.
const Publisher<VYRDrwGenItemInstanceExt> items{
    kData, {DfEarlyGenItem, DfEarlyGenPoint, "VYRDrwItemCurve", "VYRDrwItemPoint"}};
const Publisher<VYRDrwGenShapeInstanceExt> shapes{kData, DfEarlyGenShape};

}  // namespace
