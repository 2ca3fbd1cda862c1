// The stored defaults of callouts. The look of a label travels through a default, but never its letter.
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/features/VYRISpecObject.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/system/VYRRegistration.h"
#include "orvane/callouts/CalloutTexts.h"
#include "orvane/factories/defaults/DefaultStore.h"
#include "orvane/factories/defaults/VYRDrwDefault.h"

namespace {

// The profile values exist on both sides, but the corner values are copied just where source and
// target both answer VYRIDrwLineCallout. For any other pair the function stops after the profile,
// and the corners of the target stay as they were.
void CopyLines(const VYRIDrwProfileCallout_var& from, const VYRIDrwProfileCallout_var& to) {
  to->SetProfileLinetype(from->GetProfileLinetype());
  to->SetProfileThickness(from->GetProfileThickness());
  const VYRIDrwLineCallout_var fromLine(from);
  const VYRIDrwLineCallout_var toLine(to);
  if (!fromLine || !toLine) return;
  toLine->SetCornerLinetype(fromLine->GetCornerLinetype());
  toLine->SetCornerThickness(fromLine->GetCornerThickness());
}

// White means all three channels at 255, so 255, 255, 254 already counts as a colour of its own.
bool IsWhite(const VYRVisPropertiesValues& values) {
  constexpr unsigned kFull = 255;
  unsigned red = 0;
  unsigned green = 0;
  unsigned blue = 0;
  values.GetColor(red, green, blue);
  return red == kFull && green == kFull && blue == kFull;
}

// A missing source or target leaves the look alone. White is turned into black in the local
// values, so the source keeps its colour and just the target changes.
void CopyTextLook(const VYRIVisProperties_var& from, const VYRIVisProperties_var& to) {
  if (!from || !to) return;
  VYRVisPropertiesValues values;
  from->GetPropertiesAtt(values, VisPropertyType::kAll, VisGeometryType::kLine);
  if (IsWhite(values)) values.SetColor(0, 0, 0);
  to->SetPropertiesAtt(values, VisPropertyType::kAll, VisGeometryType::kLine);
}

// The source gives its look and never its string: the target gets the placeholder whichever of the
// two text interfaces it answers. A null target answers neither, and CopyTextLook then returns at
// once, so a callout with a single text can pass through here.
void CopyCalloutTexts(const VYRISpecObject_var& from, const VYRISpecObject_var& to) {
  if (const VYRIDrwText_var text = to) text->SetString(kIdentPlaceholder);
  if (const VYRIDrwSimpleText_var text = to) text->GetStringHolder(1)->SetString(kIdentPlaceholder);
  CopyTextLook(from, to);
}

// Serves both directions: from the callout to its default when storing, and from the default to
// the new copy when instantiating.
void CopyBothTexts(VYRIDrwCallout& from, VYRIDrwCallout& to) {
  CopyCalloutTexts(from.GetText1(), to.GetText1());
  CopyCalloutTexts(from.GetText2(), to.GetText2());
}

// The leaders point at another profile, and the first build makes the second text anew.
void StripTexts(const VYRIDrwCallout_var& callout) {
  // Only a first text that answers VYRIDrwText is relieved of its leaders; a simple text or a
  // missing one is passed over.
  if (const VYRIDrwEltWithLeader_var first = callout->GetText1(); first.Answers<VYRIDrwText>()) {
    RemoveAllLeaders(*first);
  }
  if (const VYRIDrwText_var second = callout->GetText2())
    VYRISpecObject_var(callout)->Remove(second, VYRISpecObject::kDeleteChild);
}

class VYRDrwDefaultForCallout final : public VYRDrwDefault {
 public:
  void StoreAsDefault(std::string_view context) override {
    // The base class has to store first, because the lookup below searches for the default that
    // this call puts in place.
    VYRDrwDefault::StoreAsDefault(context);
    const VYRIDrwProfileCallout_var callout(this);
    const VYRIDrwProfileCallout_var stored = FindStoredForOwnPlace(context);
    // Null also stands for a context that is not the callout's own place. The default then stays
    // just as the base class stored it.
    if (!stored) return;
    stored->SetVisibilityMode(callout->GetVisibilityMode());
    CopyLines(callout, stored);
    CopyBothTexts(*callout, *stored);
  }

  VYRISpecObject_var InstantiateFromDefault(const VYRUnicodeString& subtype,
                                            const VYRBaseUnknown_var& container) override {
    const VYRIDrwProfileCallout_var copy = VYRDrwDefault::InstantiateFromDefault(subtype, container);
    if (!copy) return nullptr;
    // Stripping comes before the look is copied. CopyBothTexts accepts a text that is gone, so the
    // removal of the second one needs no special case there.
    StripTexts(copy);
    const VYRIDrwProfileCallout_var stored = FindDefaultOf(this, subtype, container);
    CopyLines(stored, copy);
    // Storing keeps the mode for each callout type, but here it is handed on to line callouts
    // alone. Other callouts keep the mode that the base class gave their copy.
    if (copy.Answers<VYRIDrwLineCallout>()) copy->SetVisibilityMode(stored->GetVisibilityMode());
    CopyBothTexts(*stored, *copy);
    return copy;
  }

 private:
  // The default just stored, if its context is the type of the callout's father, or empty for a callout without one.
  VYRISpecObject_var FindStoredForOwnPlace(std::string_view context) const {
    const VYRISpecObject_var callout(this);
    const VYRISpecObject_var father = callout->GetFather();
    // With a father of type T, only the context "T" passes; without a father, only the empty
    // context does. Any other context ends in null, and no container is searched.
    const bool isOwnPlace = father ? context == father->IsA().Text() : context.empty();
    const VYRIDrwDefaultContainer_var defaults = isOwnPlace ? FindDefaultContainer(callout) : nullptr;
    return defaults ? defaults->FindDefault(IsA().Text(), context, {}) : nullptr;
  }
};

// One extension serves the three types. They keep separate defaults because the lookup goes by the
// text of IsA().
const VYRRegistration<VYRDrwDefaultForCallout, VYRIDrwDefault> registration{
    VYRClassKind::kCodeExtension, {DfDrwSectionCallout, DfDrwProjectionCallout, DfDrwDetailCallout}};

}  // namespace
