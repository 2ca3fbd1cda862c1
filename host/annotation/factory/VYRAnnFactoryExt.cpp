/*
 * Creates dimensions, texts and symbols in the view that this extends. The dimension methods
 * gather their arguments in a definition that ends in CreateDimensionFromDefinition, and the
 * others fill a Note for CreateNote. Both paths check the input before they create anything, start
 * from a stored default, fill the feature in and put it into the view last. A feature that fails
 * on the way is deleted, and the caller gets null, or a failed HRESULT from
 * CreateDimensionFromDefinition.
 */
#include "host/annotation/factory/VYRAnnFactoryExt.h"

#include <algorithm>
#include <cmath>

#include "host/annotation/AnnotationCatalog.h"
#include "host/annotation/VYRDrwTextFactory.h"
#include "host/annotation/core/ViewContext.h"
#include "host/annotation/dimensions/VYRDrwDimensionExt.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/features/VYRCatalog.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/system/VYRRegistration.h"

namespace {

// Null stands for an argument that was not given. The value is copied, so a definition or note
// does not depend on the caller's pointer afterwards.
template <class Value>
std::optional<Value> ValueOf(const Value* pointer) {
  return pointer != nullptr ? std::optional(*pointer) : std::nullopt;
}

bool IsFiniteOrAbsent(const std::optional<VYRMathPoint2D>& point) { return !point || point->IsFinite(); }

// A fatherless copy of the stored default, or else an instance of the start-up.
VYRISpecObject_var Instantiate(const VYRISpecObject_var& view, VYRLateType type, const VYRUnicodeString& subtype = {}) {
  const VYRIContainer_var container = view->GetFeatContainer();
  // The instance of the start-up is used both when there is no default to ask and when the default
  // yields no copy. The answer can still be null, which callers check.
  const VYRIDrwDefault_var defaults = FindStartUp(container, type);
  const VYRISpecObject_var copy = defaults ? defaults->InstantiateFromDefault(subtype, container) : nullptr;
  return copy ? copy : VYRCatalog::Instantiate(container, type);
}

// Deletes the annotation when the view does not take it, so a caller must neither use nor delete
// it after a failure.
HRESULT Place(const VYRISpecObject_var& annotation, const VYRIView_var& view) {
  VYRDftVisPropertiesToolbox::SetLayer(annotation);
  const HRESULT status = AddAnnotationToView(annotation, view);
  if (FAILED(status)) VYRDeleteFeature(annotation);
  return status;
}

// The first leader of a stored default is used again, with its symbol; the others point at nothing here.
void GiveLeader(const VYRIDrwEltWithLeader_var& annotation, const std::optional<VYRMathPoint2D>& tip) {
  // Leaders count from 1, and those after the wanted number are removed. With a tip and three
  // leaders, number 2 is removed twice and number 1 stays; without a tip, number 1 is removed
  // until none is left.
  const int wanted = tip ? 1 : 0;
  while (annotation->GetLeaderCount() > wanted) annotation->RemoveLeader(wanted + 1);
  if (!tip) return;
  if (const VYRIDrwLeader_var leader = annotation->GetLeader(1)) {
    // Only the tip is set, so the other points of the leader are left as they are.
    leader->SetPoint(1, *tip);
  } else {
    const VYRDrwGeneralTextFactory factory(VYRISpecObject_var(annotation)->GetFeatContainer());
    annotation->AddLeader(factory.CreateLeader(1, tip->x, tip->y, HeadSymbol::kFilled));
  }
}

// A text or a symbol to create. What is not given stays as the stored default has it.
struct Note {
  VYRLateType type;
  // Position and text are written in every case, so these initial values replace those of the
  // stored default when a caller leaves them out. The optional fields below are written only when
  // given.
  VYRMathPoint2D position = {};
  VYRUnicodeString text = {};
  std::optional<VYRMathPoint2D> leaderTip = std::nullopt;
  std::optional<TextAnchorPoint> anchor = std::nullopt;
  std::optional<double> angle = std::nullopt;
  std::optional<int> frameShape = std::nullopt;
  // Process, lay and extent, in this order. An empty list leaves the codes alone.
  VYRRawCollint roughnessCodes = {};
};

VYRISpecObject_var CreateNote(const VYRIView_var& view, const Note& note) {
  // Checked before anything is instantiated, so a refusal leaves nothing to delete. An absent
  // angle counts as 0 for this test only and is not written.
  if (!note.position.IsFinite() || !IsFiniteOrAbsent(note.leaderTip) || !std::isfinite(note.angle.value_or(0)))
    return nullptr;
  const VYRIDrwAnnotationComponent_var annotation = Instantiate(view, note.type);
  if (!annotation) return nullptr;

  annotation->SetPosition(note.position);
  VYRIDrwSubString_var(annotation)->SetString(note.text);
  if (note.angle) annotation->SetAngle(*note.angle);
  const VYRIDrwTextProperties_var properties(annotation);
  if (note.anchor) properties->SetAnchorPoint(*note.anchor);
  if (note.frameShape) properties->SetFrameShape(*note.frameShape);
  if (!note.roughnessCodes.IsEmpty())
    VYRISpecAttrAccess_var(annotation)->SetIntegers(AnnotationKeys::kRoughnessCodes, note.roughnessCodes);
  // Runs without a tip too, to drop the leaders that came with the stored default.
  GiveLeader(annotation, note.leaderTip);
  return SUCCEEDED(Place(annotation, view)) ? annotation : nullptr;
}

// An item that an update has replaced is no longer.
bool IsShownIn(const VYRIView_var& view, const VYRBaseUnknown_var& element) {
  const VYRIDrawItem_var item(element);
  // What is not a generated item has to be 2D wireframe geometry of this very view; an element of
  // another view is refused.
  if (!item) return element.Answers<VYRI2DWFGeometry>() && FindViewOf(element) == view;
  const VYRIHlrView_var generated = VYRGetHlrView(view);
  // A view without generated geometry shows no items. The cell is required because the dimension
  // connects to it rather than to the item.
  return generated && item->GetCell() && generated->GetItems().Contains(item);
}

// An empty list of selections passes here, as all_of holds for no elements. Define is what answers
// E_INVALIDARG when there is nothing to measure.
bool IsValidIn(const VYRIView_var& view, const VYRDimensionDefinition& definition) {
  const auto isValid = [&view](const VYRAnnSelection& selection) {
    return IsShownIn(view, selection.element) && IsFiniteOrAbsent(selection.point);
  };
  return IsFiniteOrAbsent(definition.position) && std::ranges::all_of(definition.selections, isValid);
}

VYRDimensionDefinition Define(DimensionType type, DimRepresentation representation, const VYRMathPoint2D* position) {
  VYRDimensionDefinition definition(type);
  // Both representations start out the same. A caller with a separate request overwrites the
  // requested one afterwards.
  definition.representation = definition.requestedRepresentation = representation;
  definition.position = ValueOf(position);
  return definition;
}

// No representation object means that the choice is left automatic.
DimRepresentation CodeOf(const VYRIDimRepresentation_var& representation) {
  return representation ? representation->GetRepresentation() : DimRepresentation::kAutomatic;
}

// The status is dropped, so null is the only sign of failure. That works because the called method
// resets the dimension first and sets it only on success.
VYRIDrwDimDimension_var CreateOrNull(VYRIAnnFactory& factory, const VYRDimensionDefinition& definition) {
  VYRIDrwDimDimension_var dimension;
  factory.CreateDimensionFromDefinition(definition, dimension);
  return dimension;
}

// The extension sits on these view types, which is why the methods can pass themselves as the
// view.
const VYRRegistration<VYRAnnFactoryExt, VYRIAnnFactory> registration{VYRClassKind::kCodeExtension,
                                                                     {DfView, DfViewPVQ, DfDrwDetail}};

}  // namespace

