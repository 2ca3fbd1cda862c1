/*
 * Presents the stored attributes of a feature as named knowledge values. The attributes are listed
 * afresh on every request and nothing is cached. GetValue and ListValueNames share one conversion,
 * ValueOf, so an attribute that converts to null is also left out of the names. Parameters come
 * from the feature's children instead.
 */
#include "host/drawing/knowledge/VYRDrwInstanceAdapt.h"

#include "host/features/VYRISpecAttrAccess.h"

namespace {

std::vector<VYRAttrInfo> AttributesOf(const VYRISpecAttrAccess_var& feature) {
  // Without attribute access the list is empty, so the loops below never reach ValueOf with a null
  // feature.
  return feature ? feature->ListAttributes() : std::vector<VYRAttrInfo>();
}

VYRUnicodeString NameOf(const VYRAttrInfo& attribute) { return std::string(attribute.key.Text()); }

VYRIValue_var ValueOf(const VYRISpecAttrAccess_var& feature, const VYRAttrInfo& attribute) {
  if (attribute.IsList() || !feature->IsValuated(attribute.key)) return nullptr;
  if (attribute.HoldsLinks()) return feature->GetObject(attribute.key);
  const VYRICkeParmFactory_var values = VYRGetVolatileParmFactory();
  switch (attribute.kind) {
    case TCKind::kReal: return values->CreateReal(NameOf(attribute), feature->GetDouble(attribute.key));
    case TCKind::kBoolean:
    // Booleans and integers become reals too: an integer 3 is handed out as 3.0.
    case TCKind::kInteger: return values->CreateReal(NameOf(attribute), feature->GetInteger(attribute.key));
    case TCKind::kString: return values->CreateString(NameOf(attribute), feature->GetString(attribute.key));
    default: return nullptr;
  }
}

}  // namespace

bool VYRDrwInstanceAdapt::IsSupporting(const VYRUnicodeString& typeName) {
  // An empty type name marks an object to pass over; without the first test an empty query would
  // match it.
  return !typeName.IsEmpty() && typeName == GetKnowledgeTypeName();
}

VYRIValue_var VYRDrwInstanceAdapt::GetValue(const VYRUnicodeString& name) {
  for (const VYRAttrInfo& attribute : AttributesOf(this)) {
    // The first attribute of that name decides, even when its value is null.
    if (NameOf(attribute) == name) return ValueOf(this, attribute);
  }
  return nullptr;
}

VYRListValVYRUnicodeString VYRDrwInstanceAdapt::ListValueNames() {
  VYRListValVYRUnicodeString names;
  for (const VYRAttrInfo& attribute : AttributesOf(this)) {
    if (ValueOf(this, attribute)) names.Append(NameOf(attribute));
  }
  return names;
}

VYRList<VYRICkeParm_var> VYRDrwInstanceAdapt::ListParameters() {
  const VYRISpecObject_var feature(this);
  return feature ? VYRQueryAll<VYRICkeParm>(feature->ListChildren()) : VYRList<VYRICkeParm_var>();
}
