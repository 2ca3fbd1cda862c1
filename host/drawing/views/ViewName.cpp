#include "host/drawing/views/ViewName.h"

#include "host/drawing/document/HostLinks.h"
#include "host/features/parameters/VYRICkeParm.h"

namespace {
const VYRAttrKey kNameParameter{"_NameParameter"};
}  // namespace

VYRUnicodeString ComposeViewName(const VYRISpecObject_var& viewName) {
  const VYRISpecAttrAccess_var parts(viewName);
  VYRUnicodeString name;
  for (const char* key : {"Prefix", "Ident", "Suffix"}) {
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
  } else if (parameter->AsString() != name) {
    parameter->Valuate(name);
  }
  return parameter;
}
