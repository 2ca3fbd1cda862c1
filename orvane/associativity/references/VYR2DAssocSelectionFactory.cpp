/*
 * Checks a picked element and wraps it, with its context, in an object that hands both back
 * through VYRI2DAssocSelection. The wrapper is fixed once made, and the factory refuses a null
 * element, so a selection made here has an element but perhaps no context.
 */
#include "orvane/associativity/references/VYR2DAssocSelectionFactory.h"

#include <utility>

#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/solid/interfaces/VYRIBRepAccess.h"
#include "orvane/support/VYRAssert.h"

namespace {

class VYR2DAssocSelection final : public VYRI2DAssocSelection {
 public:
  VYR2DAssocSelection(VYRBaseUnknown_var element, VYRBaseUnknown_var context)
      : selectedElement_(std::move(element)), context_(std::move(context)) {}

  HRESULT GetSelectedElement(VYRBaseUnknown_var& element) override {
    element = selectedElement_;
    return element ? S_OK : E_FAIL;
  }

  HRESULT GetContext(VYRBaseUnknown_var& context) override {
    context = context_;
    // A selection made without a context is valid, yet it answers E_FAIL here.
    return context ? S_OK : E_FAIL;
  }

 private:
  const VYRBaseUnknown_var selectedElement_;
  const VYRBaseUnknown_var context_;
};

}  // namespace

HRESULT VYR2DAssocSelectionFactory::Create2DAssocSelection(const VYRBaseUnknown_var& element,
                                                           const VYRBaseUnknown_var& context,
                                                           VYRI2DAssocSelection_var& selection) {
  // Cleared ahead of the checks, so a refused element does not leave an earlier selection with the
  // caller.
  selection = nullptr;
  VYR_REQUIRE_POINTER(element, E_INVALIDARG);
  // One of the three interfaces is enough.
  const bool isSupported =
      element.Answers<VYRIREdgeAccess>() || element.Answers<VYRIFVertexAccess>() || element.Answers<VYRI2DWFGeometry>();
  VYR_REQUIRE_PLAIN(isSupported, "Feature type not yet supported", E_INVALIDARG);
  selection = VYRMake<VYR2DAssocSelection>(element, context);
  return S_OK;
}
