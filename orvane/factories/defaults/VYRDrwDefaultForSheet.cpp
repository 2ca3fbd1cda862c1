/*
 * Stores the settings of a sheet by filling a newly instantiated sheet, so that no content has to
 * be stripped from a copy. Storing deletes the default of the same context, creates the new one
 * from the start-up, marks it with the context and then copies the settings. Instantiating relies
 * on the shared CopyDefaultOf and ignores the subtype.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDftFormat.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/system/VYRRegistration.h"
#include "orvane/factories/defaults/DefaultStore.h"
#include "orvane/factories/defaults/VYRDrwDefault.h"

namespace {

void CopySheetSettings(const VYRISpecAttrAccess_var& from, const VYRISpecAttrAccess_var& to) {
  const VYRAttrKey scale = VYRKeySetDraftCatalog::GetKeySheetScale();
  to->SetDouble(scale, from->GetDouble(scale));

  const VYRAttrKey method = VYRKeySetDraftCatalog::GetKeySheetProjectionMethod();
  // A sheet without a projection method of its own leaves the start-up's value in the default.
  if (from->IsValuated(method)) to->SetInteger(method, from->GetInteger(method));

  // The format is passed on by name, not by linking the default to the format feature of the
  // source sheet.
  if (const VYRIDftFormat_var format = from->GetSpecObject(VYRKeySetDraftCatalog::GetKeySheetFormatSheet())) {
    VYRIDftSheetFormat_var(to)->SetFormat(format->GetFormatName());
  }
}

// The default of a sheet is a fresh sheet with its scale, projection method and format, and none of its content.
class VYRDrwDefaultForSheet : public VYRDrwDefault {
 public:
  void StoreAsDefault(std::string_view context) override {
    const VYRISpecObject_var sheet(this);
    // Declared outside the try block so that the handler can reach a sheet that was created before
    // the error.
    VYRISpecObject_var stored;
    try {
      const VYRIDrwDefaultContainer_var defaults = FindDefaultContainer(sheet);
      if (!defaults) return;
      DeleteDefault(defaults, IsA(), context);
      stored = FindStartUp(sheet->GetFeatContainer(), DfSheet)->Instanciate({}, defaults);
      SetDefaultContext(stored, context);
      CopySheetSettings(sheet, stored);
    } catch (const VYRError&) {
      // Errors end here and are not passed to the caller. A partly filled sheet must not remain as
      // a default.
      VYRDftModelToolbox::DeleteSpec(stored);
    }
  }

  VYRISpecObject_var InstantiateFromDefault(const VYRUnicodeString& /*subtype*/,
                                            const VYRBaseUnknown_var& container) override {
    return CopyDefaultOf(this, {}, container).copy;
  }
};

const VYRRegistration<VYRDrwDefaultForSheet, VYRIDrwDefault> registration{VYRClassKind::kCodeExtension, DfSheet};

}  // namespace
