/*
 * Finds the drawing services behind an element and applies a named standard through them. In a
 * drawing document the services are the root drawing, which an extension of the document looks up
 * and remembers; elsewhere they come from the container of the element, or of the view that holds
 * it. When none is found, nothing is applied.
 */
#include "orvane/api/VYRDftDocumentServices.h"

#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRIContainer.h"
#include "host/system/VYRRegistration.h"

namespace {

// A document has one root: the oldest drawing is kept, and any other is removed.
VYRIDrawing_var FindDrawingRoot(VYRDocument& document) {
  VYRIContainer_var container = document.GetContainer(kDrawingContainerType);
  if (!container) container = document.GetRootContainer();
  if (!container) return nullptr;

  const auto drawings = container->ListMembers(kIid<VYRIDrawing>);
  if (drawings.IsEmpty()) return nullptr;
  // Positions count from 1: of three drawings, the second and third are deleted and the first is
  // returned. Merely asking for the root can therefore change the document.
  for (int position = 2; position <= drawings.Size(); ++position) VYRDeleteFeature(drawings[position]);
  return drawings[1];
}

class VYREDftDocumentServices : public VYRIDftDocumentServices {
 public:
  HRESULT GetDrawingRootInterface(VYROutHandle out) override {
    VYRIDrawing_var root = root_.Lock();
    // The weak handle does not keep the drawing alive, so a root that is gone or has ended is
    // searched for again. When the search finds none, the handle stays null and the next call
    // tries once more.
    if (!root || root->IsNull()) root_ = root = FindDrawingRoot(*VYRDocument_var(this));
    return root ? out.Assign(root) : E_FAIL;
  }

 private:
  VYRWeak<VYRIDrawing> root_;
};

const VYRRegistration<VYREDftDocumentServices, VYRIDftDocumentServices> registration{VYRClassKind::kDataExtension,
                                                                                     kDrawingDocumentType};

VYRIContainer_var ContainerOf(const VYRISpecObject_var& feature) {
  return feature ? feature->GetFeatContainer() : nullptr;
}

VYRIDrawingServices_var FindDrawingServices(const VYRBaseUnknown_var& element) {
  const VYRDocument_var document = VYRGetDocumentOf(element);
  if (!document) return nullptr;

  VYRIDrawingServices_var services;
  if (const VYRIDftDocumentServices_var drawingDocument = document) {
    drawingDocument->GetDrawingRootInterface(services);
    // Returned even when null: a drawing document does not fall back to the containers below.
    return services;
  }

  // A 2D layout lies in a part document, and its container gives the services.
  services = ContainerOf(element);
  const VYRIDftElementInView_var inView(element);
  // The view's container is asked only when the element's own gives no services.
  if (!services && inView) services = ContainerOf(inView->GetElementView());
  return services;
}

}  // namespace

void DRW_SET_STANDARD(const VYRBaseUnknown_var& element, const VYRUnicodeString& standardName) {
  if (const VYRIDrawingServices_var services = FindDrawingServices(element)) services->ApplyStandard(standardName);
}
