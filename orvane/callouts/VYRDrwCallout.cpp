/*
 * Keeps a callout's operator, texts, arrows, line look and visibility mode in the feature's
 * attributes. Changing the visibility mode does more than store a number: it can tie the callout
 * to its operator's profile sketch or release it, and it builds the callout of a detail again. Two
 * helpers serve the builds of derived callouts. One refreshes both texts where they stand; the
 * other measures a text, has its place beside an arrow computed in view coordinates, and moves it
 * there.
 */
#include "orvane/callouts/VYRDrwCallout.h"

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/system/VYRRegistration.h"
#include "orvane/callouts/CalloutContext.h"
#include "orvane/support/VYRDrwTraces.h"
#include "orvane/views/operators/OperatorLinks.h"

namespace {

const VYRAttrKey kFeatureDef = "FeatureDef";
const VYRAttrKey kViewNameDef = "ViewNameDef";
const VYRAttrKey kText1 = "Text1";
const VYRAttrKey kText2 = "Text2";
const VYRAttrKey kVisibilityMode = "VisibilityMode";
const VYRAttrKey kProfileThickness = "ProfileThickness";
const VYRAttrKey kProfileLinetype = "ProfileLinetype";
const VYRAttrKey kStartArrow = "StartArrow";
const VYRAttrKey kEndArrow = "EndArrow";

class VYRDrwBreakViewCallout final : public VYRDrwProfileCallout, public VYRIDrwBreakViewCallout {
 public:
  // There is no geometry of its own to build, but the break lines may have moved or changed their look.
  HRESULT Build() override {
    VYRDfsVisuEventsToolbox::DispatchModify(this);
    return S_OK;
  }
};

const VYRRegistration<VYRDrwCallout, VYRIDrwCallout, VYRISpecObject, LifeCycleObject> callouts{
    VYRClassKind::kDataExtension, DfDrwCallout};
const VYRRegistration<VYRDrwBreakViewCallout, VYRIDrwProfileCallout, VYRIDrwBreakViewCallout> breakCallouts{
    VYRClassKind::kDataExtension, DfDrwBreakCallout};

// A link that is already right is not written again, so setting the same text twice leaves the
// attribute untouched.
void StoreText(VYRISpecAttrAccess& attributes, VYRAttrKey key, const VYRISpecObject_var& text) {
  if (attributes.GetSpecObject(key) != text) attributes.SetSpecObject(key, text);
}

void TracePositioning(const char* stage) {
  GetDrwFeatTrace().Write("VYRDrwCallout::PositionTextForSectionAndAuxiliary ---->> ", stage);
}

}  // namespace

void VYRDrwCallout::SetVisibilityMode(int mode) {
  const int oldMode = GetVisibilityMode();
  // The old mode has to be read before this line, and the new one stored before the steps below,
  // because the build of a detail reads the mode back to choose its layout.
  Attributes().SetInteger(kVisibilityMode, mode);
  const CalloutMode before{oldMode};
  const CalloutMode after{mode};
  if (after.IsHidden() && before.HasLayout()) {
    FollowProfileSketch(true);
  } else if (before.IsHidden()) {
    FollowProfileSketch(false);
  }
  // This does not ask whether the mode has changed, so setting the same layout again still builds
  // the callout of a detail.
  if (after.HasLayout() && GetFeatureDef().Answers<VYRIDetail>()) RebuildForDetailLayout(oldMode, mode);
}

void VYRDrwCallout::FollowProfileSketch(bool follow) {
  const VYRISpecObject_var viewOperator = GetFeatureDef();
  const VYRISketch_var profile = HasCalloutView(viewOperator) ? GetProfileOf(viewOperator) : nullptr;
  const VYRIModelEvents_var events(this);
  // Without a profile or an event interface nothing happens at all, and no modification is
  // announced either.
  if (!profile || !events) return;
  follow ? events->ConnectTo(profile) : events->DeconnectFrom(profile);
  events->Dispatch(VYRModify(this));
}

// A label with a leader stands off the profile and any other stands on it, so an offset does not carry over.
void VYRDrwCallout::RebuildForDetailLayout(int oldMode, int mode) {
  // Going from kLeaderText to another layout gives true != false, so the label is placed anew.
  // Coming from a mode without a layout gives false, and the label keeps the offset its user gave
  // it.
  const bool gainsOrLosesLeader =
      CalloutMode{oldMode}.HasLayout() && (oldMode == DetailLayout::kLeaderText) != (mode == DetailLayout::kLeaderText);
  // The request must come before the build, which uses it up when it moves the label.
  if (const VYRIDrwDetailCallout_var detail(this); detail && gainsOrLosesLeader) detail->RequestFirstPlacement();
  Build();
}