HRESULT VYRAnnFactoryExt::CreateDimensionFromDefinition(const VYRDimensionDefinition& definition,
                                                        VYRIDrwDimDimension_var& dimension) {
  dimension = nullptr;
  if (!IsValidIn(this, definition)) return E_INVALIDARG;
  // The type and the cumulated flag together pick the subtype of the stored default to copy.
  const VYRHandle<VYRDrwDimensionExt> created =
      Instantiate(this, DfDrwDimension, GetDefaultSubtype(definition.type, definition.cumulated));
  if (!created) return E_FAIL;

  // Has to come before the dimension enters the view, since the copy may still carry the elements
  // and place of another dimension. Nothing refers to it from the view yet, so deleting it is
  // enough on failure.
  if (const HRESULT status = created->Define(definition, this); FAILED(status)) {
    VYRDeleteFeature(created);
    return status;
  }
  GiveLeader(created, std::nullopt);
  // No deletion is needed on this failure, as Place has already done it.
  VYR_RETURN_IF_FAILED(Place(created, this));
  dimension = created;
  return S_OK;
}

VYRIDrwDimDimension_var VYRAnnFactoryExt::CreateDimensionOnTwoElements(
    DimensionType type, const VYRIDimRepresentation_var& representation, const VYRBaseUnknown_var& first,
    const VYRBaseUnknown_var& second, const VYRMathPoint2D* firstPick, MeasuredPart firstPart,
    const VYRMathPoint2D* secondPick, MeasuredPart secondPart, const VYRMathPoint2D* position,
    const VYRDimFunnel* funnel) {
  VYRDimensionDefinition definition = Define(type, CodeOf(representation), position);
  // Each element keeps its own part and pick, in the order given. A pick that is null becomes an
  // absent point, which the check accepts.
  definition.selections = {{this, first, firstPart, ValueOf(firstPick)},
                           {this, second, secondPart, ValueOf(secondPick)}};
  definition.funnel = ValueOf(funnel);
  return CreateOrNull(*this, definition);
}

