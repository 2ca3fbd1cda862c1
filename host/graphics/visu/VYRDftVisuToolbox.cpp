/*
 * Keeps the state of nested display transactions, maps object types to drawing priorities and
 * updates a group's bag when a member comes or goes. Rebuilds asked for while a transaction is
 * open collect in one shared VisuTransactions object, and the outermost EndTransaction runs them.
 */
#include "host/graphics/visu/VYRDftVisuToolbox.h"

#include "host/graphics/visu/VYRExtIVisu.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/graphics/visu/VisuTransactions.h"
#include "host/system/session/VYRSessionReset.h"

namespace {
const VYRSessionReset reset{[] { VisuTransactions::Get() = {}; }};

DrawPriority PriorityOf(VisualObjectType type) {
  switch (type) {
    case VisualObjectType::kPicture: return DrawPriority::kPicture;
    case VisualObjectType::kAreaFill: return DrawPriority::kAreaFill;
    case VisualObjectType::kConstructionLine: return DrawPriority::kConstruction;
    case VisualObjectType::kAxisLine:
    case VisualObjectType::kCenterLine: return DrawPriority::kAxis;
  }
  // Types not named above are drawn as geometry.
  return DrawPriority::kGeometry;
}

void AddMember(VYR2DBagRep& bag, const VYRI2DGeoVisu_var& member) {
  const auto rep = member ? member->GetRep() : nullptr;
  // An element may be announced to its view when the bag of its group shows it already.
  if (rep && !rep->LiesIn(bag)) bag.AddChild(rep);
}

void RemoveMember(VYR2DBagRep& bag, const VYRI2DGeoVisu_var& member) {
  // Unlike AddMember, this does not call GetRep, which could build a representation for an object
  // on its way out.
  if (const auto rep = member ? member->GiveRep() : nullptr) bag.RemoveChildren(*rep);
}
}  // namespace

VisuTransactions& VisuTransactions::Get() {
  static VisuTransactions transactions;
  return transactions;
}

void VYRDftVisuToolbox::SetVisualPriority(VYRGraphicAttributeSet& attributes, VisualObjectType type) {
  attributes.SetPriority(PriorityOf(type));
}

void VYRDftVisuToolbox::SetVisualPriority(VYRRep& rep, VisualObjectType type) {
  SetVisualPriority(rep.GetGraphicAttributeSet(), type);
}

void VYRDftVisuToolbox::EmptyRepAndDestroyOrphans(VYR2DBagRep& bag) { bag.RemoveAllChildren(); }

void VYRDftVisuToolbox::BeginTransaction() { ++VisuTransactions::Get().depth; }

void VYRDftVisuToolbox::EndTransaction() {
  VisuTransactions& transactions = VisuTransactions::Get();
  // An End without a Begin is ignored.
  if (transactions.depth == 0 || --transactions.depth > 0) return;
  // After two Begins, the first End leaves depth 1 and returns; the second comes here. The list is
  // emptied before the loop, and with depth at 0 RebuildRep runs at once instead of joining it
  // again.
  auto waiting = std::exchange(transactions.waiting, {});
  waiting.ForEach([](VYRI2DGeoVisu& visu) {
    if (auto* extension = dynamic_cast<VYRExtIVisu*>(&visu)) extension->RebuildRep();
  });
}

HRESULT VYRDftVisPropertiesToolbox::SetLayer(const VYRBaseUnknown_var& element, int layer) {
  const VYRIVisProperties_var properties(element);
  if (!properties) return E_INVALIDARG;
  VYRVisPropertiesValues values;
  values.SetLayer(layer);
  return properties->SetPropertiesAtt(values, VisPropertyType::kLayer, VisGeometryType::kWhole);
}

bool VYRDbuVYRCreateToolbox::HandleEvent(VYR2DRep& rep, const VYRNotification& notification) {
  auto* bag = dynamic_cast<VYR2DBagRep*>(&rep);
  const auto* event = notification.As<VYRModelEntityNotification>();
  const bool isCreation = notification.IsAKindOf<VYRCreate>();
  if (bag == nullptr || !(isCreation || notification.IsAKindOf<VYRDelete>())) return false;
  // An event about the group itself is not about a member; false makes VYRExtIVisu::ModifyRep
  // rebuild instead.
  if (event->GetObject() && event->GetObject().get() == rep.GetModelIdentificator().GetImpl()) return false;
  if (isCreation) {
    AddMember(*bag, event->GetObject());
  } else {
    RemoveMember(*bag, event->GetObject());
  }
  // True also when the bag did not change, as for a member without a representation, so the caller
  // does not rebuild.
  return true;
}

std::unique_ptr<VYRNotification> VYRDbuVYRCreateToolbox::ReplaceEvent(const VYRBaseUnknown_var& /*group*/,
                                                                      const VYRNotification& /*notification*/) {
  return nullptr;
}
