/*
 * Names details and dittos, creates instances, and registers the feature and its alias for
 * DfDrwDetail. An alias is kept in the "Name" attribute, and a source that has this attribute set
 * passes its alias on, with a number, to a new instance. The display name is built on request from
 * the base class name and a translated suffix for dittos. Both paths first ask whether an older
 * record is being replayed, and then keep to the naming that it expects.
 */
#include "orvane/components/VYRDrwDetailForView.h"

#include <optional>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/system/VYRRecord.h"
#include "host/system/VYRRegistration.h"
#include "host/system/session/VYRMsgCatalog.h"
#include "host/system/session/VYRSessionReset.h"

namespace {

const VYRAttrKey kName = "Name";

constexpr const char* kAliasRecordKey = "newAliasName";
constexpr int kAliasRecordLevel = 1;

// Empty until the first question, then kept, so that the answer does not change while names are
// being built. A session reset empties it and the record is consulted again.
std::optional<bool> isLegacyAliasReplay;
const VYRSessionReset reset{[] { isLegacyAliasReplay.reset(); }};

bool ConsultRecord() {
  VYRRecord* const record = VYRRecord::GetMain();
  if (record == nullptr) return false;
  if (record->IsCapturing()) record->SetSoftwareLevel(kAliasRecordKey, kAliasRecordLevel);
  // A capture stores level 1, so a replayed record with level 0 is a legacy one, and one with
  // level 1 is not. Without a main record the answer is false.
  return record->IsReplaying() && record->GetRecordedLevel(kAliasRecordKey) < kAliasRecordLevel;
}

// Older records find their dittos by the names that these had then: always numbered, and without suffix.
bool IsLegacyAliasReplay() {
  if (!isLegacyAliasReplay) isLegacyAliasReplay = ConsultRecord();
  return *isLegacyAliasReplay;
}

class VYRDrwDetailAlias final : public VYREOsmAlias {
 public:
  void SetAlias(const VYRUnicodeString& alias) override { VYRISpecAttrAccess_var(this)->SetString(kName, alias); }

  VYRUnicodeString GetAlias() const override {
    const VYRISpecAttrAccess_var attributes(this);
    return attributes->IsValuated(kName) ? attributes->GetString(kName) : VYREOsmAlias::GetAlias();
  }
};

const VYRRegistration<VYRDrwDetailForView, VYRISpecObject, LifeCycleObject> feature{VYRClassKind::kDataExtension,
                                                                                    DfDrwDetail};
const VYRRegistration<VYRDrwDetailAlias, VYRIAlias> naming{VYRClassKind::kCodeExtension, DfDrwDetail};

}  // namespace

VYRISpecObject_var VYRDrwDetailForView::Instanciate(const VYRUnicodeString& name, const VYRIContainer_var& container) {
  VYRISpecObject_var instance = VYRSketchExtISpecObject::Instanciate(name, container);
  if (!instance) return nullptr;

  // The number is the current count, so a name comes again after a deletion.
  const int count = VYRSpecObjServices::CountInstances(this);
  // A source with alias "Bolt" and a count of 3 gives "Bolt.3". A source without a name of its own
  // leaves the instance the name from the base class, except in a legacy replay, where the number
  // is added all the same.
  if ((Attributes().IsValuated(kName) || IsLegacyAliasReplay()) && count > 0) {
    VYRIAlias_var(instance)->SetAlias(VYRIAlias_var(this)->GetAlias() + "." + VYRUnicodeString::FromNumber(count));
  }
  VYRIDrwSubscriber_var(instance)->Subscribe();
  return instance;
}

VYRUnicodeString VYRDrwDetailForView::GetDittoDisplayName() const {
  VYRUnicodeString name = VYRSketchExtISpecObject::GetDisplayName();
  if (IsLegacyAliasReplay() || !Answers<VYRI2DDitto>()) return name;
  const VYRUnicodeString suffix = VYRMsgCatalog::BuildMessage("DraftCatalogNLS", "Instance");
  return suffix.IsEmpty() ? name : name + " (" + suffix + ")";
}
