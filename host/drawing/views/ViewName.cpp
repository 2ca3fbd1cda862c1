#include "host/drawing/views/ViewName.h"

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/document/HostLinks.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/features/paste/VYRICutAndPastable.h"
#include "host/system/VYRRegistration.h"

namespace {

const VYRAttrKey kNameParameter{"_NameParameter"};
constexpr const char* kParts[] = {"Prefix", "Ident", "Suffix"};

void Refresh(const VYRISpecObject_var& viewName) {
  const VYRICkeParm_var parameter = GetHostLink(viewName, kNameParameter);
  const VYRUnicodeString name = ComposeViewName(viewName);
  if (parameter && parameter->AsString() != name) parameter->Valuate(name);
}

// Answers whether every part was followed already.
bool FollowParts(const VYRISpecObject_var& viewName) {
  const VYREventName modified = VYRNotification::EventNameOf<VYRModify>();
  bool wasFollowed = true;
  for (const char* key : kParts) {
    const VYRISpecObject_var part = VYRISpecAttrAccess_var(viewName)->GetSpecObject(key);
    wasFollowed = RemoveCallbacksOn(viewName, part, modified) && wasFollowed;
    AddCallback(viewName, part, modified,
                [name = VYRWeak<VYRISpecObject>(viewName)](const VYREvent&) { Refresh(name.Lock()); });
  }
  return wasFollowed;
}

// A copied name follows its parts from its paste on, as its original did: its parameter keeps the value that it was
// copied with, and a part that changes before anyone reads it still reaches it.
class PastedViewName final : public ObjectCCP_SPEC {
 public:
  bool Update(VYRBaseUnknown_Associations& associations, const VYRFormat* format,
              const VYRListValVYRBaseUnknown_var* pasted) override {
    if (!ObjectCCP_SPEC::Update(associations, format, pasted)) return false;
    const VYRISpecObject_var copy(this);
    if (GetHostLink(copy, kNameParameter)) FollowParts(copy);
    return true;
  }
};

const VYRRegistration<PastedViewName, VYRICutAndPastable> registration{VYRClassKind::kCodeExtension, DfViewName};

}  // namespace

VYRUnicodeString ComposeViewName(const VYRISpecObject_var& viewName) {
  const VYRISpecAttrAccess_var parts(viewName);
  VYRUnicodeString name;
  for (const char* key : kParts) {
    const VYRIValue_var part = parts ? parts->GetSpecObject(key) : nullptr;
    const VYRUnicodeString text = part ? part->AsString() : VYRUnicodeString();
    if (!name.IsEmpty() && !text.IsEmpty()) name += " ";
    name += text;
  }
  return name;
}

VYRISpecObject_var RefreshNameParameter(const VYRISpecObject_var& viewName) {
  if (!viewName) return nullptr;
  if (!GetHostLink(viewName, kNameParameter)) {
    const VYRICkeParmFactory_var parameters = viewName->GetFeatContainer();
    SetHostLink(viewName, kNameParameter, parameters->CreateString("name", ComposeViewName(viewName)),
                TCKind::kOwnedFeature);
  }
  // A name that follows its parts is in step, and keeps a value that its parameter was given until a part changes: a
  // read changes nothing.
  FollowParts(viewName);
  return GetHostLink(viewName, kNameParameter);
}