VYRIDrwDimDimension_var VYRAnnFactoryExt::CreateDimensionOnElement(DimensionType type,
                                                                   const VYRIDimRepresentation_var& representation,
                                                                   const VYRBaseUnknown_var& element, MeasuredPart part,
                                                                   const VYRMathPoint2D* pick, bool cumulated,
                                                                   const VYRMathPoint2D* position) {
  VYRDimensionDefinition definition = Define(type, CodeOf(representation), position);
  definition.selections = {{this, element, part, ValueOf(pick)}};
  definition.cumulated = cumulated;
  return CreateOrNull(*this, definition);
}

VYRIDrwDimDimension_var VYRAnnFactoryExt::CreateDimension(DimensionType type, const VYRBaseUnknown_var* elements,
                                                          int count, const VYRMathPoint2D* picks,
                                                          DimRepresentation representation, DimRepresentation requested,
                                                          const VYRMathPoint2D* position, bool associative,
                                                          bool cumulated) {
  std::vector<VYRAnnSelection> selections;
  // The two arrays run in parallel, so picks, when given, must hold count points. Without
  // elements, or with a count of 0, the list stays empty; with two elements and no picks it holds
  // two whole elements without points.
  for (int i = 0; elements != nullptr && i < count; ++i) {
    selections.push_back({this, elements[i], MeasuredPart::kWhole, ValueOf(picks != nullptr ? &picks[i] : nullptr)});
  }
  return CreateDimensionFromSelections(type, selections, position, representation, requested, 0, associative,
                                       cumulated);
}

VYRIDrwDimDimension_var VYRAnnFactoryExt::CreateDimensionFromSelections(
    DimensionType type, std::span<const VYRAnnSelection> selections, const VYRMathPoint2D* position,
    DimRepresentation representation, DimRepresentation requested, std::uint64_t /*reserved*/, bool associative,
    bool cumulated) {
  VYRDimensionDefinition definition = Define(type, representation, position);
  definition.selections.assign(selections.begin(), selections.end());
  // Replaces the request that Define had set equal to the representation, so the two may differ
  // from here on.
  definition.requestedRepresentation = requested;
  definition.associative = associative;
  definition.cumulated = cumulated;
  return CreateOrNull(*this, definition);
}

