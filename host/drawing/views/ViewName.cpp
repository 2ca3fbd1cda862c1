#include "host/drawing/views/ViewName.h"

#include "host/drawing/document/HostLinks.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/features/parameters/VYRICkeParm.h"

namespace {

const VYRAttrKey kNameParameter{"_NameParameter"};
constexpr const char* kParts[] = {"Prefix", "Ident", "Suffix"};

void Refresh(const VYRISpecObject_var& viewName) {
  const VYRICkeParm_var parameter = GetHostLink(viewName, kNameParameter);
  const VYRUnicodeString name = ComposeViewName(viewName);
  if (parameter && parameter->AsString() != name) parameter->Valuate(name);
}

void FollowParts(const VYRISpecObject_var& viewName) {
  const VYREventName modified = VYRNotification::EventNameOf<VYRModify>();
  for (const char* key : kParts) {
    const VYRISpecObject_var part = VYRISpecAttrAccess_var(viewName)->GetSpecObject(key);
    RemoveCallbacksOn(viewName, part, modified);
    AddCallback(viewName, part, modified,
                [name = VYRWeak<VYRISpecObject>(viewName)](const VYREvent&) { Refresh(name.Lock()); });
  }
}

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
  // Each time, since the name of a copied view has the parameter but no subscriptions.
  FollowParts(viewName);
  Refresh(viewName);
  return GetHostLink(viewName, kNameParameter);
}
