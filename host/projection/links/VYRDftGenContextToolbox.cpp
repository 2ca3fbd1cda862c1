/*
 * Fills a generation context from the links of a view, then widens it by the view's options.
 */
#include "host/projection/links/VYRDftGenContextToolbox.h"

#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/projection/interfaces/VYRIHlrView.h"

VYRDftGenContext VYRDftGenContextToolbox::CreateGenContext(const VYRIDftGenViewLinks_var& links) {
  VYRDftGenContext context;
  if (links) context.SetLinkList(links->ListLinks());
  return context;
}

VYRDftGenContext VYRDftGenContextToolbox::CreateContextAccordingToViewOptions(const VYRIView_var& view) {
  VYRIDftGenViewLinks_var links;
  // Without a generated view the links stay null, and the context gets no link list.
  if (const VYRIDftGenView_var generated = VYRGetHlrView(view)) generated->GetLinks(links);
  VYRDftGenContext context = CreateGenContext(links);
  if (const VYRIGenerSpec_var options = view) {
    // Any mode other than off starts the range at wires.
    if (options->GetWireframeExtractionMode() != kWireframeOff) context.SetMinMaxDim(kWireDimension, kVolumeDimension);
    context.Set3DPointGeneration(options->Get3DPointExtractionMode() ? 1 : 0);
  }
  return context;
}
