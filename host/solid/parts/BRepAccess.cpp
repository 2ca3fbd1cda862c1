// The decoding of cells, and the features that stand for them.
#include "host/features/VYRCatalog.h"
#include "host/solid/interfaces/VYRIBRepAccess.h"
#include "host/solid/parts/PartModel.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/VYRRegistration.h"

namespace part_model {
namespace {

const VYRAttrKey kOwningTool = "Tool";
const VYRAttrKey kCellId = "Cell";
// A cell feature keeps no cell of its own, only a link to the tool and the id of the cell, both
// written by CreateBRepFeature.
const VYRTypeDeclaration kCellFeatureType{
    {}, kCellFeature, {}, {VYRAttrDeclaration::Link(kOwningTool), VYRAttrDeclaration::String(kCellId)}};

// Holds its cell and body strongly but the tool weakly, so an access does not keep a tool alive.
// The tool may be null from the start.
class CellAccess : public VYRIBRepAccess {
 public:
  CellAccess(VYRCell_var cell, VYRBody_var body, const VYRIBasicTool_var& tool)
      : cell_(std::move(cell)), body_(std::move(body)), tool_(tool) {}

  VYRCell_var GetCell() const override { return cell_; }
  VYRBody_var GetBody() const override { return body_; }

  // Gives null once the tool is gone. Thread features come oldest first and lists count from 1, so
  // threads[1] is the oldest one on this cell; with none, the tool itself stands for the cell.
  VYRISpecObject_var GetFeature() const override {
    const VYRHandle<ToolIndex> tool = tool_.Lock();
    if (!tool || tool->IsNull()) return nullptr;
    const auto threads = VYRQueryAll<VYRIGenDrwThreadableList>(tool->ListFeaturesOfFace(cell_->GetId()));
    return threads.IsEmpty() ? VYRISpecObject_var(tool) : VYRISpecObject_var(threads[1]);
  }

  // A cell that is no face is related only to itself.
  VYRList<VYRCell_var> GetRelatedCells() const override {
    const VYRFace_var face(cell_);
    if (!face) return {cell_};
    return VYRQueryAll<VYRCell>(body_->GetRelatedFaces(*face));
  }

 private:
  VYRCell_var cell_;
  VYRBody_var body_;
  VYRWeak<ToolIndex> tool_;
};

template <class Marker>
struct MarkedAccess final : CellAccess, Marker {
  using CellAccess::CellAccess;
};

// Edges and vertices get a marker interface on top of the same access; other cells get the plain
// one. The tool may be null here.
VYRIBRepAccess_var Decode(const VYRCell_var& cell, const VYRBody_var& body, const VYRIBasicTool_var& tool) {
  if (cell.Answers<VYREdge>()) return VYRMake<MarkedAccess<VYRIREdgeAccess>>(cell, body, tool);
  if (cell.Answers<VYRVertex>()) return VYRMake<MarkedAccess<VYRIFVertexAccess>>(cell, body, tool);
  return VYRMake<CellAccess>(cell, body, tool);
}

// The lookup goes by id, but SetBody lets a tool take a new body with the same id. The last
// comparison therefore turns away a body that the tool has since replaced.
VYRIBasicTool_var FindHolder(const VYRIPrtContainer_var& container, const VYRBody_var& body) {
  const VYRIPrtPart_var part = container ? container->GetPart() : nullptr;
  const VYRIBasicTool_var tool = part && body ? part->FindTool(body->GetId()) : nullptr;
  return tool && tool->GetBody() == body ? tool : nullptr;
}

class CellFeature final : public VYRIMfBRepFeature {
 public:
  // Looks the cell up in the body that the tool holds at the time of the call, so the answer
  // follows a change of body, and is null without a body.
  VYRCell_var GetCell() const override {
    const VYRISpecAttrAccess_var attributes(this);
    const VYRBody_var body = FindBodyAbove(attributes->GetSpecObject(kOwningTool));
    return body ? body->FindCell(attributes->GetString(kCellId).ConvertToChar()) : nullptr;
  }
};

class BRepContainer final : public VYRIMfBrepContainer, public VYRIMfBRepFactory {
 public:
  // Null when the body of the access is not the current body of a tool in this container. Two
  // calls for one cell create two features.
  VYRIMfBRepFeature_var CreateBRepFeature(const VYRIBRepAccess_var& access) override {
    const VYRIBasicTool_var tool = access ? FindHolder(this, access->GetBody()) : nullptr;
    if (!tool) return nullptr;
    const VYRISpecAttrAccess_var feature = VYRCatalog::Instantiate(this, kCellFeature);
    feature->SetSpecObject(kOwningTool, tool);
    feature->SetString(kCellId, access->GetCell()->GetId());
    return feature;
  }
};

const VYRRegistration<CellFeature, VYRIMfBRepFeature> featureRegistration{VYRClassKind::kCodeExtension, kCellFeature};
const VYRRegistration<BRepContainer, VYRIMfBrepContainer, VYRIMfBRepFactory> containerRegistration{
    VYRClassKind::kCodeExtension, kContainer};

}  // namespace
}  // namespace part_model

// A body without a tool is still decoded; the access then has a null feature.
VYRIBRepAccess_var VYRBRepDecodeCellInBody(const VYRCell_var& cell, const VYRBody_var& body) {
  if (!cell || !body || !cell->BelongsTo(*body)) return nullptr;
  return part_model::Decode(cell, body, part_model::FindToolOfBody(body));
}

// Stricter than decoding in a body: without a tool of this container that holds the cell's body
// there is no access.
VYRIBRepAccess_var VYRBRepDecode(const VYRCell_var& cell, const VYRIMfBrepContainer_var& container) {
  const VYRIBasicTool_var tool = cell ? part_model::FindHolder(container, cell->GetBody()) : nullptr;
  return tool ? part_model::Decode(cell, tool->GetBody(), tool) : nullptr;
}
