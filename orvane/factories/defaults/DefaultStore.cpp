/*
 * Finds, copies, deletes and marks stored defaults for the code that handles the single kinds.
 * FindDefaultContainer starts from the element's own container, while FindDefaultOf and
 * CopyDefaultOf start from a given container or, without one, from that of the session.
 * CopyDefaultOf builds on FindDefaultOf and puts the copy into the drawing's container, not among
 * the defaults.
 */
#include "orvane/factories/defaults/DefaultStore.h"

#include "host/drawing/document/VYRDrwSession.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRISpecAttrAccess.h"

namespace {

VYRIDrwDefaultContainer_var GetDefaultContainer(const VYRIDrwAccessContainer_var& container) {
  VYRIDrwDefaultContainer_var defaults;
  container->GetSubContainer(defaults);
  return defaults;
}

VYRBaseUnknown_var OrCurrentContainer(const VYRBaseUnknown_var& container) {
  // A given container wins; the session is asked only for a null one. Without a session the result
  // is null too.
  if (container) return container;
  const VYRDrwSession* session = VYRDrwSession::GetSession();
  return session != nullptr ? session->GetDrwContainer() : nullptr;
}

}  // namespace

VYRIDrwDefaultContainer_var FindDefaultContainer(const VYRISpecObject_var& element) {
  // The element must not be null, as it is used without a test.
  const VYRIDrwAccessContainer_var container = element->GetFeatContainer();
  return container ? GetDefaultContainer(container) : nullptr;
}

void DeleteDefault(const VYRIDrwDefaultContainer_var& defaults, VYRLateType type, std::string_view context,
                   const VYRUnicodeString& subtype) {
  // Deletes at most one default per call, and does nothing when none matches. The container must
  // not be null.
  if (const VYRISpecObject_var stored = defaults->FindDefault(type.Text(), context, subtype))
    VYRDftModelToolbox::DeleteSpec(stored);
}

void SetDefaultContext(const VYRISpecObject_var& stored, std::string_view context) {
  // The attribute is added before its value is written. Later searches by context depend on it.
  stored->AddAttribute("Context", TCKind::kString);
  VYRISpecAttrAccess_var(stored)->SetString("Context", context);
}

void UnsetAttributes(const VYRBaseUnknown_var& feature, std::initializer_list<VYRAttrKey> keys) {
  const VYRISpecAttrAccess_var attributes(feature);
  // A null feature ends here quietly, which lets InstantiateFromDefault pass on a copy that was
  // never made.
  if (!attributes) return;
  for (const VYRAttrKey key : keys) {
    if (attributes->IsValuated(key)) attributes->Unset(key);
  }
}

VYRISpecObject_var FindDefaultOf(const VYRISpecObject_var& element, const VYRUnicodeString& subtype,
                                 const VYRBaseUnknown_var& container) {
  const VYRBaseUnknown_var target = OrCurrentContainer(container);
  const VYRIDrwDefaultContainer_var defaults = target ? GetDefaultContainer(target) : nullptr;
  if (!defaults) return nullptr;

  const VYRUnicodeString type = element->IsA().Text();
  const VYRISpecObject_var father = element->GetFather();
  // The subtype counts only without a father. With one, the father's type is the context and the
  // subtype passed on is empty, whatever the caller gave.
  return father ? defaults->FindDefault(type, father->IsA().Text(), {}) : defaults->FindDefault(type, {}, subtype);
}

DefaultCopy CopyDefaultOf(const VYRISpecObject_var& element, const VYRUnicodeString& subtype,
                          const VYRBaseUnknown_var& container) {
  const VYRISpecObject_var stored = FindDefaultOf(element, subtype, container);
  if (!stored) return {};
  // The container is worked out again by the same rule as in FindDefaultOf, so the copy goes to
  // the drawing whose default was found.
  return {stored, stored->InstanciateForCopy(OrCurrentContainer(container))};
}
