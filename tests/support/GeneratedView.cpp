/*
 * Turns a plain view into a generated one and keeps the objects that a test needs to question it.
 * Construction goes from the view to its generative behavior and on to the links, then sets the
 * source, the plane and the hidden lines mode before the first update. Lookups search the current
 * body by topology id, so they follow a rebuild.
 */
#include "tests/support/GeneratedView.h"

#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/solid/VYRShapes.h"

GeneratedView::GeneratedView(const VYRIView_var& target, const VYRBodyBuilder& builder, const VYRMathPlane& plane)
    : GeneratedView(target, VYRCreatePart(builder.Build()), plane) {}

GeneratedView::GeneratedView(const VYRIView_var& target, const VYRBaseUnknown_var& source, const VYRMathPlane& plane)
    : view(target) {
  VYRIDftView_var(view)->CreateGenerativeBehavior(hlr);
  VYRIDftGenView_var(hlr)->GetLinks(links);
  if (FAILED(links->SetSource(source))) throw VYRError("The source is no part or assembly");
  if (const std::vector<VYRPlacedBody> bodies = links->ListShownBodies(); !bodies.empty() && bodies.front().instance) {
    product = bodies.front().instance;
    part = VYRIProductInSession_var(product)->GetShape();
  }
  view->GetSketch()->SetAxisData(plane.GetOrigin(), plane.GetFirstDirection(), plane.GetSecondDirection());
  view->GetGenerativeSpec()->SetHiddenLinesMode(1);
  Update();
}

void GeneratedView::Update() const {
  if (FAILED(VYRISpecObject_var(view)->Update())) throw VYRError("The view was not updated");
}

void GeneratedView::Rebuild(const VYRBodyBuilder& builder) const {
  // The new body is built with the id of the one it replaces, which is therefore read before
  // SetBody.
  Tool()->SetBody(builder.Build(Body()->GetId()));
  Update();
}

VYRCell_var GeneratedView::Cell(const VYRTopologyId& id) const {
  VYRCell_var cell = Body()->FindCell(id);
  if (!cell) throw VYRError("The body has no such cell", id);
  return cell;
}

VYRListValVYRIDrawItem GeneratedView::ItemsOf(const VYRTopologyId& id, const VYRIProduct_var& instance) const {
  const VYRIProduct_var through = instance ? instance : product;
  // Cell raises an error for an unknown id, so a null Face here means a cell of another kind,
  // which is then taken as an edge.
  return Face(id) ? hlr->GetItemsOfFace(Face(id), through) : hlr->GetItemsOfEdge(Edge(id), through);
}
