/*
 * Creates axis lines, center lines and threads in a view and ties them to the model geometry they
 * stand for. The InView functions do the first half: they make a bare line through a line factory
 * and claim it for generation. The CreateDrw functions call them, then attach either a face with
 * its body and product, or a request with a source feature. A line may exist although its creation
 * reported failure, so callers look at both the result and the handle.
 */
#include "orvane/factories/lines/GeneratedLines.h"

#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/projection/connectors/VYRDrwConnectorFactory.h"
#include "host/system/VYRError.h"
#include "orvane/factories/lines/LineFactories.h"
#include "orvane/support/VYRAssert.h"

namespace {

// Turns a VYRError from the connector factory into null, so the caller can treat it like any
// missing source and clean up its line.
VYRISpecObject_var TryCreateConnector(const VYRIView_var& view, const VYRIProduct_var& product, const VYRBody_var& body,
                                      const VYRCell_var& cell) {
  try {
    return VYRDrwConnectorFactory::CreateDrwConnector(VYRISpecObject_var(view)->GetFeatContainer(), product, cell, body,
                                                      view);
  } catch (const VYRError&) {
    return nullptr;
  }
}

HRESULT AttachToRequest(const VYRIDrwAxisLine_var& line, const VYRISpecObject_var& request,
                        const VYRISpecObject_var& source, const VYRMathLine2D& axis) {
  // Tested before the line is touched, so a failure leaves it without a half-made set of
  // references. A request that is no feature arrives here as null.
  if (!request || !source) return E_FAIL;
  // The request is added before the source, the same order that the center line version uses for
  // request and product.
  line->AddReference(request);
  line->AddReference(source);
  line->SetAxisLine2D(axis);
  return S_OK;
}

}  // namespace

HRESULT CreateAxisLineInView(const VYRIView_var& view, VYRIDrwAxisLine_var& line, bool isAnnounced) {
  if (!view) return E_FAIL;
  VYRDrwAxisLineFactory factory(view);
  line = factory.CreateBareLine();
  // The line is made before the dress-up is tested, so this failure can leave a new line in the
  // caller's handle. The caller has to delete or otherwise deal with it.
  if (!line || !factory.GetDressUp()) return E_FAIL;
  factory.ClaimForGeneration(line);
  return isAnnounced ? factory.ManageModelEvents(line) : S_OK;
}

HRESULT CreateCenterLineInView(const VYRIView_var& view, VYRIDrwCenterLine_var& line) {
  VYRDrwCenterLineFactory factory(view);
  // Unlike the axis line, the dress-up is tested first, so a view without one fails before
  // anything is created.
  if (!factory.GetDressUp()) return E_FAIL;
  line = factory.CreateBareLine();
  if (!line) return E_FAIL;
  factory.ClaimForGeneration(line);
  return S_OK;
}

HRESULT CreateThreadInView(const VYRIView_var& view, VYRIDrwThread_var& thread, bool isAnnounced) {
  VYRDrwThreadFactory factory(view);
  if (FAILED(factory.CreateThreadInstance(thread)) || !thread) return E_FAIL;
  factory.ClaimForGeneration(thread);
  // With isAnnounced false the caller gets a claimed thread and no model events are handled here.
  return isAnnounced ? factory.ManageModelEvents(thread) : S_OK;
}

VYRIDrwAxisLine_var CreateDrwAxisLine(const VYRFace_var& face, const VYRBody_var& body, const VYRIProduct_var& product,
                                      const VYRIView_var& view, const VYRMathLine2D& axis) {
  VYRIDrwAxisLine_var line;
  const bool isInView = SUCCEEDED(CreateAxisLineInView(view, line, /*isAnnounced=*/false));
  if (!line) return nullptr;
  // A face is attached only to a line that was fully set up; otherwise the code falls through to
  // the deletion below.
  if (isInView) line->SetReferenceFromFace({face, body, product}, &axis);
  // The line is returned only if its geometry could be computed from the face. One that fails this
  // test is deleted, so the view keeps no line without geometry.
  if (isInView && SUCCEEDED(line->IsGeometryComputed())) return line;
  VYRDftModelToolbox::DeleteSpec(line);
  return nullptr;
}

