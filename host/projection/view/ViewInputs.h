// Reads from a view, its links and its operators everything that its picture depends on.
#pragma once

#include <cstdint>
#include <vector>

#include "host/drawing/interfaces/VYRDraftingHandles.h"
#include "host/projection/hlr/Scene.h"
#include "host/projection/interfaces/VYRIHlrView.h"

// In the view's order; none for what is no view.
VYRListValVYRISpecObject_var ListOperators(const VYRBaseUnknown_var& view);

template <class Interface>
VYRHandle<Interface> FindOperator(const VYRBaseUnknown_var& view) {
  const VYRList<VYRHandle<Interface>> found = VYRQueryAll<Interface>(ListOperators(view));
  return found.IsEmpty() ? nullptr : found[1];
}

// The profiles of its details and clippings: a circle, or the polygon of the start points of three or more lines.
std::vector<hlr::Clipping> ReadClippings(const VYRBaseUnknown_var& view);

// A view is up to date as long as these stay what they were at its last generation. Comparing them needs no
// subscription, and so holds through undo and across documents.
struct ViewInputs {
  hlr::Scene scene;
  // One for each body of the scene.
  std::vector<VYRIProduct_var> instances;
  // One for each unfolding of the scene's section.
  std::vector<VYRBaseUnknown_var> profileLines;
  bool drawsHiddenLines = false;
  // The change counts of source and operators, and the options that the projector does not act on.
  std::vector<int> stamps;

  static ViewInputs Read(const VYRIView_var& view, const VYRIDftGenViewLinks_var& links);
  bool operator==(const ViewInputs&) const = default;
};
