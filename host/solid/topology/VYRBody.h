#pragma once

#include <unordered_map>

#include "host/solid/topology/VYRCell.h"

// What a body is made of, as plain data. The builders write it; cells name each other by id.
struct VYRBodyDefinition {
  struct Face {
    VYRTopologyId id;
    VYRSurface_var surface;
    VYRFaceTrim trim;
    bool isReversed = false;
  };
  struct Edge {
    VYRTopologyId id;
    VYRCurve_var curve;
    std::vector<VYRTopologyId> faces{};  // None for a wire.
    VYRTopologyId start{};               // Empty for an end without a vertex.
    VYRTopologyId end{};
  };
  struct Vertex {
    VYRTopologyId id;
    VYRMathPoint point;
  };

  VYRTopologyId id;
  std::vector<Face> faces{};
  std::vector<Edge> edges{};
  std::vector<Vertex> vertices{};
  // The faces enclose material. Otherwise they are a skin.
  bool isVolume = true;
  // It stands for something without bounds, such as a reference plane.
  bool isInfinite = false;
};

// The cells of a body that make up its volume (dimension 3) or skin (2), its wires (1) or its lone points (0).
class VYRDomain final : public VYRGeometry {
 public:
  VYRDomain(int dimension, VYRList<VYRCell_var> cells) : dimension_(dimension), cells_(std::move(cells)) {}

  int GetDimension() const { return dimension_; }
  const VYRList<VYRCell_var>& GetCells() const { return cells_; }
  VYRMathBox GetBoundingBox() const override;

 private:
  int dimension_;
  VYRList<VYRCell_var> cells_;
};

// A body never changes. An edit makes a new one, in which the body and the cells that remain keep their ids.
class VYRBody : public VYRGeometry {
 public:
  // An id that is empty, repeated or unknown raises VYRError.
  explicit VYRBody(VYRBodyDefinition definition);

  const VYRTopologyId& GetId() const { return id_; }
  bool IsInfinite() const { return isInfinite_; }
  VYRMathBox GetBoundingBox() const override { return box_; }

  // All in the order of the definition.
  const VYRListPtrVYRFace& GetFaces() const { return faces_; }
  const VYRListPtrVYREdge& GetEdges() const { return edges_; }
  const VYRList<VYRVertex_var>& GetVertices() const { return vertices_; }
  int GetCellCount() const { return static_cast<int>(cells_.size()); }
  // By falling dimension; a body has at most one of each.
  const VYRList<VYRDomain_var>& GetDomains() const { return domains_; }

  // Null when there is none.
  VYRCell_var FindCell(const VYRTopologyId& id) const;
  // The faces on the same surface, the given one included.
  VYRListPtrVYRFace GetRelatedFaces(const VYRFace& face) const;

  // What would make an equal body, which shares this one's surfaces and curves.
  VYRBodyDefinition GetDefinition() const;

 private:
  void Adopt(VYRCell& cell);
  void AddEdge(VYRBodyDefinition::Edge definition);
  void GroupDomains(bool isVolume);

  VYRTopologyId id_;
  bool isInfinite_;
  VYRMathBox box_;
  VYRListPtrVYRFace faces_;
  VYRListPtrVYREdge edges_;
  VYRList<VYRVertex_var> vertices_;
  VYRList<VYRDomain_var> domains_;
  std::unordered_map<VYRTopologyId, VYRCell_var> cells_;
  std::unordered_map<VYRSurface_var, VYRListPtrVYRFace> facesOfSurface_;
};

struct VYRTopBodyTools {
  static bool GetInfinite(const VYRBody_var& body) { return body && body->IsInfinite(); }
};