HRESULT CreateDrwAxisLine(VYRIDrwAxisLine_var& line, const VYRIView_var& view, const VYRIProduct_var& product,
                          const VYRBaseUnknown_var& request, const VYRMathLine2D& axis, const VYRBody_var& body,
                          const VYRCell_var& cell) {
  // A handle that already holds a line is refused, because the failure path deletes what the
  // handle holds and must reach only a line made here.
  if (!view || !product || !request || line) return E_INVALIDARG;
  if (SUCCEEDED(CreateAxisLineInView(view, line)) && request.Answers<VYRISpecObject>()) {
    // The connector needs both body and cell; with just one of them, or none, the product itself
    // is the source. If the connector can't be made, source is null, AttachToRequest fails and the
    // line is deleted.
    const VYRISpecObject_var source =
        body && cell ? TryCreateConnector(view, product, body, cell) : VYRISpecObject_var(product);
    if (SUCCEEDED(AttachToRequest(line, request, source, axis))) return VYRISpecObject_var(line)->Build();
  }
  VYRDftModelToolbox::DeleteSpec(line);
  line = nullptr;
  return E_FAIL;
}

HRESULT CreateDrwAxisLine(const VYRIView_var& view, const VYRIProduct_var& product, const VYRBaseUnknown_var& request,
                          const VYRMathLine2D& axis, VYRIDrwAxisLine_var& line) {
  if (!view || !product || !request) return E_FAIL;
  // The handle decides and not the result, so it should be null on entry. This version doesn't
  // build the line, unlike the one above.
  CreateAxisLineInView(view, line);
  return line ? AttachToRequest(line, request, product, axis) : E_FAIL;
}

VYRIDrwCenterLine_var CreateDrwCenterLine(const VYRFace_var& face, const VYRBody_var& body,
                                          const VYRIProduct_var& product, const VYRIView_var& view,
                                          const VYRMathPoint2D& center, double radius) {
  VYRIDrwCenterLine_var line;
  if (FAILED(CreateCenterLineInView(view, line))) return nullptr;
  line->SetReferenceFromFace({face, body, product}, center, radius, nullptr);
  return line;
}

HRESULT CreateDrwCenterLine(const VYRIView_var& view, const VYRIProduct_var& product, const VYRBaseUnknown_var& request,
                            const VYRMathPoint2D& center, double radius, VYRIDrwCenterLine_var& line) {
  if (!product || !request || FAILED(CreateCenterLineInView(view, line))) return E_FAIL;
  // Both must be features, since both become references of the line.
  if (!request.Answers<VYRISpecObject>() || !product.Answers<VYRISpecObject>()) return E_FAIL;
  line->AddReference(request);
  line->AddReference(product);
  VYRDrwAxisLineServices::ModifyCenterLine(line, center, radius);
  // Comes last, when references and geometry are in place. CreateCenterLineInView handles no
  // events itself and its factory is gone by now, so a new one is made on the same view.
  return VYRDrwCenterLineFactory(view).ManageModelEvents(line);
}

VYRIDrwThread_var VYRDrwThreadFactory::CreateDrwThread(const VYRFace_var& face, const VYRBody_var& body,
                                                       const VYRIProduct_var& product, const VYRIView_var& view,
                                                       const VYRISpecObject_var& support,
                                                       const std::optional<VYRMathPoint2D>& center,
                                                       std::optional<double> circleRadius,
                                                       std::optional<double> threadRadius) {
  VYR_REQUIRE_HANDLE(view && support && product, nullptr);
  VYRIDrwThread_var thread;
  // The thread gets its face only afterwards, so model events are not handled at this point.
  if (FAILED(CreateThreadInView(view, thread, /*isAnnounced=*/false))) return nullptr;
  // Center and radii are optional and passed on as they are, so an absent value reaches the thread
  // as absent and not as zero.
  thread->SetThreadFromFace({face, body, product}, center, circleRadius, support, threadRadius);
  return thread;
}

VYRIDrwThread_var VYRDrwThreadFactory::CreateDrwThreadFromSR(const VYRIView_var& /*view*/,
                                                             const VYRHandle<VYRIDftGenExternalLink>& /*link*/,
                                                             double /*circleRadius*/, double /*threadRadius*/,
                                                             const VYRMathPoint2D& /*center*/) {
  return nullptr;
}
