/*
 * Projects the scene of a view and files the resulting items so that they can be found by cell or
 * by instance. The constructor first makes one shape for each placed body, then adds every
 * projected piece to the shape of its body. Each shape has its own index by cell, since two
 * instances of a part can share cell ids. The queries choose the shapes first and then look into
 * their indexes.
 */
#include "host/projection/view/HlrResult.h"

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/solid/VYRShapes.h"
#include "host/solid/geometry/VYRSurface.h"
#include "host/solid/interfaces/VYRIDftGenRequest.h"
#include "host/solid/topology/VYRBody.h"

namespace {

class GeneratedShape final : public VYRFeature, public VYRIDrwGenDrawShape {
 public:
  explicit GeneratedShape(const VYRISpecObject_var& hlrView) : VYRFeature(hlrView, DfEarlyGenShape) {}
};

VYRDftGenContext ContextOf(const hlr::Scene& scene) {
  VYRDftGenContext context;
  // Without wires the dimensions stay as the context has them by default; with wires they start at
  // the wire, so that the box takes wires in as well.
  if (scene.wires != hlr::Wires::kNone) context.SetMinMaxDim(kWireDimension, kVolumeDimension);
  context.Set3DPointGeneration(scene.showsPoints ? 1 : 0);
  return context;
}

ItemKind KindOf(const hlr::Piece& piece, const ViewInputs& inputs) {
  if (!piece.isHidden) return ItemKind::kVisible;
  // A hidden piece becomes an item even when hidden lines are off. It is then not drawn, but it is
  // still indexed and counts in the 2D box.
  return inputs.drawsHiddenLines ? ItemKind::kHidden : ItemKind::kNotDrawn;
}

}  // namespace

HlrResult::HlrResult(const VYRISpecObject_var& hlrView, const ViewInputs& inputs) {
  // The shapes must exist before the loop, which finds them by the body index of the piece. No
  // shape is added during the loop, so the reference into the vector stays valid.
  AddShapes(hlrView, inputs);
  for (const hlr::Piece& piece : hlr::Project(inputs.scene)) {
    Shape& shape = shapes_[piece.source.body];
    const std::optional<std::size_t> segment = piece.source.unfoldedSegment;
    const VYRBaseUnknown_var profileLine = segment ? inputs.profileLines[*segment] : nullptr;
    AddItem(GeneratedItem::Create(hlrView, {shape.origin, piece, KindOf(piece, inputs), profileLine}), shape);
  }
}

void HlrResult::AddShapes(const VYRISpecObject_var& hlrView, const ViewInputs& inputs) {
  const VYRPlane_var viewPlane = VYRMake<VYRPlane>(inputs.scene.viewPlane);
  const VYRDftGenContext context = ContextOf(inputs.scene);
  for (std::size_t index = 0; index < inputs.instances.size(); ++index) {
    const VYRIProduct_var& instance = inputs.instances[index];
    // The instances and the scene's bodies run in parallel: entry 3 of one belongs to entry 3 of
    // the other, and to shape 3.
    const hlr::PlacedBody& placed = inputs.scene.bodies[index];
    auto origin = std::make_shared<const ItemOrigin>(ItemOrigin{instance, placed.body, placed.placement, viewPlane});
    shapes_.push_back({std::move(origin), VYRMake<GeneratedShape>(hlrView), {}, {}});
    // An instance can bring several bodies, hence a list of indexes.
    shapesOfInstance_[instance].push_back(index);
    box3D_.AddInside(VYRGetPlacedBox({instance, placed.body, placed.placement}, context));
  }
}

void HlrResult::AddItem(const VYRIDrawItem_var& item, Shape& shape) {
  items_.Append(item);
  box2D_.AddInside(item->GetBox2D());
  shape.items.Append(item);
  // An edge 12 between faces 7 and 8 is filed under 12, 7 and 8. An item with a silhouette rank
  // stops at its own cell.
  shape.itemsOfCell[item->GetCell()->GetId()].Append(item);
  if (item->GetSilhouetteRank() != kNoSilhouette) return;
  // A cylinder seen end on has no items but those of its edges.
  for (const VYRFace_var& face : item->GetFaces()) shape.itemsOfCell[face->GetId()].Append(item);
}

// A null instance stands for all shapes, while one that the generation did not have gives none.
// The pointers go into this result and must not outlive it.
std::vector<const HlrResult::Shape*> HlrResult::ShapesOf(const VYRIProduct_var& instance) const {
  std::vector<const Shape*> shapes;
  if (!instance) {
    for (const Shape& shape : shapes_) shapes.push_back(&shape);
  } else if (const auto found = shapesOfInstance_.find(instance); found != shapesOfInstance_.end()) {
    for (const std::size_t index : found->second) shapes.push_back(&shapes_[index]);
  }
  return shapes;
}

VYRListValVYRIDrawItem HlrResult::GetItemsOfCell(const VYRCell_var& cell, const VYRIProduct_var& instance) const {
  const VYRBody_var body = cell ? cell->GetBody() : nullptr;
  VYRListValVYRIDrawItem items;
  if (!body) return items;
  for (const Shape* shape : ShapesOf(instance)) {
    const VYRBody_var& generated = shape->origin->body;
    // The body matches if it is the one that was generated or, when an instance is given, the one
    // that this instance now has under the same id. After a change of the part, the cell is thus
    // found by its id, though its body is another object.
    if (body != generated && (!instance || body != VYRFindBody(instance, generated->GetId()))) continue;
    const auto found = shape->itemsOfCell.find(cell->GetId());
    if (found != shape->itemsOfCell.end()) items.AppendAll(found->second);
  }
  return items;
}

VYRListValVYRIDrawItem HlrResult::GetItemsOfInstance(const VYRIProduct_var& instance) const {
  if (!instance) return items_;
  VYRListValVYRIDrawItem items;
  for (const Shape* shape : ShapesOf(instance)) items.AppendAll(shape->items);
  return items;
}

VYRListValVYRBaseUnknown_var HlrResult::ListShapes() const {
  VYRListValVYRBaseUnknown_var features;
  for (const Shape& shape : shapes_) features.Append(shape.feature);
  return features;
}

std::vector<std::shared_ptr<const ItemOrigin>> HlrResult::ListOrigins() const {
  std::vector<std::shared_ptr<const ItemOrigin>> origins;
  origins.reserve(shapes_.size());
  // The origins are shared, so they stay valid after this result is gone.
  for (const Shape& shape : shapes_) origins.push_back(shape.origin);
  return origins;
}