VYRIDrwText_var VYRAnnFactoryExt::CreateText(TextAnchorPoint anchor, const VYRMathPoint2D* leaderTip, double x,
                                             double y, const VYRUnicodeString& text) {
  // The values follow the field order of Note: type, position, text, leader tip, anchor. Moving a
  // field there changes what these short forms mean.
  return CreateNote(this, {DfDrwText, {x, y}, text, ValueOf(leaderTip), anchor});
}

VYRIDrwText_var VYRAnnFactoryExt::CreateText(const VYRMathPoint2D* position, const char16_t* text,
                                             const VYRMathPoint2D* leaderTip) {
  // Without a position the text goes to a default-constructed point. Its anchor stays that of the
  // stored default.
  return CreateNote(this, {DfDrwText, ValueOf(position).value_or(VYRMathPoint2D()), text, ValueOf(leaderTip)});
}

VYRIDrwText_var VYRAnnFactoryExt::CreateText(double x, double y, const VYRUnicodeString& text) {
  return CreateNote(this, {DfDrwText, {x, y}, text});
}

VYRIDrwText_var VYRAnnFactoryExt::CreateText() { return CreateNote(this, {DfDrwText}); }

VYRIDrwSimpleText_var VYRAnnFactoryExt::CreateSimpleText(double x, double y, TextAnchorPoint anchor, double angle,
                                                         int frameShape, const char16_t* text,
                                                         const VYRIView_var& view) {
  const Note note{.type = DfDrwSimpleText,
                  .position = {x, y},
                  .text = text,
                  .anchor = anchor,
                  .angle = angle,
                  .frameShape = frameShape};
  // A view that is given takes the text instead of this one, and its container then supplies the
  // stored default as well.
  return CreateNote(view ? view : VYRIView_var(this), note);
}

VYRIDrwBalloon_var VYRAnnFactoryExt::CreateBalloon(double tipX, double tipY, double x, double y, const char16_t* text) {
  // The tip is always given, so a balloon ends up with exactly one leader, which is reused from
  // the stored default if it has one.
  return CreateNote(this, {DfDrwBalloon, {x, y}, text, VYRMathPoint2D(tipX, tipY)});
}

VYRIDrwDatumFeature_var VYRAnnFactoryExt::CreateDatumFeature(double tipX, double tipY, double x, double y,
                                                             const char16_t* text) {
  return CreateNote(this, {DfDrwDatumFeature, {x, y}, text, VYRMathPoint2D(tipX, tipY)});
}

VYRIDrwDatumTarget_var VYRAnnFactoryExt::CreateDatumTarget(double tipX, double tipY, double x, double y,
                                                           const char16_t* area, const char16_t* label,
                                                           bool withLeader) {
  Note note{DfDrwDatumTarget, {x, y}, label};
  // The area goes in front of the label: area "10" and label "A1" give "10/A1". Without an area
  // the text is the label alone, with no slash.
  if (!VYRUnicodeString(area).IsEmpty()) note.text = VYRUnicodeString(area) + "/" + note.text;
  // Without a leader the tip coordinates are ignored and not even checked for being finite.
  if (withLeader) note.leaderTip = VYRMathPoint2D(tipX, tipY);
  return CreateNote(this, note);
}

VYRIDrwGDT_var VYRAnnFactoryExt::CreateGDT(double x, double y) { return CreateNote(this, {DfDrwGDT, {x, y}}); }

VYRIDrwGDT_var VYRAnnFactoryExt::CreateGDT() { return CreateNote(this, {DfDrwGDT}); }

VYRIDrwRough_var VYRAnnFactoryExt::CreateRoughness(double x, double y, double angle, const char16_t* value, int process,
                                                   int lay, int extent) {
  // The codes must keep this order, as they are stored as a plain list of integers. No tip is
  // given, so the symbol has no leader.
  return CreateNote(this, {.type = DfDrwRough,
                           .position = {x, y},
                           .text = value,
                           .angle = angle,
                           .roughnessCodes = {process, lay, extent}});
}

VYRIDrwRough_var VYRAnnFactoryExt::CreateRoughness(double x, double y, const char16_t* value) {
  // Angle and codes are left out here, so they stay as the stored default has them.
  return CreateNote(this, {DfDrwRough, {x, y}, value});
}
