/*
 * Builds a body from its plain definition and answers questions about its cells. The constructor
 * makes the vertices, then the faces, then the edges, since an edge finds its ends and faces among
 * the cells adopted before it. Only then are the cells grouped into domains, whose boxes add up to
 * the body's. GetDefinition goes the other way and turns the linked cells back into ids.
 */
#include "host/solid/topology/VYRBody.h"

#include <unordered_set>

namespace {

template <class Cell>
VYRHandle<Cell> RequireCell(const VYRBody& body, const VYRTopologyId& id) {
  VYRHandle<Cell> cell = body.FindCell(id);
  if (!cell) throw VYRError("VYRSolid.UnknownCell", id);
  return cell;
}

VYRTopologyId IdOf(const VYRVertex_var& vertex) { return vertex ? vertex->GetId() : VYRTopologyId(); }

}  // namespace

VYRMathBox VYRDomain::GetBoundingBox() const {
  VYRMathBox box;
  for (const VYRCell_var& cell : cells_) box.AddInside(cell->GetBoundingBox());
  return box;
}

VYRBody::VYRBody(VYRBodyDefinition definition) : id_(std::move(definition.id)), isInfinite_(definition.isInfinite) {
  for (VYRBodyDefinition::Vertex& vertex : definition.vertices) {
    vertices_.Append(VYRMake<VYRVertex>(std::move(vertex.id), vertex.point));
    Adopt(*vertices_.Items().back());
  }
  for (VYRBodyDefinition::Face& face : definition.faces) {
    faces_.Append(VYRMake<VYRFace>(std::move(face.id), face.surface, std::move(face.trim), face.isReversed));
    Adopt(*faces_.Items().back());
    facesOfSurface_[face.surface].Append(faces_.Items().back());
  }
  for (VYRBodyDefinition::Edge& edge : definition.edges) AddEdge(std::move(edge));

  GroupDomains(definition.isVolume);
  for (const VYRDomain_var& domain : domains_) box_.AddInside(domain->GetBoundingBox());
}

// The cell must already be held by a handle, in a list or by the caller, because it is registered
// by its address. Faces, edges and vertices share one space of ids, so a vertex "a" and an edge
// "a" clash.
void VYRBody::Adopt(VYRCell& cell) {
  if (cell.GetId().empty() || !cells_.emplace(cell.GetId(), &cell).second) {
    throw VYRError("VYRSolid.InvalidCellId", "\"" + cell.GetId() + "\" is empty or names two cells");
  }
  cell.body_ = this;
}

void VYRBody::AddEdge(VYRBodyDefinition::Edge definition) {
  if (!definition.curve) throw VYRError("VYRSolid.MissingCurve", definition.id);
  const auto edge = VYRMake<VYREdge>(std::move(definition.id), std::move(definition.curve));
  Adopt(*edge);
  if (!definition.start.empty()) edge->vertices_.first = RequireCell<VYRVertex>(*this, definition.start);
  if (!definition.end.empty()) edge->vertices_.second = RequireCell<VYRVertex>(*this, definition.end);
  for (const VYRTopologyId& id : definition.faces) {
    const VYRFace_var face = RequireCell<VYRFace>(*this, id);
    // The face holds the edge and the edge knows the face only weakly, so the two do not keep each
    // other alive.
    face->edges_.Append(edge);
    edge->faces_.emplace_back(face);
  }
  edges_.Append(edge);
}

void VYRBody::GroupDomains(bool isVolume) {
  VYRList<VYRCell_var> wires;
  std::unordered_set<VYRVertex_var> ends;
  for (const VYREdge_var& edge : edges_) {
    if (edge->faces_.empty()) wires.Append(edge);
    // An end without a vertex puts a null handle in the set, which matches no vertex of the list.
    ends.insert({edge->vertices_.first, edge->vertices_.second});
  }
  VYRList<VYRCell_var> points;
  for (const VYRVertex_var& vertex : vertices_) {
    if (!ends.contains(vertex)) points.Append(vertex);
  }

  const auto add = [this](int dimension, VYRList<VYRCell_var> cells) {
    if (!cells.IsEmpty()) domains_.Append(VYRMake<VYRDomain>(dimension, std::move(cells)));
  };
  // The order of these calls gives the falling dimension, and an empty group adds no domain: a
  // volume with faces, no wires and one lone vertex gets domains 3 and 0.
  add(isVolume ? 3 : 2, VYRQueryAll<VYRCell>(faces_));
  add(1, std::move(wires));
  add(0, std::move(points));
}

VYRCell_var VYRBody::FindCell(const VYRTopologyId& id) const {
  const auto found = cells_.find(id);
  return found == cells_.end() ? nullptr : found->second;
}

VYRListPtrVYRFace VYRBody::GetRelatedFaces(const VYRFace& face) const {
  const auto found = facesOfSurface_.find(face.GetSurface());
  return found == facesOfSurface_.end() ? VYRListPtrVYRFace() : found->second;
}

VYRBodyDefinition VYRBody::GetDefinition() const {
  VYRBodyDefinition definition{.id = id_, .isInfinite = isInfinite_};
  // Lists count from 1, so this is the first domain, which holds the faces whenever there are any.
  // Without faces no domain records the flag, and true comes back.
  definition.isVolume = faces_.IsEmpty() || domains_[1]->GetDimension() == kVolumeDimension;
  for (const VYRVertex_var& vertex : vertices_)
    definition.vertices.push_back({vertex->GetId(), vertex->GetMathPoint()});
  for (const VYRFace_var& face : faces_) {
    definition.faces.push_back({face->GetId(), face->GetSurface(), face->GetTrim(), face->IsReversed()});
  }
  for (const VYREdge_var& edge : edges_) {
    std::vector<VYRTopologyId> faces;
    for (const VYRFace_var& face : edge->GetFaces()) faces.push_back(face->GetId());
    definition.edges.push_back(
        {edge->GetId(), edge->GetCurve(), std::move(faces), IdOf(edge->vertices_.first), IdOf(edge->vertices_.second)});
  }
  return definition;
}
