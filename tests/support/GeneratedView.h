#pragma once

#include "host/drawing/interfaces/VYRIView.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/topology/VYRBody.h"
#include "tests/support/Solids.h"

// (u, v) are (x, y), (x, -y), (x, z) and (y, z).
inline const VYRMathPlane kTopView;
inline const VYRMathPlane kBottomView(VYRMathO, VYRMathI, -VYRMathJ);
inline const VYRMathPlane kFrontView(VYRMathO, VYRMathI, VYRMathK);
inline const VYRMathPlane kRightView(VYRMathO, VYRMathJ, VYRMathK);
// From the front, the right and above.
inline const VYRMathPlane kIsometricView(VYRMathO, VYRMathVector(1, 1, 0), VYRMathVector(-1, 1, 2));

// Makes a view of a drawing a generated one, with hidden lines, and updates it. An id that is not found raises
// VYRError.
//
//   const GeneratedView front(view, Flange(), kFrontView);
//   const GeneratedView top(AddView(), front.part, kTopView);
//   const VYRIDrawItem_var silhouette = front.ItemOf("Bore");
//   front.Rebuild(Flange(18));
struct GeneratedView {
  // Of a new part.
  GeneratedView(const VYRIView_var& target, const VYRBodyBuilder& builder, const VYRMathPlane& plane);
  // Of a part or an assembly.
  GeneratedView(const VYRIView_var& target, const VYRBaseUnknown_var& source, const VYRMathPlane& plane);

  void Update() const;
  // Gives the part a new main body, and updates this view.
  void Rebuild(const VYRBodyBuilder& builder) const;

  VYRIBasicTool_var Tool() const { return part->GetTools()[1]; }
  VYRBody_var Body() const { return Tool()->GetBody(); }
  VYRCell_var Cell(const VYRTopologyId& id) const;
  VYRFace_var Face(const VYRTopologyId& id) const { return Cell(id); }
  VYREdge_var Edge(const VYRTopologyId& id) const { return Cell(id); }

  // Of a face, its silhouettes first, or of an edge. A null instance stands for `product`.
  VYRListValVYRIDrawItem ItemsOf(const VYRTopologyId& id, const VYRIProduct_var& instance = nullptr) const;
  VYRIDrawItem_var ItemOf(const VYRTopologyId& id, const VYRIProduct_var& instance = nullptr) const {
    return ItemsOf(id, instance)[1];
  }

  VYRIView_var view;
  VYRIHlrView_var hlr;
  VYRIDftGenViewLinks_var links;
  // Of an assembly, the first instance that is shown and its part.
  VYRIProduct_var product;
  VYRIPrtPart_var part;
};
