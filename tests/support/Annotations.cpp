/*
 * Wraps the host's annotation factory so that a refused text or dimension becomes an exception.
 * Texts and dimensions come from the factory that the view answers, leaders from a text factory on
 * the annotation's own container. Moving and resizing set the value and then build the feature,
 * and AddTextWithBox goes through the same resize. ShownStrings and ChangeCounter observe the
 * outcome, as drawn text and as events.
 */
#include "tests/support/Annotations.h"

#include "host/annotation/VYRDrwTextFactory.h"
#include "host/features/events/VYRSpecEvents.h"

VYRIDrwAnnotation_var AddText(const VYRIView_var& view, const VYRMathPoint2D& position, const VYRUnicodeString& text) {
  VYRIDrwAnnotation_var created = VYRIAnnFactory_var(view)->CreateText(position.x, position.y, text);
  if (!created) throw VYRError("The annotation factory refused a text");
  return created;
}

VYRIDrwAnnotation_var AddTextWithBox(const VYRIView_var& view, const VYRMathPoint2D& low, const VYRMathPoint2D& high) {
  VYRIDrwAnnotation_var text = AddText(view, low);
  // The text is placed at the low corner and given the difference as its size: (10, 20) to (40,
  // 25) makes a box of 30 by 5.
  ResizeAnnotation(text, high.x - low.x, high.y - low.y);
  return text;
}

VYRIDrwLeader_var AddLeader(const VYRBaseUnknown_var& annotation, const VYRMathPoint2D& tip, HeadSymbol head) {
  const VYRDrwSimpleTextFactory factory(VYRISpecObject_var(annotation)->GetFeatContainer());
  VYRIDrwLeader_var leader = factory.CreateLeader(1, tip.x, tip.y, head);
  VYRIDrwEltWithLeader_var(annotation)->AddLeader(leader);
  // The geometry is refreshed only once the leader belongs to its annotation.
  leader->RefreshGeometry();
  return leader;
}

VYRIDrwDimDimension_var AddDimension(const VYRIView_var& view, DimensionType type,
                                     const std::vector<VYRBaseUnknown_var>& elements, const VYRMathPoint2D& through) {
  VYRDimensionDefinition definition(type);
  for (const VYRBaseUnknown_var& element : elements) definition.selections.push_back({view, element});
  definition.position = through;
  VYRIDrwDimDimension_var dimension;
  if (FAILED(VYRIAnnFactory_var(view)->CreateDimensionFromDefinition(definition, dimension))) {
    throw VYRError("The annotation factory refused a dimension");
  }
  return dimension;
}

void MoveAnnotation(const VYRIDrwAnnotation_var& annotation, const VYRMathPoint2D& position) {
  annotation->SetPosition(position);
  VYRISpecObject_var(annotation)->Build();
}

void ResizeAnnotation(const VYRIDrwAnnotationComponent_var& annotation, double width, double height) {
  annotation->SetSize(width, height);
  VYRISpecObject_var(annotation)->Build();
}

std::vector<std::string> ShownStrings(const VYRBaseUnknown_var& object) {
  std::vector<std::string> strings;
  for (const DrawnItem& item : VYRTestDrawing::Shown(object)) {
    if (const auto* text = std::get_if<DrawnText>(&item.shape)) strings.push_back(text->text.ConvertToChar());
  }
  return strings;
}

ChangeCounter::ChangeCounter(const VYRBaseUnknown_var& feature) {
  // Both callbacks hold a bare pointer to this counter, so it must not be destroyed while they can
  // still be called.
  AddCallback(this, feature, VYRNotification::EventNameOf<VYRModify>(), [this](const VYREvent&) { ++modelEvents; });
  AddCallback(this, feature, VYRISpecEvents_var(feature)->GetModifiedEventName(),
              [this](const VYREvent&) { ++featureEvents; });
}
