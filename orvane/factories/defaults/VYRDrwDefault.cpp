/*
 * Stores an element as the default of its type and makes new elements from such a default.
 * StoreAsDefault replaces the earlier default of the same type, context and subtype with a copy
 * that is freed from its placement. InstantiateFromDefault goes the other way and copies the
 * default into a drawing. In both directions the graphic properties are carried over in a step of
 * their own after the feature is copied.
 */
#include "orvane/factories/defaults/VYRDrwDefault.h"

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/system/VYRRegistration.h"
#include "orvane/factories/defaults/DefaultStore.h"

namespace {

const VYRRegistration<VYRDrwDefault, VYRIDrwDefault> registration{
    VYRClassKind::kCodeExtension,
    {"DrwFormat", "DrwWelding", "DrwSimpleText", "DrwDatumTarget", "DrwDatumFeature", "DrwBalloon", "DrwGDT", "Detail",
     "Pattern", "HatchingPattern", "DottingPattern", "ColoringPattern", "MarkupArrow", "ViewMakeUp", "DrwRough",
     "ViewMakeUpPVQ"}};

// The second name under which a default of the type may have been stored; the empty name for most types.
VYRLateType AliasOf(VYRLateType type) {
  // The pairs work in one direction: "DrwGDT" gives "DftGDT", but "DftGDT" gives the empty name.
  static const std::pair<VYRLateType, VYRLateType> kAliases[] = {
      {"DrwBalloon", "DftBalloon"},
      {"DrwDatumFeature", "DftDatumFeature"},
      {"DrwDatumTarget", "DftDatumTarget"},
      {"DrwGDT", "DftGDT"},
  };
  for (const auto& [name, alias] : kAliases) {
    if (name == type) return alias;
  }
  return {};
}

void CopyLook(const VYRIVisProperties_var& from, const VYRIVisProperties_var& to) {
  // Does nothing if either side is null, as happens when there is no default to copy from.
  if (from && to) ApplyVisPropertiesFromObjectToObject(from, to);
}

void StripPlacement(const VYRISpecObject_var& copy) {
  // These values tie the copy to the surroundings of the one element it was made from, which later
  // elements do not share.
  UnsetAttributes(
      copy, {VYRKeySetDraftCatalog::GetKeyDrwAnnotationComponentWuboGen1Elt(),
             VYRKeySetDraftCatalog::GetKeyDrwAnnotationAssocPos(), VYRKeySetDraftCatalog::GetKeyDrwAnnotationAssocOri(),
             VYRKeySetDraftCatalog::GetKeyDrwAnnotationDrwAliasName()});
  // A make-up that stayed tied to its reference view would place every later view against that view.
  if (const VYRIDftViewMakeUp_var makeUp = copy) makeUp->SetPositionLink(nullptr, nullptr);

  const VYRIDrwEltWithLeader_var leaders(copy);
  if (!leaders) return;
  // Leaders count from 1 up to and including the count. They stay on the copy; only their point
  // and orientation ties lose their values.
  for (int index = 1; index <= leaders->GetLeaderCount(); ++index) {
    UnsetAttributes(leaders->GetLeader(index), {VYRKeySetDraftCatalog::GetKeyDrwLeaderPointAssoc(),
                                                VYRKeySetDraftCatalog::GetKeyDrwLeaderOrientAssoc()});
  }
}

}  // namespace

void VYRDrwDefault::StoreAsDefault(std::string_view context) {
  const VYRISpecObject_var element(this);
  const VYRIDrwDefaultContainer_var defaults = FindDefaultContainer(element);
  // Without a default container nothing is stored, and the caller is not told.
  if (!defaults) return;
  // The old default goes before the new one is made, so a search never has two with the same type,
  // context and subtype to choose from.
  DeleteDefault(defaults, IsA(), context, GetDefaultSubtype(element));

  // The steps below change this copy, so the element in the drawing keeps its placement and links.
  const VYRISpecObject_var copy = element->InstanciateForCopy(defaults);
  CopyLook(element, copy);
  StripPlacement(copy);
  if (copy->IsAKindOf("DrwDimension") && copy.Answers<VYRIDrwDimDimension>()) ClearGenerativeDimensionData(copy);
  SetDefaultContext(copy, context);

  // Removes a default kept under the second name, so that it does not live on beside the new one.
  // Storing a "DrwBalloon" deletes the "DftBalloon" default of the same context and the empty
  // subtype.
  if (const VYRLateType alias = AliasOf(IsA())) DeleteDefault(defaults, alias, context);
}

VYRISpecObject_var VYRDrwDefault::InstantiateFromDefault(const VYRUnicodeString& subtype,
                                                         const VYRBaseUnknown_var& container) {
  // When there is no default both features are null. The two steps below then do nothing, and the
  // caller gets null.
  const auto [stored, copy] = CopyDefaultOf(this, subtype, container);
  UnsetAttributes(copy, {VYRKeySetDraftCatalog::GetKeyDrwAnnotationDrwAliasName()});
  CopyLook(stored, copy);
  return copy;
}

void VYRDrwDefault::ClearGenerativeDimensionData(const VYRISpecObject_var& dimension) {
  const VYRISpecAttrAccess_var attributes(dimension);
  if (!attributes) return;

  // Only one of the two links is treated, and "GenDimCstOrParameter" goes first when the feature
  // has it.
  const VYRAttrKey link =
      attributes->HasAttribute("GenDimCstOrParameter") ? "GenDimCstOrParameter" : "GenDimDescribedObject";
  // An external link keeps its value; only one that is not external is unset.
  if (!VYRSpecLinkServices::IsLinkExternal(attributes, link)) UnsetAttributes(dimension, {link});
  // The information is a feature of its own, so it is deleted as a whole and not just unset.
  if (const VYRISpecObject_var info = attributes->GetSpecObject("GenDimInfo")) VYRDftModelToolbox::DeleteSpec(info);
}
