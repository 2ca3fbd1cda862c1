#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/system/VYRRegistration.h"
#include "orvane/factories/defaults/DefaultStore.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

// The default of an axis line, a center line, a thread or an area fill is a copy with the same look, which nothing ties
// to a view. The look comes with the copy, visual properties and pattern included. A type has one default, whatever the
// context.
class VYRDrwDefaultForDressUpObjects : public VYRIDrwDefault {
 public:
  void StoreAsDefault(std::string_view context) override {
    const VYRISpecObject_var element(this);
    const VYRIDrwDefaultContainer_var defaults = FindDefaultContainer(element);
    if (!defaults) return;
    DeleteDefault(defaults, IsA(), {});

    const VYRISpecObject_var copy = element->InstanciateForCopy(defaults);
    StripDressUpDefault(copy);
    SetDefaultContext(copy, context);
  }

  VYRISpecObject_var InstantiateFromDefault(const VYRUnicodeString& /*subtype*/,
                                            const VYRBaseUnknown_var& container) override {
    const VYRIDrwAccessContainer_var access(container);
    VYR_REQUIRE_HANDLE(access, nullptr);
    VYRIDrwDefaultContainer_var defaults;
    access->GetSubContainer(defaults);
    const VYRISpecObject_var stored = defaults ? defaults->FindDefault(IsA().Text(), {}, {}) : nullptr;
    if (!stored) return nullptr;

    VYRISpecObject_var copy = stored->InstanciateForCopy(container);
    VYR_REQUIRE_POINTER(copy, nullptr);
    StripDressUpDefault(copy);
    return copy;
  }

 private:
  static void StripDressUpDefault(const VYRISpecObject_var& element) {
    UnsetAttributes(element, {"Owner"});
    if (element.Answers<VYRIDrwAxisLine>()) {
      // Unlike a center line, it keeps its coordinates.
      UnsetAttributes(element, {Keys::GetKeyDrwAxisLineEltList(), Keys::GetKeyDrwAxisLineOverRunList(),
                                Keys::GetKeyDrwAxisLineAppNoShow()});
    } else if (element.Answers<VYRIDrwCenterLine>()) {
      UnsetAttributes(element, {Keys::GetKeyDrwCenterLineDirectionRefElt(), Keys::GetKeyDrwCenterLineEltList(),
                                Keys::GetKeyDrwCenterLineOverRunList(), Keys::GetKeyDrwCenterLineAppNoShow(),
                                Keys::GetKeyDrwCenterLineCoordVectList(), Keys::GetKeyDrwCenterLinePtrefCoordList()});
    } else if (const VYRIDrwAreaFill_var fill(element); fill) {
      fill->RemoveAllBreakElems();
      // With the ordered curves and the position, the next fill would be rebuilt on the boundary of this one.
      UnsetAttributes(element, {Keys::GetKeyDrwAreaFillListNbContour(), Keys::GetKeyDrwAreaFillListOrderedGeom(),
                                Keys::GetKeyDrwAreaFillposition()});
    }
  }
};

const VYRRegistration<VYRDrwDefaultForDressUpObjects, VYRIDrwDefault> registration{
    VYRClassKind::kCodeExtension, {DfDrwAxisLine, DfDrwCenterLine, DfDrwThread, DfDrwAreaFill}};

}  // namespace