int VYRDrwCallout::GetVisibilityMode() { return Attributes().GetInteger(kVisibilityMode); }

VYRISpecObject_var VYRDrwCallout::GetFeatureDef() { return Attributes().GetSpecObject(kFeatureDef); }

void VYRDrwCallout::SetFeatureDef(const VYRISpecObject_var& viewOperator) {
  Attributes().SetSpecObject(kFeatureDef, viewOperator);
}

VYRISpecObject_var VYRDrwCallout::GetViewNameDef() {
  // The detour through the view name interface turns a linked object that is no view name into
  // null.
  return VYRIViewName_var(Attributes().GetSpecObject(kViewNameDef));
}

void VYRDrwCallout::SetViewNameDef(const VYRISpecObject_var& viewName) {
  if (viewName) Attributes().SetSpecObject(kViewNameDef, viewName);
}

VYRISpecObject_var VYRDrwCallout::GetText1() { return Attributes().GetSpecObject(kText1); }

void VYRDrwCallout::SetText1(const VYRISpecObject_var& text) { StoreText(Attributes(), kText1, text); }

VYRISpecObject_var VYRDrwCallout::GetText2() { return Attributes().GetSpecObject(kText2); }

void VYRDrwCallout::SetText2(const VYRISpecObject_var& text) { StoreText(Attributes(), kText2, text); }

HRESULT VYRDrwCallout::Remove(const VYRISpecObject_var& child, int mode) {
  GetDrwFeatTrace().Write("VYRDrwCallout::Remove (Child)\n");
  // Only a child that has a representation is announced, and this comes before the base class
  // removes it, while the child can still be handed to the event.
  if (const VYRI2DGeoVisu_var visu(child); visu && visu->GiveRep()) {
    VYRDfsVisuEventsToolbox::DispatchNotification(this, VYRDelete(child));
  }
  return VYRSpecObjectExt::Remove(child, mode);
}

void VYRDrwCallout::RefreshTexts() {
  for (const VYRISpecObject_var& text : {GetText1(), GetText2()}) {
    // A rich text is tried first and a simple text second. A missing text is neither and is passed
    // over.
    if (const VYRIDrwText_var richText = text) {
      richText->RefreshGeometry();
    } else if (const VYRIDrwSimpleText_var simpleText = text) {
      simpleText->RefreshGeometry();
    }
  }
}

void VYRDrwCallout::PositionTextForSectionAndAuxiliary(const VYRIDrwText_var& text, const TextSite& site) const {
  TracePositioning("generation de la visu");
  if (!text) return TracePositioning("fin");
  // The raw scale is used here, not the one that turns 0 into 1, so that the next line can turn
  // away a scale of 0.
  const double scale = GetMakeUpScale(GetFather());
  if (scale <= 0) return;

  // The corners are read right after this refresh, so that the box fits the text as it is now.
  text->RefreshGeometry();
  const VYRAnnCorners corners = text->GetCorners();
  TracePositioning("calcul du positionnement du texte: debut");
  const VYRIDrwTextProperties_var properties(text);
  const TextPlacement placement =
      PlaceTextBesideArrow(site, (corners.back() - corners.front()) / scale, properties->GetFontSize() / scale);
  TracePositioning("calcul du positionnement du texte: fin");

  TracePositioning("Mise a jour de la position du texte");
  // Anchor and position belong together: the position is that of the lower right corner for a text
  // to the left of its arrow, and of the lower left corner otherwise.
  properties->SetAnchorPoint(placement.anchor);
  text->SetPosition(placement.position);
  // The second refresh builds the text at its new place; the first served only the measurement.
  text->RefreshGeometry();
  TracePositioning("fin");
}

int VYRDrwProfileCallout::GetProfileThickness() { return Attributes().GetInteger(kProfileThickness); }

void VYRDrwProfileCallout::SetProfileThickness(int thickness) { Attributes().SetInteger(kProfileThickness, thickness); }

int VYRDrwProfileCallout::GetProfileLinetype() { return Attributes().GetInteger(kProfileLinetype); }

void VYRDrwProfileCallout::SetProfileLinetype(int lineType) { Attributes().SetInteger(kProfileLinetype, lineType); }

// Callers have to expect null from both arrow getters. The build of a detail, for one, lays out
// nothing unless both arrows are there.
VYRIDrwMarkupArrow_var VYRDrwArrowCallout::GetStartArrow() { return Attributes().GetSpecObject(kStartArrow); }

VYRIDrwMarkupArrow_var VYRDrwArrowCallout::GetEndArrow() { return Attributes().GetSpecObject(kEndArrow); }
