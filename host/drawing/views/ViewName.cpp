#include "host/drawing/views/ViewName.h"

#include "host/drawing/document/HostLinks.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/features/parameters/VYRICkeParm.h"

namespace {

const VYRAttrKey kNameParameter{"_NameParameter"};
constexpr const char* kParts[] = {"Prefix", "Ident", "Suffix"};

// A copy of the name has no subscriptions, and catches up whenever its parameter is asked for.
void FollowParts(const VYRISpecObject_var& viewName) {
  for (const char* key : kParts) {
    AddCallback(viewName, VYRISpecAttrAccess_var(viewName)->GetSpecObject(key),
                VYRNotification::EventNameOf<VYRModify>(),
                [name = VYRWeak<VYRISpecObject>(viewName)](const VYREvent&) { RefreshNameParameter(name.Lock()); });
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
  const VYRUnicodeString name = ComposeViewName(viewName);

  VYRICkeParm_var parameter = GetHostLink(viewName, kNameParameter);
  if (!parameter) {
    parameter = VYRICkeParmFactory_var(viewName->GetFeatContainer())->CreateString("name", name);
    SetHostLink(viewName, kNameParameter, parameter, TCKind::kOwnedFeature);
    FollowParts(viewName);
  } else if (parameter->AsString() != name) {
    parameter->Valuate(name);
  }
  return parameter;
}
